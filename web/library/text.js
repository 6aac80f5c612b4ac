// The page's side of the web backend, text measurement: the sizes of texts as the page draws
// them, and the typefaces the app's font names stand for (drawing sets them on the elements).

var Library_text = {
  $VKText: {
    canvas: null,
    canvasFont: '',
    fonts: null,  // made in init(), as a Map
    init: function () { VKText.fonts = new Map(); },
    measureSize: 100,
    measureKey: 'velkor-measure',
    measureDirty: false,
    // Every text draws in the bundled typeface (velkor.css), whatever the system has: the same
    // face and widths on every phone. The weight comes from the font's name.
    fontFamily: function () {
      return 'Jost, sans-serif';
    },
    fontWeight: function (name) {
      var n = (name || '').toLowerCase();
      if (/black|heavy|extrabold/.test(n)) return '800';
      if (/bold/.test(n)) return '700';
      if (/medium|semibold|demi/.test(n)) return '500';
      if (/light|thin/.test(n)) return '300';
      return '400';
    },
    // Text measured on a canvas (no layout of the page is forced while the app builds its
    // views), wrapped greedily at spaces within the width as the labels wrap, lines 1.2 × the
    // size apart, as drawn. Widths are measured once per font at one size and scaled (text
    // advances are linear in the size): the browser prepares each font at each size once, at a
    // price of milliseconds, so that a launch costs one size per font. They are kept for the next
    // launch in the browser's storage (while the browser is the same one) and checked against
    // the browser once the app is up: a launch after the first measures nothing.
    fontOf: function (font) {
      var f = VKText.fonts.get(font);
      if (f) return f;
      var css = (/italic|oblique/i.test(font) ? 'italic ' : '') + VKText.fontWeight(font) + ' ' + VKText.measureSize + 'px ' + VKText.fontFamily(font);
      f = { css: css, widths: new Map(), results: new Map(), kept: false };
      var kept = VKText.keptWidths(), saved = kept ? kept.fonts[css] : null;
      if (saved && typeof saved === 'object') {
        Object.keys(saved).forEach(function (t) {
          var v = saved[t];
          if (typeof v === 'number' && isFinite(v) && v >= 0) f.widths.set(t, v);
        });
        f.kept = f.widths.size > 0;
      }
      // Whole answers kept with the widths they came from: a launch after the first lays its
      // texts out without going through their words again.
      var answers = f.kept && kept.results ? kept.results[css] : null;
      if (answers && typeof answers === 'object') {
        Object.keys(answers).forEach(function (k) {
          var r = answers[k];
          if (Array.isArray(r) && r.length === 2 && r.every(function (x) { return typeof x === 'number' && isFinite(x) && x >= 0; })) f.results.set(k, r);
        });
      }
      VKText.fonts.set(font, f);
      return f;
    },
    kept: undefined,
    keptWidths: function () {
      if (VKText.kept !== undefined) return VKText.kept;
      VKText.kept = null;
      try {
        var k = JSON.parse(localStorage.getItem(VKText.measureKey) || 'null');
        if (k && k.ua === navigator.userAgent && k.size === VKText.measureSize && k.fonts && typeof k.fonts === 'object') VKText.kept = k;
      } catch (e) {}
      return VKText.kept;
    },
    // Once the app is up: the kept widths checked (the longest text of each font measured
    // again; a difference means the fonts have changed: everything is measured again from now
    // on, and at the next launch), the new ones kept.
    keepWidths: function () {
      if (!VKText.fonts.size) return;
      var c = VKText.canvas2d();
      var same = true;
      VKText.fonts.forEach(function (f) {
        if (!same || !f.kept) return;
        var longest = '';
        f.widths.forEach(function (w, t) { if (t.length > longest.length) longest = t; });
        c.font = f.css;
        VKText.canvasFont = f.css;
        if (Math.abs(c.measureText(longest).width - f.widths.get(longest)) > 0.01) same = false;
      });
      if (!same) {
        VKText.fonts.clear();
        VKText.kept = null;
        VKText.measureDirty = false;
        try { localStorage.removeItem(VKText.measureKey); } catch (e) {}
        return;
      }
      if (!VKText.measureDirty) return;
      var fonts = {}, results = {};
      VKText.fonts.forEach(function (f) {
        fonts[f.css] = Object.fromEntries(f.widths);
        results[f.css] = Object.fromEntries(f.results);
      });
      try {
        localStorage.setItem(VKText.measureKey, JSON.stringify({ ua: navigator.userAgent, size: VKText.measureSize, fonts: fonts, results: results }));
        VKText.measureDirty = false;
      } catch (e) {}
    },
    canvas2d: function () {
      return VKText.canvas || (VKText.canvas = document.createElement('canvas').getContext('2d'));
    },
    measure: function (text, font, size, maxWidth, lines, out) {
      var f = VKText.fontOf(font);
      var key = size + '|' + maxWidth + '|' + lines + '|' + text, known = f.results.get(key);
      if (known) {
        HEAPF64[out >> 3] = known[0];
        HEAPF64[(out >> 3) + 1] = known[1];
        return;
      }
      var k = size / VKText.measureSize, widths = f.widths;
      if (widths.size > 4096) widths.clear();  // the app's texts are few; anything else starts again
      if (f.results.size > 512) f.results.clear();
      // The canvas is made at the first text that needs measuring: a launch that knows all its
      // answers makes none.
      var c = null;
      var font100 = function () {
        c = c || VKText.canvas2d();
        if (VKText.canvasFont !== f.css) { c.font = f.css; VKText.canvasFont = f.css; }
      };
      var width = function (t) {
        var w = widths.get(t);
        if (w === undefined) {
          font100();
          w = c.measureText(t).width;
          widths.set(t, w);
          VKText.measureDirty = true;
        }
        return w * k;
      };
      var raw = function (t) { font100(); return c.measureText(t).width * k; };
      var space = width(' ');
      var rows = [];
      text.split(/\r\n|\r|\n/).forEach(function (para) {
        if (!(maxWidth > 0)) { rows.push(width(para)); return; }
        // Words measured once each; a line is their sum with the spaces between.
        var line = -1, words = para.split(' ');
        for (var i = 0; i < words.length; i++) {
          var word = words[i], w = width(word);
          if (line >= 0 && line + space + w <= maxWidth) { line += space + w; continue; }
          if (line >= 0) rows.push(line);
          while (w > maxWidth && word.length > 1) {  // a word longer than the width breaks anywhere
            var n = Math.max(1, Math.floor(word.length * maxWidth / w));
            while (n > 1 && raw(word.slice(0, n)) > maxWidth) n--;
            rows.push(raw(word.slice(0, n)));
            word = word.slice(n);
            w = raw(word);
          }
          line = w;
        }
        rows.push(Math.max(0, line));
      });
      if (lines > 0 && rows.length > lines) rows.length = lines;
      var w = 0;
      for (var j = 0; j < rows.length; j++) w = Math.max(w, rows[j]);
      var answer = [Math.ceil(w), text.length ? Math.ceil(rows.length * size * 1.2) : 0];
      f.results.set(key, answer);
      VKText.measureDirty = true;
      HEAPF64[out >> 3] = answer[0];
      HEAPF64[(out >> 3) + 1] = answer[1];
    },
  },
  vk_measure__deps: ['$VKText'],
  vk_measure: function (text, font, size, maxWidth, lines, out) {
    VKText.measure(UTF8ToString(text), UTF8ToString(font), size, maxWidth, lines, out);
  },

};

mergeInto(LibraryManager.library, Library_text);
