// Installed once, the page works without a network: after a first visit the static host is shut
// and the browser taken offline, and a reload still runs a whole assessment (from the intro to
// the results) from the service worker's cache, ads and city failing as on a desktop offline.
// The script that drives it and the services file are no part of the app, so the worker leaves
// them to the network: offline, the harness answers those requests itself.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { phones } from './lib/browser.mjs';
import { shotsFolder, startSession } from './lib/walkthrough.mjs';

const script = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'walkthrough', 'results',
                         'more-influence.script');
let session;
before(async () => (session = await startSession({ scripts: [script] })));
after(() => session?.close());

test('a reload offline runs a whole assessment from the cache', async () => {
  const url = session.url({ script: path.basename(script), seed: '3' });
  const app = await session.open(phones['360x800'], { shots: shotsFolder('offline_360x800') });
  try {
    await app.page.goto(url, { waitUntil: 'load' });
    assert.equal(await app.exitStatus({ timeoutMs: 120000 }), 0, app.lines.join('\n'));
    await app.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });

    await session.site.close();
    await app.page.emulateNetworkConditions({ offline: true, download: 0, upload: 0, latency: 0 });
    const answered = [];
    await app.page.setRequestInterception(true);
    app.page.on('request', (request) => {
      const { pathname } = new URL(request.url());
      if (pathname.startsWith('/scripts/')) {
        answered.push(pathname);
        request.respond({ status: 200, contentType: 'text/plain; charset=utf-8',
                          body: readFileSync(path.join(session.scriptsDir, path.basename(pathname))) });
      } else {
        request.continue();
      }
    });
    const from = app.lines.length;
    await app.page.reload({ waitUntil: 'load' });
    assert.equal(await app.exitStatus({ from, timeoutMs: 120000 }), 0, app.lines.slice(from).join('\n'));
    assert.ok(await app.page.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker served it');
    assert.deepEqual(answered.sort(), [`/scripts/${path.basename(script)}`, '/scripts/services.json']);
    await app.page.screenshot({ path: path.join(shotsFolder('offline_360x800'), 'offline-end.png') });
  } finally {
    await app.close();
  }
});
