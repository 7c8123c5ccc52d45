// The page's side of the module (emcc --pre-js): the command line from the page's address, the
// log on the console at its levels, the download's loading bar, the data directory kept in
// IndexedDB, and the hook that tests drive the app through (window.vindra).

// ?scene=NAME opens a toy after the home menu, ?seed=N seeds the run, ?remote=URL fetches the
// remote application information from there instead of beside the page.
Module.arguments = (function () {
  var query = new URLSearchParams(location.search);
  var remote = new URL(query.get('remote') || 'Adc/vindra_android.json', location.href).href;
  var args = ['--data-dir', '/vindra3d', '--remote-url', remote];
  if (query.get('scene')) args.push('--scene', query.get('scene'));
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  return args;
})();

Module.canvas = document.getElementById('canvas');
Module.print = function (text) { console.log(text); };
// The engine's log marks its warnings and errors; everything else is information.
Module.printErr = function (text) {
  if (text.startsWith('[error] ')) console.error(text);
  else if (text.startsWith('[warning] ')) console.warn(text);
  else console.log(text);
};

// The wasm is fetched here rather than by the runtime, so that its bytes move the loading bar.
Module.instantiateWasm = function (imports, receive) {
  var bar = document.querySelector('#bar > div');
  fetch('vindra.wasm', { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error('vindra.wasm: HTTP ' + response.status);
    var total = Number(response.headers.get('Content-Length')) || 0;
    var reader = response.body.getReader(), chunks = [], received = 0;
    function read() {
      return reader.read().then(function (part) {
        if (part.done) return new Blob(chunks).arrayBuffer();
        chunks.push(part.value);
        received += part.value.length;
        if (total) bar.style.width = Math.min(100, 100 * received / total) + '%';
        return read();
      });
    }
    return read();
  }).then(function (bytes) {
    bar.style.width = '100%';
    return WebAssembly.instantiate(bytes, imports);
  }).then(function (result) {
    receive(result.instance, result.module);
  }).catch(function (error) {
    document.getElementById('loading').textContent = 'Vindra 3D could not start: ' + error.message;
    console.error('[error] ' + error);
  });
  return {};
};

// The data directory lives in memory and is copied to IndexedDB whenever a file in it changed.
// The copy is one IndexedDB transaction, so a reload finds the state of one moment between two
// frames, when every save of the app is whole: the last one copied, or the one before.
Module.vindraStorage = {
  dir: '/vindra3d',
  copied: '',
  copying: false,
  // Every file's path, size and time: what changes when the app writes.
  signature: function () {
    var parts = [];
    (function walk(path) {
      FS.readdir(path).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var child = path + '/' + name, stat = FS.stat(child);
        if (FS.isDir(stat.mode)) walk(child);
        else parts.push(child + ':' + stat.size + ':' + stat.mtime.getTime());
      });
    })(this.dir);
    return parts.sort().join('|');
  },
  persist: function () {
    if (this.copying) return;
    var now = this.signature();
    if (now === this.copied) return;
    var storage = this;
    storage.copying = true;
    FS.syncfs(false, function (error) {
      storage.copying = false;
      if (error) console.warn('[warning] The saved data could not be written to the browser: ' + error);
      else storage.copied = now;
    });
  },
  // Everything the app has written is in IndexedDB.
  saved: function () { return !this.copying && this.copied === this.signature(); }
};

// Added to, not replaced: the embedded font's files are made in a preRun step too.
(Module.preRun = Module.preRun || []).push(function () {
  FS.mkdir(Module.vindraStorage.dir);
  FS.mount(IDBFS, {}, Module.vindraStorage.dir);
  addRunDependency('vindra-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('[warning] The saved data could not be read from the browser: ' + error);
    Module.vindraStorage.copied = Module.vindraStorage.signature();
    removeRunDependency('vindra-storage');
  });
});

(Module.postRun = Module.postRun || []).push(function () {
  document.getElementById('loading').style.display = 'none';
  addEventListener('pagehide', function () { Module.vindraStorage.persist(); });
});

// The hook: the same dump as the desktop's runner, where a finger lands on an object (page
// coordinates, for touches), whether the home menu takes touches and a scene is loading, frame
// times, the audio state and whether every save has reached IndexedDB.
window.vindra = {
  dump: function () { return JSON.parse(UTF8ToString(Module._vindra_dump())); },
  locate: function (path) {
    var pixels = JSON.parse(UTF8ToString(Module.ccall('vindra_locate', 'number', ['string'], [path])));
    if (!pixels) return null;
    var canvas = Module.canvas, rect = canvas.getBoundingClientRect();
    return { x: rect.left + pixels[0] * rect.width / canvas.width,
             y: rect.top + (canvas.height - pixels[1]) * rect.height / canvas.height };
  },
  homeReady: function () { return !!Module.calledRun && Module._vindra_home_ready() === 1; },
  loading: function () { return !!Module.calledRun && Module._vindra_loading() === 1; },
  frameTimes: function () { return JSON.parse(UTF8ToString(Module._vindra_frame_times())); },
  audioState: function () { return UTF8ToString(Module._vindra_audio_state()); },
  saved: function () { return Module.vindraStorage.saved(); }
};
