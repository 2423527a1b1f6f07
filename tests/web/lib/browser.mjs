// Debian's Chromium, headless, driven through the DevTools protocol by puppeteer-core. The modules
// come from `npm ci` in the build tree (QUINTARA_WEB_MODULES names that folder); no browser is
// downloaded. Nothing leaves the machine: every host but 127.0.0.1 resolves to nothing.
import { createHash, X509Certificate } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

function loadPuppeteer() {
  const modules = process.env.QUINTARA_WEB_MODULES;
  if (!modules) throw new Error('QUINTARA_WEB_MODULES must name the folder that `npm ci` filled');
  return createRequire(path.join(path.resolve(modules), 'package.json'))('puppeteer-core');
}

export function chromiumPath() {
  return process.env.QUINTARA_CHROMIUM || '/usr/bin/chromium';
}

// The base64 SHA-256 of a certificate's public key, as --ignore-certificate-errors-spki-list takes
// it: the browser then trusts that one key (the stand-in's test certificate) and no other.
export function spkiHash(certificateFile) {
  const key = new X509Certificate(readFileSync(certificateFile)).publicKey.export({ type: 'spki', format: 'der' });
  return createHash('sha256').update(key).digest('base64');
}

export function chromiumFlags({ userDataDir, trustedCertificate }) {
  const flags = [
    '--headless',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    `--user-data-dir=${userDataDir}`,
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  ];
  // Chromium refuses to start as root with its sandbox; any other user keeps it.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  if (trustedCertificate) flags.push(`--ignore-certificate-errors-spki-list=${spkiHash(trustedCertificate)}`);
  return flags;
}

// A fresh browser with a profile of its own, removed on close.
export async function launchChromium({ trustedCertificate } = {}) {
  const puppeteer = loadPuppeteer();
  const userDataDir = mkdtempSync(path.join(tmpdir(), 'quintara-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    ignoreDefaultArgs: true,
    args: [...chromiumFlags({ userDataDir, trustedCertificate }), '--remote-debugging-pipe', 'about:blank'],
    pipe: true,
    protocolTimeout: 120000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// The phone sizes the page is tried at: a 3x phone with touch, and a small 1x one without; and a
// 16:9 phone at 3x, whose 1080 x 1920 pixels are the frame the desktop's scripts measure taps on
// (a script that taps at a fraction of the screen aims at the same spot only there).
export const phones = {
  '390x844': { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  '360x800': { width: 360, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
  '360x640': { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
