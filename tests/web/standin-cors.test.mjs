// The stand-in answers as the real services must for a page on another origin: a browser reads its
// answers only when they name that origin (or any), preflights for GET are granted, and an origin
// left off its list cannot read anything.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { request as httpsRequest } from 'node:https';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium } from './lib/browser.mjs';
import { serveFolders, startStandIn } from './lib/servers.mjs';

const env = (name) => {
  const value = process.env[name];
  assert.ok(value, `${name} must be set`);
  return value;
};
const standInOptions = () => ({
  binary: env('QUINTARA_STANDIN'),
  tls: env('QUINTARA_TEST_TLS'),
  root: env('QUINTARA_STANDIN_DATA'),
});
const fixtures = path.join(path.dirname(new URL(import.meta.url).pathname), 'fixtures');

function ask(url, { method = 'GET', headers = {} } = {}) {
  const request = url.startsWith('https:') ? httpsRequest : httpRequest;
  const ca = readFileSync(path.join(env('QUINTARA_TEST_TLS'), 'ca.pem'));
  return new Promise((resolve, reject) => {
    request(url, { method, headers, ca }, (response) => {
      response.resume();
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers }));
    })
      .on('error', reject)
      .end();
  });
}

describe('a stand-in open to every origin', () => {
  let standIn;
  before(async () => (standIn = await startStandIn(standInOptions())));
  after(() => standIn.close());

  const origin = 'http://127.0.0.1:4321';
  const answers = [
    ['the IP service', () => `${standIn.http}/json/`, 200],
    ['the ad list', () => `${standIn.http}/ads/saopaulocampinas`, 200],
    ['a picture', () => `${standIn.http}/pictures/cafe.png`, 200],
    ['the geocoding service over https', () => `${standIn.https}/maps/api/geocode/xml?latlng=1,2&key=`, 200],
    ['a missing file', () => `${standIn.http}/ads/nowhere`, 404],
    ['a refused path', () => `${standIn.http}/ads/a..b`, 400],
  ];
  for (const [what, url, status] of answers) {
    test(`${what} may be read from any origin`, async () => {
      const answer = await ask(url(), { headers: { Origin: origin } });
      assert.equal(answer.status, status);
      assert.equal(answer.headers['access-control-allow-origin'], '*');
    });
  }

  test('a preflight for GET is granted, one for another method is not', async () => {
    const granted = await ask(`${standIn.http}/json/`, {
      method: 'OPTIONS',
      headers: { Origin: origin, 'Access-Control-Request-Method': 'GET' },
    });
    assert.equal(granted.status, 204);
    assert.equal(granted.headers['access-control-allow-methods'], 'GET');
    assert.equal(granted.headers['access-control-allow-origin'], '*');
    const refused = await ask(`${standIn.http}/json/`, {
      method: 'OPTIONS',
      headers: { Origin: origin, 'Access-Control-Request-Method': 'DELETE' },
    });
    assert.equal(refused.status, 405);
    assert.equal(refused.headers['access-control-allow-methods'], undefined);
  });
});

describe('a stand-in open to one origin', () => {
  let standIn;
  const allowed = 'http://127.0.0.1:4321';
  before(async () => (standIn = await startStandIn({ ...standInOptions(), allowOrigins: [allowed] })));
  after(() => standIn.close());

  test('names that origin back and says the answer depends on it', async () => {
    const answer = await ask(`${standIn.http}/json/`, { headers: { Origin: allowed } });
    assert.equal(answer.headers['access-control-allow-origin'], allowed);
    assert.match(answer.headers.vary, /\bOrigin\b/);
  });

  test('names no origin to a page elsewhere', async () => {
    const answer = await ask(`${standIn.http}/json/`, { headers: { Origin: 'http://127.0.0.1:9999' } });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['access-control-allow-origin'], undefined);
    assert.match(answer.headers.vary, /\bOrigin\b/);
  });
});

// The browser is the judge: a page reads the services when the stand-in allows its origin, over
// HTTP and over HTTPS with the test certificate, and a page whose origin is not allowed cannot.
describe('in Chromium', () => {
  let site, chromium;
  before(async () => {
    site = await serveFolders({ '/': fixtures });
    chromium = await launchChromium({ trustedCertificate: path.join(env('QUINTARA_TEST_TLS'), 'server.pem') });
  });
  after(async () => {
    await chromium?.close();
    await site?.close();
  });

  const readFrom = async (urls) => {
    const page = await chromium.browser.newPage();
    await page.goto(`${site.origin}/fetch.html`);
    const results = await page.evaluate((list) => Promise.all(list.map((url) => window.readText(url))), urls);
    await page.close();
    return results;
  };

  for (const [who, allowOrigins, readable] of [
    ['every origin', [], true],
    ["the page's origin", null, true],
    ['another origin only', ['http://127.0.0.1:9'], false],
  ]) {
    test(`a stand-in that allows ${who} is ${readable ? '' : 'not '}readable`, async () => {
      const standIn = await startStandIn({ ...standInOptions(), allowOrigins: allowOrigins ?? [site.origin] });
      try {
        const [ip, list, geocoding] = await readFrom([
          `${standIn.http}/json/`,
          `${standIn.http}/ads/saopaulocampinas`,
          `${standIn.https}/maps/api/geocode/xml?latlng=-22.9,-47.06&sensor=true&key=`,
        ]);
        if (readable) {
          assert.match(ip, /"city"\s*:\s*"Campinas"/);
          assert.match(list, /cafe\.png/);
          assert.match(geocoding, /<GeocodeResponse>/);
        } else {
          for (const result of [ip, list, geocoding]) assert.equal(result, 'failed: TypeError');
        }
      } finally {
        await standIn.close();
      }
    });
  }
});
