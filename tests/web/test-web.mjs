// make test-web: the web build in Debian's chromium (headless, WebGL 2 on SwiftShader), driven
// through puppeteer-core the way a person's fingers would: boot to the home menu with no console
// error; every toy opened from its card, closing any interstitial, and changed by taps and drags;
// vibrations that follow the vibration switch; the record surviving a reload; quitting with the
// reminder recorded; the remote information under the desktop's rules; the page's layout on a
// phone and a desktop. It writes screenshots and the figures (download size, time to an
// interactive home menu, frame times of each toy) to build/web-test/.
// Usage: node tests/web/test-web.mjs [SCENE...] (those toys only)
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { startWebServer } from '../../scripts/web-server.mjs';
import { playScript } from './play-script.mjs';

const repo = resolve(fileURLToPath(import.meta.url), '../../..');
const out = join(repo, 'build/web-test');
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const remoteCap = 64 * 1024;  // the default of RemoteSettings.maxResponseBytes

let passed = 0;
const failures = [];
function check(ok, what) {
  if (ok) passed++;
  else failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  return ok;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await test()) return true;
    await sleep(100);
  }
  console.log(`  (timed out waiting for ${what})`);
  return false;
}

function percentile(values, p) {
  if (!values.length) return 0;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.round(p * (sorted.length - 1)))];
}

// What a toy's objects are at a moment: pose, fields, mesh, material and body, by path.
function objectStates(dump) {
  const states = new Map();
  for (const o of dump.objects) {
    const { active, position, rotation, scale, fields, mesh, material, body } = o;
    states.set(o.path, JSON.stringify({ active, position, rotation, scale, fields, mesh, material, body }));
  }
  return states;
}

function changedPaths(before, after) {
  const paths = new Set([...before.keys(), ...after.keys()]);
  return [...paths].filter((p) => before.get(p) !== after.get(p));
}

class App {
  constructor(page, errors) {
    this.page = page;
    this.errors = errors;
  }
  dump() { return this.page.evaluate(() => window.vindra.dump()); }
  locate(path) { return this.page.evaluate((p) => window.vindra.locate(p), path); }
  scene() { return this.page.evaluate(() => window.vindra.dump().scene.name); }
  loading() { return this.page.evaluate(() => window.vindra.loading()); }
  homeReady() { return this.page.evaluate(() => window.vindra.homeReady()); }
  async tap(point) {
    await this.page.touchscreen.tap(point.x, point.y);
    await sleep(120);
  }
  async tapPath(path) {
    const point = await this.locate(path);
    if (point) await this.tap(point);
    return point !== null;
  }
  // A finger from `from` to `to` over `ms`, in steps of a frame or so; held still for `holdMs`
  // before it lifts.
  async drag(from, to, ms = 400, holdMs = 0) {
    const steps = Math.max(2, Math.round(ms / 20));
    await this.page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.page.touchscreen.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      await sleep(ms / steps);
    }
    await sleep(holdMs);
    await this.page.touchscreen.touchEnd();
    await sleep(120);
  }
  // A point of the canvas, as fractions of it from the top left.
  async at(fx, fy) {
    const r = await this.page.evaluate(() => {
      const rect = document.getElementById('canvas').getBoundingClientRect();
      return { x: rect.left, y: rect.top, w: rect.width, h: rect.height };
    });
    return { x: r.x + fx * r.w, y: r.y + fy * r.h };
  }
  // Closes what covers the screen until `arrived`: an interstitial, or the rating dialog, whose
  // first showing is answered with "Rate" (the store page opens in a new tab).
  async reach(what, arrived, seconds = 40) {
    return until(what, async () => {
      if (await arrived()) return true;
      if (await this.tapPath('AdInterstitial/btn_Close')) return false;
      if (!this.rated && await this.tapPath('Dialog_Rate/btn_Rate')) {
        await sleep(300);
        const tabs = await this.page.evaluate(() => window.openedTabs);
        if (tabs.length) this.rated = { tabs, urls: (await this.dump()).urls };
      } else {
        await this.tapPath('Dialog_Rate/btn_Hide');
      }
      return false;
    }, seconds);
  }
  async covered() {
    return (await this.locate('AdInterstitial/btn_Close')) !== null || (await this.locate('Dialog_Rate/btn_Hide')) !== null;
  }
  async toyOpen(name) { return (await this.scene()) === name && !(await this.loading()); }
  // Scrolls the home menu with a finger, in the gap between the card columns, until the card at
  // `path` shows whole below the header; a finger held still before it lifts leaves no glide.
  async scrollToShow(path) {
    const top = await this.at(0.5, 0.22), bottom = await this.at(0.5, 0.85);
    for (let attempt = 0; attempt < 10; attempt++) {
      const card = await this.locate(path);
      if (!card) return false;
      if (card.y >= top.y && card.y <= bottom.y) return true;
      const middle = await this.at(0.5, 0.55);
      const by = Math.max(top.y - bottom.y, Math.min(bottom.y - top.y, (top.y + bottom.y) / 2 - card.y));
      await this.drag(middle, { x: middle.x, y: middle.y + by }, 500, 250);
      await sleep(300);
    }
    return false;
  }
  // From the home menu, as a person does: the card scrolled into view and tapped, again when a
  // tap went unnoticed.
  async openToy(toy) {
    for (let attempt = 0; attempt < 3; attempt++) {
      await this.reach('the home menu', () => this.homeReady());
      await this.scrollToShow(toy.card);
      await this.tapPath(toy.card);
      if (await this.reach(toy.scene, async () => (await this.toyOpen(toy.scene)) && !(await this.covered()), 15)) return true;
    }
    return false;
  }
}

