// Keeps the game playable offline once loaded: every file of the build is cached when this worker installs,
// and served from the cache first. The build writes its own fingerprint below, so that a new build installs
// a new cache and the old one goes.
'use strict';
var kBuild = 'VELBRIN_BUILD';
var kCache = 'velbrin-' + kBuild;
var kFiles = ['./', 'index.html', 'page.css', 'start.js', 'velbrin.js', 'velbrin.wasm', 'velbrin.data',
              'story-audio.js', 'story-audio.data', 'manifest.webmanifest', 'icons/icon-192.png',
              'icons/icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) { return cache.addAll(kFiles); })
                    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('velbrin-') === 0 && n !== kCache; })
                            .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  // The page itself is matched without its query (?run=...).
  event.respondWith(caches.match(event.request, { ignoreSearch: url.pathname.endsWith('/') ||
                                                                url.pathname.endsWith('.html') })
    .then(function (hit) { return hit || fetch(event.request); }));
});
