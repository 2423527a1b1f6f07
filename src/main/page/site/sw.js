// Caches the app on its first load and serves it from the cache from then on, online or not.
// The cache is named after the build (a hash of the files it holds), so a new build installs
// beside the old one and replaces it once activated; the old cache is deleted then.
const CACHE = "quintara-@BUILD@";
// The large icon is left to the browser, which fetches it when the app is added to the home screen.
const FILES = ["./", "index.html", "app.js", "app.wasm", "app.data", "manifest.webmanifest", "icon-192.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("quintara-") && name !== CACHE)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The app's own files come from the cache (the page's query is not part of the file); anything
// else (services, test scripts) goes to the network as it would without a worker.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin)
    return;
  const scope = new URL(self.registration.scope);
  const path = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  const file = path === "" ? "./" : path;
  if (!FILES.includes(file))
    return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(file).then((cached) => cached || fetch(event.request))));
});
