// The service worker: the whole app cached on install, so that it starts and runs offline.
// Cache first. A new build changes this file (its cache name carries the build's hash): it
// installs the new files beside the old ones and takes over at once, so the next load is the new
// build. A page still running the build before asks only for artwork from then on; that build's
// cache is kept, and what the new one lacks comes from it. Older builds' caches go.
var CACHE = 'velkor-__HASH__';
var FILES = __FILES__;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    // In the order they were made: the last of the others is the build before this one.
    var others = keys.filter(function (k) { return k.indexOf('velkor-') === 0 && k !== CACHE; });
    return Promise.all(others.slice(0, -1).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var navigate = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // A launch such as ?action=start or ?pad is the same page.
    return cache.match(navigate ? './' : request, { ignoreSearch: navigate }).then(function (hit) {
      if (hit || navigate) return hit || fetch(request);
      return caches.match(request).then(function (kept) { return kept || fetch(request); });
    });
  }));
});
