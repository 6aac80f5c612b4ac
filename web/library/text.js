// The page's check of its engine's text drawing, and the engine's own measure where it differs.
// The layouts measure text in C++ from the typeface's table (platform/web/table_text_metrics.hpp)
// and never wait for the page; an engine that draws the face at other advances (WebKitGTK rounds
// each to a whole pixel) would draw lines of other widths and break paragraphs at other words.
// So once the first frame is on the screen, the page measures a few probe strings in each face
// on a canvas (not in the document: nothing is drawn, nothing laid out) and asks the app how wide
// it measures them; where any differs by more than a tenth of a pixel, the app measures with the
// engine's own advances from then on (_vk_text_use_engine_advances, which lays every screen out
// again) and asks each character's advance here once (vk_text_advance). The html element's
// data-text-advances says which: "table" or "engine".
var VelkorTextLibrary = {
  $VKText__deps: ['$VKDraw'],
  $VKText: {
    // Every character a face draws in them, kerned pairs among them; no ligature's letters (the
    // page draws without ligatures, a canvas with them).
    probes: ['Tilt and turn the phone', 'AVATAR Wave To', 'Hearts, Spades: 0123456789', "How far a turn must go."],
    faces: [[500, 'Futura-Medium'], [700, 'Futura-Bold']],
    sizes: [12, 22],
    tolerance: 0.1,  // px
    context: null,
    font: '',
    measurer: function (weight, size) {
      var c = VKText.context;
      if (!c) {
        c = VKText.context = document.createElement('canvas').getContext('2d');
        if (c && 'fontKerning' in c) c.fontKerning = 'normal';
      }
      var font = weight + ' ' + size + 'px ' + VKDraw.fontFamily();
      if (c && font !== VKText.font) {
        c.font = font;
        VKText.font = font;
      }
      return c;
    },
    advance: function (weight, size, code) {
      var c = VKText.measurer(weight, size);
      return c ? c.measureText(String.fromCodePoint(code)).width : -1;
    },
    // How the app lays out `text` in a face at a size, on one line (vk_text_layout's answer).
    appWidth: function (text, name, size) {
      var scratch = _vk_scratch();
      stringToUTF8(text, scratch, 6000);
      stringToUTF8(name, scratch + 6000, 100);
      _vk_text_layout(scratch, scratch + 6000, size, 0, 0, scratch + 6144);
      return HEAPF64[(scratch + 6144) >> 3];
    },
    // The largest difference between the engine's and the app's widths of the probes.
    difference: function () {
      var worst = 0;
      VKText.faces.forEach(function (f) {
        VKText.sizes.forEach(function (size) {
          var c = VKText.measurer(f[0], size);
          VKText.probes.forEach(function (p) {
            worst = Math.max(worst, Math.abs(c.measureText(p).width - VKText.appWidth(p, f[1], size)));
          });
        });
      });
      return worst;
    },
    // Measures once the typeface is in (a canvas would measure a stand-in before), then `done`.
    check: function (done) {
      var fonts = document.fonts;
      var loaded = fonts && fonts.load ? Promise.all(VKText.faces.map(function (f) {
        return fonts.load(f[0] + ' 16px ' + VKDraw.fontFamily());
      })) : Promise.resolve();
      loaded.then(function () {
        var engine = false;
        if (VKText.measurer(500, 12)) {
          var t0 = performance.now();
          var worst = VKText.difference();
          engine = worst > VKText.tolerance;
          if (engine) {
            console.log('Text: this engine draws the typeface up to ' + worst.toFixed(2) + ' px from its table; measuring with its own advances');
            _vk_text_use_engine_advances();
          }
          performance.measure('velkor-text-check', { start: t0, end: performance.now() });
        }
        document.documentElement.setAttribute('data-text-advances', engine ? 'engine' : 'table');
      }, function () {}).then(done, done);
    },
  },
  vk_text_advance__deps: ['$VKText'],
  vk_text_advance: function (weight, size, code) { return VKText.advance(weight, size, code); },
};

mergeInto(LibraryManager.library, VelkorTextLibrary);
