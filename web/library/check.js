// The pre-show check's probes of the browser (platform/web/ asks, the page answers): the motion
// permission, the wake lock, whether the page runs installed, whether every file of this build is
// in the service worker's cache, whether the storage is persistent, whether it can vibrate, and
// the compass accuracy iOS reports with its headings. All the facts go back together,
// _vk_check_facts(motion, wake, standalone, offline, persist, vibration), in the wire protocol's
// codes (VKW.checkAnswer for the yes-no facts, VKW.checkMotion), and again each time one
// question is answered: no answer waits for another, and a question the browser has not answered
// yet (a prompt the user has not seen to, a cache still being read) goes as Asking. Which machine
// this is the app knows from the user agent, as its feedback mail does. Nothing here changes a
// setting.

var VelkorCheckLibrary = {
  $VKC__deps: ['$VKSensors', '$VKServices', '$VKW'],
  $VKC: {
    motion: -1,         // the permission as last learnt, -1 before any probe
    motionAsking: false,
    // The last answers about the cache and the storage (VKW.checkAnswer), -1 before the first
    // (literals: the library's values are read when the script is built, before VKW exists).
    offline: -1,
    offlineAt: 0,       // when the cache was last looked at (ms)
    offlineProbing: false,
    persist: -1,
    persistAsked: false,
    persistProbing: false,
    accuracyListening: false,
    motionState: function () {
      var M = VKW.checkMotion;
      if (typeof DeviceMotionEvent === 'undefined') return M.Unavailable;
      if (VKC.motionAsking) return M.Asking;
      if (VKC.motion >= 0) return VKC.motion;
      if (typeof DeviceMotionEvent.requestPermission !== 'function' || !VKSensors.ios()) return M.NotNeeded;
      return VKSensors.sawMotion ? M.Granted : M.NotAsked;
    },
    yesNo: function (fact) { return fact ? VKW.checkAnswer.Yes : VKW.checkAnswer.No; },
    standalone: function () {
      var m = window.matchMedia && window.matchMedia('(display-mode: standalone)').matches;
      return VKC.yesNo(m || navigator.standalone === true);
    },
    wake: function () {
      if (!navigator.wakeLock || !navigator.wakeLock.request) return VKW.checkAnswer.Unknown;
      return VKC.yesNo(VKServices.wake);
    },
    // Every file the installed service worker caches, looked for in its own cache. The worker's
    // script names both (its CACHE and FILES); read from the network, or, offline, the page
    // runs from that cache already.
    cached: function () {
      var A = VKW.checkAnswer;
      if (!('serviceWorker' in navigator) || !window.caches) return Promise.resolve(A.Unknown);
      return fetch('sw.js', { cache: 'no-store' }).then(function (r) { return r.text(); }).then(function (text) {
        var name = /var CACHE = '([^']+)'/.exec(text);
        var files = /var FILES = (\[[^\n]*\]);/.exec(text);
        if (!name || !files) return A.No;
        var list = JSON.parse(files[1]);
        return caches.open(name[1]).then(function (cache) {
          return Promise.all(list.map(function (f) { return cache.match(f, { ignoreSearch: true }); }));
        }).then(function (hits) {
          return VKC.yesNo(hits.every(function (h) { return !!h; }));
        });
      }, function () { return VKC.yesNo(navigator.serviceWorker.controller); }).catch(function () { return A.No; });
    },
    // Asked for once (a browser may grant it to an installed app), then only read. Firefox holds
    // the answer to persist() until the user answers its prompt: until then the fact is Asking.
    persisted: function () {
      var s = navigator.storage;
      if (!s || typeof s.persisted !== 'function') return Promise.resolve(VKW.checkAnswer.Unknown);
      var ask = !VKC.persistAsked && typeof s.persist === 'function';
      VKC.persistAsked = true;
      var p = ask ? Promise.resolve(s.persist()).catch(function () { return false; }) : Promise.resolve(s.persisted());
      return p.then(VKC.yesNo, function () { return VKW.checkAnswer.No; });
    },
    report: function () {
      var A = VKW.checkAnswer;
      var known = function (a) { return a < 0 ? A.Asking : a; };
      _vk_check_facts(VKC.motionState(), VKC.wake(), VKC.standalone(), known(VKC.offline), known(VKC.persist),
                      VKC.yesNo(typeof navigator.vibrate === 'function'));
    },
    probe: function () {
      if (!VKC.accuracyListening) {
        VKC.accuracyListening = true;
        window.addEventListener('deviceorientation', function (e) {
          if (typeof e.webkitCompassAccuracy === 'number') _vk_compass_accuracy(e.webkitCompassAccuracy);
        }, { capture: true });
      }
      // What is known at once goes first (after the app's call: never inside it); each question
      // then reports when it is answered.
      queueMicrotask(VKC.report);
      var A = VKW.checkAnswer;
      var now = Date.now();
      // The questions that wait on the browser are put in a task of their own: a request and a
      // storage question cost a tap's handling several milliseconds, and until answered the facts
      // say Asking either way.
      if (!VKC.offlineProbing && VKC.offline !== A.Yes && now - VKC.offlineAt >= 2000) {
        VKC.offlineProbing = true;
        VKC.offlineAt = now;
        setTimeout(function () {
          VKC.cached().then(function (a) { VKC.offline = a; }, function () { VKC.offline = A.No; })
            .then(function () { VKC.offlineProbing = false; VKC.report(); });
        }, 0);
      }
      if (!VKC.persistProbing) {
        VKC.persistProbing = true;
        setTimeout(function () {
          VKC.persisted().then(function (a) { VKC.persist = a; }, function () { VKC.persist = A.No; })
            .then(function () { VKC.persistProbing = false; VKC.report(); });
        }, 0);
      }
    },
    // Inside the app's handling of the tap, as the start button's: iOS asks only from one.
    requestMotion: function () {
      if (typeof DeviceMotionEvent === 'undefined' || typeof DeviceMotionEvent.requestPermission !== 'function') {
        queueMicrotask(VKC.report);
        return;
      }
      var asking;
      try { asking = Promise.resolve(DeviceMotionEvent.requestPermission()); } catch (e) { asking = Promise.resolve('denied'); }
      var orientation = typeof DeviceOrientationEvent !== 'undefined' && typeof DeviceOrientationEvent.requestPermission === 'function';
      var both = [asking.catch(function () { return 'denied'; })];
      if (orientation) {
        try { both.push(Promise.resolve(DeviceOrientationEvent.requestPermission()).catch(function () { return 'denied'; })); } catch (e) {}
      }
      // While the question is on screen the row says so.
      VKC.motionAsking = true;
      queueMicrotask(VKC.report);
      Promise.all(both).then(function (r) {
        VKC.motionAsking = false;
        VKC.motion = r[0] === 'granted' ? VKW.checkMotion.Granted : VKW.checkMotion.Denied;
        VKSensors.motionAsked = true;
        VKC.report();
      });
    },
  },
  vk_check_probe__deps: ['$VKC'],
  vk_check_probe: function () { VKC.probe(); },
  vk_check_request_motion__deps: ['$VKC'],
  vk_check_request_motion: function () { VKC.requestMotion(); },
};

mergeInto(LibraryManager.library, VelkorCheckLibrary);
