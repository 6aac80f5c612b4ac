// The service worker: the whole app cached on install, so that it starts and runs offline.
// Cache first. A new build changes this file (its cache name carries the build's hash): it
// installs the new files beside the old ones and takes over at once, so the next load is the new
// build. A page still running the build before asks only for artwork and the rest of its program
// (a file named for its build) from then on; that build's cache is kept, and what the new one
// lacks comes from it. Older builds' caches go.
//
// Install: every file is checked against the digest the build wrote for it (SUMS), so the cache
// never holds another build's file or a broken answer. Each is first taken from the browser's
// HTTP cache, where the page's own loading has just put it (a first visit transfers it once),
// and asked again from the server, past that cache, only when what was there is not this build's.
// One file that cannot be had fails the install: the build before stays in charge.
var CACHE = 'velkor-__HASH__';
var FILES = __FILES__;
var SUMS = __SUMS__;
// The caches this app makes: another cache of the same origin is never read or removed.
var OWN = /^velkor-[0-9a-f]{16}$/;

function usable(response) {
  return response.ok && response.status === 200 && response.type === 'basic' && !response.redirected;
}

function fetchChecked(file) {
  var get = function (mode) {
    return fetch(new Request(file, { cache: mode, integrity: SUMS[file] || '', credentials: 'same-origin' }))
      .then(function (r) {
        if (!usable(r)) throw new Error(file + ': ' + r.status + ' ' + r.type);
        return r;
      });
  };
  return get('force-cache').catch(function () { return get('reload'); });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(FILES.map(function (file) {
      return fetchChecked(file).then(function (r) { return cache.put(file, r); });
    }));
  }).then(function () { return self.skipWaiting(); }, function (e) {
    // A half-filled cache would look like a build: it goes, and the install fails.
    console.log('Service worker not installed: ' + e);
    return caches.delete(CACHE).then(function () { throw e; });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    // In the order they were made: the last of the others is the build before this one.
    var others = keys.filter(function (k) { return OWN.test(k) && k !== CACHE; });
    return Promise.all(others.slice(0, -1).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// This build's cache, then (`older`) the builds' before, newest first.
function fromOwnCaches(request, options, older) {
  return caches.open(CACHE).then(function (cache) { return cache.match(request, options); }).then(function (hit) {
    if (hit || !older) return hit;
    return caches.keys().then(function (keys) {
      var others = keys.filter(function (k) { return OWN.test(k) && k !== CACHE; }).reverse();
      var next = function (i) {
        if (i >= others.length) return undefined;
        return caches.open(others[i]).then(function (c) { return c.match(request, options); })
          .then(function (r) { return r || next(i + 1); });
      };
      return next(0);
    });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var navigate = request.mode === 'navigate';
  // A launch such as ?action=start or ?pad is the same page.
  // The page is always this build's; what an older page asks for may be only in its build's cache.
  event.respondWith(fromOwnCaches(navigate ? './' : request, { ignoreSearch: navigate }, !navigate).then(function (hit) {
    return hit || fetch(request);
  }));
});
