// The page's check of its engine's text drawing, and the engine's own measure where it differs.
// The layouts measure text in C++ from the typeface's table (platform/web/table_text_metrics.hpp)
// and never wait for the page; an engine that draws the face at other advances (WebKitGTK rounds
// each to a whole pixel) would draw lines of other widths and break paragraphs at other words.
// So once the first frame is on the screen, the page measures a few probe strings in each face
// at three sizes, in an element out of sight, and asks the app how wide it measures them; where
// any differs by more than 0.03 px (Chromium draws them within its layout's 64th of a pixel;
// Gecko, which keeps each advance in 60ths of a pixel, up to 0.09 px away: enough to put a word
// on another line where a line just fits), the app measures with the engine's own advances from then
// on (_vk_text_use_engine_advances, which lays every screen out again) and asks each character's
// advance here once (vk_text_advance). The html element's data-text-advances says which:
// "table" or "engine".
var VelkorTextLibrary = {
  $VKText__deps: ['$VKDraw'],
  $VKText: {
    // Kerned pairs among them, and a word and its space.
    probes: ['Tilt and turn the phone', 'AVATAR Wave To', 'Hearts, Spades: 0123456789', "How far a turn must go."],
    faces: [[500, 'Futura-Medium'], [700, 'Futura-Bold']],
    sizes: [12, 14.5, 22],
    tolerance: 0.03,  // px
    box: null,
    range: null,
    font: '',
    // A line of text as the labels draw it (kerned, no ligatures, no synthesized bold), out of
    // sight: measured in the document, where the engine draws, not on a canvas (Gecko draws a
    // fractional size such as 64.5 px a size a whole pixel up in the document, not on a canvas).
    measurer: function (weight, size) {
      var b = VKText.box;
      if (!b) {
        b = VKText.box = document.createElement('span');
        b.setAttribute('aria-hidden', 'true');
        b.style.cssText = 'position:fixed;left:-10000px;top:0;visibility:hidden;pointer-events:none;white-space:pre;' +
          'font-kerning:normal;font-variant-ligatures:none;font-synthesis-weight:none;line-height:1;contain:layout style';
        document.body.appendChild(b);
      }
      var font = weight + ' ' + size + 'px';
      if (font !== VKText.font) {
        // Each on its own: the font shorthand would set the kerning and the ligatures back.
        b.style.fontFamily = VKDraw.fontFamily();
        b.style.fontWeight = weight;
        b.style.fontSize = size + 'px';
        VKText.font = font;
      }
      return b;
    },
    width: function (weight, size, text) {
      var b = VKText.measurer(weight, size);
      b.textContent = text;
      // The text's own extent, as the labels' lines are measured (an element's box is rounded).
      var r = VKText.range || (VKText.range = document.createRange());
      r.selectNodeContents(b);
      return r.getBoundingClientRect().width;
    },
    advance: function (weight, size, code) {
      return VKText.width(weight, size, String.fromCodePoint(code));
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
          VKText.probes.forEach(function (p) {
            worst = Math.max(worst, Math.abs(VKText.width(f[0], size, p) - VKText.appWidth(p, f[1], size)));
          });
        });
      });
      return worst;
    },
    // Measures once the typeface is in (a stand-in's widths before would mislead), then `done`.
    check: function (done) {
      var fonts = document.fonts;
      var loaded = fonts && fonts.load ? Promise.all(VKText.faces.map(function (f) {
        return fonts.load(f[0] + ' 16px ' + VKDraw.fontFamily());
      })) : Promise.resolve();
      loaded.then(function () {
        var t0 = performance.now();
        var worst = VKText.difference();
        var engine = worst > VKText.tolerance;
        if (engine) {
          console.log('Text: this engine draws the typeface up to ' + worst.toFixed(2) + ' px from its table; measuring with its own advances');
          _vk_text_use_engine_advances();
        } else {
          VKText.box.remove();  // never needed again
          VKText.box = null;
        }
        performance.measure('velkor-text-check', { start: t0, end: performance.now() });
        document.documentElement.setAttribute('data-text-advances', engine ? 'engine' : 'table');
      }, function () {}).then(done, done);
    },
  },
  vk_text_advance__deps: ['$VKText'],
  vk_text_advance: function (weight, size, code) { return VKText.advance(weight, size, code); },
};

mergeInto(LibraryManager.library, VelkorTextLibrary);
