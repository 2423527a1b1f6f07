// The page's figures, each beside its floor measured in the same run, in Debian's headless
// Chromium at 390 x 844, 3x, with touch:
//   - bytes of a first visit, each file as a static server sends it (gzip -9 and brotli 11; a file
//     that does not shrink goes as it is), against 1 MB;
//   - first frame (navigation start to the first frame presented), the app against the empty
//     SDL2 page served the same way, each in a fresh profile with nothing cached (target <= 1.5x);
//   - frame cost p99 during the pentagon assembly, against the empty page's full-screen texture
//     copy (target <= 3x): the time from one animation frame to the next, which holds the GPU
//     process's drawing too (software GL in a headless browser), and beside it the main thread's
//     own time in each frame's callback;
//   - animation frames requested over 10 idle seconds on a static page (target 0);
//   - WebAssembly memory after a whole assessment (target <= 64 MB).
//   bench.mjs SITE EMPTY_PAGE
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchChromium, phones } from '../../tests/web/lib/browser.mjs';
import { serveFolders, servicesAt, startStandIn } from '../../tests/web/lib/servers.mjs';

const [site, emptyPage] = process.argv.slice(2);
const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.join(here, '..', '..');
const phone = phones['390x844'];
const runs = Number(process.env.QUINTARA_BENCH_RUNS ?? 7);
const probes = readFileSync(path.join(here, 'probes.js'), 'utf8');
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const MB = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;

function filesOf(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => path.join(folder, name))
    .filter((file) => statSync(file).isFile())
    .sort();
}

function transferBytes(folder) {
  const rows = filesOf(folder).map((file) => {
    const body = readFileSync(file);
    const gzip = gzipSync(body, { level: 9 }).length;
    const brotli = brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    }).length;
    return { name: path.relative(folder, file), raw: body.length, gzip: Math.min(gzip, body.length),
             brotli: Math.min(brotli, body.length) };
  });
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  return { rows, raw: total('raw'), gzip: total('gzip'), brotli: total('brotli') };
}

async function openProbed(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(probes);
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(url, { waitUntil: 'load' });
  return { page, lines, close: () => context.close() };
}

const waitFor = (page, predicate, timeout = 120000) => page.waitForFunction(predicate, { timeout, polling: 50 });
const firstFrame = (page) =>
  waitFor(page, () => performance.getEntriesByName('quintara-first-frame').length > 0).then(() =>
    page.evaluate(() => performance.getEntriesByName('quintara-first-frame')[0].startTime));