// A toy played by its script, the one its desktop frame figures are measured with: what the
// touches changed (objects that change while it is left alone aside) and the frame times. The
// changes are looked at as each wait of the script begins, since many toys come back to rest (a
// game begins anew, a balloon is replaced); the frame after such a look is left out of the times.
async function playToy(app, scene) {
  await sleep(300);
  const a = objectStates(await app.dump());
  await sleep(1000);
  const b = objectStates(await app.dump());
  const idle = new Set(changedPaths(a, b));
  const touched = new Set();
  const see = async () => {
    for (const path of changedPaths(b, objectStates(await app.dump()))) if (!idle.has(path)) touched.add(path);
  };
  const frames = { step: [], interval: [] };
  let looks = 0;
  const takeFrameTimes = async () => {
    const times = await app.page.evaluate(() => window.vindra.frameTimes());
    frames.step.push(...times.step);
    frames.interval.push(...times.interval.slice(looks > 0 ? 1 : 0));
  };
  const look = async () => {
    await takeFrameTimes();
    looks++;
    await see();
  };

  const script = join(repo, 'bench/scripts', `${scene}.vindra`);
  await app.page.evaluate(() => window.vindra.frameTimes());  // from here on
  let error = existsSync(script) ? null : new Error(`no ${script}`);
  if (!error) await playScript(app, readFileSync(script, 'utf8'), look).catch((e) => { error = e; });
  await takeFrameTimes();
  await sleep(500);
  await see();
  return { touched: [...touched], frames, error };
}

async function openApp(browser, query = '') {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  // Vibrations and opened tabs are recorded as the page asks for them.
  await page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    const vibrate = navigator.vibrate ? navigator.vibrate.bind(navigator) : null;
    navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return vibrate ? vibrate(pattern) : true; };
    window.openedTabs = [];
    window.open = (url, target) => { window.openedTabs.push([url, target]); return null; };
  });
  const started = Date.now();
  await page.goto(`${baseUrl}/${query}`, { waitUntil: 'load' });
  const app = new App(page, errors);
  app.booted = await until('the home menu', () => page.evaluate(() => !!window.vindra && window.vindra.homeReady()), 60);
  app.bootMs = Date.now() - started;
  return app;
}

async function downloadSize() {
  const size = (file) => gzipSync(readFileSync(join(repo, 'build/web', file)), { level: 9 }).length;
  const wasm = size('vindra.wasm'), js = size('vindra.js');
  return { wasmGzipBytes: wasm, jsGzipBytes: js, totalGzipBytes: wasm + js };
}

// ---- the run -------------------------------------------------------------------------------

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const big = JSON.stringify({ version_code: '2', padding: 'x'.repeat(remoteCap + 1024) });
const held = [];
const server = await startWebServer({
  host: '127.0.0.1', port: 0,
  routes: {
    '/test/big': (q, r) => r.writeHead(200, { 'Content-Type': 'application/json' }).end(big),
    // Never answers; the page's time-out ends it.
    '/test/slow': (q, r) => held.push(r),
  },
});
const baseUrl = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'vindra-web-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--autoplay-policy=user-gesture-required'],
});
const report = { download: await downloadSize(), toys: {} };

