// The service worker of the web game: it keeps every file of the game, so that after the first
// visit the game starts and plays without the network. make-pwa puts VERSION and PRECACHE (each
// file's path below the worker's folder and its SHA-256) in front of this text.
//
// Only the files of the list are answered from the cache. Every other request, the leaderboard
// service's among them, goes to the network as if there were no worker, and nothing of it is kept.
/* global VERSION, PRECACHE */
'use strict';

const CACHE = `brimfrost-${VERSION}`;
const SCOPE = new URL(self.registration.scope);

// The URL of a listed file: each part of its path encoded (the asset names hold spaces and
// brackets).
function urlOf(file) {
  return new URL(file.split('/').map(encodeURIComponent).join('/'), SCOPE);
}

// The listed file a request asks for (a folder's address means its index.html), or null.
function listedFile(url) {
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname)) {
    return null;
  }
  let file;
  try {
    file = decodeURIComponent(url.pathname.slice(SCOPE.pathname.length));
  } catch {
    return null;
  }
  if (file === '' || file.endsWith('/')) {
    file += 'index.html';
  }
  return Object.hasOwn(PRECACHE, file) ? file : null;
}

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The file from the server, past any HTTP cache, and only if it is the version the list names:
// a server that changed files meanwhile must not leave a mixture of two versions in one cache.
async function fetchListed(file) {
  const response = await fetch(new Request(urlOf(file), { cache: 'no-store' }));
  if (!response.ok) {
    throw new Error(`${file}: HTTP ${response.status}`);
  }
  if ((await sha256(await response.clone().arrayBuffer())) !== PRECACHE[file]) {
    throw new Error(`${file}: not the file of version ${VERSION}`);
  }
  return response;
}

// All or nothing: a version whose files did not all arrive is not installed, and the next
// visit tries again.
async function install() {
  try {
    const files = Object.keys(PRECACHE);
    const responses = await Promise.all(files.map(fetchListed));
    const cache = await caches.open(CACHE);
    await Promise.all(files.map((file, i) => cache.put(urlOf(file), responses[i])));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

// The new version takes over once no page runs the old one (the browser waits for that), so a
// running game never mixes its files with another version's. The first version takes the open
// page at once.
async function activate() {
  for (const name of await caches.keys()) {
    if (name.startsWith('brimfrost-') && name !== CACHE) {
      await caches.delete(name);
    }
  }
  await self.clients.claim();
}

async function answer(request, file) {
  const cache = await caches.open(CACHE);
  return (await cache.match(urlOf(file))) || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(install()));
self.addEventListener('activate', (event) => event.waitUntil(activate()));
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  const file = listedFile(new URL(event.request.url));
  if (file !== null) {
    event.respondWith(answer(event.request, file));
  }
});
