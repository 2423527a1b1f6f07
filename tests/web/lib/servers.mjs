// The local servers of a browser test: the static host of the site (tools/web-server.mjs) and the
// stand-in of the app's services. Both listen on 127.0.0.1 only, on free ports, and close when the
// test is done with them.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export { serveFolders } from '../../../tools/web-server.mjs';

// Starts tools/standin on free loopback ports; resolves once it listens.
export async function startStandIn({ binary, tls, root, allowOrigins = [] }) {
  const dir = mkdtempSync(path.join(tmpdir(), 'quintara-standin-'));
  const portsFile = path.join(dir, 'ports');
  const args = ['--root', root, '--tls', tls, '--ports-file', portsFile, '--exit-with', String(process.pid)];
  for (const origin of allowOrigins) args.push('--allow-origin', origin);
  const child = spawn(binary, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  for (const stream of [child.stdout, child.stderr])
    stream.setEncoding('utf8').on('data', (chunk) => log.push(...chunk.split('\n').filter(Boolean)));
  const exited = new Promise((resolve) => child.once('exit', resolve));
  for (let tries = 0; ; ++tries) {
    let ports = '';
    try {
      ports = readFileSync(portsFile, 'utf8');
    } catch {}
    // Written whole once listening (a rename): its first line is 'HTTP_PORT HTTPS_PORT'.
    if (ports.endsWith('\n')) {
      const [http, https] = ports.split('\n')[0].trim().split(' ').map(Number);
      return {
        http: `http://127.0.0.1:${http}`,
        https: `https://127.0.0.1:${https}`,
        log,
        // A stand-in still holding a browser's idle keep-alive connection waits them out on
        // SIGTERM; a test that is done with it does not.
        close: async () => {
          child.kill('SIGTERM');
          const timer = setTimeout(() => child.kill('SIGKILL'), 300);
          await exited;
          clearTimeout(timer);
          rmSync(dir, { recursive: true, force: true });
        },
      };
    }
    if (child.exitCode !== null || tries > 200) {
      child.kill('SIGKILL');
      throw new Error(`the stand-in did not start:\n${log.join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// The app's services, every one pointed at the stand-in.
export function servicesAt(standIn) {
  return {
    adListUrl: `${standIn.http}/ads/`,
    geocodingBase: standIn.https,
    ipServiceBase: standIn.http,
  };
}
