// The page's side of the web backend, sensors and the rehearsal pad: the accelerometer and the
// compass at the rates the app needs, iOS's motion permission, and, on a machine without motion
// sensors, the desktop pad and its keys that stand in for them.

var Library_sensors = {
  $VKSensors__deps: ['$VK', '$VKW'],
  $VKSensors: {
    sensors: false,
    motionAsked: false,
    sawMotion: false,
    pad: null,
    // The page's keys: the rehearsal's shake and the pad's tilt and turn.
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
      var pad = VKSensors.pad;
      if (!pad) return;
      var step = { ArrowLeft: [-0.1, 0, 0], ArrowRight: [0.1, 0, 0], ArrowUp: [0, 0.1, 0], ArrowDown: [0, -0.1, 0],
        q: [0, 0, -5], Q: [0, 0, -5], e: [0, 0, 5], E: [0, 0, 5] }[k];
      if (!step) return;
      e.preventDefault();
      pad.move(step[0], step[1], step[2]);
    },

    // iOS (and iPadOS, which may call itself a Mac) is where motion readings wait for the user's
    // permission. Other browsers may have requestPermission too, but send readings without it.
    ios: function () {
      var ua = navigator.userAgent || '';
      return /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1);
    },
    // Asked again from every trigger's gesture until this page load has been granted it (a
    // relaunch into a performance finds none yet); a grant already given answers without a
    // prompt, and one request at a time.
    motionGranted: false,
    motionPending: false,
    requestMotion: function () {
      if (VKSensors.motionGranted || VKSensors.motionPending || !VKSensors.ios() ||
          typeof DeviceMotionEvent === 'undefined' || typeof DeviceMotionEvent.requestPermission !== 'function') return;
      VKSensors.motionAsked = true;
      VKSensors.motionPending = true;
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
        VKSensors.motionPending = false;
        VKSensors.motionGranted = r[0] === 'granted';
        if (!VKSensors.motionGranted) console.log('Motion sensors not permitted');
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
      if (VKSensors.sensors) return;
      VKSensors.sensors = true;
      var w = window;
      var events = function () {
        w.addEventListener('devicemotion', function (e) {
          var g = e.accelerationIncludingGravity;
          if (!g || g.x === null || g.y === null || g.z === null) return;
          VKSensors.sawMotion = true;
          _vk_motion(g.x, g.y, g.z, VKW.motion.BrowserReading);
        });
      };
      var a = VKSensors.sensor('Accelerometer', { frequency: VKSensors.motionHz }, function (s) {
        VKSensors.sawMotion = true;
        _vk_motion(s.x, s.y, s.z, VKW.motion.BrowserReading);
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
      var w = window, h = VKSensors.heading;
      if (!on) {
        if (!h) return;
        if (h.sensor) h.sensor.stop();
        h.off.forEach(function (l) { w.removeEventListener(l[0], l[1]); });
        VKSensors.heading = null;
        return;
      }
      if (h) return;
      h = VKSensors.heading = { sensor: null, off: [] };
      var listen = function (type, f) { w.addEventListener(type, f); h.off.push([type, f]); };
      var events = function () {
        if (VKSensors.heading !== h) return;
        var absolute = 'ondeviceorientationabsolute' in w;
        if (absolute) {
          listen('deviceorientationabsolute', function (e) {
            if (e.alpha === null) return;
            _vk_orientation(e.alpha, e.beta || 0, e.gamma || 0, VKW.orientation.AbsoluteOrientation);
          });
        }
        listen('deviceorientation', function (e) {
          if (typeof e.webkitCompassHeading === 'number') _vk_orientation(e.webkitCompassHeading, 0, 0, VKW.orientation.IosCompass);
          else if (!absolute && e.absolute === true && e.alpha !== null) _vk_orientation(e.alpha, e.beta || 0, e.gamma || 0, VKW.orientation.AbsoluteOrientation);
        });
      };
      h.sensor = VKSensors.sensor('AbsoluteOrientationSensor', { frequency: VKSensors.headingHz, referenceFrame: 'device' }, function (s) {
        if (!s.quaternion) return;
        var e = VKSensors.euler(s.quaternion);
        _vk_orientation(e[0], e[1], e[2], VKW.orientation.AbsoluteOrientation);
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
      if (VKSensors.pad) return;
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
        _vk_motion(state.x, state.y, z, VKW.motion.PadReading);
        _vk_orientation(state.h, 0, 0, VKW.orientation.PadHeading);
      };
      pad.move = function (dx, dy, dh) {
        state.x = Math.max(-1, Math.min(1, Math.round((state.x + dx) * 100) / 100));
        state.y = Math.max(-1, Math.min(1, Math.round((state.y + dy) * 100) / 100));
        state.h = ((state.h + dh) % 360 + 360) % 360;
        rx.value = state.x; ry.value = state.y; rh.value = state.h;
        send();
      };
      d.body.appendChild(pad);
      VKSensors.pad = pad;
      send();
    },

  },
  vk_sensors__deps: ['$VKSensors'],
  vk_sensors: function (heading) { VKSensors.wantHeading(!!heading); },
  vk_request_motion__deps: ['$VKSensors'],
  vk_request_motion: function () { VKSensors.requestMotion(); },
};

mergeInto(LibraryManager.library, Library_sensors);
