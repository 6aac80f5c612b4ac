// The page's side of the web backend, the handover of the first frame: until the program is up,
// the page shows the app's first frame itself (index.html's #vk-first, written from the program
// by web/tools/first_frame.mjs; first.js decides before the first paint whether it shows). Once
// the program's first tree is in the stage, in the same task, the page's copy goes: the frame
// the browser draws next is the presenter's, the same picture, and from then on the presenter
// alone draws. A page that did not show its copy (a launch into the dark) only drops it unseen;
// a build without one hands over nothing.

var Library_first_frame = {
  $VKFirst: {
    handedOver: false,
    // `then` once the page has drawn its copy, or at once where it draws none or has drawn it
    // already. The program's launch waits for it: run in the task that brings the typeface in
    // (or before the browser's first frame), it would hold that frame back until the program's
    // own is ready, and the page would show nothing sooner than without its copy. A hidden page
    // draws no frames: a timeout goes on without one.
    afterPaint: function (then) {
      // (first.js notes a frame begun with the typeface in: drawn by the time this runs.)
      if (window['vkFirstDrawn'] || !document.documentElement.classList.contains('vk-first')) { then(); return; }
      var done = false, late = 0;
      var go = function () {
        if (done) return;
        done = true;
        clearTimeout(late);
        then();
      };
      requestAnimationFrame(function () { setTimeout(go, 0); });
      late = setTimeout(go, 100);
    },
    // Called once the first tree is on the page, before the browser draws again.
    handOver: function () {
      if (VKFirst.handedOver) return;
      VKFirst.handedOver = true;
      var d = document, copy = d.getElementById('vk-first');
      d.documentElement.classList.remove('vk-first');
      if (copy) copy.remove();
    },
  },
};

mergeInto(LibraryManager.library, Library_first_frame);
