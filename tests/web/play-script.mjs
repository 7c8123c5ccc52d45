// Plays a scene's play script (bench/scripts/<scene>.vindra, the one the desktop's frame figures
// use) on the page with real browser touches: the same commands at the same places as the
// desktop runner, in wall time instead of stepped frames. Fingers of `touchdrag` move on while
// the commands after them run, as in the runner.
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kFrameMs = 1000 / 60;

function words(line) {
  return [...line.matchAll(/"([^"]*)"|(\S+)/g)].map((m) => m[1] ?? m[2]);
}

// `app` gives at(fx, fy) (a canvas point from its top left, as fractions), locate(path) and page;
// `onWait`, when given, is called as each `wait` begins, when the toy shows what was just done.
export async function playScript(app, text, onWait = async () => {}) {
  const { page } = app;
  const fingers = new Map();  // touch id -> puppeteer TouchHandle
  const moving = [];
  // The runner's frames are of 1/60 s of app time; the page's frames stand for the real time
  // between them, so N frames are N/60 s, and one frame at least.
  const frames = async (n) => {
    const end = Date.now() + n * kFrameMs;
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await sleep(end - Date.now());
  };
  // A finger leaves the map before it lifts, so that no glide moves it while it is lifting.
  const start = async (id, point) => {
    const lifted = fingers.get(id);
    fingers.delete(id);
    if (lifted) await lifted.end();
    const finger = await page.touchscreen.touchStart(point.x, point.y);
    fingers.set(id, finger);
    return finger;
  };
  const end = async (id) => {
    const finger = fingers.get(id);
    fingers.delete(id);
    if (finger) await finger.end();
  };
  // Where the finger is follows the time gone, however slowly the browser answers; a finger put
  // down anew under the same id takes over.
  const glide = async (id, from, to, seconds) => {
    const finger = await start(id, from);
    const began = Date.now();
    for (let t = 0; t < 1;) {
      await sleep(kFrameMs);
      if (fingers.get(id) !== finger) return;
      t = Math.min(1, (Date.now() - began) / (seconds * 1000));
      await finger.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    if (fingers.get(id) === finger) await end(id);
  };
  const tap = async (point) => {
    await start(0, point);
    await frames(1);
    await end(0);
  };

  let failed = null;
  try {
    for (const line of text.split('\n')) {
      const [command, ...args] = words(line.trim());
      if (!command || command.startsWith('#')) continue;
      const n = args.map(Number);
      switch (command) {
        case 'wait': {
          const end = Date.now() + n[0] * 1000;
          await onWait();
          await sleep(end - Date.now());
          break;
        }
        case 'frames': await frames(n[0]); break;
        case 'down': await start(0, await app.at(n[0], n[1])); break;
        case 'move': {
          const point = await app.at(n[0], n[1]);
          await fingers.get(0)?.move(point.x, point.y);
          break;
        }
        case 'up': await end(0); break;
        case 'tap': await tap(await app.at(n[0], n[1])); break;
        case 'mousetap': {
          const point = await app.at(n[0], n[1]);
          await page.mouse.click(point.x, point.y);
          break;
        }
        case 'drag': await glide(0, await app.at(n[0], n[1]), await app.at(n[2], n[3]), n[4]); break;
        case 'touchdrag':
          // Caught here and thrown at the end, so that one never goes unheard.
          moving.push(glide(n[0], await app.at(n[1], n[2]), await app.at(n[3], n[4]), n[5]).then(() => null, (e) => e));
          break;
        case 'touch': {
          const id = n[0], point = await app.at(n[2], n[3]);
          if (args[1] === 'began') await start(id, point);
          else if (args[1] === 'moved') await fingers.get(id)?.move(point.x, point.y);
          else if (args[1] === 'ended' || args[1] === 'cancelled') await end(id);
          break;
        }
        case 'click': case 'tapobj': {
          const point = await app.locate(args[0]);
          if (!point) throw new Error(`${line.trim()}: not on screen`);
          await tap(point);
          break;
        }
        // The browser reports m/s² with gravity pointing away from the ground; scripts give g.
        case 'tilt':
          await page.evaluate((g) => dispatchEvent(new DeviceMotionEvent('devicemotion', {
            accelerationIncludingGravity: { x: -9.80665 * g[0], y: -9.80665 * g[1], z: -9.80665 * g[2] },
          })), n);
          break;
        case 'back': await page.keyboard.press('Escape'); break;
        default: throw new Error(`${line.trim()}: not a command the page can play`);
      }
    }
  } finally {
    failed = (await Promise.all(moving)).find((e) => e);
    for (const id of [...fingers.keys()]) await end(id);
  }
  if (failed) throw failed;
}