try {
  // Boot.
  const app = await openApp(browser);
  check(app.booted, 'boots to the home menu');
  report.homeInteractiveMs = await app.page.evaluate(() => performance.getEntriesByName('vindra-home-ready')[0]?.startTime);
  report.moduleDownloadedMs = await app.page.evaluate(() => performance.getEntriesByType('resource')
    .find((e) => e.name.endsWith('vindra.wasm'))?.responseEnd);
  report.mainStartedMs = await app.page.evaluate(() => performance.getEntriesByName('vindra-main')[0]?.startTime);
  check(app.errors.length === 0, `no console error while booting${app.errors.length ? ': ' + app.errors.join(' | ') : ''}`);
  const home = await app.dump();
  check(!home.log.some((l) => l.includes('vindra_android.json: Error')), 'the remote information beside the page is fetched');
  await app.page.screenshot({ path: join(out, 'home.png') });

  const only = process.argv.slice(2);
  const toys = home.objects.filter((o) => o.components.includes('ButtonUI')).map((o) => ({
    scene: o.fields.ButtonUI.nameChange, card: o.path,
  }));
  check(toys.length > 0, `the home menu shows ${toys.length} toy cards`);
  const audioState = () => app.page.evaluate(() => window.vindra.audioState());
  const silentAtBoot = await audioState();

  // Vibration follows the switch, and the record survives a reload.
  const vibrating = toys.find((t) => t.scene === 'Game_63') || toys[0];
  await app.openToy(vibrating);
  // Whether it waited cannot be told here: puppeteer's evaluate counts as a gesture to chromium.
  check(await until('audio', async () => (await audioState()) === 'running', 5),
        `audio runs after the first touch (${silentAtBoot} at boot)`);
  await sleep(1000);
  const counts = async () => {
    const dump = await app.dump();
    return { vibrations: await app.page.evaluate(() => window.vibrations.length), haptics: dump.haptics.length,
             sounds: dump.sounds.length };
  };
  // A row of the board's cells, tapped where each shows.
  const pressCells = async (row) => {
    for (let column = 0; column < 5; column++) await app.tapPath(`PopItBoard/Cell_${row}_${column}`);
    await sleep(400);
  };
  const on0 = await counts();
  await pressCells(1);
  const on1 = await counts();
  check(on1.haptics > on0.haptics && on1.vibrations - on0.vibrations === on1.haptics - on0.haptics,
        `with vibration on, each haptic vibrates (${on1.haptics - on0.haptics} haptics, ${on1.vibrations - on0.vibrations} vibrations)`);
  const patterns = await app.page.evaluate(() => window.vibrations.map((p) => JSON.stringify(p)));
  check(patterns.length > 0 && patterns.every((p) => p.startsWith('[')), `vibrations are patterns (${patterns[0]})`);
  await app.tapPath('PlayView/btn_Vibration');
  await sleep(300);
  const off0 = await counts();
  await pressCells(2);
  const off1 = await counts();
  check(off1.vibrations === off0.vibrations && off1.haptics === off0.haptics, 'with vibration off, nothing vibrates');
  const record = (await app.dump()).prefs.DataPlayer;
  check(await until('the saves', () => app.page.evaluate(() => window.vindra.saved()), 10), 'every save reaches IndexedDB');
  await app.page.reload({ waitUntil: 'load' });
  check(await until('the home menu again', () => app.page.evaluate(() => !!window.vindra && window.vindra.homeReady()), 60),
        'boots again after a reload');
  const reloaded = (await app.dump()).prefs.DataPlayer;
  check(reloaded === record, 'the record survives a reload');
  await app.openToy(vibrating);
  await sleep(1000);
  const again0 = await counts();
  await pressCells(3);
  const again1 = await counts();
  check(again1.sounds > again0.sounds && again1.vibrations === again0.vibrations,
        'vibration stays off after the reload, while the cells still pop');
  check(app.errors.length === 0, `no console error after the reload${app.errors.length ? ': ' + app.errors.join(' | ') : ''}`);
  await app.tapPath('PlayView/btn_Home');

  // Every toy from its card.
  for (const toy of toys.filter((t) => !only.length || only.includes(t.scene))) {
    if (!check(await app.openToy(toy), `${toy.scene} opens from its card`)) continue;
    const { touched, frames, error } = await playToy(app, toy.scene);
    check(!error, `${toy.scene} plays its script on the page${error ? ': ' + error.message : ''}`);
    check(touched.length > 0, `taps and drags change ${toy.scene} (${touched.slice(0, 3).join(', ')})`);

    report.toys[toy.scene] = {
      frames: frames.interval.length,
      stepP50: percentile(frames.step, 0.5), stepP99: percentile(frames.step, 0.99),
      intervalP50: percentile(frames.interval, 0.5), intervalP99: percentile(frames.interval, 0.99),
    };
    await app.page.screenshot({ path: join(out, `${toy.scene}.png`) });
    await app.tapPath('PlayView/btn_Home');
  }
  check(app.errors.length === 0, `no console error in the toys${app.errors.length ? ': ' + app.errors.join(' | ') : ''}`);
  if (app.rated) {
    const { tabs, urls } = app.rated;
    check(tabs.length === 1 && tabs[0][1] === '_blank' && urls.includes(tabs[0][0]),
          `"Rate" opens the store page in a new tab (${tabs.map((t) => t[0]).join(', ')})`);
  }


  // The back button on the home menu quits: the daily reminder is recorded, and the page says
  // how to play again.
  await app.reach('the home menu', () => app.homeReady());
  await app.page.keyboard.press('Escape');
  const closed = await until('the quit', () => app.page.evaluate(
    () => getComputedStyle(document.getElementById('loading')).display === 'flex'), 10);
  const notifications = (await app.dump()).notifications || [];
  check(closed && notifications.length > 0 && app.errors.length === 0,
        `back on the home menu quits with the reminder recorded (${notifications.map((n) => n.title).join(', ')})`);
  await app.page.close();

  // The remote information: the size cap and the time-out, as on the desktop.
  for (const [path, text, seconds] of [['big', `big: Error: response larger than ${remoteCap} bytes`, 30],
                                      ['slow', 'slow: Error: Timeout was reached', 40]]) {
    const remote = await openApp(browser, `?remote=${encodeURIComponent(`${baseUrl}/test/${path}`)}`);
    check(await until(text, async () => (await remote.dump()).log.includes(text), seconds), `the remote fetch logs "${text}"`);
    await remote.page.close();
  }

  // The page on a desktop: a centred 9:16 frame; on a phone: all of the screen, nothing scrolls.
  const layout = await browser.newPage();
  await layout.setViewport({ width: 1280, height: 800 });
  await layout.goto(`${baseUrl}/`, { waitUntil: 'load' });
  const frame = await layout.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const style = getComputedStyle(document.body);
    return { ratio: r.width / r.height, centre: r.left + r.width / 2, scroll: document.scrollingElement.scrollHeight,
             select: style.userSelect, touch: style.touchAction };
  });
  check(Math.abs(frame.ratio - 9 / 16) < 0.01 && Math.abs(frame.centre - 640) < 1 && frame.scroll <= 800 &&
        frame.select === 'none' && frame.touch === 'none',
        `a desktop browser shows a centred 9:16 frame that neither scrolls nor selects (${frame.ratio.toFixed(3)})`);
  await layout.setViewport(phone);
  const fills = await layout.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return r.width === innerWidth && r.height === innerHeight;
  });
  check(fills, 'a phone held upright is filled by the canvas');
  await layout.close();
} finally {
  await browser.close();
  held.forEach((r) => r.destroy());
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

writeFileSync(join(out, 'report.json'), JSON.stringify(report, null, 2) + '\n');
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
console.log(`\ndownload (gzip): wasm ${mb(report.download.wasmGzipBytes)} + js ${mb(report.download.jsGzipBytes)} = ${mb(report.download.totalGzipBytes)}`);
console.log(`interactive home menu after ${Math.round(report.homeInteractiveMs)} ms (module downloaded after ${Math.round(report.moduleDownloadedMs)} ms, started after ${Math.round(report.mainStartedMs)} ms)`);
console.log('frame times (ms)        step p50  step p99  interval p50  interval p99');
for (const [toy, t] of Object.entries(report.toys))
  console.log(`  ${toy.padEnd(20)} ${t.stepP50.toFixed(2).padStart(8)}  ${t.stepP99.toFixed(2).padStart(8)}  ${t.intervalP50.toFixed(2).padStart(12)}  ${t.intervalP99.toFixed(2).padStart(12)}`);
console.log(`screenshots and report.json in ${out}`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
