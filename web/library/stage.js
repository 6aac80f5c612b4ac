// The page's side of the web backend (platform/web/), start-up and stage: the stage element and
// its size, the launch (the jobs' set-up before main, their listeners once the app is up), the
// page's input handed back to the app, the main queue's timeout, the log and the page's facts.
// The page decides nothing: C++ keeps the model, hit-tests, recognizes gestures, runs the timers
// and measures text; these files draw and report.
//
// The page's side is one --js-library file per job, each with one object of its own (VK here;
// VKSensors, VKServices, VKDraw, and VKW, the wire protocol generated from
// platform/web/wire_protocol.hpp). An object or function names what it uses in its __deps, so
// the link takes in the objects it needs, and each object is made once, for all.

var Library_stage = {
  $VK__deps: ['$VKDraw', '$VKFirst', '$VKSensors', '$VKServices', '$VKText', '$VKW'],
  $VK: {
    stage: null,
    dim: null,
    logs: [],
    writeLogs: function () {
      var lines = VK.logs;
      VK.logs = [];
      for (var i = 0; i < lines.length; i++) console.log(lines[i]);
    },
    size: [390, 844],
    past: [0, 0, 0, 0],
    stageSet: false,
    scale: 1,
    timer: 0,
    pid: null,
    ready: false,

    // Before main runs (the pre-js calls it): the stage, the brightness overlay, and each job's
    // own set-up, so that the app can ask for the window's size while it launches.
    init: function () {
      var d = document;
      VK.stage = d.getElementById('vk-stage') || d.body.appendChild(d.createElement('div'));
      VK.stage.id = 'vk-stage';
      VK.dim = d.getElementById('vk-dim') || d.body.appendChild(d.createElement('div'));
      VK.dim.id = 'vk-dim';
      VKDraw.init(VK.stage);
      VKServices.init();
      VK.layoutStage();
    },

    // The app's window: the whole screen inside the safe areas on a phone; a phone-sized stage
    // in the middle of a desktop window. When the page changes size (a rotation, a resized
    // desktop window, a toolbar that comes and goes) the stage follows the viewport:
    // - a phone held upright, or a desktop window: the app's window takes the new size and the
    //   app lays its screens out again for it (vk_resize), every screen keeping its state; a
    //   desktop stage is phone-shaped, from 568 to 844 high, scaled down below that; new safe
    //   areas about a window of the same size are told the same way;
    // - a phone on its side: this is a portrait app, so the window keeps its upright size and
    //   is scaled to fit the room there is, centred (whole, small, on its side).
    // The page around the stage (the safe areas) carries on what the app asks for there
    // (vk_safe_fill): black, or the main screen itself, whose backgrounds the app lays out past
    // the window as far as the safe areas reach (told with the size: VK.past).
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
      var w, h, x, y, lw, lh;
      if (phone) {
        w = W - left - right; h = H - top - bottom; x = left; y = top;
        lw = w; lh = h;
      } else {
        h = Math.min(844, H); w = Math.round(h * 390 / 844); x = Math.round((W - w) / 2); y = Math.round((H - h) / 2);
        lh = Math.max(568, h); lw = Math.round(lh * 390 / 844);
      }
      w = Math.max(1, Math.round(w)); h = Math.max(1, Math.round(h));
      lw = Math.max(1, Math.round(lw)); lh = Math.max(1, Math.round(lh));
      VK.phoneStage = phone;
      // The screen past the window: the safe areas on a phone; none around a desktop stage.
      var past = phone ? [top, left, bottom, right].map(function (v) { return Math.max(0, Math.round(v)); }) : [0, 0, 0, 0];
      var s = VK.stage.style;
      if (!VK.stageSet) {
        // The first size is the app's window at launch (read by vk_env_number).
        VK.stageSet = true;
        VK.size = [lw, lh];
        VK.past = past;
        var later = null;
        var again = function () { clearTimeout(later); later = setTimeout(VK.layoutStage, 50); };
        window.addEventListener('resize', again);
        window.addEventListener('orientationchange', again);
      } else if (VK.ready && !(phone && w > h) && (lw !== VK.size[0] || lh !== VK.size[1] || past.join() !== VK.past.join())) {
        VK.size = [lw, lh];
        VK.past = past;
        _vk_resize(lw, lh, past[0], past[1], past[2], past[3]);
      }
      s.width = VK.size[0] + 'px'; s.height = VK.size[1] + 'px';
      var k = Math.min(1, w / VK.size[0], h / VK.size[1]);
      if (!(k > 0)) return;
      VK.scale = k;
      var sx = Math.round(x + (w - VK.size[0] * k) / 2), sy = Math.round(y + (h - VK.size[1] * k) / 2);
      s.left = sx + 'px';
      s.top = sy + 'px';
      s.transformOrigin = '0 0';
      s.transform = k === 1 ? '' : 'scale(' + k + ')';
      // A scaled stage's edge falls inside a pixel, where what the stage clips away (the
      // background pictures reach past the window) would blend into that pixel beside a black
      // screen: the pixel at the edge is clipped away too.
      s.clipPath = k === 1 ? '' : 'inset(1px)';
      var root = document.documentElement.style;
      // The page's gradient runs where the app's does: over the window and the screen past it.
      root.setProperty('--vk-top', (sy - VK.past[0] * k) + 'px');
      root.setProperty('--vk-bottom', (sy + (VK.size[1] + VK.past[2]) * k) + 'px');
      VK.applyFill();
    },

    // What the page shows around the stage: the gradient only on a phone, whose safe areas touch
    // the stage's edges, and only while the app asks for it; black everywhere else.
    fill: 0,
    phoneStage: false,
    applyFill: function () {
      document.documentElement.classList.toggle('vk-grad', VK.fill === 1 && VK.phoneStage);
    },

    // A reload or relaunch soon after a performance opens as the start shortcut does (dark, a
    // new performance): the app keeps a record of when it was last live (vk_relaunch) and decides
    // from it at the next launch.
    relaunchKey: 'velkor-relaunch',
    relaunchRecord: function () {
      try { return localStorage.getItem(VK.relaunchKey) || ''; } catch (e) { return ''; }
    },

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

    // Once the app has launched: input, sensors, lifecycle, services that answer later.
    start: function () {
      if (VK.ready) return;
      VK.ready = true;
      // The first tree is on the page now (the first turn presented it); the frame that draws it
      // comes once this task is over.
      // The page's own copy of the first frame gives way to it, in this task: no frame between.
      VKFirst.handOver();
      if (window.performance && performance.mark) performance.mark('velkor-ready');
      var params = new URLSearchParams(location.search);
      VK.listenToTouches(VK.stage);
      VK.listenToBackAndLifecycle();
      VK.startMotion(params);
      VK.askAuthenticator();
      VK.dropLaunchAction(params);
      VK.afterFirstFrame(params);
    },

    // The stage's touches, wheel and keys; nothing of the page itself scrolls, zooms or refreshes.
    listenToTouches: function (st) {
      var w = window, d = document;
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
        _vk_touch(VKW.touch.TouchDown, p[0], p[1]);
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
        _vk_touch(VKW.touch.TouchMove, p[0], p[1]);
      });
      var up = function (e) {
        if (fingers.delete(e.pointerId)) report();
        if (e.pointerId !== VK.pid) return;
        VK.pid = null;
        var p = local(e);
        at = null;
        _vk_touch(VKW.touch.TouchUp, p[0], p[1]);
      };
      st.addEventListener('pointerup', up);
      // The browser took the touch (a system gesture): nothing of it counts, no tap, no change.
      st.addEventListener('pointercancel', function (e) {
        if (fingers.delete(e.pointerId)) report();
        if (e.pointerId !== VK.pid) return;
        VK.pid = null;
        at = null;
        _vk_touch(VKW.touch.TouchCancel, 0, 0);
      });
      st.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      // No scrolling, zooming or pull-to-refresh of the page itself. A move the browser has
      // already given to a scroll cannot be cancelled, and trying only earns a console warning.
      d.addEventListener('touchmove', function (e) {
        if (e.cancelable && (!VKSensors.pad || !VKSensors.pad.contains(e.target))) e.preventDefault();
      }, { passive: false });
      d.addEventListener('gesturestart', function (e) { e.preventDefault(); });
      st.addEventListener('wheel', function (e) {
        var k = e.deltaMode === 1 ? 16 : (e.deltaMode === 2 ? VK.size[1] : 1);
        var p = local(e);
        _vk_wheel(p[0], p[1], e.deltaX * k, e.deltaY * k);
        e.preventDefault();
      }, { passive: false });
      // The keyboard (platform/accessibility.hpp): Enter or Space on the focused button or
      // switch does what a tap does; the arrows step the focused slider (there they do not tilt
      // the pad). The focus moving in shows the control in its scroll view; the browser's own
      // scrolling of the stage to show it is taken back (the app places every view).
      st.addEventListener('keydown', function (e) {
        var el = e.target, WR = VKW.role, WA = VKW.access;
        if (!el || !el.vk || e.ctrlKey || e.metaKey || e.altKey) return;
        var role = el.vk.s[VKW.view.role], k = e.key, action = null;
        if ((k === 'Enter' || k === ' ') && (role === WR.Button || role === WR.Switch)) action = WA.Activate;
        else if (role === WR.Slider && (k === 'ArrowLeft' || k === 'ArrowDown')) action = WA.Decrement;
        else if (role === WR.Slider && (k === 'ArrowRight' || k === 'ArrowUp')) action = WA.Increment;
        if (action === null) return;
        e.preventDefault();
        e.stopPropagation();
        if (!e.repeat || action !== WA.Activate) _vk_accessibility(el.vk.id, action);
      });
      st.addEventListener('focusin', function (e) { if (e.target && e.target.vk) _vk_focused(e.target.vk.id); });
      st.addEventListener('scroll', function (e) {
        var t = e.target;
        if ((t === st || (t && t.vk)) && (t.scrollTop || t.scrollLeft)) { t.scrollTop = 0; t.scrollLeft = 0; }
      }, true);
      w.addEventListener('keydown', VKSensors.key);
    },

    // The browser's back and the page's lifecycle, told to the app.
    listenToBackAndLifecycle: function () {
      var w = window, d = document;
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
        _vk_lifecycle(visible ? VKW.lifecycle.Visible : VKW.lifecycle.Hidden);
        if (visible) VKServices.askWake();
      });
      w.addEventListener('pagehide', function () { _vk_lifecycle(VKW.lifecycle.PageHide); });
      w.addEventListener('pageshow', function (e) { if (e.persisted) _vk_lifecycle(VKW.lifecycle.Visible); });
    },

    // The motion sensors, and the rehearsal pad where a machine has none.
    startMotion: function (params) {
      var w = window;
      // Listening costs nothing where no readings come; iOS sends them once the user allowed it
      // (asked from the start button's tap), everywhere else they come at once. A machine that
      // sends none within a moment has no motion sensors: without a touch screen it gets the
      // rehearsal pad.
      VKSensors.startSensors();
      // The pad is for rehearsing on a computer: a machine with a touch screen is a phone or a
      // tablet, where the pad would show over the dark performance (silent or refused sensors
      // leave the screen black there; the pre-show check tells the performer before the show).
      // ?pad asks for it anywhere.
      var touchScreen = (navigator.maxTouchPoints || 0) > 0 || !!(w.matchMedia && matchMedia('(pointer: coarse)').matches);
      if (params.has('pad')) VKSensors.showPad();
      else if (!touchScreen) setTimeout(function () { if (!VKSensors.sawMotion) VKSensors.showPad(); }, 1500);
    },

    // Whether a platform authenticator is there, told to the app.
    askAuthenticator: function () {
      var w = window;
      if (w.PublicKeyCredential && PublicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable) {
        PublicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable()
          .then(function (ok) { _vk_auth_availability(ok ? 1 : 0); }, function () { _vk_auth_availability(0); });
      }
    },

    // A launch's ?action= is taken once, then dropped from the address: a reload does not repeat it.
    dropLaunchAction: function (params) {
      if (params.get('action')) {
        params.delete('action');
        var q = params.toString();
        try { history.replaceState(null, '', location.pathname + (q ? '?' + q : '') + location.hash); } catch (x) {}
      }
    },

    // The page said ready; what can wait until the first frame is on the screen comes after it.
    afterFirstFrame: function (params) {
      var w = window, d = document;
      var sw = 'serviceWorker' in navigator && location.protocol !== 'file:' && !params.has('nosw');
      d.documentElement.setAttribute('data-ready', '1');
      // What can wait until the first frame is on the screen: the service worker, then the
      // elements of the screens not open yet, a few in each idle moment.
      var later = function () {
        if (sw) navigator.serviceWorker.register('sw.js').catch(function (e) { console.log('Service worker not registered: ' + e); });
        try { localStorage.removeItem('velkor-measure'); } catch (e) {}  // what earlier builds kept
        // The hidden screens are made once the app measures text as this engine draws it.
        VKText.check(function () { VK.idle(VK.prepare); });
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

  },
  vk_set_timeout__deps: ['$VK'],
  vk_set_timeout: function (ms) {
    if (VK.timer) clearTimeout(VK.timer);
    VK.timer = 0;
    if (ms >= 0) VK.timer = setTimeout(function () { VK.timer = 0; _vk_timer(); }, ms);
  },
  vk_log__deps: ['$VK'],
  // The console is slow (the more so with developer tools attached): the lines go to it once the
  // page's call is over, in order, after the model's turn and the page's update.
  vk_log: function (line) {
    VK.logs.push(UTF8ToString(line));
    if (VK.logs.length === 1) queueMicrotask(VK.writeLogs);
  },
  vk_clock_origin: function (ms) {
    try { performance.mark('velkor-clock', { startTime: ms }); } catch (e) { /* an old browser: no mark */ }
  },
  vk_safe_fill__deps: ['$VK'],
  vk_safe_fill: function (gradient) { VK.fill = gradient ? 1 : 0; VK.applyFill(); },
  vk_relaunch__deps: ['$VK'],
  vk_relaunch: function (record) {
    var r = UTF8ToString(record);
    try {
      if (r) localStorage.setItem(VK.relaunchKey, r); else localStorage.removeItem(VK.relaunchKey);
    } catch (e) { /* no storage: a relaunch opens normally */ }
  },
  vk_back_wanted__deps: ['$VK'],
  vk_back_wanted: function (wanted) { VK.wantBack(!!wanted); },
  vk_ready__deps: ['$VK'],
  vk_ready: function () { VK.start(); },
  vk_env_string__deps: ['$VK', '$VKW'],
  vk_env_string: function (which, buf, len) {
    var s = '';
    if (which === VKW.envString.UserAgent) s = navigator.userAgent || '';
    else if (which === VKW.envString.Language) s = navigator.language || 'en';
    else if (which === VKW.envString.LaunchAction) s = new URLSearchParams(location.search).get('action') || '';
    else if (which === VKW.envString.RelaunchRecord) s = VK.relaunchRecord();
    var n = lengthBytesUTF8(s);
    if (n + 1 <= len) stringToUTF8(s, buf, len);
    return n;
  },
  vk_env_number__deps: ['$VK', '$VKW'],
  vk_env_number: function (which) {
    if (which === VKW.envNumber.WindowWidth) return VK.size[0];
    if (which === VKW.envNumber.WindowHeight) return VK.size[1];
    if (which === VKW.envNumber.MaxTouchPoints) return navigator.maxTouchPoints || 0;
    if (which === VKW.envNumber.Year) return new Date().getFullYear();
    if (which === VKW.envNumber.CanVibrate) return typeof navigator.vibrate === 'function' ? 1 : 0;
    if (which === VKW.envNumber.PastTop) return VK.past[0];
    if (which === VKW.envNumber.PastLeft) return VK.past[1];
    if (which === VKW.envNumber.PastBottom) return VK.past[2];
    if (which === VKW.envNumber.PastRight) return VK.past[3];
    if (which === VKW.envNumber.WallClock) return Date.now() / 1000;
    return 0;
  },
};

mergeInto(LibraryManager.library, Library_stage);
