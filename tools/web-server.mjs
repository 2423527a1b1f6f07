#!/usr/bin/env node
// A static host for the built site on 127.0.0.1, as any plain host serves it (files as they are,
// with their types, nothing else), for `make demo-web` and the browser tests. As a program it
// serves the site (and a folder as its scripts/, where the page reads a services file) and prints
// the address to open:
//   web-server.mjs SITE [--port N] [--scripts DIR] [--query QUERY]
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.script': 'text/plain; charset=utf-8',
};

// The file a request path names below one of the mounts, or null. Only plain names are served: no
// "..", no hidden files, no folders (a path ending in '/' is that folder's index.html).
export function resolveRequest(mounts, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.split('/').some((part) => part === '..' || part.startsWith('.')))
    return null;
  const wanted = decoded.endsWith('/') ? decoded + 'index.html' : decoded;
  const mount = Object.keys(mounts)
    .sort((a, b) => b.length - a.length)
    .find((prefix) => wanted.startsWith(prefix));
  if (mount === undefined) return null;
  const file = path.join(mounts[mount], wanted.slice(mount.length));
  if (!file.startsWith(path.resolve(mounts[mount]) + path.sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// Serves folders as a plain static host would: mounts maps a path prefix ('/' for the site) to a
// folder. Every answer is "no-cache", so a reload asks again and only the service worker keeps files.
export async function serveFolders(mounts, { port = 0 } = {}) {
  const resolved = Object.fromEntries(Object.entries(mounts).map(([prefix, dir]) => [prefix, path.resolve(dir)]));
  const requests = [];
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    const file = request.method === 'GET' || request.method === 'HEAD' ? resolveRequest(resolved, url.pathname) : null;
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        for (const socket of sockets) socket.destroy();
      }),
  };
}

async function main(args) {
  const [site, ...options] = args;
  const option = (name, fallback) => {
    const at = options.indexOf(name);
    return at >= 0 ? options[at + 1] : fallback;
  };
  if (!site) {
    console.error('usage: web-server.mjs SITE [--port N] [--scripts DIR] [--query QUERY]');
    process.exit(2);
  }
  const mounts = { '/': site };
  if (option('--scripts')) mounts['/scripts/'] = option('--scripts');
  const server = await serveFolders(mounts, { port: Number(option('--port', 0)) });
  const query = option('--query', '');
  console.log(`Serving ${path.resolve(site)} on ${server.origin}`);
  console.log(`Open ${server.origin}/${query ? `?${query}` : ''}`);
  const stop = () => server.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) await main(process.argv.slice(2));
