// The web app's budgets, measured (a script, not a test): `node e2e/budget.mjs` after a build.
// - size: WebAssembly + script + page (index.html, velkor.css, velkor.js, velkor.wasm) under
//   200 KB as served (brotli; gzip shown too);
// - start-up: time to the app's first drawn frame of its launch (the "velkor-ready" mark) within
//   1.5 × that of an empty program built with the same flags (build-web/yardstick), medians;
// - idle: with nothing moving, no animation frames and at most one timer wake-up a second.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { enableSensors, launch, phone, root, site, sleep, startServer } from './lib.mjs';

const results = [];
const report = (name, ok, detail) => { results.push(ok); console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${detail}`); };

// Size.
let br = 0, gz = 0, raw = 0;
for (const f of ['index.html', 'velkor.css', 'velkor.js', 'velkor.wasm']) {
  const data = fs.readFileSync(path.join(site, f));
  raw += data.length;
  br += zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  gz += zlib.gzipSync(data, { level: 9 }).length;
}
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
report('size', br < 200 * 1024, `${kb(raw)} raw, ${kb(br)} brotli, ${kb(gz)} gzip (budget 200 KB)`);

const browser = await launch();
const app = await startServer(site);
const yard = await startServer(path.join(root, 'build-web', 'yardstick'));

async function startTime(url, mark, init) {
  const { page, context } = await phone(browser);
  if (init) await page.addInitScript(init);
  await page.goto(`${url}`);
  await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0, mark, { timeout: 20000 });
  const t = await page.evaluate((m) => performance.getEntriesByName(m)[0].startTime, mark);
  await context.close();
  return t;
}
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const runs = 9, appTimes = [], emptyTimes = [];
for (let i = 0; i < runs; i++) {
  emptyTimes.push(await startTime(yard.url, 'empty-ready',
    () => { window.Module = { postRun: [() => performance.mark('empty-ready')] }; }));
  appTimes.push(await startTime(`${app.url}?nosw`, 'velkor-ready'));
}
const ratio = median(appTimes) / median(emptyTimes);
report('start-up', ratio <= 1.5, `app ${median(appTimes).toFixed(1)} ms, empty program ${median(emptyTimes).toFixed(1)} ms ` +
  `(medians of ${runs}): ${ratio.toFixed(2)} × (budget 1.5 ×)`);

// Idle: count what wakes the page while it sits on the main screen.
{
  const { page, cdp, context } = await phone(browser);
  await page.addInitScript(() => {
    const counts = { raf: 0, timeouts: 0, intervals: 0 };
    window.__idle = counts;
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => raf((t) => { counts.raf++; f(t); });
    const st = window.setTimeout.bind(window);
    window.setTimeout = (f, ms, ...a) => st((...b) => { counts.timeouts++; if (typeof f === 'function') f(...b); }, ms, ...a);
    const si = window.setInterval.bind(window);
    window.setInterval = (f, ms, ...a) => si((...b) => { counts.intervals++; if (typeof f === 'function') f(...b); }, ms, ...a);
  });
  await enableSensors(cdp, page, app.url);
  await page.goto(`${app.url}?nosw`);
  await page.waitForSelector('html[data-ready="1"]');
  await sleep(5000);  // the entrance animations and the sensor-pad check are over
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await page.evaluate(() => ({ ...window.__idle }));
  const m0 = await metric();
  const seconds = 10;
  await sleep(seconds * 1000);
  const after = await page.evaluate(() => ({ ...window.__idle }));
  const m1 = await metric();
  const running = await page.evaluate(() => document.getAnimations().filter((a) => a.playState === 'running').length);
  const wakeups = (after.timeouts - before.timeouts) + (after.intervals - before.intervals);
  const frames = after.raf - before.raf;
  const layouts = m1.LayoutCount - m0.LayoutCount, styles = m1.RecalcStyleCount - m0.RecalcStyleCount;
  report('idle', frames === 0 && running === 0 && wakeups <= seconds && layouts === 0,
    `${frames} animation frames, ${running} running animations, ${wakeups} timer wake-ups in ${seconds} s, ` +
    `${layouts} layouts, ${styles} style recalculations (sensor readings keep arriving meanwhile)`);
  await context.close();
}

await browser.close();
app.stop();
yard.stop();
process.exit(results.every(Boolean) ? 0 : 1);
