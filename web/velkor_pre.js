// Before main runs: the page's stage and brightness overlay, so that the app can ask for the
// window's size while it launches; and the bundled typeface loaded (index.html preloads it beside
// the WebAssembly), so that the first frame draws its texts in that face at once. A font that
// cannot load holds the launch back for at most a few seconds.
Module['preRun'] = [function () {
  VK.init();
  if (!document.fonts || !document.fonts.load) return;
  var waiting = true;
  var go = function () {
    if (!waiting) return;
    waiting = false;
    removeRunDependency('vk-fonts');
  };
  addRunDependency('vk-fonts');
  Promise.all([document.fonts.load('500 16px Jost'), document.fonts.load('700 16px Jost')]).then(go, go);
  setTimeout(go, 3000);
}];
