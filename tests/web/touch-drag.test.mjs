// A finger drags pins onto the pyramid through the browser's own input path (touch events of the
// DevTools protocol, as a touch screen delivers them, not the script's synthetic events), and the
// rating each drop gave is the height it was dropped at. The same drag with a mouse at the small
// size. The script brings the page to the pyramid, waits while the harness drags, and checks that
// both pins were placed; the ratings are read from the drops' log lines.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { phones } from './lib/browser.mjs';
import { pyramidPoint, restingPin } from './lib/layout.mjs';
import { shotsFolder, startSession } from './lib/walkthrough.mjs';

const script = path.join(path.dirname(new URL(import.meta.url).pathname), 'scripts', 'to-stress-page.script');
let session;
before(async () => (session = await startSession({ scripts: [script] })));
after(() => session?.close());

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const pointers = {
  async touch(cdp, from, to) {
    const point = (p) => [{ x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
    for (const p of steps(from, to)) {
      await pause(16);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    }
    await pause(50);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  },
  async mouse(cdp, from, to) {
    const mouse = (type, p, buttons) =>
      cdp.send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button: 'left', buttons, clickCount: 1 });
    await mouse('mouseMoved', from, 0);
    await mouse('mousePressed', from, 1);
    for (const p of steps(from, to)) {
      await pause(16);
      await mouse('mouseMoved', p, 1);
    }
    await pause(50);
    await mouse('mouseReleased', to, 0);
  },
};

function* steps(from, to, count = 12) {
  for (let step = 1; step <= count; ++step) {
    const t = step / count;
    yield { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
  }
}

const drops = [['dívidas', 0.5], ['sedentarismo', 0.25]];

for (const [phoneName, pointer] of [['390x844', 'touch'], ['360x800', 'mouse']]) {
  test(`a ${pointer} drag at ${phoneName} rates the pins by the height they are dropped at`, async () => {
    const phone = phones[phoneName];
    const shots = shotsFolder(`${pointer}_drag_${phoneName}`);
    let dragged;
    const app = await session.open(phone, {
      shots,
      onScreenshot: (name) => {
        if (name !== 'stress-ready') return;
        dragged = (async () => {
          const cdp = await app.page.createCDPSession();
          for (const [keyword, height] of drops)
            await pointers[pointer](cdp, await restingPin(app.page, keyword.toUpperCase()),
                                    await pyramidPoint(app.page, height));
        })();
      },
    });
    try {
      await app.page.goto(session.url({ script: path.basename(script), seed: '2026' }), { waitUntil: 'load' });
      const status = await app.exitStatus({ timeoutMs: 120000 });
      assert.ok(dragged, 'the stress page never came');
      await dragged;
      assert.equal(status, 0, app.lines.join('\n'));
      for (const [keyword, height] of drops) {
        const line = app.lines.find((candidate) => new RegExp(`^info: ${keyword} [0-9.]+%$`).test(candidate));
        const rating = Number(line.match(/([0-9.]+)%$/)[1]);
        console.log(`${pointer} at ${phoneName}: ${line}, dropped at ${height * 100}%`);
        assert.ok(Math.abs(rating - height * 100) <= 2, `${line}: dropped at ${height * 100}%`);
      }
    } finally {
      await app.close();
    }
  });
}
