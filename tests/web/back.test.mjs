// The browser's back button does what the page's own Back does: from the how-to page it goes back
// to the intro, which the script checks, in the same document (no reload that would lose the run).
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { phones } from './lib/browser.mjs';
import { shotsFolder, startSession } from './lib/walkthrough.mjs';

const script = path.join(path.dirname(new URL(import.meta.url).pathname), 'scripts', 'back-from-how-to.script');
let session;
before(async () => (session = await startSession({ scripts: [script] })));
after(() => session?.close());

test("the browser's back on the how-to page opens the intro", async () => {
  let pressed;
  const app = await session.open(phones['390x844'], {
    shots: shotsFolder('back_390x844'),
    onScreenshot: (name) => {
      if (name === 'how-to') pressed = app.page.goBack({ timeout: 10000 });
    },
  });
  try {
    await app.page.goto(session.url({ script: path.basename(script) }), { waitUntil: 'load' });
    assert.equal(await app.exitStatus({ timeoutMs: 60000 }), 0, app.lines.join('\n'));
    assert.ok(pressed, 'the how-to screenshot never arrived');
    await pressed;
    assert.equal(app.lines.filter((line) => /^exit status/.test(line)).length, 1, 'the page ran the script twice');
  } finally {
    await app.close();
  }
});
