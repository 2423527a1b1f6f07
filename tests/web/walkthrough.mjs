// Runs one walkthrough script in the page at a phone's size and exits 0 when the page's exit status
// is the one expected (0 unless --expect-status says otherwise); on any other end it prints the
// console and exits 1. Its screenshots go to build/web-shots/NAME/.
//   walkthrough.mjs --script FILE --phone 390x844|360x800|360x640 --name NAME
//                   [--seed N] [--location WHERE] [--setting VAR=VALUE]... [--expect-status N]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { phones } from './lib/browser.mjs';
import { shotsFolder, startSession } from './lib/walkthrough.mjs';

const { values: options } = parseArgs({
  options: {
    script: { type: 'string' },
    phone: { type: 'string', default: '390x844' },
    name: { type: 'string' },
    seed: { type: 'string' },
    location: { type: 'string' },
    setting: { type: 'string', multiple: true, default: [] },
    'expect-status': { type: 'string', default: '0' },
    'timeout-seconds': { type: 'string', default: '240' },
  },
});
const phone = phones[options.phone];
if (!options.script || !phone || !options.name) {
  console.error('usage: walkthrough.mjs --script FILE --phone 390x844|360x800|360x640 --name NAME [...]');
  process.exit(2);
}
const settings = Object.fromEntries(options.setting.map((setting) => {
  const equals = setting.indexOf('=');
  return [setting.slice(0, equals), setting.slice(equals + 1)];
}));

const session = await startSession({ scripts: [options.script], settings });
let status;
let app;
try {
  const parameters = { script: path.basename(options.script) };
  if (options.seed) parameters.seed = options.seed;
  if (options.location) parameters.location = options.location;
  app = await session.open(phone, { url: session.url(parameters), shots: shotsFolder(options.name) });
  status = await app.exitStatus({ timeoutMs: Number(options['timeout-seconds']) * 1000 });
} catch (error) {
  console.error(String(error));
} finally {
  await session.close();
}
const expected = Number(options['expect-status']);
if (status !== expected) {
  console.log((app?.lines ?? []).join('\n'));
  console.error(`${options.script} at ${options.phone}: exit status ${status ?? 'none'}, expected ${expected}`);
  process.exit(1);
}
console.log(`${options.script} at ${options.phone}: exit status ${status}, as expected`);
