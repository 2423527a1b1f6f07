// The static host serves the site's files and nothing beside them: no path out of the folder, no
// hidden file, no folder listing, whatever the spelling of the request.
import assert from 'node:assert/strict';
import { request as httpRequest } from 'node:http';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { serveFolders } from '../../tools/web-server.mjs';

let root, server;
before(async () => {
  root = mkdtempSync(path.join(tmpdir(), 'quintara-site-'));
  const site = path.join(root, 'site');
  mkdirSync(path.join(site, 'icons'), { recursive: true });
  mkdirSync(path.join(site, '.hidden'));
  writeFileSync(path.join(site, 'index.html'), '<!doctype html>');
  writeFileSync(path.join(site, 'app.wasm'), 'wasm');
  writeFileSync(path.join(site, 'icons', 'icon-192.png'), 'png');
  writeFileSync(path.join(site, '.hidden', 'secret'), 'secret');
  writeFileSync(path.join(root, 'outside.txt'), 'outside');
  server = await serveFolders({ '/': site });
});
after(async () => {
  await server.close();
  rmSync(root, { recursive: true, force: true });
});

const cases = [
  ['/', 200, 'text/html; charset=utf-8'],
  ['/index.html?script=road.script', 200, 'text/html; charset=utf-8'],
  ['/app.wasm', 200, 'application/wasm'],
  ['/icons/icon-192.png', 200, 'image/png'],
  ['/icons/', 404],
  ['/icons', 404],
  ['/../outside.txt', 404],
  ['/%2e%2e/outside.txt', 404],
  ['/icons/%2E%2E/%2E%2E/outside.txt', 404],
  ['/.hidden/secret', 404],
  ['/index.html%00.png', 404],
  ['/%E0%A4%A', 404],
  ['/missing.js', 404],
];
// The request line goes out as written (fetch would tidy the dots away before sending).
const ask = (requestPath, method = 'GET') =>
  new Promise((resolve, reject) => {
    httpRequest(`${server.origin}/`, { path: requestPath, method }, (answer) => {
      answer.resume();
      answer.on('end', () => resolve(answer));
    })
      .on('error', reject)
      .end();
  });

for (const [request, status, type] of cases) {
  test(`${request} answers ${status}`, async () => {
    const answer = await ask(request);
    assert.equal(answer.statusCode, status);
    if (type) assert.equal(answer.headers['content-type'], type);
  });
}

test('only GET and HEAD are answered', async () => {
  assert.equal((await ask('/index.html', 'HEAD')).statusCode, 200);
  assert.equal((await ask('/index.html', 'POST')).statusCode, 404);
});
