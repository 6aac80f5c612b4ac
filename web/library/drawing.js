// The page's side of the web backend, drawing and animation: the view tree mirrored into the
// page, its animations and transitions. Messages come in the wire format of
// platform/web/wire_protocol.hpp (VKW).
//
// Drawing: one absolutely placed element per view, `translate: center − superview's bounds
// origin` and `transform: matrix(a, b, c, d, tx, ty) translate(-50%, -50%)` about the top left,
// which together put the view's centre at its centre and apply its transform about it. Every
// named view carries data-id, every image view data-image. Animations are Web Animations with
// the model's from and to values, their start on the page's clock and fill: backwards, so that
// the old value shows during a delay.

var Library_drawing = {
  $VKDraw__deps: ['$VK', '$VKText', '$VKW'],
  $VKDraw: {
    // Made in init(): the library turns this object into source text, and a Map would not survive.
    els: null,
    snaps: null,
    linearOk: true,
    paintBlur: false,
    init: function (stage) {
      VKDraw.els = new Map();
      VKDraw.snaps = new Map();
      VKDraw.linearOk = !!(window.CSS && CSS.supports && CSS.supports('animation-timing-function', 'linear(0, 1)'));
      // The dark blur is painted into what lies behind it where the page can select that (see
      // velkor.css); elsewhere it is a backdrop filter.
      VKDraw.paintBlur = !!(window.CSS && CSS.supports && CSS.supports('selector(:has(+ a))'));
      stage.classList.toggle('pb', VKDraw.paintBlur);
    },

    rgba: function (c) {
      if (!c) return 'transparent';
      return 'rgba(' + Math.round(c[0] * 255) + ',' + Math.round(c[1] * 255) + ',' + Math.round(c[2] * 255) + ',' + (+c[3].toFixed(4)) + ')';
    },
    matrix: function (t) {
      return 'matrix(' + t.join(',') + ') translate(-50%,-50%)';
    },
    same: function (a, b) { return JSON.stringify(a) === JSON.stringify(b); },

    create: function (id, kind) {
      var K = VKW.kind;
      var el = document.createElement('div');
      el.className = 'v ' + (VKW.kindClass[kind] || '');
      el.vk = { id: id, kind: kind, s: {} };
      if (kind === K.Label || kind === K.Button) {
        var t = document.createElement('span');
        t.className = 'vt';
        el.appendChild(t);
        el.vk.text = t;
      }
      if (kind === K.Window) VK.stage.appendChild(el);
      VKDraw.els.set(id, el);
      return el;
    },

    origin: function (el) {
      var V = VKW.view;
      var p = el.parentNode;
      return p && p.vk && p.vk.s[V.bounds] ? [p.vk.s[V.bounds][0], p.vk.s[V.bounds][1]] : [0, 0];
    },
    pos: function (el, c) {
      var o = VKDraw.origin(el);
      return (c[0] - o[0]) + 'px ' + (c[1] - o[1]) + 'px';
    },
    place: function (el) {
      var V = VKW.view;
      if (el.vk.s[V.center]) el.style.translate = VKDraw.pos(el, el.vk.s[V.center]);
    },
    viewChildren: function (el) {
      var out = [];
      for (var n = el.firstElementChild; n; n = n.nextElementSibling) if (n.vk) out.push(n);
      return out;
    },

    sync: function (id, s) {
      var V = VKW.view, K = VKW.kind;
      var el = VKDraw.els.get(id) || VKDraw.create(id, s[V.kind]);
      var p = el.vk.s, st = el.style;
      el.vk.s = s;
      if (s[V.identifier] !== p[V.identifier]) { if (s[V.identifier]) el.setAttribute('data-id', s[V.identifier]); else el.removeAttribute('data-id'); }
      var moved = !VKDraw.same(s[V.bounds], p[V.bounds]);
      if (moved) {
        st.width = s[V.bounds][2] + 'px';
        st.height = s[V.bounds][3] + 'px';
        if (!p[V.bounds] || s[V.bounds][0] !== p[V.bounds][0] || s[V.bounds][1] !== p[V.bounds][1]) VKDraw.viewChildren(el).forEach(VKDraw.place);
      }
      if (!VKDraw.same(s[V.center], p[V.center])) VKDraw.place(el);
      if (!VKDraw.same(s[V.transform], p[V.transform])) st.transform = VKDraw.matrix(s[V.transform]);
      if (s[V.alpha] !== p[V.alpha]) st.opacity = s[V.alpha];
      if (s[V.hidden] !== p[V.hidden]) el.classList.toggle('vh', !!s[V.hidden]);
      if (s[V.clips] !== p[V.clips]) el.classList.toggle('clip', !!s[V.clips]);
      if (s[V.cornerRadius] !== p[V.cornerRadius] || s[V.maskedCorners] !== p[V.maskedCorners]) {
        var r = s[V.cornerRadius] + 'px', m = s[V.maskedCorners];
        st.borderRadius = s[V.cornerRadius] ? [(m & 1) ? r : 0, (m & 2) ? r : 0, (m & 8) ? r : 0, (m & 4) ? r : 0].join(' ') : '';
      }
      if (!VKDraw.same(s[V.background], p[V.background]) || s[V.effect] !== p[V.effect]) {
        st.backgroundColor = s[V.background] ? VKDraw.rgba(s[V.background]) : (s[V.kind] === K.VisualEffectView && s[V.effect] ? 'rgba(0,0,0,0.6)' : '');
      }
      if (!VKDraw.same(s[V.tint], p[V.tint])) st.setProperty('--tint', VKDraw.rgba(s[V.tint]));
      if (s[V.effect] !== p[V.effect]) el.classList.toggle('on', !!s[V.effect]);
      if (!VKDraw.same(s[V.layers], p[V.layers]) || s[V.image] !== p[V.image] || s[V.backgroundImage] !== p[V.backgroundImage] || s[V.contentMode] !== p[V.contentMode] || moved) VKDraw.paint(el, s);
      if (!VKDraw.same(s[V.mask], p[V.mask]) || moved) VKDraw.paintMask(el, s);
      if (s[V.image] !== p[V.image] && (s[V.kind] === K.ImageView)) {
        if (s[V.image]) el.setAttribute('data-image', s[V.image]); else el.removeAttribute('data-image');
      }
      switch (s[V.kind]) {
        case K.Label: case K.Button: VKDraw.text(el, s, p); break;
        case K.Switch:
          el.classList.toggle('on', !!s[V.on]);
          el.classList.toggle('dis', !s[V.enabled]);
          break;
        case K.Slider:
          var f = s[V.maximum] > s[V.minimum] ? (s[V.value] - s[V.minimum]) / (s[V.maximum] - s[V.minimum]) : 0;
          st.setProperty('--f', f);
          el.classList.toggle('dis', !s[V.enabled]);
          break;
        case K.PageControl: VKDraw.dots(el, s, p); break;
      }
      if (!VKDraw.same(s[V.children], p[V.children])) {
        VKDraw.children(el, s[V.children]);
        VKDraw.blurChanged(el);
      }
      if (VKDraw.paintBlur) {
        // A new look for this view and those it is part of; a large view behind an effect view
        // (or a view inside one) has its blurred copy made again.
        var copied = null;
        for (var a = el; a && a.vk; a = a.parentNode) {
          a.vk.ver = (a.vk.ver || 0) + 1;
          if (a.classList.contains('fxl')) copied = a;
        }
        if (copied) VKDraw.blurChanged(copied.parentNode);
        else if (s[V.kind] === K.VisualEffectView && moved) VKDraw.blurChanged(el.parentNode);
      }
    },

    children: function (el, ids) {
      var cur = el.firstElementChild;
      var nextView = function (n) { while (n && !n.vk) n = n.nextElementSibling; return n; };
      cur = nextView(cur);
      for (var i = 0; i < ids.length; i++) {
        var c = VKDraw.els.get(ids[i]);
        if (!c) continue;
        if (c === cur) { cur = nextView(cur.nextElementSibling); continue; }
        var from = c.parentNode;
        el.insertBefore(c, cur);
        if (from !== el) VKDraw.place(c);
      }
      while (cur) { var n = nextView(cur.nextElementSibling); cur.remove(); cur = n; }
      for (var k = el.firstElementChild; k; k = k.nextElementSibling) {
        if (k.vk && k.vk.under) VKDraw.placeUnder(k);
      }
    },

    setFont: function (st, f) {
      st.fontFamily = VKText.fontFamily(f[0]);
      st.fontWeight = VKText.fontWeight(f[0]);
      st.fontStyle = /italic|oblique/i.test(f[0]) ? 'italic' : 'normal';
      st.fontSize = f[1] + 'px';
    },

    text: function (el, s, p) {
      var V = VKW.view;
      var t = el.vk.text, st = el.style;
      // A carriage return breaks the line, as on the phone (the page would draw nothing there).
      if (s[V.text] !== p[V.text]) t.textContent = s[V.text].replace(/\r\n?/g, '\n');
      if (!VKDraw.same(s[V.font], p[V.font])) VKDraw.setFont(st, s[V.font]);
      if (!VKDraw.same(s[V.textColor], p[V.textColor]) || s[V.enabled] !== p[V.enabled]) {
        st.color = VKDraw.rgba(s[V.textColor]);
        el.classList.toggle('dis', !s[V.enabled]);
      }
      if (s[V.kind] === VKW.kind.Label) {
        if (s[V.alignment] !== p[V.alignment]) { el.style.justifyContent = ['flex-start', 'center', 'flex-end'][s[V.alignment]] || 'flex-start'; el.style.textAlign = ['left', 'center', 'right'][s[V.alignment]] || 'left'; }
        if (s[V.lines] !== p[V.lines]) {
          el.classList.toggle('one', s[V.lines] === 1);
          el.classList.toggle('many', s[V.lines] > 1);
          t.style.webkitLineClamp = s[V.lines] > 1 ? String(s[V.lines]) : '';
        }
      } else {
        el.classList.toggle('sel', !!s[V.selected]);
      }
    },

    dots: function (el, s, p) {
      var V = VKW.view;
      if (s[V.pages] !== p[V.pages]) {
        el.textContent = '';
        for (var i = 0; i < s[V.pages]; i++) { var d = document.createElement('span'); d.className = 'd'; el.appendChild(d); }
      }
      if (!VKDraw.same(s[V.pageTint], p[V.pageTint])) el.style.setProperty('--pi', VKDraw.rgba(s[V.pageTint]));
      if (!VKDraw.same(s[V.currentPageTint], p[V.currentPageTint])) el.style.setProperty('--pc', VKDraw.rgba(s[V.currentPageTint]));
      var dots = el.children;
      for (var j = 0; j < dots.length; j++) if (!dots[j].vk) dots[j].classList.toggle('cur', j === s[V.currentPage]);
    },

    art: function (name) { return 'url("art/' + encodeURIComponent(name) + '.svg")'; },

    // A gradient in CSS: the start and end points (unit square of the layer) mapped onto CSS's
    // gradient line, the locations onto stops along it; `vars` makes each stop follow a custom
    // property (--m0, --m1, ...) so that the locations can animate.
    gradient: function (g, w, h, vars) {
      var L = VKW.layer;
      var sx = g[L.startPoint][0] * w, sy = g[L.startPoint][1] * h, ex = g[L.endPoint][0] * w, ey = g[L.endPoint][1] * h;
      var dx = ex - sx, dy = ey - sy;
      if (!dx && !dy) dy = 1;
      var len = Math.sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
      var L = Math.abs(w * ux) + Math.abs(h * uy) || 1;
      var at = function (x, y) { return ((x - w / 2) * ux + (y - h / 2) * uy) / L + 0.5; };
      var t0 = at(sx, sy), t1 = at(ex, ey);
      var angle = Math.atan2(ux, -uy) * 180 / Math.PI;
      var n = g[L.colors].length, stops = [];
      for (var i = 0; i < n; i++) {
        var l = g[L.locations] && g[L.locations].length > i ? g[L.locations][i] : (n > 1 ? i / (n - 1) : 0);
        var where = vars ? 'calc((var(--m' + i + ') * ' + (100 * (t1 - t0)).toFixed(4) + ' + ' + (100 * t0).toFixed(4) + ') * 1%)'
                         : (100 * (t0 + l * (t1 - t0))).toFixed(3) + '%';
        stops.push(VKDraw.rgba(g[L.colors][i]) + ' ' + where);
      }
      if (n === 1) stops.push(stops[0]);
      return 'linear-gradient(' + angle.toFixed(3) + 'deg,' + stops.join(',') + ')';
    },
    shape: function (sh) {
      var L = VKW.layer;
      var w = Math.max(1, sh[L.frame][2]), h = Math.max(1, sh[L.frame][3]), pts = [];
      for (var i = 0; i + 1 < sh[L.path].length; i += 2) pts.push(sh[L.path][i] + ',' + sh[L.path][i + 1]);
      var cap = ['butt', 'round', 'square'][sh[L.lineCap]] || 'butt';
      var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h + '" viewBox="0 0 ' + w + ' ' + h +
        '"><polyline points="' + pts.join(' ') + '" fill="' + VKDraw.rgba(sh[L.fillColor]) + '" stroke="' + VKDraw.rgba(sh[L.strokeColor]) +
        '" stroke-width="' + sh[L.lineWidth] + '" stroke-linecap="' + cap + '"/></svg>';
      return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '")';
    },

    // The element's background layers, front first: its sublayers (the last on top), then its
    // image (image views; a button's image, then its background image).
    paint: function (el, s) {
      var V = VKW.view, L = VKW.layer, K = VKW.kind;
      var imgs = [], pos = [], size = [];
      var w = s[V.bounds][2], h = s[V.bounds][3];
      var ly = s[V.layers] || [];
      for (var i = ly.length - 1; i >= 0; i--) {
        var l = ly[i];
        imgs.push(l[L.gradient] ? VKDraw.gradient(l, l[L.frame][2], l[L.frame][3], false) : VKDraw.shape(l));
        pos.push(l[L.frame][0] + 'px ' + l[L.frame][1] + 'px');
        size.push(Math.max(0, l[L.frame][2]) + 'px ' + Math.max(0, l[L.frame][3]) + 'px');
      }
      var fit = function (is) {
        // Natural size, shrunk to fit.
        var k = Math.min(1, w / (is[0] || 1), h / (is[1] || 1));
        return (is[0] * k) + 'px ' + (is[1] * k) + 'px';
      };
      if (s[V.kind] === K.ImageView && s[V.image]) {
        imgs.push(VKDraw.art(s[V.image]));
        var cm = s[V.contentMode];
        var natural = s[V.imageSize] ? s[V.imageSize][0] + 'px ' + s[V.imageSize][1] + 'px' : 'auto';
        size.push(cm === 1 ? 'contain' : cm === 2 ? 'cover' : cm >= 4 ? natural : '100% 100%');
        pos.push(['center', 'center', 'center', 'center', 'center', 'top', 'bottom', 'left', 'right'][cm] || 'center');
      }
      if (s[V.kind] === K.Button) {
        if (s[V.image]) { imgs.push(VKDraw.art(s[V.image])); size.push(s[V.imageSize] ? fit(s[V.imageSize]) : 'contain'); pos.push('center'); }
        if (s[V.backgroundImage]) { imgs.push(VKDraw.art(s[V.backgroundImage])); size.push('100% 100%'); pos.push('center'); }
      }
      var st = el.style;
      st.backgroundImage = imgs.join(',');
      st.backgroundPosition = pos.join(',');
      st.backgroundSize = size.join(',');
    },

    paintMask: function (el, s) {
      var V = VKW.view, L = VKW.layer;
      var st = el.style, m = s[V.mask];
      var props = ['maskImage', 'webkitMaskImage', 'maskPosition', 'webkitMaskPosition', 'maskSize', 'webkitMaskSize'];
      if (!m) { props.forEach(function (p) { st[p] = ''; }); return; }
      var css = VKDraw.gradient(m, m[L.frame][2], m[L.frame][3], true);
      var n = m[L.colors].length;
      for (var i = 0; i < n; i++) {
        var l = m[L.locations] && m[L.locations].length > i ? m[L.locations][i] : (n > 1 ? i / (n - 1) : 0);
        st.setProperty('--m' + i, l);
      }
      st.maskImage = st.webkitMaskImage = css;
      st.maskPosition = st.webkitMaskPosition = m[L.frame][0] + 'px ' + m[L.frame][1] + 'px';
      st.maskSize = st.webkitMaskSize = Math.max(0, m[L.frame][2]) + 'px ' + Math.max(0, m[L.frame][3]) + 'px';
    },

    animate: function (id, a) {
      var V = VKW.view, A = VKW.animation, P = VKW.property;
      var el = VKDraw.els.get(id);
      if (!el) return;
      var fromCurrent = (a[A.options] & VKW.option.BeginFromCurrentState) !== 0, cs = fromCurrent ? getComputedStyle(el) : null;
      var kf = null;
      switch (a[A.property]) {
        case P.center:
          kf = { translate: [fromCurrent ? cs.translate : VKDraw.pos(el, a[A.from]), VKDraw.pos(el, a[A.to])] };
          break;
        case P.bounds:
          kf = { width: [fromCurrent ? cs.width : a[A.from][2] + 'px', a[A.to][2] + 'px'],
                 height: [fromCurrent ? cs.height : a[A.from][3] + 'px', a[A.to][3] + 'px'] };
          break;
        case P.transform:
          kf = { transform: [fromCurrent ? cs.transform : VKDraw.matrix(a[A.from]), VKDraw.matrix(a[A.to])] };
          break;
        case P.alpha:
          kf = { opacity: [fromCurrent ? cs.opacity : a[A.from], a[A.to]] };
          break;
        case P.background:
          kf = { backgroundColor: [VKDraw.rgba(a[A.from]), VKDraw.rgba(a[A.to])] };
          break;
        case P.tint:
          kf = { '--tint': [VKDraw.rgba(a[A.from]), VKDraw.rgba(a[A.to])] };
          break;
        case P.pageTint:
          kf = { '--pi': [VKDraw.rgba(a[A.from]), VKDraw.rgba(a[A.to])] };
          break;
        case P.currentPageTint:
          kf = { '--pc': [VKDraw.rgba(a[A.from]), VKDraw.rgba(a[A.to])] };
          break;
        case P.blur:
          // The phone's dark blur: strong, and dark enough that text over it reads.
          var blur = function (v) { return 'blur(' + (VKDraw.blurRadius * v) + 'px)'; };
          var tint = function (v) { return 'rgba(0,0,0,' + (0.6 * v) + ')'; };
          if (VKDraw.paintBlur) {
            kf = {};
            VKDraw.rampBlurBehind(el, [blur(a[A.from]), blur(a[A.to])], a);
          } else {
            kf = { backdropFilter: [blur(a[A.from]), blur(a[A.to])], webkitBackdropFilter: [blur(a[A.from]), blur(a[A.to])] };
          }
          if (!el.vk.s[V.background]) kf.backgroundColor = [tint(a[A.from]), tint(a[A.to])];
          break;
        case P.locations:
          if (a[A.layer] !== A.maskLayer) return;  // only the mask's stops follow custom properties
          kf = {};
          for (var i = 0; i < a[A.to].length; i++) {
            kf['--m' + i] = [a[A.from].length > i ? a[A.from][i] : a[A.to][i], a[A.to][i]];
          }
          break;
      }
      if (!kf || !Object.keys(kf).length) return;
      VKDraw.run(el, kf, a[A.start], a[A.duration], a[A.easing], 0);
    },

    // The painted blur on what lies behind the effect view (its earlier siblings): painted once,
    // it costs nothing while the menu moves over it, where a blur of the backdrop is drawn again
    // for every frame. It comes and goes with the effect's animation: the small views behind (a
    // title, a button) blur gradually where they are, the large ones fade into their blurred
    // copies (below).
    blurRadius: 30,
    rampBlurBehind: function (el, filters, a) {
      var V = VKW.view, A = VKW.animation;
      var parent = el.parentNode;
      if (!parent) return;
      if (!el.vk.under || (VKDraw.blurDirty && VKDraw.blurDirty.has(el))) VKDraw.refreshBlur(el);
      for (var n = parent.firstElementChild; n && n !== el; n = n.nextElementSibling) {
        if (!n.vk || n.vk.s[V.hidden] || n.classList.contains('fxl')) continue;
        VKDraw.run(n, { filter: filters }, a[A.start], a[A.duration], a[A.easing], 0);
      }
      if (el.vk.under) VKDraw.run(el.vk.under, { opacity: [a[A.from], a[A.to]] }, a[A.start], a[A.duration], a[A.easing], 0);
    },
    // The large views behind an effect view are blurred as copies in a layer of their own
    // (el.vk.under), drawn once ahead and then kept out of sight, so that when the blur comes
    // there is nothing to draw: the layer fades in over the sharp views. It is opaque (the first
    // background behind them), so that the sharp views do not show through where they are
    // transparent, and it lies right above the last large view: everything behind the effect view
    // up to that one is copied (.fxl); the small views after it are blurred where they are, as
    // they may move and fade meanwhile. The copies are made again when one of the copied views,
    // or the list of views, changes (blurChanged).
    blurDirty: null,
    isLarge: function (n, fx) {
      var V = VKW.view;
      var b = n.vk && n.vk.s[V.bounds], f = fx.vk.s[V.bounds];
      return !!(b && f && !n.vk.s[V.hidden] && b[2] * b[3] > f[2] * f[3] / 4);
    },
    blurChanged: function (parent) {
      if (!VKDraw.paintBlur || !parent) return;
      for (var n = parent.firstElementChild; n; n = n.nextElementSibling) {
        if (n.vk && n.vk.kind === VKW.kind.VisualEffectView) {
          if (!VKDraw.blurDirty) {
            VKDraw.blurDirty = new Set();
            setTimeout(function () {
              var dirty = VKDraw.blurDirty;
              VKDraw.blurDirty = null;
              dirty.forEach(function (fx) { VKDraw.refreshBlur(fx); });
            }, 0);
          }
          VKDraw.blurDirty.add(n);
        }
      }
    },
    placeUnder: function (fx) {
      var u = fx.vk.under, after = fx.vk.underAfter;
      if (!u || !after || after.parentNode !== fx.parentNode) return;
      if (u.previousSibling !== after || u.parentNode !== after.parentNode) after.parentNode.insertBefore(u, after.nextSibling);
    },
    refreshBlur: function (fx) {
      var V = VKW.view;
      var parent = fx.parentNode;
      if (VKDraw.blurDirty) VKDraw.blurDirty.delete(fx);
      if (!parent || !VKDraw.els.has(fx.vk.id)) return;
      // What the copies would show: the views up to the last large one, and the versions of
      // their looks.
      var behind = [], last = -1;
      for (var n = parent.firstElementChild; n && n !== fx; n = n.nextElementSibling) {
        if (!n.vk) continue;
        behind.push(n);
        if (VKDraw.isLarge(n, fx)) last = behind.length - 1;
      }
      var copied = behind.slice(0, last + 1);
      var sig = fx.vk.s[V.bounds] ? fx.vk.s[V.bounds].join(',') : '';
      behind.forEach(function (v, i) {
        v.classList.toggle('fxl', i <= last);
        if (i <= last) sig += ';' + v.vk.id + ':' + (v.vk.ver || 0);
      });
      var under = fx.vk.under;
      if (!copied.length) {
        if (under) under.remove();
        fx.vk.under = fx.vk.underAfter = fx.vk.underSig = null;
        return;
      }
      if (!under) {
        under = fx.vk.under = document.createElement('div');
        under.className = 'fxu';
        under.appendChild(document.createElement('div')).className = 'fxi';
      }
      fx.vk.underAfter = copied[copied.length - 1];
      VKDraw.placeUnder(fx);
      if (sig === fx.vk.underSig) return;  // the copies show that already
      fx.vk.underSig = sig;
      // The superview's own background under the copies (a gradient is smooth: it is the same
      // blurred), on the first colour behind it.
      var base = 'rgb(0, 0, 0)', own = getComputedStyle(parent);
      for (var p = parent; p && p.nodeType === 1; p = p.parentElement) {
        var c = getComputedStyle(p).backgroundColor;
        if (c && c !== 'transparent' && !/rgba\(.*,\s*0\)$/.test(c)) { base = c; break; }
      }
      under.style.backgroundColor = base;
      under.style.backgroundImage = own.backgroundImage;
      under.style.backgroundSize = own.backgroundSize;
      under.style.backgroundPosition = own.backgroundPosition;
      under.style.backgroundRepeat = own.backgroundRepeat;
      var inner = under.firstChild;
      inner.textContent = '';
      copied.forEach(function (v) {
        var c = v.cloneNode(true);
        c.classList.remove('fxl');
        [c].concat(Array.prototype.slice.call(c.querySelectorAll('[data-id],[data-image]'))).forEach(function (e) {
          e.removeAttribute('data-id');
          e.removeAttribute('data-image');
        });
        inner.appendChild(c);
      });
      // Drawn once, faintly, so that the browser has it ready; then out of sight until the blur.
      under.classList.add('prime');
      requestAnimationFrame(function () {
        requestAnimationFrame(function () { under.classList.remove('prime'); });
      });
    },

    run: function (el, kf, start, duration, easing, delay) {
      if (!el.animate) return null;
      var opts = { duration: Math.max(0, duration), delay: delay || 0, fill: 'backwards',
        easing: (easing.indexOf('linear(') === 0 && !VKDraw.linearOk) ? 'cubic-bezier(0.2,0.9,0.3,1.1)' : easing };
      var an;
      try {
        an = el.animate(kf, opts);
      } catch (e) {
        opts.easing = 'ease-out';
        try { an = el.animate(kf, opts); } catch (e2) { return null; }
      }
      an.startTime = start;
      return an;
    },

    // Transitions: the old look is a snapshot taken before the block changed the view; it
    // dissolves or flips away while the view shows its new look.
    snap: function (id) {
      var el = VKDraw.els.get(id);
      if (!el) return;
      var c = el.cloneNode(true);
      var strip = function (n) { n.removeAttribute('data-id'); n.removeAttribute('data-image'); };
      strip(c);
      c.querySelectorAll('[data-id],[data-image]').forEach(strip);
      c.classList.add('snap');
      VKDraw.snaps.set(id, c);
    },
    transition: function (id, t) {
      var T = VKW.transition;
      var old = VKDraw.snaps.get(id), el = VKDraw.els.get(id);
      VKDraw.snaps.delete(id);
      if (!old || !el || !el.parentNode) return;
      el.parentNode.insertBefore(old, el.nextSibling);
      var end = function () { old.remove(); };
      var a;
      if (t[T.kind] === T.crossDissolve) {
        a = VKDraw.run(old, { opacity: [getComputedStyle(el).opacity, 0] }, t[T.start], t[T.duration], 'ease-in-out', 0);
        VKDraw.run(el, { opacity: [0, getComputedStyle(el).opacity] }, t[T.start], t[T.duration], 'ease-in-out', 0);
      } else {
        var axis = (t[T.kind] === T.flipFromTop || t[T.kind] === T.flipFromBottom) ? 'x ' : 'y ';
        var sign = (t[T.kind] === T.flipFromLeft || t[T.kind] === T.flipFromTop) ? 1 : -1;
        a = VKDraw.run(old, { rotate: [axis + '0deg', axis + (90 * sign) + 'deg'] }, t[T.start], t[T.duration] / 2, 'ease-in', 0);
        VKDraw.run(el, { rotate: [axis + (-90 * sign) + 'deg', axis + '0deg'] }, t[T.start], t[T.duration] / 2, 'ease-out', t[T.duration] / 2);
      }
      if (a) { a.onfinish = end; a.oncancel = end; } else end();
    },

    destroy: function (id) {
      var el = VKDraw.els.get(id);
      if (!el) return;
      VKDraw.els.delete(id);
      if (el.vk.under) el.vk.under.remove();
      el.remove();
    },

  },
  vk_sync__deps: ['$VKDraw'],
  vk_sync: function (id, json) { VKDraw.sync(id, JSON.parse(UTF8ToString(json))); },
  vk_destroy__deps: ['$VKDraw'],
  vk_destroy: function (id) { VKDraw.destroy(id); },
  vk_animate__deps: ['$VKDraw'],
  vk_animate: function (id, json) { VKDraw.animate(id, JSON.parse(UTF8ToString(json))); },
  vk_snap__deps: ['$VKDraw'],
  vk_snap: function (id) { VKDraw.snap(id); },
  vk_transition__deps: ['$VKDraw'],
  vk_transition: function (id, json) { VKDraw.transition(id, JSON.parse(UTF8ToString(json))); },
};

mergeInto(LibraryManager.library, Library_drawing);
