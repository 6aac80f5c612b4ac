// The reveal tap's timing in the browser: from the finger landing on the dark screen to the
// moment the page lights (the brightness layer lifts), for a quick tap and for a finger resting,
// on one or more built sites side by side (interleaved runs).
//   node e2e/tap_timing.mjs [SITE ...]   (default: build-web/site)
import { enableSensors, launch, move, open, phone, settle, site, startPerformance, startServer } from './lib.mjs';

const sites = process.argv.slice(2).length ? process.argv.slice(2) : [site];
const RUNS = Number(process.env.RUNS ?? 7);
const servers = await Promise.all(sites.map((s) => startServer(s)));
const browser = await launch();

async function once(server, holdMs) {
  const { page, cdp, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await settle(page);
  await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await page.evaluate(() => {
    window.__down = null;
    window.__lit = null;
    addEventListener('touchstart', (e) => { window.__down = performance.now(); }, { capture: true, once: true });
    const look = () => {
      if (parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) < 1) { window.__lit = performance.now(); return; }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  const p = { x: 200, y: 500, id: 1, radiusX: 1, radiusY: 1, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [p] });
  if (holdMs > 0) await new Promise((r) => setTimeout(r, holdMs));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForFunction(() => window.__lit !== null, undefined, { timeout: 5000 });
  const ms = await page.evaluate(() => window.__lit - window.__down);
  await context.close();
  return ms;
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
for (const holdMs of [0, 100, 1000]) {
  const results = sites.map(() => []);
  for (let r = 0; r < RUNS; r++) {
    for (let i = 0; i < sites.length; i++) results[i].push(await once(servers[i], holdMs));
  }
  const line = sites.map((s, i) => `${s}: median ${median(results[i]).toFixed(1)} ms [${results[i].map((x) => x.toFixed(0)).join(' ')}]`);
  console.log(`finger down ${holdMs} ms: ${line.join('  |  ')}`);
}
await browser.close();
servers.forEach((s) => s.stop());
