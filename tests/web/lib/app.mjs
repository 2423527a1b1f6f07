// The app's page in a browser tab: opened at a phone's size, every console line kept, and the end
// of a walkthrough read from its last line, `exit status N`.
export const exitLine = /^exit status (\d+)$/;

export async function openPage(browser, { url, phone, offline = false }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  const lines = [];
  const waiters = new Set();
  const notify = () => {
    for (const waiter of [...waiters]) waiter();
  };
  page.on('console', (message) => {
    lines.push(message.text());
    notify();
  });
  page.on('pageerror', (error) => {
    lines.push(`pageerror: ${error.message}`);
    notify();
  });
  if (offline) await page.emulateNetworkConditions({ offline: true, download: 0, upload: 0, latency: 0 });
  if (url) await page.goto(url, { waitUntil: 'load' });

  // Resolves with the first line from index `from` on that matches, or rejects after timeoutMs.
  const waitForLine = (pattern, { from = 0, timeoutMs = 60000 } = {}) =>
    new Promise((resolve, reject) => {
      let seen = from;
      const check = () => {
        for (; seen < lines.length; ++seen) {
          if (pattern.test(lines[seen])) {
            cleanup();
            resolve({ line: lines[seen], index: seen });
            return;
          }
        }
      };
      const timer = setTimeout(() => {
        cleanup();
        reject(new Error(`no console line matched ${pattern} within ${timeoutMs} ms; the last lines:\n` +
                         lines.slice(-15).join('\n')));
      }, timeoutMs);
      const cleanup = () => {
        clearTimeout(timer);
        waiters.delete(check);
      };
      waiters.add(check);
      check();
    });

  return {
    page,
    context,
    lines,
    waitForLine,
    // The walkthrough's exit status, once its last line is written.
    exitStatus: async (options) => Number((await waitForLine(exitLine, options)).line.match(exitLine)[1]),
    close: () => context.close(),
  };
}
