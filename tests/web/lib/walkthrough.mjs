// One walkthrough script in the page, as `--script` runs it in the window: the page and the
// script served from one local origin, every service pointed at the stand-in, the screenshots the
// script takes written to a folder, and the exit status read from the console's last line.
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { openPage } from './app.mjs';
import { launchChromium } from './browser.mjs';
import { serveFolders, servicesAt, startStandIn } from './servers.mjs';

export const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} must be set (the CTest registration sets it)`);
  return value;
};

// The page calls quintaraHarness.screenshot(NAME, bytes) for every `screenshot NAME`; the bytes
// cross to node as base64, and are written as NAME.png into the shots folder.
async function receiveScreenshots(page, shotsDir, onScreenshot) {
  mkdirSync(shotsDir, { recursive: true });
  await page.exposeFunction('quintaraHarnessSave', (name, base64) => {
    if (!/^[A-Za-z0-9._-]{1,100}$/.test(name)) return;
    const file = path.join(shotsDir, `${name}.png`);
    writeFileSync(file, Buffer.from(base64, 'base64'));
    onScreenshot?.(name, file);
  });
  await page.evaluateOnNewDocument(() => {
    window.quintaraHarness = {
      screenshot(name, bytes) {
        let binary = '';
        for (let at = 0; at < bytes.length; at += 0x8000)
          binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
        window.quintaraHarnessSave(name, btoa(binary));
      },
    };
  });
}

// Everything one browser test needs: the stand-in, a static host of the site with a scripts/
// folder beside it (the script, and services.json pointing the app at the stand-in), Chromium.
export async function startSession({ scripts = [], settings = {} } = {}) {
  const standIn = await startStandIn({ binary: env('QUINTARA_STANDIN'), tls: env('QUINTARA_TEST_TLS'),
                                       root: env('QUINTARA_STANDIN_DATA') });
  const scriptsDir = mkdtempSync(path.join(tmpdir(), 'quintara-scripts-'));
  for (const script of scripts) copyFileSync(script, path.join(scriptsDir, path.basename(script)));
  const services = servicesAt(standIn);
  writeFileSync(path.join(scriptsDir, 'services.json'), JSON.stringify({
    QUINTARA_AD_LIST_URL: services.adListUrl,
    QUINTARA_GEOCODING_BASE: services.geocodingBase,
    QUINTARA_IP_SERVICE_BASE: services.ipServiceBase,
    ...settings,
  }));
  const site = await serveFolders({ '/': env('QUINTARA_WEB_SITE'), '/scripts/': scriptsDir });
  const chromium = await launchChromium({ trustedCertificate: path.join(env('QUINTARA_TEST_TLS'), 'server.pem') });
  return {
    standIn,
    site,
    scriptsDir,
    chromium,
    // The page's address with these parameters and the stand-in's services.
    url: (parameters = {}) => {
      const query = new URLSearchParams({ services: 'services.json', ...parameters });
      return `${site.origin}/index.html?${query}`;
    },
    open: async (phone, { url, shots, onScreenshot, offline } = {}) => {
      const app = await openPage(chromium.browser, { phone, offline });
      if (shots) await receiveScreenshots(app.page, shots, onScreenshot);
      if (url) await app.page.goto(url, { waitUntil: 'load' });
      return app;
    },
    close: async () => {
      await chromium.close();
      await site.close();
      await standIn.close();
      rmSync(scriptsDir, { recursive: true, force: true });
    },
  };
}

// Where a test's screenshots go: build/web-shots/<name>/.
export function shotsFolder(name) {
  return path.join(env('QUINTARA_WEB_SHOTS'), name);
}
