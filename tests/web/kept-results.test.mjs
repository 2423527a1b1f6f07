// Kept results in the page: a result kept on the closing page lands in the page's storage whole,
// in the documented format (localStorage "quintara.results"), and a later visit, without a
// script, finds it: the intro offers the page of kept results. "Apagar histórico" then empties
// the storage as it removes the file.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { phones } from './lib/browser.mjs';
import { shotsFolder, startSession } from './lib/walkthrough.mjs';

const script = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'walkthrough', 'history',
                         'first-keep.script');
let session;
before(async () => (session = await startSession({ scripts: [script] })));
after(() => session?.close());

const reader = (page, role, name) =>
  page.waitForFunction(
    (wantedRole, wantedName) =>
      [...document.querySelectorAll('#reader > *')].find(
        (element) => (element.getAttribute('role') || element.localName) === wantedRole &&
                     (element.getAttribute('aria-label') ?? element.textContent) === wantedName),
    { timeout: 30000 }, role, name);

// As a screen reader presses a control: a click on its element in the mirror.
const press = (handle) => handle.evaluate((element) => element.click());

test('a kept result outlives the visit, in the page storage alone', async () => {
  const app = await session.open(phones['390x844'], { shots: shotsFolder('kept_results_390x844') });
  try {
    await app.page.goto(session.url({ script: path.basename(script), seed: '3' }), { waitUntil: 'load' });
    assert.equal(await app.exitStatus({ timeoutMs: 180000 }), 0, app.lines.join('\n'));
    const kept = JSON.parse(await app.page.evaluate(() => localStorage.getItem('quintara.results')));
    assert.equal(kept.format, 'quintara-results');
    assert.equal(kept.version, 1);
    assert.equal(kept.results.length, 1);
    assert.equal(kept.results[0].stressors.length, 5);
    assert.match(kept.results[0].keptAt, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);

    // The next visit is the app for a person: its intro links the kept results.
    await app.page.goto(session.url({ seed: '3', location: 'off' }), { waitUntil: 'load' });
    await press(await reader(app.page, 'button', 'Ver resultados guardados'));
    await reader(app.page, 'p', '1 resultado guardado');
    await press(await reader(app.page, 'button', 'Apagar histórico'));
    await press(await reader(app.page, 'button', 'Apagar tudo'));
    await app.page.waitForFunction(() => localStorage.getItem('quintara.results') === null, { timeout: 10000 });
  } finally {
    await app.close();
  }
});
