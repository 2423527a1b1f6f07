// `script=` is untrusted input: a name that is not a plain file name of the page's scripts/
// folder ends the run with exit status 2 and fetches nothing, neither beside the site nor from
// another host.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { phones } from './lib/browser.mjs';
import { startSession } from './lib/walkthrough.mjs';

let session;
before(async () => (session = await startSession()));
after(() => session?.close());

const refused = [
  '../index.html',
  '..%2Findex.html',
  'sub/road.script',
  '/etc/passwd',
  'https://127.0.0.1:1/road.script',
  '//127.0.0.1:1/road.script',
  'javascript:alert(1)',
  'a'.repeat(101),
];
for (const name of refused) {
  test(`script=${JSON.stringify(name.length > 40 ? `${name.slice(0, 20)}...` : name)} ends with exit status 2`, async () => {
    const app = await session.open(phones['360x800']);
    try {
      const seen = session.site.requests.length;
      await app.page.goto(session.url({ script: name }), { waitUntil: 'load' });
      assert.equal(await app.exitStatus({ timeoutMs: 30000 }), 2, app.lines.join('\n'));
      const asked = session.site.requests.slice(seen).filter((request) => request.startsWith('/scripts/'));
      assert.deepEqual(asked.filter((request) => request !== '/scripts/services.json'), []);
      assert.ok(app.lines.some((line) => line.startsWith('error: ')), 'no error line says why');
    } finally {
      await app.close();
    }
  });
}

test('a plain name that is not there ends with exit status 2', async () => {
  const app = await session.open(phones['360x800']);
  try {
    await app.page.goto(session.url({ script: 'missing.script' }), { waitUntil: 'load' });
    assert.equal(await app.exitStatus({ timeoutMs: 30000 }), 2, app.lines.join('\n'));
  } finally {
    await app.close();
  }
});
