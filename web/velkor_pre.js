// Before main runs: the page's stage and brightness overlay, so that the app can ask for the
// window's size while it launches; the rest of the program on its way (below); and the bundled
// typeface loaded (index.html preloads it beside the WebAssembly), so that the first frame draws
// its texts in that face at once, and the page's own copy of that frame drawn with it. A font that
// cannot load holds the launch back for at most a few seconds.
Module['preRun'] = [function () {
  VK.init();
  var rest = VKRest.compile();
  if (rest && navigator.onLine === false && navigator.serviceWorker && navigator.serviceWorker.controller) {
    addRunDependency('vk-rest');
    rest.then(function () { removeRunDependency('vk-rest'); });
  }
  if (!document.fonts || !document.fonts.load) return;
  var waiting = true;
  var go = function () {
    if (!waiting) return;
    waiting = false;
    // The typeface in, the page's own first frame drawn with it before the program takes over.
    VKFirst.afterPaint(function () { removeRunDependency('vk-fonts'); });
  };
  addRunDependency('vk-fonts');
  Promise.all([document.fonts.load('500 16px Jost'), document.fonts.load('700 16px Jost')]).then(go, go);
  setTimeout(go, 3000);
}];

// The program comes in two parts (web/tools/split.mjs): what the launch runs, and the rest
// (velkor.deferred.wasm, a name the build replaces with the rest's own). The rest is fetched and
// compiled beside the first part, as it streams in and off the page's thread, and put in place
// once the first frame is drawn. A call into it before then goes through a placeholder, which
// puts it in place there and then: from what is compiled, or read synchronously from the server
// when it has not come yet (a touch before it has arrived waits for it): slower, never wrong.
// The synchronous read does not pass through the service worker, so a page the worker answers
// while the phone is offline starts only once the rest is compiled (from the worker's cache, a
// few milliseconds after the first part; online, waiting would cost every launch that much).
var VKRest = {
  file: 'velkor.deferred.wasm',
  compiled: null,  // the rest, compiled (a WebAssembly.Module)
  placed: false,   // instantiated: its functions are in the table, the placeholders gone
  pending: null,   // the compiling, under way
  early: 0,        // calls that found the rest not yet in place
  compile: function () {
    if (VKRest.compiled || VKRest.pending) return VKRest.pending;
    var got = fetch(VKRest.file, { credentials: 'same-origin' });
    VKRest.pending = (WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(got)
      : got.then(function (r) { return r.arrayBuffer(); }).then(function (b) { return WebAssembly.compile(b); }))
      .then(function (m) {
        if (!VKRest.compiled) VKRest.compiled = m;
        VKRest.pending = null;
      }, function (e) {
        VKRest.pending = null;
        console.log('The rest of the program did not load (' + e + '); it is asked for again when needed');
      });
    return VKRest.pending;
  },
  place: function (imports) {
    if (VKRest.placed) return;
    new WebAssembly.Instance(VKRest.compiled, imports || { 'primary': Module['asm'] });
    VKRest.placed = true;
  },
  // After the first frame: in place as soon as it is compiled.
  placeSoon: function () {
    if (VKRest.placed) return;
    if (VKRest.compiled) { VKRest.place(); return; }
    var again = VKRest.compile();
    if (again) again.then(function () { if (VKRest.compiled) VKRest.place(); });
  },
  // Needed before it has been compiled: read and compiled here and now. A synchronous request
  // cannot ask for bytes, so the text comes as one byte a character.
  readNow: function () {
    var x = new XMLHttpRequest();
    x.open('GET', VKRest.file, false);
    x.overrideMimeType('text/plain; charset=x-user-defined');
    x.send();
    if (x.status !== 200) throw new Error('the rest of the program could not be loaded (' + x.status + ')');
    var t = x.responseText, bytes = new Uint8Array(t.length);
    for (var i = 0; i < t.length; i++) bytes[i] = t.charCodeAt(i) & 0xff;
    return new WebAssembly.Module(bytes);
  },
};
Module['loadSplitModule'] = function (file, imports) {
  if (VKRest.placed) return;
  VKRest.early++;
  if (!VKRest.compiled) VKRest.compiled = VKRest.readNow();
  VKRest.place(imports);
};
Module['postRun'] = [function () {
  requestAnimationFrame(function () { setTimeout(VKRest.placeSoon, 0); });
}];
