// A screen reader's way through the page, at a phone's size with touch: the scene mirrored as
// elements with ARIA roles over the canvas (what TalkBack and VoiceOver read; the canvas itself is
// hidden from them), each page's opening announced, buttons and toggles pressed from the mirror as
// a reader's double tap presses them, and a pin's slider set by the keys a reader sends.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { phones } from './lib/browser.mjs';
import { startSession } from './lib/walkthrough.mjs';

let session;
before(async () => (session = await startSession()));
after(() => session?.close());

// What the mirror shows now: each element's role, name and state, in reading order.
const mirror = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('#reader > *')].map((element) => ({
      role: element.getAttribute('role') || element.localName,
      name: element.getAttribute('aria-label') ?? element.textContent,
      checked: element.getAttribute('aria-checked'),
      disabled: element.getAttribute('aria-disabled') === 'true',
      value: element.getAttribute('aria-valuetext'),
    })));

const waitForMirror = (page, role, name, timeout = 30000) =>
  page.waitForFunction(
    (wantedRole, wantedName) =>
      [...document.querySelectorAll('#reader > *')].some(
        (element) => (element.getAttribute('role') || element.localName) === wantedRole &&
                     (element.getAttribute('aria-label') ?? element.textContent) === wantedName),
    { timeout }, role, name);

// A reader's activation: a click on the element itself, not a touch on the canvas.
const activate = (page, role, name) =>
  page.evaluate((wantedRole, wantedName) => {
    const element = [...document.querySelectorAll('#reader > *')].find(
      (candidate) => (candidate.getAttribute('role') || candidate.localName) === wantedRole &&
                     (candidate.getAttribute('aria-label') ?? candidate.textContent) === wantedName);
    element.click();
  }, role, name);

test('a screen reader reads every step of the way to the pyramid and places a pin', async () => {
  const app = await session.open(phones['390x844'], { url: session.url({ seed: '7', location: 'off' }) });
  try {
    const { page } = app;
    await waitForMirror(page, 'button', 'Começar');
    assert.equal(await page.$eval('#canvas', (canvas) => canvas.getAttribute('aria-hidden')), 'true');
    const intro = await mirror(page);
    assert.ok(intro.some((node) => node.role === 'p' && node.name === 'Quintara'), JSON.stringify(intro));
    assert.ok(intro.some((node) => node.role === 'button' && node.name === 'Visitar o blog'));
    await page.waitForFunction(() => document.getElementById('announcer').textContent === 'Quintara');

    await activate(page, 'button', 'Começar');
    await waitForMirror(page, 'button', 'Entendi');
    await page.waitForFunction(() => document.getElementById('announcer').textContent === 'Como funciona');
    await activate(page, 'button', 'Entendi');
    await waitForMirror(page, 'checkbox', 'Problemas de saúde');

    const entries = (await mirror(page)).filter((node) => node.role === 'checkbox');
    assert.equal(entries.length, 12);
    assert.ok(entries.every((node) => node.checked === 'false'));
    // All five at once, before the page draws again, as a reader's quick double taps may land.
    await page.evaluate((names) => {
      for (const name of names)
        [...document.querySelectorAll('#reader > [role=checkbox]')].find((element) => element.textContent === name).click();
    }, entries.slice(0, 5).map((entry) => entry.name));
    await page.waitForFunction(
      () => document.querySelectorAll('#reader > [role=checkbox][aria-checked=true]').length === 5);
    assert.ok((await mirror(page)).some((node) => node.name === 'Continuar' && !node.disabled));
    await activate(page, 'button', 'Continuar');

    // The pentagon's assembly moves on by itself to the pyramid, whose pins are sliders.
    await page.waitForFunction(() => document.querySelectorAll('#reader > [role=slider]').length === 5,
                               { timeout: 60000 });
    await page.waitForFunction(() => document.getElementById('announcer').textContent === 'Quanto pesa em você?');
    const pin = (await mirror(page)).find((node) => node.role === 'slider');
    assert.equal(pin.value, 'sem posição');
    await page.focus('#reader > [role=slider]');
    for (const key of ['End', 'PageDown', 'Enter']) await page.keyboard.press(key);
    // The app's own line first: when it is missing, the lines before it tell where the pin went.
    await app.waitForLine(new RegExp(`^info: ${pin.name.toLowerCase()} 90%$`), { timeoutMs: 30000 });
    const placed = await mirror(page);
    assert.deepEqual(placed.find((node) => node.role === 'slider'), { ...pin, value: '90%' }, JSON.stringify(placed));
    assert.equal(await page.$eval('#reader > [role=slider]', (slider) => slider.getAttribute('aria-valuenow')), '90');
  } finally {
    await app.close();
  }
});
