// Test scaffolding loaded before the app's own script in the cross-engine tests' copy of the site
// (posed_site.mjs): it makes a desktop engine pass for a phone. A touch screen (maxTouchPoints),
// and motion and orientation readings as the phone's browser sends them, from the values the test
// sets on window.__vkPose: on an iPhone (the user agent says which) the engine's DeviceMotionEvent
// and DeviceOrientationEvent stand in where it has none, readings wait until requestPermission()
// has been granted, the sign of the acceleration is the toolkit's and the heading comes as
// webkitCompassHeading; on Android readings come at once, with the standard's sign, and the
// heading as an absolute orientation (alpha = 360 - heading).
(function () {
  'use strict';
  var G = 9.80665;
  var ios = /iPhone|iPad|iPod/.test(navigator.userAgent);
  var pose = window.__vkPose = {
    ios: ios,
    tilt: [0, 0],       // in g, x right, y towards the top
    heading: 0,         // degrees
    accuracy: 5,        // iOS's webkitCompassAccuracy
    permission: 'granted',  // what requestPermission() answers on iOS
    asked: 0,
    granted: !ios,
    sent: 0,
  };
  // What went wrong in the page, for the tests (WebKit's driver reports no console): errors,
  // rejections nobody handled, console.error, and files an element asked for and did not get.
  pose.errors = [];
  window.addEventListener('error', function (e) {
    var t = e.target;
    pose.errors.push(t && t !== window && (t.src || t.href) ? 'not loaded: ' + (t.src || t.href) : String(e.message));
  }, true);
  window.addEventListener('unhandledrejection', function (e) { pose.errors.push('unhandled: ' + String(e.reason)); });
  var consoleError = console.error;
  console.error = function () {
    pose.errors.push([].slice.call(arguments).join(' '));
    return consoleError.apply(console, arguments);
  };
  Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { configurable: true, get: function () { return 5; } });

  var define = function (name) {
    var Real = window[name];
    var Event_ = Real || function () {};
    if (!Real) {
      Event_ = function (type, init) {
        var e = new Event(type, init);
        for (var k in init) if (k !== 'bubbles' && k !== 'cancelable') Object.defineProperty(e, k, { value: init[k] });
        return e;
      };
      window[name] = Event_;
    }
    if (ios) {
      Event_.requestPermission = function () {
        pose.asked++;
        if (pose.permission === 'granted') pose.granted = true;
        return Promise.resolve(pose.permission);
      };
    }
    return function (type, init) {
      if (Real) {
        var e = new Real(type, init);
        // An engine's own constructor may drop what it does not know (iOS's compass fields).
        for (var k in init) if (!(k in e)) Object.defineProperty(e, k, { value: init[k] });
        return e;
      }
      return new Event_(type, init);
    };
  };
  var motion = define('DeviceMotionEvent');
  var orientation = define('DeviceOrientationEvent');

  var send = function () {
    if (!pose.granted) return;
    var x = pose.tilt[0], y = pose.tilt[1];
    var z = -Math.sqrt(Math.max(0, 1 - x * x - y * y));
    var s = ios ? G : -G;
    window.dispatchEvent(motion('devicemotion', {
      accelerationIncludingGravity: { x: x * s, y: y * s, z: z * s }, interval: 50,
    }));
    if (ios) {
      window.dispatchEvent(orientation('deviceorientation', {
        alpha: (360 - pose.heading) % 360, beta: 0, gamma: 0, absolute: false,
        webkitCompassHeading: pose.heading, webkitCompassAccuracy: pose.accuracy,
      }));
    } else {
      var o = { alpha: (360 - pose.heading) % 360, beta: 0, gamma: 0, absolute: true };
      window.dispatchEvent(orientation('deviceorientationabsolute', o));
      window.dispatchEvent(orientation('deviceorientation', o));
    }
    pose.sent++;
  };
  // 20 readings a second, as a phone sends them at least.
  setInterval(send, 50);
})();