async function main() {
  const standIn = await startStandIn({
    binary: process.env.QUINTARA_STANDIN, tls: process.env.QUINTARA_TEST_TLS, root: process.env.QUINTARA_STANDIN_DATA,
  });
  const scripts = mkdtempSync(path.join(tmpdir(), 'quintara-bench-scripts-'));
  copyFileSync(path.join(here, 'assembly.script'), path.join(scripts, 'assembly.script'));
  copyFileSync(path.join(root, 'tests', 'walkthrough', 'road.script'), path.join(scripts, 'road.script'));
  const services = servicesAt(standIn);
  writeFileSync(path.join(scripts, 'services.json'), JSON.stringify({
    QUINTARA_AD_LIST_URL: services.adListUrl, QUINTARA_GEOCODING_BASE: services.geocodingBase,
    QUINTARA_IP_SERVICE_BASE: services.ipServiceBase,
  }));
  const app = await serveFolders({ '/': site, '/scripts/': scripts });
  const empty = await serveFolders({ '/': emptyPage });
  const chromium = await launchChromium({ trustedCertificate: path.join(process.env.QUINTARA_TEST_TLS, 'server.pem') });
  const appUrl = (query) => `${app.origin}/index.html?services=services.json&location=off${query ? `&${query}` : ''}`;
  const browser = chromium.browser;
  const figures = [];
  try {
    const bytes = transferBytes(site);
    const emptyBytes = transferBytes(emptyPage);
    console.log('First visit, as a static server sends each file:');
    for (const row of bytes.rows)
      console.log(`  ${row.name.padEnd(28)} ${kB(row.raw).padStart(10)}  gzip ${kB(row.gzip).padStart(10)}  brotli ${kB(row.brotli).padStart(10)}`);
    figures.push(['first visit, brotli', kB(bytes.brotli), `empty SDL2 page ${kB(emptyBytes.brotli)}`,
                  `${(bytes.brotli / 1e6).toFixed(2)} of 1 MB`, bytes.brotli <= 1e6]);
    figures.push(['first visit, gzip', kB(bytes.gzip), `empty SDL2 page ${kB(emptyBytes.gzip)}`,
                  `${(bytes.gzip / 1e6).toFixed(2)} of 1 MB`, bytes.gzip <= 1e6]);

    const appFirst = [];
    const emptyFirst = [];
    for (let run = 0; run < runs; ++run) {
      for (const [url, into] of [[appUrl(), appFirst], [`${empty.origin}/index.html`, emptyFirst]]) {
        const tab = await openProbed(browser, url);
        into.push(await firstFrame(tab.page));
        await tab.close();
      }
    }
    const firstRatio = median(appFirst) / median(emptyFirst);
    figures.push(['first frame, median of ' + runs, `${median(appFirst).toFixed(0)} ms`,
                  `empty SDL2 page ${median(emptyFirst).toFixed(0)} ms`, `${firstRatio.toFixed(2)}x of 1.5x`, firstRatio <= 1.5]);

    const assembly = await openProbed(browser, appUrl('script=assembly.script&seed=7'));
    await waitFor(assembly.page, () => window.quintaraPage?.state === 'done');
    const appFrames = await assembly.page.evaluate(() => {
      const { frames, marks } = window.quintaraProbes;
      return frames.filter(([start, cost]) => start > marks['assembly-start'] && start + cost < marks['assembly-end']);
    });
    const assemblyStatus = assembly.lines.at(-1);
    await assembly.close();
    const copy = await openProbed(browser, `${empty.origin}/index.html`);
    await firstFrame(copy.page);
    await pause(1000);
    const since = await copy.page.evaluate(() => performance.now());
    await pause(5000);
    const emptyFrames = await copy.page.evaluate((from) =>
      window.quintaraProbes.frames.filter(([start]) => start > from), since);
    await copy.close();
    const intervals = (frames) => frames.slice(1).map(([start], at) => start - frames[at][0]);
    const callbacks = (frames) => frames.map(([, cost]) => cost);
    for (const [what, measure, target] of [['frame time', intervals, 3], ['main-thread time a frame', callbacks, null]]) {
      const appP99 = percentile(measure(appFrames), 99);
      const emptyP99 = percentile(measure(emptyFrames), 99);
      const ratio = appP99 / emptyP99;
      figures.push([`${what} p99, assembly (${appFrames.length} frames)`, `${appP99.toFixed(2)} ms`,
                    `texture copy ${emptyP99.toFixed(2)} ms (${emptyFrames.length} frames)`,
                    target ? `${ratio.toFixed(2)}x of ${target}x` : `${ratio.toFixed(2)}x`, target ? ratio <= target : true]);
    }
    figures.push([`the assembly script ended with`, assemblyStatus, '', '', true]);

    const idle = await openProbed(browser, appUrl());
    await waitFor(idle.page, () => window.quintaraPage?.state === 'running' && window.quintaraPage.firstFrameTime);
    await pause(4000);
    const before = await idle.page.evaluate(() => [window.quintaraProbes.requested, window.quintaraPage.framesDrawn]);
    await pause(10000);
    const afterIdle = await idle.page.evaluate(() => [window.quintaraProbes.requested, window.quintaraPage.framesDrawn]);
    await idle.close();
    const requested = afterIdle[0] - before[0];
    figures.push(['frames requested, 10 idle s', String(requested), 'an always-running loop ~600',
                  `${afterIdle[1] - before[1]} app frames stepped`, requested === 0]);

    const road = await openProbed(browser, appUrl('script=road.script'));
    await waitFor(road.page, () => window.quintaraPage?.state === 'done', 240000);
    const roadStatus = road.lines.at(-1);
    const memory = await road.page.evaluate(() => [window.quintaraProbes.wasmBytes(), performance.memory?.usedJSHeapSize ?? 0]);
    await road.close();
    const blank = await openProbed(browser, `${empty.origin}/index.html`);
    await firstFrame(blank.page);
    await pause(1000);
    const blankMemory = await blank.page.evaluate(() => [window.quintaraProbes.wasmBytes(), performance.memory?.usedJSHeapSize ?? 0]);
    await blank.close();
    figures.push([`wasm memory after a whole assessment (${roadStatus})`, MB(memory[0]), `empty SDL2 page ${MB(blankMemory[0])}`,
                  `${(memory[0] / 1048576 / 64).toFixed(2)} of 64 MiB`, memory[0] <= 64 * 1048576]);
    figures.push(['JS heap after it', MB(memory[1]), `empty SDL2 page ${MB(blankMemory[1])}`, '', true]);
  } finally {
    await chromium.close();
    await app.close();
    await empty.close();
    await standIn.close();
    rmSync(scripts, { recursive: true, force: true });
  }
  console.log('\nThe page in Chromium at 390x844, 3x (each figure beside its floor, one run):');
  for (const [what, value, floor, against, met] of figures)
    console.log(`  ${what.padEnd(58)} ${value.padStart(10)}   ${floor.padEnd(40)} ${against}${against ? (met ? '  met' : '  MISSED') : ''}`);
}

await main();
