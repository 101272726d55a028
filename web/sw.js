// Keeps the page's files so the game plays offline once loaded. The cache is named after the
// build (its files' hash): a new build's worker fills a new cache and removes the old one.
const CACHE = "keyhole-@KEYHOLE_CACHE_VERSION@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg", "keyhole.js",
               "keyhole.wasm", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("keyhole-") && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache first; anything else goes to the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(request, {ignoreSearch: true}) ||
                (request.mode === "navigate" ? await cache.match("index.html") : undefined);
    return hit || fetch(request);
  }));
});
