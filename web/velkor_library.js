// The page's side of the web backend (platform/web/): what the C++ app calls to draw its view
// tree and reach the browser's services, and the listeners that hand the page's events back to
// it. The page decides nothing: C++ keeps the model, hit-tests, recognizes gestures and runs the
// timers and measures text; this file draws and reports.
//
// Drawing: one absolutely placed element per view, `translate: center − superview's bounds
// origin` and `transform: matrix(a, b, c, d, tx, ty) translate(-50%, -50%)` about the top left,
// which together put the view's centre at its centre and apply its transform about it. Every
// named view carries data-id, every image view data-image. Animations are Web Animations with
// the model's from and to values, their start on the page's clock and fill: backwards, so that
// the old value shows during a delay; every newer set of a property ends the earlier animations
// of it (the presentation rule of platform/animation.hpp).

var VelkorLibrary = {
  $VK: {
    // Made in init(): the library turns this object into source text, and a Map would not survive.
    els: null,
    snaps: null,
    stage: null,
    dim: null,
    logs: [],
    writeLogs: function () {
      var lines = VK.logs;
      VK.logs = [];
      for (var i = 0; i < lines.length; i++) console.log(lines[i]);
    },
    size: [390, 844],
    stageSet: false,
    scale: 1,
    timer: 0,
    pid: null,
    storeOk: false,
    memory: null,
    prefix: 'velkor.',
    wakeWanted: false,
    wake: null,
    sensors: false,
    motionAsked: false,
    sawMotion: false,
    pad: null,
    linearOk: true,
    ready: false,

    // ---- set-up --------------------------------------------------------------------------
    init: function () {
      var d = document;
      VK.els = new Map();
      VK.snaps = new Map();
      VK.memory = new Map();
      VK.stage = d.getElementById('vk-stage') || d.body.appendChild(d.createElement('div'));
      VK.stage.id = 'vk-stage';
      VK.dim = d.getElementById('vk-dim') || d.body.appendChild(d.createElement('div'));
      VK.dim.id = 'vk-dim';
      VK.linearOk = !!(window.CSS && CSS.supports && CSS.supports('animation-timing-function', 'linear(0, 1)'));
      // The dark blur is painted into what lies behind it where the page can select that (see
      // velkor.css); elsewhere it is a backdrop filter.
      VK.paintBlur = !!(window.CSS && CSS.supports && CSS.supports('selector(:has(+ a))'));
      VK.stage.classList.toggle('pb', VK.paintBlur);
      VK.layoutStage();
      // Usable when it can be read: private modes throw on any access. A full store is still
      // read (the settings kept there count); the writes it refuses are the backend's to handle.
      try {
        localStorage.getItem(VK.prefix + 'launchCount');
        VK.storeOk = typeof localStorage.length === 'number';
      } catch (e) {
        VK.storeOk = false;
      }
    },

    // The app's window: the whole screen inside the safe areas on a phone; a phone-sized stage
    // in the middle of a desktop window. The window's size is the app's for its whole life: when
    // the page changes size (a rotation, a resized desktop window, a toolbar that comes and goes)
    // the stage follows the viewport by scaling that window to fit the room there is, centred,
    // so that nothing is ever cut off and every screen keeps its state.
    layoutStage: function () {
      var probe = document.createElement('div');
      probe.className = 'vk-safe';
      document.body.appendChild(probe);
      var cs = getComputedStyle(probe);
      var top = parseFloat(cs.paddingTop) || 0, bottom = parseFloat(cs.paddingBottom) || 0;
      var left = parseFloat(cs.paddingLeft) || 0, right = parseFloat(cs.paddingRight) || 0;
      probe.remove();
      var W = window.innerWidth, H = window.innerHeight;
      var phone = (window.matchMedia && matchMedia('(pointer: coarse)').matches) || W <= 600;
      var w, h, x, y;
      if (phone) {
        w = W - left - right; h = H - top - bottom; x = left; y = top;
      } else {
        h = Math.min(844, H); w = Math.round(h * 390 / 844); x = Math.round((W - w) / 2); y = Math.round((H - h) / 2);
      }
      w = Math.max(1, Math.round(w)); h = Math.max(1, Math.round(h));
      var s = VK.stage.style;
      if (!VK.stageSet) {
        VK.stageSet = true;
        VK.size = [w, h];
        s.left = x + 'px'; s.top = y + 'px'; s.width = w + 'px'; s.height = h + 'px';
        VK.scale = 1;
        var later = null;
        var again = function () { clearTimeout(later); later = setTimeout(VK.layoutStage, 50); };
        window.addEventListener('resize', again);
        window.addEventListener('orientationchange', again);
        return;
      }
      var k = Math.min(w / VK.size[0], h / VK.size[1]);
      if (!(k > 0)) return;
      VK.scale = k;
      s.left = Math.round(x + (w - VK.size[0] * k) / 2) + 'px';
      s.top = Math.round(y + (h - VK.size[1] * k) / 2) + 'px';
      s.transformOrigin = '0 0';
      s.transform = k === 1 ? '' : 'scale(' + k + ')';
      // A scaled stage's edge falls inside a pixel, where what the stage clips away (the
      // background pictures reach past the window) would blend into that pixel beside a black
      // screen: the pixel at the edge is clipped away too.
      s.clipPath = k === 1 ? '' : 'inset(1px)';
    },

    // Once the app has launched: input, sensors, lifecycle, services that answer later.
    start: function () {
      if (VK.ready) return;
      VK.ready = true;
      // The first tree is on the page now (the first turn presented it); the frame that draws it
      // comes once this task is over.
      if (window.performance && performance.mark) performance.mark('velkor-ready');
      var st = VK.stage, w = window, d = document;
      // The stage's place is read once a touch, as it begins: a read of the layout after the page
      // has changed makes the browser lay it out there and then, and a drag changes it at every
      // move.
      var at = null;
      var local = function (e) {
        var r = at || st.getBoundingClientRect();
        var k = VK.scale || 1;  // the stage may be scaled to fit the viewport
        return [(e.clientX - r.left) / k, (e.clientY - r.top) / k];
      };
      // Every finger on the stage, for the two-finger hold (the first also goes the one-finger
      // way): told when one lands or lifts, and when one moves while two or more are down.
      var fingers = new Map();
      var report = function () {
        var a = [];
        fingers.forEach(function (p) { a.push(p); });
        _vk_fingers(a.length, a[0] ? a[0][0] : 0, a[0] ? a[0][1] : 0, a[1] ? a[1][0] : 0, a[1] ? a[1][1] : 0);
      };
      st.addEventListener('pointerdown', function (e) {
        e.preventDefault();
        if (VK.pid !== null) {
          try { st.setPointerCapture(e.pointerId); } catch (x) {}
          fingers.set(e.pointerId, local(e));
          report();
          return;
        }
        VK.pid = e.pointerId;
        try { st.setPointerCapture(e.pointerId); } catch (x) {}
        at = st.getBoundingClientRect();
        var p = local(e);
        _vk_touch(0, p[0], p[1]);
        fingers.set(e.pointerId, p);
        report();
      });
      st.addEventListener('pointermove', function (e) {
        if (fingers.has(e.pointerId)) {
          fingers.set(e.pointerId, local(e));
          if (fingers.size >= 2) report();
        }
        if (e.pointerId !== VK.pid) return;
        var p = local(e);
        _vk_touch(1, p[0], p[1]);
      });
      var up = function (e) {
        if (fingers.delete(e.pointerId)) report();
        if (e.pointerId !== VK.pid) return;
        VK.pid = null;
        var p = local(e);
        at = null;
        _vk_touch(2, p[0], p[1]);
      };
      st.addEventListener('pointerup', up);
      // The browser took the touch (a system gesture): nothing of it counts, no tap, no change.
      st.addEventListener('pointercancel', function (e) {
        if (fingers.delete(e.pointerId)) report();
        if (e.pointerId !== VK.pid) return;
        VK.pid = null;
        at = null;
        _vk_touch(3, 0, 0);
      });
      st.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      // No scrolling, zooming or pull-to-refresh of the page itself.
      d.addEventListener('touchmove', function (e) { if (!VK.pad || !VK.pad.contains(e.target)) e.preventDefault(); }, { passive: false });
      d.addEventListener('gesturestart', function (e) { e.preventDefault(); });
      st.addEventListener('wheel', function (e) {
        var k = e.deltaMode === 1 ? 16 : (e.deltaMode === 2 ? VK.size[1] : 1);
        var p = local(e);
        _vk_wheel(p[0], p[1], e.deltaX * k, e.deltaY * k);
        e.preventDefault();
      }, { passive: false });
      w.addEventListener('keydown', VK.key);
      // The browser's back comes to the app while it has somewhere to go back to (VK.wantBack).
      w.addEventListener('popstate', function () {
        if (VK.backSkip > 0) { VK.backSkip--; return; }
        VK.backEntry = false;
        if (VK.backWanted) _vk_back();
        VK.syncBack();
      });
      VK.syncBack();
      d.addEventListener('visibilitychange', function () {
        var visible = d.visibilityState !== 'hidden';
        _vk_lifecycle(visible ? 1 : 0);
        if (visible) VK.askWake();
      });
      w.addEventListener('pagehide', function () { _vk_lifecycle(2); });
      w.addEventListener('pageshow', function (e) { if (e.persisted) _vk_lifecycle(1); });

      // Listening costs nothing where no readings come; iOS sends them once the user allowed it
      // (asked from the start button's tap), everywhere else they come at once. A machine that
      // sends none within a moment has no motion sensors: without a touch screen it gets the
      // rehearsal pad.
      VK.startSensors();
      var params = new URLSearchParams(location.search);
      // The pad is for rehearsing on a computer: a machine with a touch screen is a phone or a
      // tablet, where the pad would show over the dark performance (silent or refused sensors
      // leave the screen black there; the pre-show check tells the performer before the show).
      // ?pad asks for it anywhere.
      var touchScreen = (navigator.maxTouchPoints || 0) > 0 || !!(w.matchMedia && matchMedia('(pointer: coarse)').matches);
      if (params.has('pad')) VK.showPad();
      else if (!touchScreen) setTimeout(function () { if (!VK.sawMotion) VK.showPad(); }, 1500);

      if (w.PublicKeyCredential && PublicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable) {
        PublicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable()
          .then(function (ok) { _vk_auth_availability(ok ? 1 : 0); }, function () { _vk_auth_availability(0); });
      }
      if (params.get('action')) {
        params.delete('action');
        var q = params.toString();
        try { history.replaceState(null, '', location.pathname + (q ? '?' + q : '') + location.hash); } catch (x) {}
      }
      var sw = 'serviceWorker' in navigator && location.protocol !== 'file:' && !params.has('nosw');
      d.documentElement.setAttribute('data-ready', '1');
      // What can wait until the first frame is on the screen: the service worker, then the
      // elements of the screens not open yet, a few in each idle moment.
      var later = function () {
        if (sw) navigator.serviceWorker.register('sw.js').catch(function (e) { console.log('Service worker not registered: ' + e); });
        try { localStorage.removeItem('velkor-measure'); } catch (e) {}  // what earlier builds kept
        VK.idle(VK.prepare);
      };
      if (w.requestIdleCallback) requestIdleCallback(later, { timeout: 2000 }); else setTimeout(later, 200);
    },

    idle: function (f) {
      if (window.requestIdleCallback) requestIdleCallback(f, { timeout: 1000 }); else setTimeout(f, 50);
    },
    // A slice of the hidden screens' elements: few enough that the frame after lays them out in
    // time (their texts are the costly part); more when the browser says it has the time.
    prepare: function (deadline) {
      var spare = deadline && deadline.timeRemaining ? deadline.timeRemaining() : 8;
      if (spare < 4) { VK.idle(VK.prepare); return; }
      if (_vk_prepare(spare > 20 ? 12 : 6)) VK.idle(VK.prepare);
      else document.documentElement.setAttribute('data-prepared', '1');
    },

    key: function (e) {
      var k = e.key;
      if (k === 'Escape') {
        // As the browser's back: through the app's own history entry where there is one.
        e.preventDefault();
        if (VK.backEntry) history.back();
        else if (VK.backWanted) _vk_back();
        return;
      }
      if (e.ctrlKey || e.metaKey || e.altKey) return;
      if (k === 's' || k === 'S') { _vk_shake(); e.preventDefault(); return; }
      var pad = VK.pad;
      if (!pad) return;
      var step = { ArrowLeft: [-0.1, 0, 0], ArrowRight: [0.1, 0, 0], ArrowUp: [0, 0.1, 0], ArrowDown: [0, -0.1, 0],
        q: [0, 0, -5], Q: [0, 0, -5], e: [0, 0, 5], E: [0, 0, 5] }[k];
      if (!step) return;
      e.preventDefault();
      pad.move(step[0], step[1], step[2]);
    },

    // ---- relaunch ---------------------------------------------------------------------------
    // A reload or relaunch during a performance opens as the start shortcut does (dark, a new
    // performance): the app says so while it performs (vk_relaunch).
    relaunchKey: 'velkor-relaunch',
    relaunchAction: function () {
      try { return localStorage.getItem(VK.relaunchKey) === 'start' ? 'start' : ''; } catch (e) { return ''; }
    },

    // ---- back -------------------------------------------------------------------------------
    // While the app has somewhere to go back to (a menu, a sub-menu, a performance) the page
    // keeps one history entry of its own on top: the browser's back then pops it, and the app
    // goes back one step (and asks for the entry again if it still has somewhere to go). When
    // the app closes its last step by itself, the entry is taken back out, so that the next back
    // leaves the page as the user expects.
    backWanted: false,
    backEntry: false,
    backSkip: 0,
    wantBack: function (wanted) {
      VK.backWanted = wanted;
      if (VK.ready) VK.syncBack();
    },
    syncBack: function () {
      try {
        if (VK.backWanted && !VK.backEntry) {
          history.pushState({ velkor: 1 }, '');
          VK.backEntry = true;
        } else if (!VK.backWanted && VK.backEntry) {
          VK.backEntry = false;
          VK.backSkip++;
          history.back();
        }
      } catch (x) { /* a page without history (sandboxed) has no back to keep */ }
    },

    // ---- sensors -------------------------------------------------------------------------
    // iOS (and iPadOS, which may call itself a Mac) is where motion readings wait for the user's
    // permission. Other browsers may have requestPermission too, but send readings without it.
    ios: function () {
      var ua = navigator.userAgent || '';
      return /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1);
    },
    requestMotion: function () {
      if (VK.motionAsked || !VK.ios() || typeof DeviceMotionEvent === 'undefined' ||
          typeof DeviceMotionEvent.requestPermission !== 'function') return;
      VK.motionAsked = true;
      // Asked inside the app's handling of the tap: whatever the browser does (a refusal, a
      // throw) becomes "denied" here and never reaches the tap.
      var asking = function (api) {
        try { return Promise.resolve(api.requestPermission()).catch(function () { return 'denied'; }); } catch (e) { return Promise.resolve('denied'); }
      };
      var asks = [asking(DeviceMotionEvent)];
      if (typeof DeviceOrientationEvent !== 'undefined' && typeof DeviceOrientationEvent.requestPermission === 'function') {
        asks.push(asking(DeviceOrientationEvent));
      }
      Promise.all(asks).then(function (r) {
        if (r[0] !== 'granted') console.log('Motion sensors not permitted');
      });
    },
    // Readings at the rates the app needs, not the browser's 60 a second: where the browser has
    // the sensor classes (Chrome), the accelerometer at motionHz and the compass at headingHz;
    // elsewhere the device events. The compass runs only while the app follows the heading
    // (vk_sensors), the accelerometer always (a shake is a command on every screen).
    motionHz: 10,
    headingHz: 10,
    heading: null,
    startSensors: function () {
      if (VK.sensors) return;
      VK.sensors = true;
      var w = window;
      var events = function () {
        w.addEventListener('devicemotion', function (e) {
          var g = e.accelerationIncludingGravity;
          if (!g || g.x === null || g.y === null || g.z === null) return;
          VK.sawMotion = true;
          _vk_motion(g.x, g.y, g.z, 0);
        });
      };
      var a = VK.sensor('Accelerometer', { frequency: VK.motionHz }, function (s) {
        VK.sawMotion = true;
        _vk_motion(s.x, s.y, s.z, 0);
      }, events);
      if (!a) events();
    },
    // A sensor of the Generic Sensor API started, or null where there is none; `fallback` runs
    // when it fails to start (no such hardware, not allowed).
    sensor: function (name, options, read, fallback) {
      var S = window[name];
      if (typeof S !== 'function') return null;
      var s;
      try {
        s = new S(options);
      } catch (e) {
        return null;
      }
      var failed = false;
      s.addEventListener('reading', function () { read(s); });
      s.addEventListener('error', function () {
        if (failed) return;
        failed = true;
        try { s.stop(); } catch (e) {}
        if (fallback) fallback();
      });
      s.start();
      return s;
    },
    wantHeading: function (on) {
      var w = window, h = VK.heading;
      if (!on) {
        if (!h) return;
        if (h.sensor) h.sensor.stop();
        h.off.forEach(function (l) { w.removeEventListener(l[0], l[1]); });
        VK.heading = null;
        return;
      }
      if (h) return;
      h = VK.heading = { sensor: null, off: [] };
      var listen = function (type, f) { w.addEventListener(type, f); h.off.push([type, f]); };
      var events = function () {
        if (VK.heading !== h) return;
        var absolute = 'ondeviceorientationabsolute' in w;
        if (absolute) {
          listen('deviceorientationabsolute', function (e) {
            if (e.alpha === null) return;
            _vk_orientation(e.alpha, e.beta || 0, e.gamma || 0, 1);
          });
        }
        listen('deviceorientation', function (e) {
          if (typeof e.webkitCompassHeading === 'number') _vk_orientation(e.webkitCompassHeading, 0, 0, 0);
          else if (!absolute && e.absolute === true && e.alpha !== null) _vk_orientation(e.alpha, e.beta || 0, e.gamma || 0, 1);
        });
      };
      h.sensor = VK.sensor('AbsoluteOrientationSensor', { frequency: VK.headingHz, referenceFrame: 'device' }, function (s) {
        if (!s.quaternion) return;
        var e = VK.euler(s.quaternion);
        _vk_orientation(e[0], e[1], e[2], 1);
      }, events);
      if (!h.sensor) events();
    },
    // An orientation quaternion (x, y, z, w; device to Earth) as the angles of the orientation
    // events: alpha about z, beta about x', gamma about y'' (Z-X'-Y''), in degrees, in their
    // ranges, as the browser derives them.
    euler: function (q) {
      var x = q[0], y = q[1], z = q[2], w = q[3], PI = Math.PI;
      var r0 = 1 - 2 * (y * y + z * z), r1 = 2 * (x * y - z * w), r3 = 2 * (x * y + z * w), r4 = 1 - 2 * (x * x + z * z);
      var r6 = 2 * (x * z - y * w), r7 = 2 * (y * z + x * w), r8 = 1 - 2 * (x * x + y * y);
      // Upright (cos beta or cos gamma 0) within rounding is upright.
      if (Math.abs(r8) < 1e-6) r8 = 0;
      if (Math.abs(r6) < 1e-6) r6 = 0;
      var asin = function (v) { return Math.asin(Math.max(-1, Math.min(1, v))); };
      var a, b, g;
      if (r8 > 0 || (r8 === 0 && r6 > 0)) {
        a = Math.atan2(-r1, r4);
        b = asin(r7);
        g = r8 > 0 ? Math.atan2(-r6, r8) : -PI / 2;
      } else if (r8 < 0 || r6 < 0) {
        a = Math.atan2(r1, -r4);
        b = -asin(r7);
        b += b >= 0 ? -PI : PI;
        g = r8 < 0 ? Math.atan2(r6, -r8) : -PI / 2;
      } else {  // gimbal lock
        a = Math.atan2(r3, r0);
        b = r7 > 0 ? PI / 2 : -PI / 2;
        g = 0;
      }
      if (a < 0) a += 2 * PI;
      return [a * 180 / PI, b * 180 / PI, g * 180 / PI];
    },

    // The desktop rehearsal pad: tilt (in g) and heading (in degrees) fed to the same services.
    showPad: function () {
      if (VK.pad) return;
      var d = document, pad = d.createElement('div');
      pad.id = 'vk-pad';
      var state = { x: 0, y: 0, h: 0 };
      var row = function (label, min, max, stepv, key) {
        var l = d.createElement('label');
        l.textContent = label;
        var r = d.createElement('input');
        r.type = 'range'; r.min = min; r.max = max; r.step = stepv; r.value = state[key];
        r.setAttribute('data-pad', key);
        r.addEventListener('input', function () { state[key] = parseFloat(r.value); send(); });
        l.appendChild(r);
        pad.appendChild(l);
        return r;
      };
      var title = d.createElement('b');
      title.textContent = 'Sensor pad';
      pad.appendChild(title);
      var rx = row('Tilt x (g)', -1, 1, 0.01, 'x');
      var ry = row('Tilt y (g)', -1, 1, 0.01, 'y');
      var rh = row('Heading (°)', 0, 359, 1, 'h');
      var b = d.createElement('button');
      b.textContent = 'Shake (S)';
      b.addEventListener('click', function () { _vk_shake(); });
      pad.appendChild(b);
      var hint = d.createElement('small');
      hint.textContent = 'Arrows tilt · Q / E turn · S shakes';
      pad.appendChild(hint);
      var send = function () {
        var z = -Math.sqrt(Math.max(0, 1 - state.x * state.x - state.y * state.y));
        _vk_motion(state.x, state.y, z, 1);
        _vk_orientation(state.h, 0, 0, 2);
      };
      pad.move = function (dx, dy, dh) {
        state.x = Math.max(-1, Math.min(1, Math.round((state.x + dx) * 100) / 100));
        state.y = Math.max(-1, Math.min(1, Math.round((state.y + dy) * 100) / 100));
        state.h = ((state.h + dh) % 360 + 360) % 360;
        rx.value = state.x; ry.value = state.y; rh.value = state.h;
        send();
      };
      d.body.appendChild(pad);
      VK.pad = pad;
      send();
    },

    // ---- services ------------------------------------------------------------------------
    // Asked once the current task is done (the first tree is on the page first, at launch); the
    // wish is read again then.
    askWake: function () {
      if (VK.wakeAsked) return;
      VK.wakeAsked = true;
      queueMicrotask(function () {
        VK.wakeAsked = false;
        VK.requestWake();
      });
    },
    requestWake: function () {
      if (!VK.wakeWanted || VK.wake || VK.wakeComing || document.visibilityState === 'hidden') return;
      if (!navigator.wakeLock || !navigator.wakeLock.request) return;
      VK.wakeComing = true;  // one request at a time: a second lock would be left held
      navigator.wakeLock.request('screen').then(function (lock) {
        VK.wakeComing = false;
        VK.wake = lock;
        lock.addEventListener('release', function () { if (VK.wake === lock) VK.wake = null; });
        if (!VK.wakeWanted) { VK.wake = null; lock.release(); }
      }, function () { VK.wakeComing = false; });
    },

    b64: function (buf) {
      var s = '', a = new Uint8Array(buf);
      for (var i = 0; i < a.length; i++) s += String.fromCharCode(a[i]);
      return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    },
    unb64: function (t) {
      var s = atob(t.replace(/-/g, '+').replace(/_/g, '/'));
      var a = new Uint8Array(s.length);
      for (var i = 0; i < s.length; i++) a[i] = s.charCodeAt(i);
      return a;
    },
    // Whether authenticator data says the user was verified (flag UV, bit 2 of byte 32).
    verified: function (data) {
      if (!data) return false;
      var a = new Uint8Array(data);
      return a.length > 32 && (a[32] & 4) !== 0;
    },
    credentialKey: 'velkor.webauthn.credential',
    // A credential made while the storage refused it is kept in memory for the visit, first.
    getCredential: function () {
      var kept = VK.memory.get(VK.credentialKey);
      if (kept) return kept;
      try { return localStorage.getItem(VK.credentialKey); } catch (e) { return null; }
    },
    putCredential: function (id) {
      try { localStorage.setItem(VK.credentialKey, id); } catch (e) { VK.memory.set(VK.credentialKey, id); }
    },
    // The reply comes once, later, whatever the browser does: an answer, a refusal, or a throw
    // (which must not escape into the app's turn).
    authenticate: function (token) {
      var fail = function (e) { console.log('Authentication failed: ' + (e && e.name)); _vk_auth_reply(token, 0); };
      try {
        VK.ask().then(function (ok) { _vk_auth_reply(token, ok ? 1 : 0); }, fail);
      } catch (e) {
        setTimeout(function () { fail(e); }, 0);
      }
    },
    ask: function () {
      var pk = navigator.credentials;
      var challenge = crypto.getRandomValues(new Uint8Array(32));
      var known = VK.getCredential(), id = null;
      if (known) {
        try { id = VK.unb64(known); } catch (e) { id = null; }
        if (!id || !id.length) {
          // A damaged id names no credential: a new one is made, with the same verification.
          console.log('Stored credential unreadable: a new one is made');
          known = null;
        }
      }
      var ask;
      if (!known) {
        ask = pk.create({ publicKey: {
          challenge: challenge,
          rp: { name: 'Velkor' },
          user: { id: crypto.getRandomValues(new Uint8Array(16)), name: 'velkor', displayName: 'Velkor' },
          pubKeyCredParams: [{ type: 'public-key', alg: -7 }, { type: 'public-key', alg: -257 }],
          authenticatorSelection: { authenticatorAttachment: 'platform', userVerification: 'required',
            residentKey: 'discouraged', requireResidentKey: false },
          timeout: 60000, attestation: 'none' } }).then(function (c) {
          var r = c && c.response;
          // Browsers without getAuthenticatorData still enforced "required" verification.
          var ok = !!r && (typeof r.getAuthenticatorData !== 'function' || VK.verified(r.getAuthenticatorData()));
          if (ok) VK.putCredential(VK.b64(c.rawId));
          return ok;
        });
      } else {
        ask = pk.get({ publicKey: {
          challenge: challenge,
          allowCredentials: [{ type: 'public-key', id: id }],
          userVerification: 'required', timeout: 60000 } }).then(function (a) {
          return !!a && VK.verified(a.response.authenticatorData);
        });
      }
      return Promise.resolve(ask);
    },

    // ---- drawing -------------------------------------------------------------------------
    rgba: function (c) {
      if (!c) return 'transparent';
      return 'rgba(' + Math.round(c[0] * 255) + ',' + Math.round(c[1] * 255) + ',' + Math.round(c[2] * 255) + ',' + (+c[3].toFixed(4)) + ')';
    },
    matrix: function (t) {
      return 'matrix(' + t.join(',') + ') translate(-50%,-50%)';
    },
    same: function (a, b) { return JSON.stringify(a) === JSON.stringify(b); },
    kinds: ['', 'iv', 'lb', 'bn', 'sw', 'sl', 'sc', 'pg', 'fx', 'win'],

    create: function (id, kind) {
      var el = document.createElement('div');
      el.className = 'v ' + (VK.kinds[kind] || '');
      el.vk = { id: id, kind: kind, s: {} };
      if (kind === 2 || kind === 3) {
        var t = document.createElement('span');
        t.className = 'vt';
        el.appendChild(t);
        el.vk.text = t;
      }
      if (kind === 9) VK.stage.appendChild(el);
      VK.els.set(id, el);
      return el;
    },

    origin: function (el) {
      var p = el.parentNode;
      return p && p.vk && p.vk.s.b ? [p.vk.s.b[0], p.vk.s.b[1]] : [0, 0];
    },
    pos: function (el, c) {
      var o = VK.origin(el);
      return (c[0] - o[0]) + 'px ' + (c[1] - o[1]) + 'px';
    },
    place: function (el) {
      if (el.vk.s.c) el.style.translate = VK.pos(el, el.vk.s.c);
    },
    viewChildren: function (el) {
      var out = [];
      for (var n = el.firstElementChild; n; n = n.nextElementSibling) if (n.vk) out.push(n);
      return out;
    },

    sync: function (id, s) {
      var el = VK.els.get(id) || VK.create(id, s.k);
      var p = el.vk.s, st = el.style;
      el.vk.s = s;
      if (s.i !== p.i) { if (s.i) el.setAttribute('data-id', s.i); else el.removeAttribute('data-id'); }
      var moved = !VK.same(s.b, p.b);
      if (moved) {
        st.width = s.b[2] + 'px';
        st.height = s.b[3] + 'px';
        if (!p.b || s.b[0] !== p.b[0] || s.b[1] !== p.b[1]) VK.viewChildren(el).forEach(VK.place);
      }
      if (!VK.same(s.c, p.c)) VK.place(el);
      if (!VK.same(s.t, p.t)) st.transform = VK.matrix(s.t);
      if (s.a !== p.a) st.opacity = s.a;
      // Made ahead and hidden: laid out, unseen, until first shown; from then on hidden is gone.
      if (s.pre) el.vk.ahead = true;
      if (!s.h) el.vk.ahead = false;
      if (s.h !== p.h || el.classList.contains('vhp') !== (!!s.h && !!el.vk.ahead)) {
        el.classList.toggle('vh', !!s.h && !el.vk.ahead);
        el.classList.toggle('vhp', !!s.h && !!el.vk.ahead);
      }
      if (s.cl !== p.cl) el.classList.toggle('clip', !!s.cl);
      if (s.r !== p.r || s.m !== p.m) {
        var r = s.r + 'px', m = s.m;
        st.borderRadius = s.r ? [(m & 1) ? r : 0, (m & 2) ? r : 0, (m & 8) ? r : 0, (m & 4) ? r : 0].join(' ') : '';
      }
      if (!VK.same(s.bg, p.bg) || s.fx !== p.fx) {
        st.backgroundColor = s.bg ? VK.rgba(s.bg) : (s.k === 8 && s.fx ? 'rgba(0,0,0,0.6)' : '');
      }
      if (!VK.same(s.tn, p.tn)) st.setProperty('--tint', VK.rgba(s.tn));
      if (s.fx !== p.fx) el.classList.toggle('on', !!s.fx);
      if (!VK.same(s.ly, p.ly) || s.img !== p.img || s.bi !== p.bi || s.cm !== p.cm || moved) VK.paint(el, s);
      if (!VK.same(s.mk, p.mk) || moved) VK.paintMask(el, s);
      if (s.img !== p.img && (s.k === 1)) {
        if (s.img) el.setAttribute('data-image', s.img); else el.removeAttribute('data-image');
      }
      switch (s.k) {
        case 2: case 3: VK.text(el, s, p); break;
        case 4:
          el.classList.toggle('on', !!s.on);
          el.classList.toggle('dis', !s.en);
          break;
        case 5:
          var f = s.mx > s.mn ? (s.v - s.mn) / (s.mx - s.mn) : 0;
          st.setProperty('--f', f);
          el.classList.toggle('dis', !s.en);
          break;
        case 7: VK.dots(el, s, p); break;
      }
      if (!VK.same(s.ch, p.ch)) {
        VK.children(el, s.ch);
        VK.blurChanged(el);
      }
      if (VK.paintBlur) {
        // A new look for this view and those it is part of; a large view behind an effect view
        // (or a view inside one) has its blurred copy made again.
        var copied = null;
        for (var a = el; a && a.vk; a = a.parentNode) {
          a.vk.ver = (a.vk.ver || 0) + 1;
          if (a.classList.contains('fxl')) copied = a;
        }
        if (copied) VK.blurChanged(copied.parentNode);
        else if (s.k === 8 && moved) VK.blurChanged(el.parentNode);
      }
    },

    children: function (el, ids) {
      var cur = el.firstElementChild;
      var nextView = function (n) { while (n && !n.vk) n = n.nextElementSibling; return n; };
      cur = nextView(cur);
      for (var i = 0; i < ids.length; i++) {
        var c = VK.els.get(ids[i]);
        if (!c) continue;
        if (c === cur) { cur = nextView(cur.nextElementSibling); continue; }
        var from = c.parentNode;
        el.insertBefore(c, cur);
        if (from !== el) VK.place(c);
      }
      while (cur) { var n = nextView(cur.nextElementSibling); cur.remove(); cur = n; }
      for (var k = el.firstElementChild; k; k = k.nextElementSibling) {
        if (k.vk && k.vk.under) VK.placeUnder(k);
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
      st.fontFamily = VK.fontFamily(f[0]);
      st.fontWeight = VK.fontWeight(f[0]);
      st.fontStyle = /italic|oblique/i.test(f[0]) ? 'italic' : 'normal';
      st.fontSize = f[1] + 'px';
    },

    text: function (el, s, p) {
      var t = el.vk.text, st = el.style;
      // A carriage return breaks the line, as on the phone (the page would draw nothing there).
      if (s.tx !== p.tx) t.textContent = s.tx.replace(/\r\n?/g, '\n');
      if (!VK.same(s.f, p.f)) VK.setFont(st, s.f);
      if (!VK.same(s.fc, p.fc) || s.en !== p.en) {
        st.color = VK.rgba(s.fc);
        el.classList.toggle('dis', !s.en);
      }
      if (s.k === 2) {
        if (s.al !== p.al) { el.style.justifyContent = ['flex-start', 'center', 'flex-end'][s.al] || 'flex-start'; el.style.textAlign = ['left', 'center', 'right'][s.al] || 'left'; }
        if (s.nl !== p.nl) {
          el.classList.toggle('one', s.nl === 1);
          el.classList.toggle('many', s.nl > 1);
          t.style.webkitLineClamp = s.nl > 1 ? String(s.nl) : '';
        }
      } else {
        el.classList.toggle('sel', !!s.se);
        el.classList.toggle('hl', !!s.hl);
      }
    },

    dots: function (el, s, p) {
      if (s.np !== p.np) {
        el.textContent = '';
        for (var i = 0; i < s.np; i++) { var d = document.createElement('span'); d.className = 'd'; el.appendChild(d); }
      }
      if (!VK.same(s.pt, p.pt)) el.style.setProperty('--pi', VK.rgba(s.pt));
      if (!VK.same(s.pc, p.pc)) el.style.setProperty('--pc', VK.rgba(s.pc));
      var dots = el.children;
      for (var j = 0; j < dots.length; j++) if (!dots[j].vk) dots[j].classList.toggle('cur', j === s.cp);
    },

    art: function (name) { return 'url("art/' + encodeURIComponent(name) + '.svg")'; },

    // A gradient in CSS: the start and end points (unit square of the layer) mapped onto CSS's
    // gradient line, the locations onto stops along it; `vars` makes each stop follow a custom
    // property (--m0, --m1, ...) so that the locations can animate.
    gradient: function (g, w, h, vars) {
      var sx = g.sp[0] * w, sy = g.sp[1] * h, ex = g.ep[0] * w, ey = g.ep[1] * h;
      var dx = ex - sx, dy = ey - sy;
      if (!dx && !dy) dy = 1;
      var len = Math.sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
      var L = Math.abs(w * ux) + Math.abs(h * uy) || 1;
      var at = function (x, y) { return ((x - w / 2) * ux + (y - h / 2) * uy) / L + 0.5; };
      var t0 = at(sx, sy), t1 = at(ex, ey);
      var angle = Math.atan2(ux, -uy) * 180 / Math.PI;
      var n = g.co.length, stops = [];
      for (var i = 0; i < n; i++) {
        var l = g.lo && g.lo.length > i ? g.lo[i] : (n > 1 ? i / (n - 1) : 0);
        var where = vars ? 'calc((var(--m' + i + ') * ' + (100 * (t1 - t0)).toFixed(4) + ' + ' + (100 * t0).toFixed(4) + ') * 1%)'
                         : (100 * (t0 + l * (t1 - t0))).toFixed(3) + '%';
        stops.push(VK.rgba(g.co[i]) + ' ' + where);
      }
      if (n === 1) stops.push(stops[0]);
      return 'linear-gradient(' + angle.toFixed(3) + 'deg,' + stops.join(',') + ')';
    },
    shape: function (sh) {
      var w = Math.max(1, sh.fr[2]), h = Math.max(1, sh.fr[3]), pts = [];
      for (var i = 0; i + 1 < sh.pa.length; i += 2) pts.push(sh.pa[i] + ',' + sh.pa[i + 1]);
      var cap = ['butt', 'round', 'square'][sh.lc] || 'butt';
      var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h + '" viewBox="0 0 ' + w + ' ' + h +
        '"><polyline points="' + pts.join(' ') + '" fill="' + VK.rgba(sh.fc) + '" stroke="' + VK.rgba(sh.sc) +
        '" stroke-width="' + sh.lw + '" stroke-linecap="' + cap + '"/></svg>';
      return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '")';
    },

    // The element's background layers, front first: its sublayers (the last on top), then its
    // image (image views; a button's image, then its background image).
    paint: function (el, s) {
      var imgs = [], pos = [], size = [];
      var w = s.b[2], h = s.b[3];
      var ly = s.ly || [];
      for (var i = ly.length - 1; i >= 0; i--) {
        var l = ly[i];
        imgs.push(l.g ? VK.gradient(l, l.fr[2], l.fr[3], false) : VK.shape(l));
        pos.push(l.fr[0] + 'px ' + l.fr[1] + 'px');
        size.push(Math.max(0, l.fr[2]) + 'px ' + Math.max(0, l.fr[3]) + 'px');
      }
      var fit = function (is) {
        // Natural size, shrunk to fit.
        var k = Math.min(1, w / (is[0] || 1), h / (is[1] || 1));
        return (is[0] * k) + 'px ' + (is[1] * k) + 'px';
      };
      if (s.k === 1 && s.img) {
        imgs.push(VK.art(s.img));
        var cm = s.cm;
        var natural = s.is ? s.is[0] + 'px ' + s.is[1] + 'px' : 'auto';
        size.push(cm === 1 ? 'contain' : cm === 2 ? 'cover' : cm >= 4 ? natural : '100% 100%');
        pos.push(['center', 'center', 'center', 'center', 'center', 'top', 'bottom', 'left', 'right'][cm] || 'center');
      }
      if (s.k === 3) {
        if (s.img) { imgs.push(VK.art(s.img)); size.push(s.is ? fit(s.is) : 'contain'); pos.push('center'); }
        if (s.bi) { imgs.push(VK.art(s.bi)); size.push('100% 100%'); pos.push('center'); }
      }
      var st = el.style;
      st.backgroundImage = imgs.join(',');
      st.backgroundPosition = pos.join(',');
      st.backgroundSize = size.join(',');
    },

    paintMask: function (el, s) {
      var st = el.style, m = s.mk;
      var props = ['maskImage', 'webkitMaskImage', 'maskPosition', 'webkitMaskPosition', 'maskSize', 'webkitMaskSize'];
      if (!m) { props.forEach(function (p) { st[p] = ''; }); return; }
      var css = VK.gradient(m, m.fr[2], m.fr[3], true);
      var n = m.co.length;
      for (var i = 0; i < n; i++) {
        var l = m.lo && m.lo.length > i ? m.lo[i] : (n > 1 ? i / (n - 1) : 0);
        st.setProperty('--m' + i, l);
      }
      st.maskImage = st.webkitMaskImage = css;
      st.maskPosition = st.webkitMaskPosition = m.fr[0] + 'px ' + m.fr[1] + 'px';
      st.maskSize = st.webkitMaskSize = Math.max(0, m.fr[2]) + 'px ' + Math.max(0, m.fr[3]) + 'px';
    },

    // ---- animation -----------------------------------------------------------------------
    // The presentation rule: a newer set of a property supersedes every earlier animation of it
    // on that view, running or waiting for its delay. Each element keeps, per property, the
    // animations that draw it (el.vk.an); a new animation of the property, or a cancel sent for a
    // set that is no animation, ends them first.
    anKey: function (a) { return a.ly === undefined ? a.p : a.p + ':' + a.ly; },
    supersede: function (el, key) {
      var an = el.vk.an && el.vk.an[key];
      if (!an) return;
      el.vk.an[key] = null;
      for (var i = 0; i < an.length; i++) an[i].cancel();
    },
    animate: function (id, a) {
      var el = VK.els.get(id);
      if (!el) return;
      var key = VK.anKey(a);
      VK.supersede(el, key);
      if (a.x) return;  // a set that is no animation: the model's value shows
      VK.made = [];
      VK.animateProperty(el, a);
      if (!el.vk.an) el.vk.an = {};
      el.vk.an[key] = VK.made;
      VK.made = null;
    },
    made: null,
    animateProperty: function (el, a) {
      var fromCurrent = (a.o & 4) !== 0, cs = fromCurrent ? getComputedStyle(el) : null;
      var kf = null;
      switch (a.p) {
        case 'center':
          kf = { translate: [fromCurrent ? cs.translate : VK.pos(el, a.f), VK.pos(el, a.t)] };
          break;
        case 'bounds':
          kf = { width: [fromCurrent ? cs.width : a.f[2] + 'px', a.t[2] + 'px'],
                 height: [fromCurrent ? cs.height : a.f[3] + 'px', a.t[3] + 'px'] };
          break;
        case 'transform':
          kf = { transform: [fromCurrent ? cs.transform : VK.matrix(a.f), VK.matrix(a.t)] };
          break;
        case 'alpha':
          kf = { opacity: [fromCurrent ? cs.opacity : a.f, a.t] };
          break;
        case 'bg':
          kf = { backgroundColor: [VK.rgba(a.f), VK.rgba(a.t)] };
          break;
        case 'tint':
          kf = { '--tint': [VK.rgba(a.f), VK.rgba(a.t)] };
          break;
        case 'pt':
          kf = { '--pi': [VK.rgba(a.f), VK.rgba(a.t)] };
          break;
        case 'pc':
          kf = { '--pc': [VK.rgba(a.f), VK.rgba(a.t)] };
          break;
        case 'fx':
          // The phone's dark blur: strong, and dark enough that text over it reads.
          var blur = function (v) { return 'blur(' + (VK.blurRadius * v) + 'px)'; };
          var tint = function (v) { return 'rgba(0,0,0,' + (0.6 * v) + ')'; };
          if (VK.paintBlur) {
            kf = {};
            VK.rampBlurBehind(el, [blur(a.f), blur(a.t)], a);
          } else {
            kf = { backdropFilter: [blur(a.f), blur(a.t)], webkitBackdropFilter: [blur(a.f), blur(a.t)] };
          }
          if (!el.vk.s.bg) kf.backgroundColor = [tint(a.f), tint(a.t)];
          break;
        case 'loc':
          if (a.ly !== 'm') return;  // only the mask's stops follow custom properties
          kf = {};
          for (var i = 0; i < a.t.length; i++) {
            kf['--m' + i] = [a.f.length > i ? a.f[i] : a.t[i], a.t[i]];
          }
          break;
      }
      if (!kf || !Object.keys(kf).length) return;
      VK.run(el, kf, a.s, a.d, a.e, 0);
    },

    // The painted blur on what lies behind the effect view (its earlier siblings): painted once,
    // it costs nothing while the menu moves over it, where a blur of the backdrop is drawn again
    // for every frame. It comes and goes with the effect's animation: the small views behind (a
    // title, a button) blur gradually where they are, the large ones fade into their blurred
    // copies (below).
    blurRadius: 30,
    rampBlurBehind: function (el, filters, a) {
      var parent = el.parentNode;
      if (!parent) return;
      if (!el.vk.under || (VK.blurDirty && VK.blurDirty.has(el))) VK.refreshBlur(el);
      for (var n = parent.firstElementChild; n && n !== el; n = n.nextElementSibling) {
        if (!n.vk || n.vk.s.h || n.classList.contains('fxl')) continue;
        VK.run(n, { filter: filters }, a.s, a.d, a.e, 0);
      }
      if (el.vk.under) VK.run(el.vk.under, { opacity: [a.f, a.t] }, a.s, a.d, a.e, 0);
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
      var b = n.vk && n.vk.s.b, f = fx.vk.s.b;
      return !!(b && f && !n.vk.s.h && b[2] * b[3] > f[2] * f[3] / 4);
    },
    blurChanged: function (parent) {
      if (!VK.paintBlur || !parent) return;
      for (var n = parent.firstElementChild; n; n = n.nextElementSibling) {
        if (n.vk && n.vk.kind === 8) {
          if (!VK.blurDirty) {
            VK.blurDirty = new Set();
            setTimeout(function () {
              var dirty = VK.blurDirty;
              VK.blurDirty = null;
              dirty.forEach(function (fx) { VK.refreshBlur(fx); });
            }, 0);
          }
          VK.blurDirty.add(n);
        }
      }
    },
    placeUnder: function (fx) {
      var u = fx.vk.under, after = fx.vk.underAfter;
      if (!u || !after || after.parentNode !== fx.parentNode) return;
      if (u.previousSibling !== after || u.parentNode !== after.parentNode) after.parentNode.insertBefore(u, after.nextSibling);
    },
    refreshBlur: function (fx) {
      var parent = fx.parentNode;
      if (VK.blurDirty) VK.blurDirty.delete(fx);
      if (!parent || !VK.els.has(fx.vk.id)) return;
      // What the copies would show: the views up to the last large one, and the versions of
      // their looks.
      var behind = [], last = -1;
      for (var n = parent.firstElementChild; n && n !== fx; n = n.nextElementSibling) {
        if (!n.vk) continue;
        behind.push(n);
        if (VK.isLarge(n, fx)) last = behind.length - 1;
      }
      var copied = behind.slice(0, last + 1);
      var sig = fx.vk.s.b ? fx.vk.s.b.join(',') : '';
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
      VK.placeUnder(fx);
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
        easing: (easing.indexOf('linear(') === 0 && !VK.linearOk) ? 'cubic-bezier(0.2,0.9,0.3,1.1)' : easing };
      var an;
      try {
        an = el.animate(kf, opts);
      } catch (e) {
        opts.easing = 'ease-out';
        try { an = el.animate(kf, opts); } catch (e2) { return null; }
      }
      an.startTime = start;
      if (VK.made) VK.made.push(an);
      return an;
    },

    // Transitions: the old look is a snapshot taken before the block changed the view; it
    // dissolves or flips away while the view shows its new look.
    snap: function (id) {
      var el = VK.els.get(id);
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
      VK.snaps.set(id, c);
    },
    transition: function (id, t) {
      var old = VK.snaps.get(id), el = VK.els.get(id);
      VK.snaps.delete(id);
      if (!old || !el || !el.parentNode) return;
      el.parentNode.insertBefore(old, el.nextSibling);
      var end = function () { old.remove(); };
      var a;
      if (t.k === 'x') {
        // The old look dissolves over the new one, which shows at once (as the block's changes
        // do).
        a = VK.run(old, { opacity: [old.style.opacity || 1, 0] }, t.s, t.d, 'ease-in-out', 0);
      } else {
        var axis = (t.k === 't' || t.k === 'b') ? 'x ' : 'y ';
        var sign = (t.k === 'l' || t.k === 't') ? 1 : -1;
        a = VK.run(old, { rotate: [axis + '0deg', axis + (90 * sign) + 'deg'] }, t.s, t.d / 2, 'ease-in', 0);
        VK.run(el, { rotate: [axis + (-90 * sign) + 'deg', axis + '0deg'] }, t.s, t.d / 2, 'ease-out', t.d / 2);
      }
      if (a) { a.onfinish = end; a.oncancel = end; } else end();
    },

    destroy: function (id) {
      var el = VK.els.get(id);
      if (!el) return;
      VK.els.delete(id);
      if (el.vk.under) el.vk.under.remove();
      el.remove();
    },

  },

  vk_sync__deps: ['$VK'],
  vk_sync: function (id, json) { VK.sync(id, JSON.parse(UTF8ToString(json))); },
  vk_destroy__deps: ['$VK'],
  vk_destroy: function (id) { VK.destroy(id); },
  vk_animate__deps: ['$VK'],
  vk_animate: function (id, json) { VK.animate(id, JSON.parse(UTF8ToString(json))); },
  vk_snap__deps: ['$VK'],
  vk_snap: function (id) { VK.snap(id); },
  vk_transition__deps: ['$VK'],
  vk_transition: function (id, json) { VK.transition(id, JSON.parse(UTF8ToString(json))); },
  vk_set_timeout__deps: ['$VK'],
  vk_set_timeout: function (ms) {
    if (VK.timer) clearTimeout(VK.timer);
    VK.timer = 0;
    if (ms >= 0) VK.timer = setTimeout(function () { VK.timer = 0; _vk_timer(); }, ms);
  },
  vk_store_available__deps: ['$VK'],
  vk_store_available: function () { return VK.storeOk ? 1 : 0; },
  vk_store_get__deps: ['$VK'],
  vk_store_get: function (key, buf, len) {
    var v;
    try { v = localStorage.getItem(VK.prefix + UTF8ToString(key)); } catch (e) { return -1; }
    if (v === null) return -1;
    var n = lengthBytesUTF8(v);
    if (n + 1 <= len) stringToUTF8(v, buf, len);
    return n;
  },
  vk_store_set__deps: ['$VK'],
  vk_store_set: function (key, value) {
    try { localStorage.setItem(VK.prefix + UTF8ToString(key), UTF8ToString(value)); return 1; } catch (e) { return 0; }
  },
  vk_store_remove__deps: ['$VK'],
  vk_store_remove: function (key) {
    try { localStorage.removeItem(VK.prefix + UTF8ToString(key)); } catch (e) {}
  },
  vk_store_keys__deps: ['$VK'],
  vk_store_keys: function (buf, len) {
    var keys = [];
    try {
      for (var i = 0; i < localStorage.length; i++) {
        var k = localStorage.key(i);
        if (k && k.indexOf(VK.prefix) === 0 && k !== VK.credentialKey) keys.push(k.substring(VK.prefix.length));
      }
    } catch (e) { return -1; }
    var text = keys.join('\n');
    var n = lengthBytesUTF8(text);
    if (n + 1 <= len) stringToUTF8(text, buf, len);
    return n;
  },

  vk_brightness__deps: ['$VK'],
  vk_brightness: function (b) {
    VK.dim.style.opacity = String(Math.max(0, Math.min(1, 1 - b)));
  },
  vk_wake_lock__deps: ['$VK'],
  vk_wake_lock: function (on) {
    VK.wakeWanted = !!on;
    if (on) VK.askWake();
    else if (VK.wake) { VK.wake.release(); VK.wake = null; }
  },
  vk_vibrate: function (id) {
    if (!navigator.vibrate) return;
    // 1519: a light tick; 1521: three ticks.
    var pattern = id === 1519 ? [12] : id === 1521 ? [12, 60, 12, 60, 12] : [25];
    try { navigator.vibrate(pattern); } catch (e) {}
  },
  vk_open_url: function (url) {
    var u = UTF8ToString(url);
    if (!/^https?:\/\//i.test(u)) return;  // the app only ever opens web addresses
    window.open(u, '_blank', 'noopener');
  },
  vk_open_mail: function (url) {
    var u = UTF8ToString(url);
    if (u.indexOf('mailto:') !== 0) return;
    var a = document.getElementById('vk-mail');
    if (!a) { a = document.createElement('a'); a.id = 'vk-mail'; a.hidden = true; document.body.appendChild(a); }
    a.href = u;
    a.click();
  },
  // The console is slow (the more so with developer tools attached): the lines go to it once the
  // page's call is over, in order, after the model's turn and the page's update.
  vk_log__deps: ['$VK'],
  vk_log: function (line) {
    VK.logs.push(UTF8ToString(line));
    if (VK.logs.length === 1) queueMicrotask(VK.writeLogs);
  },
  vk_auth_start__deps: ['$VK'],
  vk_auth_start: function (token, reason) {
    var r = UTF8ToString(reason);
    if (!r || !navigator.credentials || !window.PublicKeyCredential) {
      setTimeout(function () { _vk_auth_reply(token, 0); }, 0);
      return;
    }
    VK.authenticate(token);
  },
  vk_sensors__deps: ['$VK'],
  vk_sensors: function (heading) { VK.wantHeading(!!heading); },
  vk_request_motion__deps: ['$VK'],
  vk_request_motion: function () { VK.requestMotion(); },
  vk_clock_origin: function (ms) {
    try { performance.mark('velkor-clock', { startTime: ms }); } catch (e) { /* an old browser: no mark */ }
  },
  vk_relaunch__deps: ['$VK'],
  vk_relaunch: function (into) {
    try {
      if (into) localStorage.setItem(VK.relaunchKey, 'start'); else localStorage.removeItem(VK.relaunchKey);
    } catch (e) { /* no storage: a relaunch opens normally */ }
  },
  vk_back_wanted__deps: ['$VK'],
  vk_back_wanted: function (wanted) { VK.wantBack(!!wanted); },
  vk_ready__deps: ['$VK'],
  vk_ready: function () { VK.start(); },
  vk_env_string__deps: ['$VK'],
  vk_env_string: function (which, buf, len) {
    var s = '';
    if (which === 0) s = navigator.userAgent || '';
    else if (which === 1) s = new URLSearchParams(location.search).get('action') || VK.relaunchAction();
    var n = lengthBytesUTF8(s);
    if (n + 1 <= len) stringToUTF8(s, buf, len);
    return n;
  },
  vk_env_number__deps: ['$VK'],
  vk_env_number: function (which) {
    if (which === 0) return VK.size[0];
    if (which === 1) return VK.size[1];
    if (which === 2) return navigator.maxTouchPoints || 0;
    if (which === 3) return new Date().getFullYear();
    if (which === 4) return typeof navigator.vibrate === 'function' ? 1 : 0;
    return 0;
  },
};

mergeInto(LibraryManager.library, VelkorLibrary);
