// The page's side of the web backend, drawing and animation: the view tree mirrored into the
// page, its animations and transitions, and the typeface its texts draw in. Messages come in the wire format of
// platform/web/wire_protocol.hpp (VKW).
//
// Drawing: one absolutely placed element per view, `translate: center − superview's bounds
// origin` and `transform: matrix(a, b, c, d, tx, ty) translate(-50%, -50%)` about the top left,
// which together put the view's centre at its centre and apply its transform about it. Every
// named view carries data-id, every image view data-image. Animations are Web Animations with
// the model's from and to values, their start on the page's clock and fill: backwards, so that
// the old value shows during a delay; every newer set of a property ends the earlier animations
// of it (the presentation rule of platform/animation.hpp).

var Library_drawing = {
  $VKDraw__deps: ['$VK', '$VKW'],
  $VKDraw: {
    // Made in init(): the library turns this object into source text, and a Map would not survive.
    els: null,
    snaps: null,
    linearOk: true,
    paintBlur: false,
    init: function (stage) {
      VKDraw.els = new Map();
      VKDraw.snaps = new Map();
      VKDraw.modals = new Set();
      VKDraw.covered = new Set();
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
    // Two values as the wire sends them (numbers, strings, null, arrays and objects of them)
    // equal, member by member: written out as text for each comparison they cost a screen's
    // first drawing most of its garbage.
    same: function (a, b) {
      if (a === b) return true;
      if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
      var i;
      if (Array.isArray(a)) {
        if (!Array.isArray(b) || a.length !== b.length) return false;
        for (i = 0; i < a.length; i++) if (!VKDraw.same(a[i], b[i])) return false;
        return true;
      }
      if (Array.isArray(b)) return false;
      var ka = Object.keys(a), kb = Object.keys(b);
      if (ka.length !== kb.length) return false;
      for (i = 0; i < ka.length; i++) if (ka[i] !== kb[i] || !VKDraw.same(a[ka[i]], b[ka[i]])) return false;
      return true;
    },

    create: function (id, kind) {
      var WK = VKW.kind;
      var el = document.createElement('div');
      el.className = 'v ' + (VKW.kindClass[kind] || '');
      el.vk = { id: id, kind: kind, s: {} };
      if (kind === WK.Label || kind === WK.Button) {
        var t = document.createElement('span');
        t.className = 'vt';
        el.appendChild(t);
        el.vk.text = t;
      }
      if (kind === WK.Window) VK.stage.appendChild(el);
      VKDraw.els.set(id, el);
      return el;
    },

    origin: function (el) {
      var WV = VKW.view;
      var p = el.parentNode;
      return p && p.vk && p.vk.s[WV.bounds] ? [p.vk.s[WV.bounds][0], p.vk.s[WV.bounds][1]] : [0, 0];
    },
    pos: function (el, c) {
      var o = VKDraw.origin(el);
      return (c[0] - o[0]) + 'px ' + (c[1] - o[1]) + 'px';
    },
    place: function (el) {
      var WV = VKW.view;
      if (el.vk.s[WV.center]) el.style.translate = VKDraw.pos(el, el.vk.s[WV.center]);
    },
    // A message from the app: JSON text ending in a zero byte. Its end is found by the
    // engine's own search and its text decoded at once (a byte-by-byte search costs every
    // redrawn view a loop over its whole state).
    decoder: null,
    message: function (ptr) {
      var end = HEAPU8.indexOf(0, ptr);
      if (end < 0 || typeof TextDecoder === 'undefined') return JSON.parse(UTF8ToString(ptr));
      VKDraw.decoder = VKDraw.decoder || new TextDecoder('utf-8');
      return JSON.parse(VKDraw.decoder.decode(HEAPU8.subarray(ptr, end)));
    },
    viewChildren: function (el) {
      var out = [];
      for (var n = el.firstElementChild; n; n = n.nextElementSibling) if (n.vk) out.push(n);
      return out;
    },

    sync: function (id, s) {
      var WV = VKW.view, WK = VKW.kind;
      var el = VKDraw.els.get(id) || VKDraw.create(id, s[WV.kind]);
      var p = el.vk.s, st = el.style;
      el.vk.s = s;
      if (s[WV.identifier] !== p[WV.identifier]) { if (s[WV.identifier]) el.setAttribute('data-id', s[WV.identifier]); else el.removeAttribute('data-id'); }
      var moved = !VKDraw.same(s[WV.bounds], p[WV.bounds]);
      if (moved) {
        st.width = s[WV.bounds][2] + 'px';
        st.height = s[WV.bounds][3] + 'px';
        if (!p[WV.bounds] || s[WV.bounds][0] !== p[WV.bounds][0] || s[WV.bounds][1] !== p[WV.bounds][1]) VKDraw.viewChildren(el).forEach(VKDraw.place);
      }
      if (!VKDraw.same(s[WV.center], p[WV.center])) VKDraw.place(el);
      if (!VKDraw.same(s[WV.transform], p[WV.transform])) st.transform = VKDraw.matrix(s[WV.transform]);
      if (s[WV.alpha] !== p[WV.alpha]) st.opacity = s[WV.alpha];
      if (s[WV.alpha] !== p[WV.alpha] && s[WV.alpha] !== 0) VKDraw.seen(el);
      // Made ahead and hidden: laid out, unseen, until first shown; from then on hidden is gone.
      if (s[WV.ahead]) el.vk.ahead = true;
      if (!s[WV.hidden]) el.vk.ahead = false;
      if (s[WV.hidden] !== p[WV.hidden] || el.classList.contains('vhp') !== (!!s[WV.hidden] && !!el.vk.ahead)) {
        el.classList.toggle('vh', !!s[WV.hidden] && !el.vk.ahead);
        el.classList.toggle('vhp', !!s[WV.hidden] && !!el.vk.ahead);
      }
      if (s[WV.clips] !== p[WV.clips]) el.classList.toggle('clip', !!s[WV.clips]);
      if (s[WV.cornerRadius] !== p[WV.cornerRadius] || s[WV.maskedCorners] !== p[WV.maskedCorners]) {
        var r = s[WV.cornerRadius] + 'px', m = s[WV.maskedCorners];
        var C = VKW.corner;
        st.borderRadius = s[WV.cornerRadius] ? [(m & C.MinXMinY) ? r : 0, (m & C.MaxXMinY) ? r : 0, (m & C.MaxXMaxY) ? r : 0, (m & C.MinXMaxY) ? r : 0].join(' ') : '';
      }
      if (!VKDraw.same(s[WV.background], p[WV.background]) || s[WV.effect] !== p[WV.effect]) {
        st.backgroundColor = s[WV.background] ? VKDraw.rgba(s[WV.background]) : (s[WV.kind] === WK.VisualEffectView && s[WV.effect] ? 'rgba(0,0,0,0.6)' : '');
      }
      if (!VKDraw.same(s[WV.tint], p[WV.tint])) st.setProperty('--tint', VKDraw.rgba(s[WV.tint]));
      if (s[WV.effect] !== p[WV.effect]) el.classList.toggle('on', !!s[WV.effect]);
      if (!VKDraw.same(s[WV.layers], p[WV.layers]) || s[WV.image] !== p[WV.image] || s[WV.backgroundImage] !== p[WV.backgroundImage] || s[WV.contentMode] !== p[WV.contentMode] || moved) VKDraw.paint(el, s);
      if (!VKDraw.same(s[WV.mask], p[WV.mask]) || moved) VKDraw.paintMask(el, s);
      if (s[WV.image] !== p[WV.image] && (s[WV.kind] === WK.ImageView)) {
        if (s[WV.image]) el.setAttribute('data-image', s[WV.image]); else el.removeAttribute('data-image');
      }
      switch (s[WV.kind]) {
        case WK.Label: case WK.Button: VKDraw.text(el, s, p); break;
        case WK.Switch:
          el.classList.toggle('on', !!s[WV.on]);
          el.classList.toggle('dis', !s[WV.enabled]);
          break;
        case WK.Slider:
          var f = s[WV.maximum] > s[WV.minimum] ? (s[WV.value] - s[WV.minimum]) / (s[WV.maximum] - s[WV.minimum]) : 0;
          st.setProperty('--f', f);
          el.classList.toggle('dis', !s[WV.enabled]);
          break;
        case WK.PageControl: VKDraw.dots(el, s, p); break;
      }
      if (!VKDraw.same(s[WV.children], p[WV.children])) {
        VKDraw.children(el, s[WV.children]);
        VKDraw.blurChanged(el);
        if (VKDraw.modals.size) VKDraw.modalLater();
      }
      VKDraw.ax(el, s, p);
      VKDraw.looked(el, s, moved);
    },

    // For assistive technology (platform/accessibility.hpp): the view's role and state as the
    // page's role and aria-* attributes, a control within the keyboard's reach (in the order of
    // the tree), and left out of the accessibility tree, and of the keyboard's and the pointer's
    // reach (inert), when it is hidden or transparent in the model, left out by the app, or
    // outside a modal view that shows. Touches still reach the app: the stage takes them.
    roles: null,
    modals: null,
    covered: null,
    modalQueued: false,
    ax: function (el, s, p) {
      var WV = VKW.view, WR = VKW.role, WK = VKW.kind;
      if (!VKDraw.roles) {
        VKDraw.roles = {};
        VKDraw.roles[WR.Button] = 'button';
        VKDraw.roles[WR.Switch] = 'switch';
        VKDraw.roles[WR.Slider] = 'slider';
        VKDraw.roles[WR.Heading] = 'heading';
        VKDraw.roles[WR.Image] = 'img';
      }
      var attr = function (name, v) {
        if (v === null || v === undefined) { if (el.hasAttribute(name)) el.removeAttribute(name); }
        else if (el.getAttribute(name) !== String(v)) el.setAttribute(name, v);
      };
      // The attributes below come from these members alone, and nothing else writes them: an
      // element drawn before with the same ones has them already (a look-up each is a cost of
      // every redrawing of a screen's rows).
      var from = [WV.kind, WV.role, WV.accessibleLabel, WV.enabled, WV.on, WV.selected, WV.minimum,
        WV.maximum, WV.value, WV.accessibleValue];
      var kept = p[WV.kind] !== undefined && from.every(function (k) { return s[k] === p[k]; });
      var role = s[WV.role] || 0;
      var control = role === WR.Button || role === WR.Switch || role === WR.Slider;
      if (!kept) {
        attr('role', VKDraw.roles[role] || null);
        attr('tabindex', control ? '0' : null);
        attr('aria-label', role && s[WV.accessibleLabel] ? s[WV.accessibleLabel] : null);
        attr('aria-disabled', control && s[WV.enabled] === 0 ? 'true' : null);
        attr('aria-checked', role === WR.Switch ? (s[WV.on] ? 'true' : 'false') : null);
        attr('aria-pressed', role === WR.Button && s[WV.selected] ? 'true' : null);
        var slider = role === WR.Slider && s[WV.kind] === WK.Slider;
        attr('aria-valuemin', slider ? s[WV.minimum] : null);
        attr('aria-valuemax', slider ? s[WV.maximum] : null);
        attr('aria-valuenow', slider ? s[WV.value] : null);
        attr('aria-valuetext', role === WR.Slider && s[WV.accessibleValue] ? s[WV.accessibleValue] : null);
      }
      if (!!s[WV.modal] !== !!p[WV.modal]) {
        if (s[WV.modal]) VKDraw.modals.add(el); else VKDraw.modals.delete(el);
        VKDraw.modalLater();
      } else if (VKDraw.modals.size && (s[WV.hidden] !== p[WV.hidden] || (s[WV.alpha] === 0) !== (p[WV.alpha] === 0))) {
        VKDraw.modalLater();  // a modal view, or one that holds one, shown or put away
      }
      VKDraw.axOut(el);
    },
    axOut: function (el) {
      var WV = VKW.view, s = el.vk.s;
      var out = !!(s[WV.hidden] || s[WV.alpha] === 0 || s[WV.leftOut] || el.vk.covered);
      if (el.inert !== out) el.inert = out;
      if (out !== el.hasAttribute('aria-hidden')) { if (out) el.setAttribute('aria-hidden', 'true'); else el.removeAttribute('aria-hidden'); }
    },
    modalLater: function () {
      if (VKDraw.modalQueued) return;
      VKDraw.modalQueued = true;
      queueMicrotask(VKDraw.modalRefresh);
    },
    // Everything beside a modal view that shows, and beside each of its superviews, is left out.
    modalRefresh: function () {
      var WV = VKW.view;
      VKDraw.modalQueued = false;
      var covered = new Set(), front = null;
      var shows = function (e) {
        for (var a = e; a && a.vk; a = a.parentNode) if (a.vk.s[WV.hidden] || a.vk.s[WV.alpha] === 0) return false;
        return e.isConnected;
      };
      // Where two show, the front-most counts: the later in the page's order (a later sibling and
      // its subviews lie over an earlier one, a view's subviews over the view).
      VKDraw.modals.forEach(function (m) {
        if (!VKDraw.els.has(m.vk.id)) { VKDraw.modals.delete(m); return; }
        if (!shows(m)) return;
        if (!front || (front.compareDocumentPosition(m) & Node.DOCUMENT_POSITION_FOLLOWING)) front = m;
      });
      for (var a = front; a && a.parentNode && a.parentNode.vk; a = a.parentNode) {
        VKDraw.viewChildren(a.parentNode).forEach(function (c) { if (c !== a) covered.add(c); });
      }
      VKDraw.covered.forEach(function (c) {
        if (!covered.has(c)) { c.vk.covered = false; VKDraw.axOut(c); }
      });
      covered.forEach(function (c) { c.vk.covered = true; VKDraw.axOut(c); });
      VKDraw.covered = covered;
    },
    // A new look for this view and those it is part of; a large view behind an effect view (or a
    // view inside one) has its blurred copy made again.
    looked: function (el, s, moved) {
      if (!VKDraw.paintBlur) return;
      var copied = null;
      for (var a = el; a && a.vk; a = a.parentNode) {
        a.vk.ver = (a.vk.ver || 0) + 1;
        if (a.classList.contains('fxl')) copied = a;
      }
      if (copied) VKDraw.blurChanged(copied.parentNode);
      else if (s[VKW.view.kind] === VKW.kind.VisualEffectView && moved) VKDraw.blurChanged(el.parentNode);
    },

    // Pictures held transparent in the first frame by a fade from nothing that begins at launch
    // (the main screen's, which its entrance fades in) are painted once that frame is drawn, so
    // that their documents are fetched, parsed and painted after it. Until then such a view has
    // none of its painted content; made visible at once before then (its alpha set, its fade
    // taken back), it is painted there and then.
    unseen: null,
    seen: function (el) {
      if (VKDraw.unseen && VKDraw.unseen.delete(el)) VKDraw.paint(el, el.vk.s);
    },
    paintLater: function (el) {
      if (!VKDraw.unseen) {
        VKDraw.unseen = new Set();
        requestAnimationFrame(function () {
          setTimeout(function () {
            var waiting = VKDraw.unseen;
            VKDraw.unseen = null;
            waiting.forEach(function (e) {
              if (!VKDraw.els.has(e.vk.id)) return;
              VKDraw.paint(e, e.vk.s);
              VKDraw.looked(e, e.vk.s, false);
            });
          }, 0);
        });
      }
      VKDraw.unseen.add(el);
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

    setFont: function (st, f) {
      st.fontFamily = VKDraw.fontFamily(f[0]);
      st.fontWeight = VKDraw.fontWeight(f[0]);
      st.fontStyle = /italic|oblique/i.test(f[0]) ? 'italic' : 'normal';
      st.fontSize = f[1] + 'px';
    },

    text: function (el, s, p) {
      var WV = VKW.view;
      var t = el.vk.text, st = el.style;
      // A carriage return breaks the line, as on the phone (the page would draw nothing there).
      if (s[WV.text] !== p[WV.text]) t.textContent = s[WV.text].replace(/\r\n?/g, '\n');
      if (!VKDraw.same(s[WV.font], p[WV.font])) VKDraw.setFont(st, s[WV.font]);
      if (!VKDraw.same(s[WV.textColor], p[WV.textColor]) || s[WV.enabled] !== p[WV.enabled]) {
        st.color = VKDraw.rgba(s[WV.textColor]);
        el.classList.toggle('dis', !s[WV.enabled]);
      }
      if (s[WV.kind] === VKW.kind.Label) {
        if (s[WV.alignment] !== p[WV.alignment]) {
          var AL = VKW.alignment, al = s[WV.alignment];
          el.style.justifyContent = al === AL.Center ? 'center' : al === AL.Right ? 'flex-end' : 'flex-start';
          el.style.textAlign = al === AL.Center ? 'center' : al === AL.Right ? 'right' : 'left';
        }
        if (s[WV.lines] !== p[WV.lines]) {
          el.classList.toggle('one', s[WV.lines] === 1);
          el.classList.toggle('many', s[WV.lines] > 1);
          t.style.webkitLineClamp = s[WV.lines] > 1 ? String(s[WV.lines]) : '';
        }
      } else {
        el.classList.toggle('sel', !!s[WV.selected]);
        el.classList.toggle('hl', !!s[WV.highlighted]);
      }
    },

    dots: function (el, s, p) {
      var WV = VKW.view;
      if (s[WV.pages] !== p[WV.pages]) {
        el.textContent = '';
        for (var i = 0; i < s[WV.pages]; i++) { var d = document.createElement('span'); d.className = 'd'; el.appendChild(d); }
      }
      if (!VKDraw.same(s[WV.pageTint], p[WV.pageTint])) el.style.setProperty('--pi', VKDraw.rgba(s[WV.pageTint]));
      if (!VKDraw.same(s[WV.currentPageTint], p[WV.currentPageTint])) {
        el.style.setProperty('--pc', VKDraw.rgba(s[WV.currentPageTint]));
        // A dark current dot (the item panel's black one, on its dark strip) gets a light ring,
        // so that the page it marks can be read there.
        var c = s[WV.currentPageTint];
        el.classList.toggle('dk', !!c && c[3] > 0 && 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2] < 0.35);
      }
      var dots = el.children;
      for (var j = 0; j < dots.length; j++) if (!dots[j].vk) dots[j].classList.toggle('cur', j === s[WV.currentPage]);
    },

    art: function (name) { return 'url("art/' + encodeURIComponent(name) + '.svg")'; },

    // A gradient in CSS: the start and end points (unit square of the layer) mapped onto CSS's
    // gradient line, the locations onto stops along it; `vars` makes each stop follow a custom
    // property (--m0, --m1, ...) so that the locations can animate.
    gradient: function (g, w, h, vars) {
      var WL = VKW.layer;
      var sx = g[WL.startPoint][0] * w, sy = g[WL.startPoint][1] * h, ex = g[WL.endPoint][0] * w, ey = g[WL.endPoint][1] * h;
      var dx = ex - sx, dy = ey - sy;
      if (!dx && !dy) dy = 1;
      var len = Math.sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
      var L = Math.abs(w * ux) + Math.abs(h * uy) || 1;
      var at = function (x, y) { return ((x - w / 2) * ux + (y - h / 2) * uy) / L + 0.5; };
      var t0 = at(sx, sy), t1 = at(ex, ey);
      var angle = Math.atan2(ux, -uy) * 180 / Math.PI;
      var n = g[WL.colors].length, stops = [];
      for (var i = 0; i < n; i++) {
        var l = g[WL.locations] && g[WL.locations].length > i ? g[WL.locations][i] : (n > 1 ? i / (n - 1) : 0);
        var where = vars ? 'calc((var(--m' + i + ') * ' + (100 * (t1 - t0)).toFixed(4) + ' + ' + (100 * t0).toFixed(4) + ') * 1%)'
                         : (100 * (t0 + l * (t1 - t0))).toFixed(3) + '%';
        stops.push(VKDraw.rgba(g[WL.colors][i]) + ' ' + where);
      }
      if (n === 1) stops.push(stops[0]);
      return 'linear-gradient(' + angle.toFixed(3) + 'deg,' + stops.join(',') + ')';
    },
    shape: function (sh) {
      var WL = VKW.layer;
      var w = Math.max(1, sh[WL.frame][2]), h = Math.max(1, sh[WL.frame][3]), pts = [];
      for (var i = 0; i + 1 < sh[WL.path].length; i += 2) pts.push(sh[WL.path][i] + ',' + sh[WL.path][i + 1]);
      var LC = VKW.lineCap, lc = sh[WL.lineCap];
      var cap = lc === LC.Round ? 'round' : lc === LC.Square ? 'square' : 'butt';
      var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h + '" viewBox="0 0 ' + w + ' ' + h +
        '"><polyline points="' + pts.join(' ') + '" fill="' + VKDraw.rgba(sh[WL.fillColor]) + '" stroke="' + VKDraw.rgba(sh[WL.strokeColor]) +
        '" stroke-width="' + sh[WL.lineWidth] + '" stroke-linecap="' + cap + '"/></svg>';
      return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '")';
    },

    // The element's background layers, front first: its sublayers (the last on top), then its
    // image (image views; a button's image, then its background image).
    paint: function (el, s) {
      var WV = VKW.view, WL = VKW.layer, WK = VKW.kind;
      var imgs = [], pos = [], size = [];
      var w = s[WV.bounds][2], h = s[WV.bounds][3];
      var ly = s[WV.layers] || [];
      for (var i = ly.length - 1; i >= 0; i--) {
        var l = ly[i];
        imgs.push(l[WL.gradient] ? VKDraw.gradient(l, l[WL.frame][2], l[WL.frame][3], false) : VKDraw.shape(l));
        pos.push(l[WL.frame][0] + 'px ' + l[WL.frame][1] + 'px');
        size.push(Math.max(0, l[WL.frame][2]) + 'px ' + Math.max(0, l[WL.frame][3]) + 'px');
      }
      var fit = function (is) {
        // Natural size, shrunk to fit.
        var k = Math.min(1, w / (is[0] || 1), h / (is[1] || 1));
        return (is[0] * k) + 'px ' + (is[1] * k) + 'px';
      };
      if (s[WV.kind] === WK.ImageView && s[WV.image]) {
        imgs.push(VKDraw.art(s[WV.image]));
        var cm = s[WV.contentMode];
        var natural = s[WV.imageSize] ? s[WV.imageSize][0] + 'px ' + s[WV.imageSize][1] + 'px' : 'auto';
        var CM = VKW.contentMode;
        size.push(cm === CM.ScaleAspectFit ? 'contain' : cm === CM.ScaleAspectFill ? 'cover' : cm >= CM.Center ? natural : '100% 100%');
        pos.push(cm === CM.Top ? 'top' : cm === CM.Bottom ? 'bottom' : cm === CM.Left ? 'left' : cm === CM.Right ? 'right' : 'center');
      }
      if (s[WV.kind] === WK.Button) {
        if (s[WV.image]) { imgs.push(VKDraw.art(s[WV.image])); size.push(s[WV.imageSize] ? fit(s[WV.imageSize]) : 'contain'); pos.push('center'); }
        if (s[WV.backgroundImage]) { imgs.push(VKDraw.art(s[WV.backgroundImage])); size.push('100% 100%'); pos.push('center'); }
      }
      var st = el.style;
      st.backgroundImage = imgs.join(',');
      st.backgroundPosition = pos.join(',');
      st.backgroundSize = size.join(',');
    },

    paintMask: function (el, s) {
      var WV = VKW.view, WL = VKW.layer;
      var st = el.style, m = s[WV.mask];
      var props = ['maskImage', 'webkitMaskImage', 'maskPosition', 'webkitMaskPosition', 'maskSize', 'webkitMaskSize'];
      if (!m) { props.forEach(function (p) { st[p] = ''; }); return; }
      var css = VKDraw.gradient(m, m[WL.frame][2], m[WL.frame][3], true);
      var n = m[WL.colors].length;
      for (var i = 0; i < n; i++) {
        var l = m[WL.locations] && m[WL.locations].length > i ? m[WL.locations][i] : (n > 1 ? i / (n - 1) : 0);
        st.setProperty('--m' + i, l);
      }
      st.maskImage = st.webkitMaskImage = css;
      st.maskPosition = st.webkitMaskPosition = m[WL.frame][0] + 'px ' + m[WL.frame][1] + 'px';
      st.maskSize = st.webkitMaskSize = Math.max(0, m[WL.frame][2]) + 'px ' + Math.max(0, m[WL.frame][3]) + 'px';
    },

    // The presentation rule: a newer set of a property supersedes every earlier animation of it
    // on that view, running or waiting for its delay. Each element keeps, per property, the
    // animations that draw it (el.vk.an); a new animation of the property, or a cancel sent for a
    // set that is no animation, ends them first.
    anKey: function (a) {
      var WA = VKW.animation;
      return a[WA.layer] === undefined ? a[WA.property] : a[WA.property] + ':' + a[WA.layer];
    },
    supersede: function (el, key) {
      var an = el.vk.an && el.vk.an[key];
      if (!an) return;
      el.vk.an[key] = null;
      for (var i = 0; i < an.length; i++) an[i].cancel();
    },
    animate: function (id, a) {
      var el = VKDraw.els.get(id);
      if (!el) return;
      var WA = VKW.animation;
      var key = VKDraw.anKey(a);
      VKDraw.supersede(el, key);
      var fade = a[WA.property] === VKW.property.alpha;
      var fromNothing = fade && a[WA.from] === 0 && !(a[WA.options] & VKW.option.BeginFromCurrentState);
      if (fade && !fromNothing) VKDraw.seen(el);
      if (a[WA.cancel]) {  // a set that is no animation: the model's value shows
        if (fade) VKDraw.seen(el);
        return;
      }
      if (fromNothing && !VK.ready && el.vk.s[VKW.view.image]) {
        el.style.backgroundImage = '';
        VKDraw.paintLater(el);
      }
      VKDraw.made = [];
      VKDraw.animateProperty(el, a);
      if (!el.vk.an) el.vk.an = {};
      el.vk.an[key] = VKDraw.made;
      VKDraw.made = null;
    },
    made: null,
    animateProperty: function (el, a) {
      var WV = VKW.view, WA = VKW.animation, WP = VKW.property;
      var fromCurrent = (a[WA.options] & VKW.option.BeginFromCurrentState) !== 0, cs = fromCurrent ? getComputedStyle(el) : null;
      var kf = null;
      switch (a[WA.property]) {
        case WP.center:
          kf = { translate: [fromCurrent ? cs.translate : VKDraw.pos(el, a[WA.from]), VKDraw.pos(el, a[WA.to])] };
          break;
        case WP.bounds:
          kf = { width: [fromCurrent ? cs.width : a[WA.from][2] + 'px', a[WA.to][2] + 'px'],
                 height: [fromCurrent ? cs.height : a[WA.from][3] + 'px', a[WA.to][3] + 'px'] };
          break;
        case WP.transform:
          kf = { transform: [fromCurrent ? cs.transform : VKDraw.matrix(a[WA.from]), VKDraw.matrix(a[WA.to])] };
          break;
        case WP.alpha:
          kf = { opacity: [fromCurrent ? cs.opacity : a[WA.from], a[WA.to]] };
          break;
        case WP.background:
          kf = { backgroundColor: [VKDraw.rgba(a[WA.from]), VKDraw.rgba(a[WA.to])] };
          break;
        case WP.tint:
          kf = { '--tint': [VKDraw.rgba(a[WA.from]), VKDraw.rgba(a[WA.to])] };
          break;
        case WP.pageTint:
          kf = { '--pi': [VKDraw.rgba(a[WA.from]), VKDraw.rgba(a[WA.to])] };
          break;
        case WP.currentPageTint:
          kf = { '--pc': [VKDraw.rgba(a[WA.from]), VKDraw.rgba(a[WA.to])] };
          break;
        case WP.blur:
          // The phone's dark blur: strong, and dark enough that text over it reads.
          var blur = function (v) { return 'blur(' + (VKDraw.blurRadius * v) + 'px)'; };
          var tint = function (v) { return 'rgba(0,0,0,' + (0.6 * v) + ')'; };
          if (VKDraw.paintBlur) {
            kf = {};
            VKDraw.rampBlurBehind(el, [blur(a[WA.from]), blur(a[WA.to])], a);
          } else {
            kf = { backdropFilter: [blur(a[WA.from]), blur(a[WA.to])], webkitBackdropFilter: [blur(a[WA.from]), blur(a[WA.to])] };
          }
          if (!el.vk.s[WV.background]) kf.backgroundColor = [tint(a[WA.from]), tint(a[WA.to])];
          break;
        case WP.locations:
          if (a[WA.layer] !== WA.maskLayer) return;  // only the mask's stops follow custom properties
          kf = {};
          for (var i = 0; i < a[WA.to].length; i++) {
            kf['--m' + i] = [a[WA.from].length > i ? a[WA.from][i] : a[WA.to][i], a[WA.to][i]];
          }
          break;
      }
      if (!kf || !Object.keys(kf).length) return;
      VKDraw.run(el, kf, a[WA.start], a[WA.duration], a[WA.easing], 0);
    },

    // The painted blur on what lies behind the effect view (its earlier siblings): painted once,
    // it costs nothing while the menu moves over it, where a blur of the backdrop is drawn again
    // for every frame. It comes and goes with the effect's animation: the large views behind fade
    // into their blurred copies (below), an opacity on the compositor; a small view transparent at
    // the blurred end of the ramp needs no blur at all (the start button fades out as the menu
    // comes); any other small one (the title) is blurred gradually where it is, a filter animated
    // on the page's thread. (Copied into the layer, the title made the compositor draw the
    // blurred layer again for every frame in some runs.)
    blurRadius: 30,
    rampBlurBehind: function (el, filters, a) {
      var WV = VKW.view, WA = VKW.animation;
      var parent = el.parentNode;
      if (!parent) return;
      if (!el.vk.under || (VKDraw.blurDirty && VKDraw.blurDirty.has(el))) VKDraw.refreshBlur(el);
      var coming = a[WA.to] > a[WA.from];
      for (var n = parent.firstElementChild; n && n !== el; n = n.nextElementSibling) {
        if (!n.vk || n.vk.s[WV.hidden] || n.classList.contains('fxl')) continue;
        // Seen or not at the ramp's blurred end when it comes; when it goes, as it was found then
        // (the block that takes the blur away may already have made the view opaque again).
        var unseen = coming ? n.vk.s[WV.alpha] === 0 : n.classList.contains('fxz');
        n.classList.toggle('fxz', unseen);
        if (!unseen) VKDraw.run(n, { filter: filters }, a[WA.start], a[WA.duration], a[WA.easing], 0);
      }
      if (el.vk.under) VKDraw.run(el.vk.under, { opacity: [a[WA.from], a[WA.to]] }, a[WA.start], a[WA.duration], a[WA.easing], 0);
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
      var WV = VKW.view;
      var b = n.vk && n.vk.s[WV.bounds], f = fx.vk.s[WV.bounds];
      return !!(b && f && !n.vk.s[WV.hidden] && b[2] * b[3] > f[2] * f[3] / 4);
    },
    blurChanged: function (parent) {
      if (!VKDraw.paintBlur || !parent) return;
      for (var n = parent.firstElementChild; n; n = n.nextElementSibling) {
        if (n.vk && n.vk.kind === VKW.kind.VisualEffectView) {
          if (!VKDraw.blurDirty) {
            VKDraw.blurDirty = new Set();
            var refresh = function () {
              // Pictures waiting for the first frame go on first, so the copies are made once.
              if (VKDraw.unseen) { setTimeout(refresh, 0); return; }
              var dirty = VKDraw.blurDirty;
              VKDraw.blurDirty = null;
              if (dirty) dirty.forEach(function (fx) { VKDraw.refreshBlur(fx); });
            };
            // While the app launches, the copies wait until the first frame is drawn (no blur
            // shows at launch; an animation of the blur makes its copies first if they are not
            // ready by then). Later, right after the change.
            if (VK.ready) setTimeout(refresh, 0);
            else requestAnimationFrame(function () { setTimeout(refresh, 0); });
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
      var WV = VKW.view;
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
      var sig = fx.vk.s[WV.bounds] ? fx.vk.s[WV.bounds].join(',') : '';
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
      if (VKDraw.made) VKDraw.made.push(an);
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
      // The look as drawn, in the middle of an animation too (a copy has none of them).
      var cs = getComputedStyle(el);
      c.style.opacity = cs.opacity;
      c.style.transform = cs.transform;
      c.style.translate = cs.translate;
      VKDraw.snaps.set(id, c);
    },
    transition: function (id, t) {
      var WT = VKW.transition;
      var old = VKDraw.snaps.get(id), el = VKDraw.els.get(id);
      VKDraw.snaps.delete(id);
      if (!old || !el || !el.parentNode) return;
      el.parentNode.insertBefore(old, el.nextSibling);
      var end = function () { old.remove(); };
      var a;
      if (t[WT.kind] === WT.crossDissolve) {
        // The old look dissolves over the new one, which shows at once (as the block's changes
        // do).
        a = VKDraw.run(old, { opacity: [old.style.opacity || 1, 0] }, t[WT.start], t[WT.duration], 'ease-in-out', 0);
      } else {
        var axis = (t[WT.kind] === WT.flipFromTop || t[WT.kind] === WT.flipFromBottom) ? 'x ' : 'y ';
        var sign = (t[WT.kind] === WT.flipFromLeft || t[WT.kind] === WT.flipFromTop) ? 1 : -1;
        a = VKDraw.run(old, { rotate: [axis + '0deg', axis + (90 * sign) + 'deg'] }, t[WT.start], t[WT.duration] / 2, 'ease-in', 0);
        VKDraw.run(el, { rotate: [axis + (-90 * sign) + 'deg', axis + '0deg'] }, t[WT.start], t[WT.duration] / 2, 'ease-out', t[WT.duration] / 2);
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
  vk_sync: function (id, json) { VKDraw.sync(id, VKDraw.message(json)); },
  vk_destroy__deps: ['$VKDraw'],
  vk_destroy: function (id) { VKDraw.destroy(id); },
  vk_animate__deps: ['$VKDraw'],
  vk_animate: function (id, json) { VKDraw.animate(id, VKDraw.message(json)); },
  vk_snap__deps: ['$VKDraw'],
  vk_snap: function (id) { VKDraw.snap(id); },
  vk_transition__deps: ['$VKDraw'],
  vk_transition: function (id, json) { VKDraw.transition(id, VKDraw.message(json)); },
};

mergeInto(LibraryManager.library, Library_drawing);
