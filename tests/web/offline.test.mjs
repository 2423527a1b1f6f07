// Installed once, the page works without a network: after a first visit the static host is shut
// and the browser taken offline, and a reload still runs a whole assessment (from the intro to
// the results) from the service worker's cache, ads and city failing as on a desktop offline.
import assert from 'node:assert/strict';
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
  const app = await session.open(phones['390x844'], { shots: shotsFolder('offline_390x844') });
  try {
    await app.page.goto(url, { waitUntil: 'load' });
    assert.equal(await app.exitStatus({ timeoutMs: 120000 }), 0, app.lines.join('\n'));
    await app.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });

    await session.site.close();
    await app.page.emulateNetworkConditions({ offline: true, download: 0, upload: 0, latency: 0 });
    const from = app.lines.length;
    await app.page.reload({ waitUntil: 'load' });
    assert.equal(await app.exitStatus({ from, timeoutMs: 120000 }), 0, app.lines.slice(from).join('\n'));
    assert.ok(await app.page.evaluate(() => navigator.serviceWorker.controller !== null), 'no service worker served it');
    await app.page.screenshot({ path: path.join(shotsFolder('offline_390x844'), 'offline-end.png') });
  } finally {
    await app.close();
  }
});
