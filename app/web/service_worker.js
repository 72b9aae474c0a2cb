// Keeps the game's files in a cache named by the build's version, so that a
// second visit starts from it and plays with no network. make_site.py fills
// in the version and the files.
//
// The page itself is asked of the network first (a new build names new
// files, which the new worker caches as it installs) and taken from the cache
// only when the network fails; every other file carries the version in its
// name and never changes, so the cache answers it. A new worker takes over at
// once and drops the caches of older builds.
const version = "@QUARNEL_VERSION@";
const files = @QUARNEL_FILES@;
const cacheName = "quarnel-" + version;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n.startsWith("quarnel-") && n !== cacheName)
                                          .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
    if (request.mode === "navigate") {
        event.respondWith(fetch(request).catch(() => caches.match("./", {cacheName})));
        return;
    }
    event.respondWith(caches.match(request, {cacheName, ignoreSearch: true})
        .then((cached) => cached || fetch(request)));
});
