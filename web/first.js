// The page's first script, run before its first paint: whether the page may draw the app's first
// frame (its main screen as the entrance begins, index.html's #vk-first) before the program is up.
// It may not where the app would open elsewhere: into a dark performance (the Start shortcut's
// ?action=, or a relaunch record kept by a performance: web/library/stage.js) or where the page
// cannot tell (no storage to read). The page then stays black until the program draws; nothing
// lights the dark screen that the trick did not ask for. Only the presence of a record is read,
// not how fresh it is: a stale one makes the page black a moment longer, never wrong.
(function () {
  try {
    if (new URLSearchParams(location.search).has('action')) return;
    if (localStorage.getItem('velkor-relaunch')) return;
  } catch (e) {
    return;
  }
  document.documentElement.classList.add('vk-first');
  // Noted for the program's launch (web/library/first_frame.js): a frame began with the typeface
  // in, so the page has drawn its frame with the title once that frame's task is over.
  // (The title's face: the frame shows no other.)
  if (!document.fonts || !document.fonts.check || !window.requestAnimationFrame) return;
  var look = function () {
    if (document.fonts.check('700 16px Jost')) window.vkFirstDrawn = true;
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
