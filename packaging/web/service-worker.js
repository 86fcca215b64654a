// Keeps the files of the version that runs, so that the lab opens again with no network and no
// server. scripts/package-web writes the version and its files in; a new version is a new
// worker, which keeps its own files and drops the old ones.
"use strict";
var VERSION = "@VERSION@";
var FILES = @FILES@;
var PREFIX = "sound-interference-";
var KEPT = PREFIX + VERSION;
// How long the page waits for the server before it opens the kept version.
var PATIENCE_MS = 3000;

function here(file) {
  return new URL(file, self.registration.scope).href;
}

self.addEventListener("install", function (event) {
  // Asked again of the server (its answer most often "not modified": the page has just loaded
  // them), not taken from the browser's cache unasked.
  event.waitUntil(caches.open(KEPT).then(function (cache) {
    return Promise.all(FILES.map(function (file) {
      return fetch(new Request(here(file), {cache: "no-cache"})).then(function (response) {
        if (!response.ok)
          throw new Error(file + ": " + response.status);
        return cache.put(here(file), response);
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(PREFIX) === 0 && name !== KEPT;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page itself from the server when it answers in time, so that a new version runs at the
// next load; the kept one otherwise. Its files are named by version, and come from the kept ones.
function page(request) {
  var kept = caches.open(KEPT).then(function (cache) {
    return cache.match(request, {ignoreSearch: true, ignoreVary: true}).then(function (hit) {
      return hit || cache.match(here("index.html"), {ignoreVary: true});
    });
  });
  return new Promise(function (resolve, reject) {
    var settled = false;
    function fallBack() {
      if (settled)
        return;
      settled = true;
      kept.then(function (hit) {
        if (hit)
          resolve(hit);
        else
          fetched.then(resolve, reject);
      });
    }
    var fetched = fetch(request);
    var timer = setTimeout(fallBack, PATIENCE_MS);
    fetched.then(function (response) {
      if (settled)
        return;
      if (!response.ok && response.status !== 304) {
        fallBack();
        return;
      }
      settled = true;
      clearTimeout(timer);
      resolve(response);
    }, function () {
      clearTimeout(timer);
      fallBack();
    });
  });
}

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || request.url.indexOf(self.registration.scope) !== 0)
    return;
  if (request.mode === "navigate") {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(caches.open(KEPT).then(function (cache) {
    return cache.match(request, {ignoreVary: true}).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
