// The web app's benchmark, one run, in headless Chromium (Debian's, through Playwright):
//
//   web/build.sh && node e2e/bench.mjs [--runs N] [--performances N] [--only a,b] [--write]
//
// Measures, against the budgets:
// - start-up: navigation to the end of the first frame (the one that shows the first tree, its
//   style, layout and paint done), cold (a new profile) and warm (from the service worker), at
//   1 ×, 4 × and 6 × CPU (--cpu 1,4,6; the DevTools protocol slows the page), interleaved run by
//   run with an empty program built with the same flags (build-web/yardstick); medians and the
//   middle half of the runs;
// - first openings: frames later than a vsync while each screen is first opened, at 1 × and 4 ×
//   (--opening-runs, default 5), and each opening tap's handler;
// - transfer: the bytes Chromium receives (compressed) for the WebAssembly, the script, the page
//   and the artwork: every file the service worker keeps;
// - smoothness: frame intervals while the menu opens and closes, a sub-menu comes in and goes,
//   the start animation and the reveal run; and which animations Chromium could not hand to the
//   compositor, with its reason;
// - idle: animation frames, timer wake-ups and CPU time over 10 s on the main screen and in the
//   dark while a performance waits for its trigger;
// - page: the first contentful paint against a page written by hand that shows the same first
//   screen (built from the app's, no script), cold and warm, at 1 × and 4 ×, interleaved;
// - dark: the renderer's CPU waiting in the dark against a black page listening to the same
//   sensors, interleaved windows (--dark-seconds, default 60; --dark-runs, default 3);
// - input: time from a touch event to the app having handled it (the page's handler done: the
//   model has run and the page is up to date);
// - memory: WebAssembly memory, the C++ heap in use, the JS heap and the DOM after scripted
//   performances, set against those after the first (nothing may grow).
// --write puts the figures into e2e/BENCH-RESULTS.md (--out FILE elsewhere). The exit status is 1
// when a budget fails. VELKOR_SITE measures another build's site (its yardstick beside it).
// While tuning: BENCH_DEBUG=1 prints where the late frames fall; BENCH_NOBLUR=FILTER draws the
// dark blur as another backdrop filter (brightness(0.6), say), to show what the blur costs.
import fs from 'node:fs';
import os from 'node:os';
import zlib from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { REST } from '../web/tools/split.mjs';
import {
  enableSensors, launch, move, phone, setHeading, setTilt, site, sleep, startServer, tap, tapAt, until,
} from './lib.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const RUNS = Number(option('runs', 11));
const PERFORMANCES = Number(option('performances', 200));
const SAMPLE_EVERY = Number(option('sample-every', 50));
const ONLY = option('only', 'startup,page,openings,transfer,smoothness,idle,dark,input,memory').split(',');
const WRITE = args.includes('--write');
const OUT = option('out', null);
const yardstick = path.join(path.dirname(site), 'yardstick');

const KB = 1024;
const FRAME = 1000 / 60;
// A frame that misses its vsync shows as an interval of two; the page's clock is coarse (0.1 ms,
// jittered), so on-time frames read 16.6 to 16.8 ms.
const LATE = FRAME + 3;

const results = [];
const figures = {};
function report(section, name, ok, detail) {
  results.push({ section, name, ok, detail });
  const mark = ok === null ? 'info' : ok ? 'ok  ' : 'FAIL';
  console.log(`${mark} ${section}: ${name}: ${detail}`);
}
const ms = (x) => `${x.toFixed(1)} ms`;
const kb = (n) => `${(n / KB).toFixed(1)} KB`;
const median = (a) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (a, q) => {
  const s = [...a].sort((x, y) => x - y);
  return s[Math.min(s.length - 1, Math.max(0, Math.ceil(q * s.length) - 1))];
};

// --browser-flags passes switches to Chromium, to find what limits a figure (V8's lazy
// compilation of WebAssembly off, say: --browser-flags=--js-flags=--no-wasm-lazy-compilation).
const FLAGS = (args.find((a) => a.startsWith('--browser-flags=')) ?? '').slice('--browser-flags='.length);
const browser = await launch(FLAGS ? FLAGS.split(' ') : []);
const app = await startServer(site);
const yard = await startServer(yardstick);
const chromiumVersion = browser.version();
const loadBefore = os.loadavg()[0];

// ---- start-up ---------------------------------------------------------------------------------
// The end of the frame that shows the mark's work: the next animation frame, then a task queued
// from it (it runs once that frame's style, layout and paint are done).
function frameProbe(markName) {
  const mark = performance.mark.bind(performance);
  performance.mark = function (name, ...rest) {
    const entry = mark(name, ...rest);
    if (name === markName) {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          mark(`${markName}:frame`);
          console.debug('bench:frame');  // to the bench without it reaching into the page
        };
        channel.port2.postMessage(0);
      });
    }
    return entry;
  };
  // The runtime is up (the module instantiated, its constructors run) just before main: what
  // comes after is the program's own launch.
  const runtime = () => mark(`${markName}:runtime`);
  window.Module = markName === 'empty-ready'
    ? { onRuntimeInitialized: runtime, postRun: [() => performance.mark('empty-ready')] }
    : { onRuntimeInitialized: runtime };
}

// The bench must not run anything in the page before the frame is done: Playwright's own script,
// put into the page on its first evaluation, would land in the middle of the start-up. `rate`
// slows the page's CPU through the DevTools protocol (4: a mid-range phone).
async function startOnce(context, url, markName, rate = 1) {
  const page = await context.newPage();
  await page.addInitScript(frameProbe, markName);
  if (rate > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  }
  const framed = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${markName} frame at ${url}`)), 30000);
    page.on('console', (m) => { if (m.text() === 'bench:frame') { clearTimeout(timer); resolve(); } });
  });
  await page.goto(url, { waitUntil: 'commit' });
  await framed;
  const t = await page.evaluate((m) => ({
    mark: performance.getEntriesByName(m)[0].startTime,
    frame: performance.getEntriesByName(`${m}:frame`)[0].startTime,
    runtime: performance.getEntriesByName(`${m}:runtime`)[0]?.startTime ?? NaN,
  }), markName);
  // The paint's entry comes once the frame is presented, a little after it ends. The empty
  // program paints nothing contentful: it has none.
  t.fcp = markName === 'empty-ready' ? NaN
    : await until(page, () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime, null, 30000);
  await page.close();
  return t;
}

async function newStartContext(serviceWorkers) {
  return browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, serviceWorkers,
  });
}

// The app's service worker installed and in control in `context`, for a warm start after it.
async function untilWorkerControls(context) {
  const setup = await context.newPage();
  await setup.goto(app.url);
  await setup.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((res) => navigator.serviceWorker.addEventListener('controllerchange', res, { once: true }));
    }
  });
  await setup.close();
}

// The medians and spread (the middle half: 25th to 75th percentile) of a list.
const spread = (a) => ({ median: median(a), low: quantile(a, 0.25), high: quantile(a, 0.75) });
const range = (x, f = (v) => v.toFixed(1)) => `${f(x.median)} (${f(x.low)}–${f(x.high)})`;

// Start-up to the end of the first frame, cold and warm, at each CPU rate; each run loads the
// empty program and the app one after the other, so that the machine's load falls on both.
const RATES = option('cpu', '1,4,6').split(',').map(Number);
const TARGETS = { cold: { 1: 1.3, 4: 1.6 }, warm: { 1: 1.25, 4: 1.5 } };
async function startup() {
  const rows = {};
  for (const rate of RATES) rows[rate] = { appCold: [], emptyCold: [], appWarm: [], emptyWarm: [] };
  for (let i = 0; i < RUNS; i++) {
    for (const rate of RATES) {
      const r = rows[rate];
      // Cold: a new profile, nothing cached. Warm: the second visit, the app from its service
      // worker (the empty page has none: from the HTTP cache or the server again).
      const ec = await newStartContext('block');
      r.emptyCold.push(await startOnce(ec, yard.url, 'empty-ready', rate));
      r.emptyWarm.push(await startOnce(ec, yard.url, 'empty-ready', rate));
      await ec.close();
      const ac = await newStartContext('allow');
      r.appCold.push(await startOnce(ac, app.url, 'velkor-ready', rate));
      await untilWorkerControls(ac);
      r.appWarm.push(await startOnce(ac, app.url, 'velkor-ready', rate));
      await ac.close();
    }
  }
  const out = {};
  for (const rate of RATES) {
    const r = rows[rate];
    for (const kind of ['Cold', 'Warm']) {
      const k = kind.toLowerCase();
      const appRuns = r[`app${kind}`], emptyRuns = r[`empty${kind}`];
      const appFrame = spread(appRuns.map((x) => x.frame)), emptyFrame = spread(emptyRuns.map((x) => x.frame));
      const ratios = spread(appRuns.map((x, i) => x.frame / emptyRuns[i].frame));
      const ratio = appFrame.median / emptyFrame.median;
      const target = TARGETS[k][rate];
      const launch = spread(appRuns.map((x) => x.mark - x.runtime));
      const loading = spread(appRuns.map((x) => x.runtime)), emptyLoading = spread(emptyRuns.map((x) => x.runtime));
      const emptyLaunch = spread(emptyRuns.map((x) => x.mark - x.runtime));
      out[`${k}@${rate}`] = { appFrame, emptyFrame, ratio, ratios, launch, loading, emptyLoading, emptyLaunch };
      report('start-up', `${k}, ${rate} × CPU, to the end of the first frame`, target ? ratio <= target : null,
        `app ${range(appFrame)} ms, empty program ${range(emptyFrame)} ms: ${ratio.toFixed(2)} × ` +
        `(run by run ${range(ratios, (v) => v.toFixed(2))} ×); its main ${range(launch)} ms against ${range(emptyLaunch)} ms, ` +
        `loading before it ${range(loading)} ms against ${range(emptyLoading)} ms; medians (middle half) of ${RUNS}` +
        (target ? ` (budget ≤ ${target} ×)` : ''));
    }
  }
  figures.startup = out;
}

// ---- the hand-written page ---------------------------------------------------------------------
// The floor for the first paint: a page written by hand in plain HTML and CSS that shows the app's
// first screen (the gradient, the three pictures, VELKOR / START / MENU in the bundled typeface),
// no script, served by the same server from the same files. Built here from the app itself: every
// element the first screen shows, as it is laid out at the measured window, becomes a positioned
// box with the same background or text; the pictures and the typeface are the site's own files.
async function writeHandPage(dir) {
  const context = await newStartContext('block');
  const page = await context.newPage();
  await page.goto(`${app.url}?nosw`);
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page, 2500);
  const boxes = await page.evaluate(() => {
    const seen = (e) => {
      for (let n = e; n && n.nodeType === 1; n = n.parentElement) {
        const c = getComputedStyle(n);
        if (c.display === 'none' || c.visibility === 'hidden' || parseFloat(c.opacity) < 0.01) return false;
      }
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
    };
    const out = [];
    const stage = document.getElementById('vk-stage');
    for (const e of [stage, ...stage.querySelectorAll('*')]) {
      if (e.closest('.fxu') || !seen(e)) continue;
      const c = getComputedStyle(e), r = e.getBoundingClientRect();
      const box = { x: r.left, y: r.top, w: r.width, h: r.height, radius: c.borderRadius, opacity: c.opacity };
      const image = c.backgroundImage.replace(/url\("?[^")]*\/(art\/[^")]+)"?\)/g, 'url($1)');
      if (c.backgroundColor !== 'rgba(0, 0, 0, 0)') box.color = c.backgroundColor;
      if (image !== 'none') Object.assign(box, { image, size: c.backgroundSize, position: c.backgroundPosition, repeat: c.backgroundRepeat });
      const texts = [...e.childNodes].filter((n) => n.nodeType === 3 && n.data.trim());
      if (texts.length) {
        const range = document.createRange();
        range.selectNodeContents(texts[0]);
        const t = range.getBoundingClientRect();
        Object.assign(box, { text: texts.map((n) => n.data).join(''), tx: t.left, ty: t.top, th: t.height,
          font: `${c.fontStyle} ${c.fontWeight} ${c.fontSize} ${c.fontFamily}`, ink: c.color, spacing: c.letterSpacing });
      }
      if (box.color || box.image || box.text) out.push(box);
    }
    return out;
  });
  await context.close();
  const css = [fs.readFileSync(path.join(site, 'velkor.css'), 'utf8').split('\n').filter((l) => l.startsWith('@font-face'))
    .join('\n'),
  'html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }',
  'div { position: absolute; box-sizing: border-box; }', 'span { position: absolute; white-space: pre; }'];
  // The site's own security policy (the server sends it as a header, as for the app).
  const policy = /<meta http-equiv="Content-Security-Policy"[^>]*>/.exec(fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[0];
  const html = ['<!doctype html>', '<html lang="en">', '<head>', '<meta charset="utf-8">', policy,
    '<meta name="viewport" content="width=device-width, initial-scale=1">', '<title>Velkor</title>',
    '<link rel="stylesheet" href="hand.css">',
    '<link rel="preload" href="fonts/jost-500.woff2" as="font" type="font/woff2" crossorigin>',
    '<link rel="preload" href="fonts/jost-700.woff2" as="font" type="font/woff2" crossorigin>', '</head>', '<body>'];
  boxes.forEach((b, i) => {
    const rules = [`left: ${b.x}px`, `top: ${b.y}px`, `width: ${b.w}px`, `height: ${b.h}px`, `border-radius: ${b.radius}`,
      `opacity: ${b.opacity}`];
    if (b.color) rules.push(`background-color: ${b.color}`);
    if (b.image) rules.push(`background-image: ${b.image}`, `background-size: ${b.size}`, `background-position: ${b.position}`,
      `background-repeat: ${b.repeat}`);
    css.push(`#b${i} { ${rules.join('; ')}; }`);
    if (b.text) {
      css.push(`#t${i} { left: ${b.tx - b.x}px; top: ${b.ty - b.y}px; font: ${b.font}; line-height: ${b.th}px; ` +
        `color: ${b.ink}; letter-spacing: ${b.spacing}; }`);
    }
    const text = b.text ? `<span id="t${i}">${b.text.replace(/&/g, '&amp;').replace(/</g, '&lt;')}</span>` : '';
    html.push(`<div id="b${i}">${text}</div>`);
  });
  html.push('</body>', '</html>', '');
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  for (const shared of ['art', 'fonts']) fs.cpSync(path.join(site, shared), path.join(dir, shared), { recursive: true });
  const files = { 'index.html': html.join('\n'), 'hand.css': css.join('\n') + '\n' };
  for (const [name, text] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), text);
    // Compressed as the site's files are, so that the server may send either the same way.
    fs.writeFileSync(path.join(dir, `${name}.br`), zlib.brotliCompressSync(text));
    fs.writeFileSync(path.join(dir, `${name}.gz`), zlib.gzipSync(text, { level: 9 }));
  }
  return boxes.length;
}

// The first contentful paint (and, for the app, the end of its first frame) of one load.
async function paintOnce(context, url, rate) {
  const page = await context.newPage();
  if (rate > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  }
  await page.goto(url, { waitUntil: 'load' });
  const fcp = await until(page, () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime, null, 30000);
  await page.close();
  return fcp;
}

// App against the hand-written page, cold (a new profile) and warm (the second visit: the app
// from its service worker, the page from the server again, as the server forbids storing), at
// 1 × and 4 × CPU, interleaved run by run; also the app's end of the first frame against the
// page's first paint (the page's first frame ends with it).
async function yardstickPage() {
  const dir = path.join(path.dirname(site), 'hand-page');
  const count = await writeHandPage(dir);
  const hand = await startServer(dir);
  const rates = [1, 4];
  const rows = {};
  for (const rate of rates) rows[rate] = { appCold: [], pageCold: [], appWarm: [], pageWarm: [], frameCold: [], frameWarm: [] };
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const rate of rates) {
        const r = rows[rate];
        const pc = await newStartContext('block');
        r.pageCold.push(await paintOnce(pc, hand.url, rate));
        r.pageWarm.push(await paintOnce(pc, hand.url, rate));
        await pc.close();
        const ac = await newStartContext('allow');
        const cold = await startOnce(ac, app.url, 'velkor-ready', rate);
        r.appCold.push(cold.fcp);
        r.frameCold.push(cold.frame);
        await untilWorkerControls(ac);
        const warm = await startOnce(ac, app.url, 'velkor-ready', rate);
        r.appWarm.push(warm.fcp);
        r.frameWarm.push(warm.frame);
        await ac.close();
      }
    }
  } finally {
    hand.stop();
  }
  const out = {};
  for (const rate of rates) {
    const r = rows[rate];
    for (const kind of ['Cold', 'Warm']) {
      const a = spread(r[`app${kind}`]), p = spread(r[`page${kind}`]), f = spread(r[`frame${kind}`]);
      const ratios = spread(r[`app${kind}`].map((x, i) => x / r[`page${kind}`][i]));
      const ratio = a.median / p.median;
      out[`${kind.toLowerCase()}@${rate}`] = { app: a, page: p, frame: f, ratio, ratios };
      report('hand-written page', `${kind.toLowerCase()}, ${rate} × CPU, first contentful paint`, ratio <= 1.05,
        `app ${range(a)} ms, the hand-written page (${count} boxes) ${range(p)} ms: ${ratio.toFixed(2)} × (run by run ` +
        `${range(ratios, (v) => v.toFixed(2))} ×); the app's first frame ends at ${range(f)} ms, ` +
        `${(f.median / p.median).toFixed(2)} × the page's first paint; medians (middle half) of ${RUNS} (budget ≤ 1.05 ×)`);
    }
  }
  figures.yardstick = out;
}

// The first opening of each screen, in a page that has just started (the screens made ahead in
// idle time, or not yet), at 1 × and 4 × CPU: frames later than one vsync, and the longest; and
// how long the tap's handler took. Budget: no late frame, the handler within 8 ms.
const OPENING_RUNS = Number(option('opening-runs', 5));
const HANDLER_BUDGET = 8;
async function openings() {
  // Each screen with the taps that lead to it from the main screen before the menu (the check is
  // opened from Settings, the trainer from the check).
  const screens = [['Instructions', 'btnInstructions'], ['Settings', 'btnSettings'], ['About', 'btnAbout'],
    ['the pre-show check', 'btnPreShowCheck', 'btnSettings'],
    ['the trainer', 'btnTrain', 'btnSettings', 'btnPreShowCheck']];
  const out = [];
  for (const rate of [1, 4]) {
    for (const [name, entry, ...before] of screens) {
      const runs = [];
      for (let i = 0; i < OPENING_RUNS; i++) {
        const { page, cdp, context } = await phone(browser);
        await page.addInitScript(frameRecorder);
        await enableSensors(cdp, page, app.url);
        if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
        await page.goto(`${app.url}?nosw`);
        await page.waitForSelector('html[data-ready="1"]');
        await settle(page, 2500);
        // As a performer would: the screens made ahead by then (a page without that goes on).
        if (await page.evaluate(() => typeof Module !== 'undefined' && !!Module._vk_prepare)) {
          await page.waitForSelector('html[data-prepared="1"]', { timeout: 20000 }).catch(() => {});
        }
        const menu = await scenario(page, cdp, 'menu opens', () => tap(page, 'btnMenu'), 1000);
        for (const step of before) {
          await tap(page, step);
          await settle(page, 1000);
        }
        const open = await scenario(page, cdp, `${name} opens`, () => tap(page, entry), 1000);
        const handlers = await page.evaluate(() => window.__bench.handlers);
        runs.push({ menu, open, handler: handlers[handlers.length - 1] ?? NaN, menuHandler: handlers[0] ?? NaN });
        await context.close();
      }
      const late = runs.map((r) => r.open.late), longest = runs.map((r) => r.open.longest);
      const menuLate = runs.map((r) => r.menu.late);
      const handler = runs.map((r) => r.handler), menuHandler = runs.map((r) => r.menuHandler);
      const row = { rate, name, late: Math.max(...late), longest: Math.max(...longest), menuLate: Math.max(...menuLate),
        menuLongest: Math.max(...runs.map((r) => r.menu.longest)), handler: median(handler), menuHandler: median(menuHandler) };
      out.push(row);
      const ok = row.late === 0 && row.menuLate === 0 && Math.max(...handler, ...menuHandler) <= HANDLER_BUDGET;
      report('first opening', `${name}, ${rate} × CPU`, ok,
        `late frames ${late.join(', ')} over ${runs.length} first openings, longest ${longest.map((x) => x.toFixed(1)).join(', ')} ms; ` +
        `the tap's handler ${handler.map((x) => x.toFixed(1)).join(', ')} ms; ` +
        `the menu before it: late ${menuLate.join(', ')}, longest ${ms(row.menuLongest)}, its tap's handler ` +
        `${menuHandler.map((x) => x.toFixed(1)).join(', ')} ms (budget no late frame, each handler within ${HANDLER_BUDGET} ms)`);
    }
    out.push(await itemPanel(rate));
  }
  figures.openings = out;
}

// The item panel, which no control opens: the page started with it (?popup=3) draws its opening
// right after the first frame, and its close button takes it away. Frames are counted from the
// first frame on.
async function itemPanel(rate) {
  const runs = [];
  for (let i = 0; i < OPENING_RUNS; i++) {
    const { page, cdp, context } = await phone(browser);
    await page.addInitScript(frameRecorder);
    await page.addInitScript(() => {
      window.__bench.start();
      // The page is not parsed yet: the document is watched for its root's mark.
      new MutationObserver((_, o) => {
        if (document.documentElement?.dataset.ready !== '1') return;
        window.__bench.readyAt = performance.now();
        o.disconnect();
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
    await enableSensors(cdp, page, app.url);
    if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.goto(`${app.url}?nosw&popup=3`);
    await page.waitForSelector('html[data-ready="1"]');
    await settle(page, 2500);
    const opening = await page.evaluate(() => {
      const frames = window.__bench.stop(), at = window.__bench.readyAt;
      const intervals = [];
      for (let k = 1; k < frames.length; k++) if (frames[k - 1] >= at) intervals.push(frames[k] - frames[k - 1]);
      return { intervals };
    });
    const late = opening.intervals.filter((x) => x > LATE).length;
    const longest = opening.intervals.length ? Math.max(...opening.intervals) : 0;
    const close = await scenario(page, cdp, 'the item panel closes', () => tap(page, 'btnClose'), 1000);
    const handlers = await page.evaluate(() => window.__bench.handlers);
    runs.push({ late, longest, close, handler: handlers[handlers.length - 1] ?? NaN });
    await context.close();
  }
  const late = runs.map((r) => r.late), closeLate = runs.map((r) => r.close.late), handler = runs.map((r) => r.handler);
  const row = { rate, name: 'the item panel', late: Math.max(...late), longest: Math.max(...runs.map((r) => r.longest)),
    closeLate: Math.max(...closeLate), closeLongest: Math.max(...runs.map((r) => r.close.longest)), handler: median(handler) };
  report('first opening', `the item panel, ${rate} × CPU`, row.late === 0 && row.closeLate === 0 && Math.max(...handler) <= HANDLER_BUDGET,
    `opening as the page starts, from its first frame: late frames ${late.join(', ')} over ${runs.length} runs, longest ` +
    `${runs.map((r) => r.longest.toFixed(1)).join(', ')} ms; closing: late ${closeLate.join(', ')}, longest ${ms(row.closeLongest)}, ` +
    `the close tap's handler ${handler.map((x) => x.toFixed(1)).join(', ')} ms (budget no late frame, the handler within ${HANDLER_BUDGET} ms)`);
  return row;
}

// ---- transfer ---------------------------------------------------------------------------------
async function transfer() {
  const { page, context } = await phone(browser);
  await page.goto(`${app.url}manifest.webmanifest`);
  const sizes = await page.evaluate(async () => {
    const sw = await (await fetch('sw.js', { cache: 'no-store' })).text();
    const files = JSON.parse(/var FILES = (\[.*?\]);/s.exec(sw)[1]);
    files.push('sw.js');
    const out = {};
    for (const f of files) {
      const url = new URL(f, location.href).href;
      const r = await fetch(url, { cache: 'no-store' });
      const body = await r.arrayBuffer();
      out[f] = { url, decoded: body.byteLength, encoding: r.headers.get('content-encoding') || '' };
    }
    await new Promise((r) => setTimeout(r, 100));
    for (const e of performance.getEntriesByType('resource')) {
      const f = Object.keys(out).find((k) => out[k].url === e.name);
      if (f) out[f].encoded = e.encodedBodySize;
    }
    return out;
  });
  await context.close();
  const group = (f) => f === 'velkor.wasm' || REST.test(f) ? 'wasm' : /\.js$/.test(f) ? 'script'
    : /^art\//.test(f) ? 'artwork' : /^icons\//.test(f) ? 'icons' : 'page';
  const sum = {};
  for (const [f, s] of Object.entries(sizes)) {
    const g = group(f);
    sum[g] ??= { files: 0, encoded: 0, decoded: 0, encodings: new Set() };
    sum[g].files++;
    sum[g].encoded += s.encoded ?? s.decoded;
    sum[g].decoded += s.decoded;
    sum[g].encodings.add(s.encoding || 'identity');
  }
  const line = (g) => `${kb(sum[g].encoded)} (${kb(sum[g].decoded)} raw, ${sum[g].files} files, ${[...sum[g].encodings].join('/')})`;
  const core = sum.wasm.encoded + sum.script.encoded + sum.page.encoded;
  const art = sum.artwork.encoded + (sum.icons?.encoded ?? 0);
  report('transfer', 'WebAssembly + script + page', core < 200 * KB,
    `${kb(core)}: wasm ${line('wasm')}, script ${line('script')}, page ${line('page')} (budget 200 KB)`);
  report('transfer', 'artwork', art < 1024 * KB,
    `${kb(art)}: art/*.svg ${line('artwork')}, icons ${line('icons')} (budget 1 MB)`);
  figures.transfer = { core, art, sum: Object.fromEntries(Object.entries(sum).map(([k, v]) => [k, { ...v, encodings: [...v.encodings] }])) };
}

// ---- smoothness -------------------------------------------------------------------------------
function frameRecorder() {
  const bench = { frames: null, loaf: [] };
  window.__bench = bench;
  bench.start = () => {
    const frames = [];
    bench.frames = frames;
    const loop = (t) => {
      if (bench.frames !== frames) return;  // stopped, or another recording began
      frames.push(t);
      requestAnimationFrame(loop);
    };
    requestAnimationFrame(loop);
  };
  bench.stop = () => {
    const f = bench.frames;
    bench.frames = null;
    return f;
  };
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) bench.loaf.push([e.startTime, e.duration, e.blockingDuration]);
    }).observe({ type: 'long-animation-frame', buffered: true });
  } catch { /* not in this browser */ }
  // How long each lifted finger's handler took (the model and the page brought up to date).
  bench.handlers = [];
  let lifted = null;
  window.addEventListener('pointerup', () => { lifted = performance.now(); }, { capture: true });
  window.addEventListener('pointerup', () => { if (lifted !== null) bench.handlers.push(performance.now() - lifted); lifted = null; });
  // What each element animates, in the order its animations were made.
  const animate = Element.prototype.animate;
  Element.prototype.animate = function (keyframes, options) {
    const props = Object.keys(Array.isArray(keyframes) ? keyframes[0] ?? {} : keyframes)
      .filter((k) => !['offset', 'easing', 'composite'].includes(k));
    (this.__anims ??= []).push(props.join('+'));
    return animate.call(this, keyframes, options);
  };
}

const runningAnimations = (page) => page.evaluate(() => document.getAnimations().filter((a) => a.playState === 'running').length);

async function settle(page, atLeast, atMost = 8000) {
  const t0 = Date.now();
  await sleep(atLeast);
  while (Date.now() - t0 < atMost && (await runningAnimations(page)) > 0) await sleep(50);
  if (process.env.BENCH_DEBUG) console.log(`settled after ${Date.now() - t0} ms`);
  await sleep(120);
}

async function scenario(page, cdp, name, action, minimum) {
  await page.evaluate(() => window.__bench.start());
  await sleep(100);
  const began = await page.evaluate(() => { performance.mark('bench:scenario'); return performance.now(); });
  await action();
  await settle(page, minimum);
  const frames = await page.evaluate(() => { performance.mark('bench:scenario-end'); return window.__bench.stop(); });
  const loaf = await page.evaluate((t) => window.__bench.loaf.filter((e) => e[0] + e[1] >= t), began);
  const intervals = [];
  for (let i = 1; i < frames.length; i++) if (frames[i] >= began) intervals.push(frames[i] - frames[i - 1]);
  const late = intervals.filter((x) => x > LATE).length;
  if (process.env.BENCH_DEBUG) {
    const at = [];
    for (let i = 1; i < frames.length; i++) if (frames[i] >= began && frames[i] - frames[i - 1] > LATE) at.push(`${(frames[i - 1] - began).toFixed(0)}+${(frames[i] - frames[i - 1]).toFixed(0)}`);
    console.log(`${name}: late frames at ${at.join(' ')} ms; frames from ${(frames[0] - began).toFixed(0)} to ${(frames[frames.length - 1] - began).toFixed(0)}`);
  }
  const longest = intervals.length ? Math.max(...intervals) : 0;
  return { name, frames: intervals.length, late, share: intervals.length ? late / intervals.length : 0, longest, loaf: loaf.length };
}

// The trace's animation events name the element by its DOM node and say why an animation could
// not run on the compositor (Chromium's failure bits).
const FAILURE = {
  1: 'accelerated animations disabled', 2: 'suppressed by devtools', 4: 'invalid animation or effect',
  8: 'unsupported timing', 16: 'non-replace composite', 32: 'target has invalid compositing state',
  64: 'another animation of the element is not compositable with it', 128: 'CSS offset',
  256: 'several transform properties', 512: 'non-CSS property', 1024: 'transform not acceleratable on target',
  2048: 'filter may move pixels', 4096: 'unsupported CSS property', 8192: 'mixed keyframe value types',
  16384: 'timeline source invalid', 32768: 'no visible change', 65536: 'important property',
};
const reasons = (bits) => Object.entries(FAILURE).filter(([b]) => bits & Number(b)).map(([, r]) => r).join(', ');

async function compositing(page, cdp, traceFile) {
  const t = JSON.parse(fs.readFileSync(traceFile, 'utf8'));
  const events = t.traceEvents ?? t;
  // An animation's events share an id, which a later animation may take again: each begin
  // starts a new one.
  const live = new Map(), all = [];
  for (const e of events.filter((x) => x.name === 'Animation' && x.id2).sort((x, y) => x.ts - y.ts)) {
    const key = `${e.pid}:${e.id2.local}`;
    if (e.ph === 'b') {
      const a = { node: e.args?.data?.nodeId, ts: e.ts };
      live.set(key, a);
      all.push(a);
    }
    const a = live.get(key);
    if (!a) continue;
    if (e.args?.data?.compositeFailed !== undefined) a.failed = e.args.data.compositeFailed;
    if (e.args?.data?.unsupportedProperties) a.unsupported = e.args.data.unsupportedProperties;
  }
  const perNode = new Map();
  for (const a of all) {
    if (a.node === undefined) continue;
    if (!perNode.has(a.node)) perNode.set(a.node, []);
    perNode.get(a.node).push(a);
  }
  await cdp.send('DOM.getDocument', { depth: -1 });
  const out = [];
  let total = 0;
  for (const [node, anims] of perNode) {
    let info = { name: '?', props: [] };
    try {
      const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node });
      const r = await cdp.send('Runtime.callFunctionOn', {
        objectId: object.objectId, returnByValue: true,
        functionDeclaration: 'function () { return { name: this.getAttribute("data-id") || this.className, props: this.__anims || [] }; }',
      });
      info = r.result.value;
    } catch { /* the element has gone (a transition's snapshot) */ }
    // The element's recorded animations are all it ever made; the trace's are the last ones.
    const props = info.props.slice(-anims.length);
    anims.forEach((a, i) => {
      total++;
      if (a.failed) out.push({ view: info.name, property: props[i] ?? '?', reason: reasons(a.failed), unsupported: a.unsupported });
    });
  }
  return { total, failed: out };
}

// A phone with the app up on its main screen, held tilted and turned, the entrance over;
// `inits` run in the page before it starts.
async function appOnPhone(...inits) {
  const phoneAndPage = await phone(browser);
  const { page, cdp } = phoneAndPage;
  for (const [script, arg] of inits) await page.addInitScript(script, arg);
  await enableSensors(cdp, page, app.url);
  await setTilt(cdp, 0.3, -0.2);
  await setHeading(cdp, 100);
  await page.goto(`${app.url}?nosw`);
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page, 2500);
  return phoneAndPage;
}

// What the display compositor spent drawing each frame (Chromium's software renderer here), per
// scenario: the page's marks bracket them in the trace.
function compositorDraws(traceFile, count) {
  const t = JSON.parse(fs.readFileSync(traceFile, 'utf8'));
  const events = t.traceEvents ?? t;
  const at = (name) => events.filter((e) => e.name === name && e.ph !== 'e').map((e) => e.ts).sort((a, b) => a - b);
  const begins = at('bench:scenario'), ends = at('bench:scenario-end');
  const draws = events.filter((e) => e.name === 'Display::DrawAndSwap' && e.ph === 'X');
  const out = [];
  for (let i = 0; i < count; i++) {
    if (begins[i] === undefined || ends[i] === undefined) { out.push(null); continue; }
    const d = draws.filter((e) => e.ts >= begins[i] && e.ts <= ends[i]).map((e) => e.dur / 1000);
    out.push(d.length ? { median: median(d), p90: quantile(d, 0.9), max: Math.max(...d), count: d.length } : null);
  }
  return out;
}

async function smoothness() {
  // What-if: the dark blur drawn as another backdrop filter (not the app's look), to show what
  // the blur costs.
  const noBlur = [(filter) => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(`.v.fx.on { backdrop-filter: ${filter} !important; -webkit-backdrop-filter: ${filter} !important; }`);
    document.adoptedStyleSheets = [sheet];
    const animate = Element.prototype.animate;
    Element.prototype.animate = function (k, o) {
      if (k && k.backdropFilter) { delete k.backdropFilter; delete k.webkitBackdropFilter; }
      return animate.call(this, k, o);
    };
  }, process.env.BENCH_NOBLUR];
  const { page, cdp, context, errors } = await appOnPhone([frameRecorder], ...(process.env.BENCH_NOBLUR ? [noBlur] : []));
  const traceFile = path.join(os.tmpdir(), `velkor-bench-trace-${process.pid}.json`);
  await browser.startTracing(page, { path: traceFile, categories: ['blink.animations', 'blink.user_timing', 'viz'] });
  const rows = [];
  rows.push(await scenario(page, cdp, 'menu opens', () => tap(page, 'btnMenu'), 1000));
  rows.push(await scenario(page, cdp, 'sub-menu comes in (Settings)', () => tap(page, 'btnSettings'), 1000));
  rows.push(await scenario(page, cdp, 'sub-menu goes (back to the menu)', () => tap(page, 'btnMenu'), 1000));
  rows.push(await scenario(page, cdp, 'menu closes', () => tap(page, 'btnMenu'), 1000));
  rows.push(await scenario(page, cdp, 'start animation', () => tap(page, 'btnStart'), 700));
  await sleep(800);  // "lock" arms the sensors
  await move(cdp, [100, 300], [200, 420]);  // the trigger
  await setHeading(cdp, 160);
  await sleep(500);
  rows.push(await scenario(page, cdp, 'reveal', () => tapAt(page, 200, 500), 3500));
  await browser.stopTracing();
  const comp = await compositing(page, cdp, traceFile);
  const draws = compositorDraws(traceFile, rows.length);
  fs.rmSync(traceFile, { force: true });
  rows.forEach((r, i) => {
    const d = draws[i];
    r.draw = d;
    report('smoothness', r.name, r.share <= 0.01 && r.longest <= 50,
      `${r.frames} frames, ${r.late} over 16.7 ms (${(100 * r.share).toFixed(1)} %), longest ${ms(r.longest)}, ` +
      `${r.loaf} long animation frames; the compositor drew a frame in ${d ? `${ms(d.median)} median, ` +
      `${ms(d.p90)} at the 90th percentile, ${ms(d.max)} at most` : 'an unknown time'} (budget ≤ 1 %, none over 50 ms)`);
  });
  // Where the page animates something else than transform and opacity, it is what the model
  // animates: a size (bounds), the blur, the mask's gradient stops.
  const groups = new Map();
  for (const f of comp.failed) {
    const k = `${f.view} ${f.property}: ${f.reason}${f.unsupported ? ` (${f.unsupported.join(', ')})` : ''}`;
    groups.set(k, (groups.get(k) ?? 0) + 1);
  }
  const avoidable = comp.failed.filter((f) => /^(transform|opacity|translate|rotate|scale)$/.test(f.property));
  report('smoothness', 'on the compositor', avoidable.length === 0,
    `${comp.total - comp.failed.length} of ${comp.total} animations; not: ` +
    (groups.size ? [...groups].map(([k, n]) => `${n} × ${k}`).join('; ') : 'none') +
    ' (budget: position and opacity on the compositor, where the model allows)');
  figures.smoothness = { rows, compositing: { total: comp.total, failed: [...groups].map(([k, n]) => ({ what: k, count: n })) } };
  if (errors.length) report('smoothness', 'page errors', false, errors.join(' | '));
  await context.close();
}

// ---- idle -------------------------------------------------------------------------------------
function wakeCounter() {
  const counts = { raf: 0, timeouts: 0, intervals: 0, idle: 0, motion: 0, orientation: 0 };
  window.__idle = counts;
  const wrap = (name, key) => {
    const f = window[name].bind(window);
    window[name] = (cb, ...rest) => f((...a) => { counts[key]++; if (typeof cb === 'function') cb(...a); }, ...rest);
  };
  wrap('requestAnimationFrame', 'raf');
  wrap('setTimeout', 'timeouts');
  wrap('setInterval', 'intervals');
  if (window.requestIdleCallback) wrap('requestIdleCallback', 'idle');
  // The readings the page takes, however it takes them (without listening itself: a listener
  // would make the browser read the sensors for it).
  const kinds = { reading: null, devicemotion: 'motion', deviceorientation: 'orientation', deviceorientationabsolute: 'orientation' };
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, ...rest) {
    if (type in kinds && typeof listener === 'function') {
      const target = this;
      const wrapped = function (...a) {
        counts[kinds[type] ?? (/Orientation/.test(target.constructor.name) ? 'orientation' : 'motion')]++;
        return listener.apply(this, a);
      };
      (this.__wrapped ??= new Map()).set(listener, wrapped);
      return add.call(this, type, wrapped, ...rest);
    }
    return add.call(this, type, listener, ...rest);
  };
  const remove = EventTarget.prototype.removeEventListener;
  EventTarget.prototype.removeEventListener = function (type, listener, ...rest) {
    return remove.call(this, type, this.__wrapped?.get(listener) ?? listener, ...rest);
  };
}

/** A phone held in the hand is never quite still: the readings wander a little, all the time. */
function sensorNoise(cdp) {
  let on = true, i = 0;
  const run = (async () => {
    while (on) {
      i++;
      await setTilt(cdp, 0.3 + 0.002 * Math.sin(i / 3), -0.2 + 0.002 * Math.cos(i / 5));
      await setHeading(cdp, 100 + 0.3 * Math.sin(i / 7));
      await sleep(25);
    }
  })();
  return async () => { on = false; await run; };
}

async function rendererCpu(session) {
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  let renderer = 0, other = 0;
  for (const p of processInfo) {
    if (p.type === 'renderer') renderer += p.cpuTime;
    else if (p.type !== 'browser') other += p.cpuTime;
  }
  return { renderer, other };
}

async function idleWindow(page, cdp, session, seconds) {
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const stopNoise = sensorNoise(cdp);
  await sleep(500);
  const c0 = await page.evaluate(() => ({ ...window.__idle }));
  const m0 = await metric();
  const p0 = await rendererCpu(session);
  await sleep(seconds * 1000);
  const c1 = await page.evaluate(() => ({ ...window.__idle }));
  const m1 = await metric();
  const p1 = await rendererCpu(session);
  await stopNoise();
  const running = await runningAnimations(page);
  const d = (k) => c1[k] - c0[k];
  return {
    raf: d('raf'), wakeups: d('timeouts') + d('intervals') + d('idle'), motion: d('motion'), orientation: d('orientation'),
    running, main: (m1.TaskDuration - m0.TaskDuration) / seconds, script: (m1.ScriptDuration - m0.ScriptDuration) / seconds,
    renderer: (p1.renderer - p0.renderer) / seconds, other: (p1.other - p0.other) / seconds,
    layouts: m1.LayoutCount - m0.LayoutCount, styles: m1.RecalcStyleCount - m0.RecalcStyleCount,
  };
}

async function idle() {
  const { page, cdp, context } = await phone(browser);
  const session = await browser.newBrowserCDPSession();
  await page.addInitScript(wakeCounter);
  await enableSensors(cdp, page, app.url);
  await page.goto(`${app.url}?nosw`);
  await page.waitForSelector('html[data-ready="1"]');
  await sleep(5000);  // the entrance animations and the sensor-pad check are over
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const seconds = 10;
  const main = await idleWindow(page, cdp, session, seconds);
  await tap(page, 'btnStart');
  await sleep(3000);  // the start animation, "lock": the performance waits for its trigger
  const dark = await idleWindow(page, cdp, session, seconds);
  for (const [name, r] of [['main screen', main], ['waiting in the dark', dark]]) {
    report('idle', name, r.raf === 0 && r.running === 0 && r.wakeups <= seconds && r.renderer < 0.01,
      `${r.raf} animation frames, ${r.running} running animations, ${r.wakeups} timer wake-ups in ${seconds} s; ` +
      `CPU ${(100 * r.renderer).toFixed(2)} % of a core (main thread ${(100 * r.main).toFixed(2)} %, script ` +
      `${(100 * r.script).toFixed(2)} %; GPU and other processes ${(100 * r.other).toFixed(2)} %); ` +
      `${r.layouts} layouts, ${r.styles} style recalculations; the readings wandering a little all the time, the page took ` +
      `${r.motion} accelerometer and ${r.orientation} compass readings (budget: no frames, ≤ 1 wake-up a second, < 1 % of a core)`);
  }
  figures.idle = { seconds, main, dark };
  await session.detach();
  await context.close();
}

// The dark screen against a black page that listens to the same sensors (the same events, with
// a listener that keeps the last reading), at the same rate, the readings wandering the same way:
// the renderer's CPU over a window, the two interleaved.
const DARK_SECONDS = Number(option('dark-seconds', 60));
const DARK_RUNS = Number(option('dark-runs', 3));
function sensorTypes() {
  window.__types = new Set();
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (type, ...rest) {
    if (/^device(motion|orientation)/.test(type)) window.__types.add(type);
    return add.call(this, type, ...rest);
  };
}
async function darkCpu(url, prepare, seconds = DARK_SECONDS) {
  const { page, cdp, context } = await phone(browser);
  const session = await browser.newBrowserCDPSession();
  await page.addInitScript(sensorTypes);
  await enableSensors(cdp, page, `${new URL(url).origin}/`);
  await page.goto(url);
  await prepare(page);
  const stopNoise = sensorNoise(cdp);
  await sleep(1000);
  const p0 = await rendererCpu(session);
  await sleep(seconds * 1000);
  const p1 = await rendererCpu(session);
  await stopNoise();
  const types = await page.evaluate(() => [...window.__types]);
  await session.detach();
  await context.close();
  return { cpu: (p1.renderer - p0.renderer) / seconds, types };
}
async function dark() {
  // Which sensor events the app listens to while it waits in the dark.
  const toDark = async (page) => {
    await page.waitForSelector('html[data-ready="1"]');
    await sleep(3000);
    await tap(page, 'btnStart');
    await sleep(3000);
  };
  const probe = await darkCpu(`${app.url}?nosw`, toDark, 1).catch(() => null);
  const types = probe?.types?.length ? probe.types : ['devicemotion', 'deviceorientation'];
  const dir = path.join(path.dirname(site), 'black-page');
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const policy = /<meta http-equiv="Content-Security-Policy"[^>]*>/.exec(fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[0];
  fs.writeFileSync(path.join(dir, 'index.html'), ['<!doctype html>', '<html lang="en">', '<head>', '<meta charset="utf-8">', policy,
    '<meta name="viewport" content="width=device-width, initial-scale=1">', '<title>black</title>',
    '<link rel="stylesheet" href="black.css">', '<script src="black.js" defer></script>', '</head>', '<body></body>', '</html>', ''].join('\n'));
  fs.writeFileSync(path.join(dir, 'black.css'), 'html, body { margin: 0; height: 100%; background: #000; }\n');
  fs.copyFileSync(path.join(site, 'manifest.webmanifest'), path.join(dir, 'manifest.webmanifest'));  // enableSensors opens it
  fs.writeFileSync(path.join(dir, 'black.js'), `var last = null;\n${JSON.stringify(types)}.forEach(function (t) {\n` +
    '  window.addEventListener(t, function (e) { last = e; });\n});\n');
  const black = await startServer(dir);
  const app_ = [], page_ = [];
  try {
    for (let i = 0; i < DARK_RUNS; i++) {
      page_.push((await darkCpu(black.url, async () => { await sleep(1000); })).cpu);
      app_.push((await darkCpu(`${app.url}?nosw`, toDark)).cpu);
    }
  } finally {
    black.stop();
  }
  const a = median(app_), b = median(page_);
  report('dark', 'waiting in the dark against a black page', a <= 1.1 * b,
    `renderer CPU ${(100 * a).toFixed(2)} % of a core against ${(100 * b).toFixed(2)} % for a black page listening to ` +
    `${types.join(', ')}: ${(a / b).toFixed(2)} × (run by run ${app_.map((x, i) => (x / page_[i]).toFixed(2)).join(', ')}); ` +
    `medians of ${DARK_RUNS} interleaved windows of ${DARK_SECONDS} s (budget ≤ 1.1 ×)`);
  figures.dark = { app: app_, page: page_, types };
}

// ---- input ----------------------------------------------------------------------------------
// The page's touch handler runs the model (hit testing, gestures, the control's action, the
// animations it starts) and then brings the page up to date. The model is done at the first call
// the presenter makes into the page (found among the WebAssembly's imports), or at the end of
// the handler when nothing on the page changes.
function inputTimer() {
  const log = [];
  window.__input = log;
  let begun = null, modelDone = null;
  const presenter = ['_vk_sync', '_vk_animate', '_vk_destroy', '_vk_snap', '_vk_transition'];
  const hook = (imports) => {
    for (const ns of Object.values(imports ?? {})) {
      for (const [k, f] of Object.entries(ns)) {
        if (typeof f !== 'function' || !presenter.some((n) => window[n] === f)) continue;
        ns[k] = function (...a) {
          if (begun !== null && modelDone === null) modelDone = performance.now();
          return f.apply(this, a);
        };
      }
    }
  };
  for (const name of ['instantiateStreaming', 'instantiate']) {
    const f = WebAssembly[name];
    if (f) WebAssembly[name] = function (source, imports, ...rest) { hook(imports); return f.call(this, source, imports, ...rest); };
  }
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) {
    window.addEventListener(type, () => { begun = performance.now(); modelDone = null; }, { capture: true });
    window.addEventListener(type, (e) => {
      const now = performance.now();
      log.push({ type, label: window.__label || '', model: (modelDone ?? now) - begun, handler: now - begun,
        fromEvent: now - e.timeStamp });
      begun = null;
    });
  }
}

async function input() {
  const { page, cdp, context } = await appOnPhone([inputTimer]);
  const label = (l) => page.evaluate((x) => { window.__label = x; }, l);
  const rounds = 21;  // twenty after the first of each kind: the 95th percentile leaves out the worst one
  for (let i = 0; i < rounds; i++) {
    await label('tap on the background'); await tapAt(page, 30, 60); await sleep(100);
    await label('tap opening the menu'); await tap(page, 'btnMenu'); await settle(page, 1000);
    await label('tap closing the menu'); await tap(page, 'btnMenu'); await settle(page, 1000);
  }
  await label('tap on START'); await tap(page, 'btnStart'); await sleep(1500);
  for (let i = 0; i < rounds; i++) {
    await label('finger across the dark screen'); await move(cdp, [100, 300], [200, 420], 10);
    await label('tap revealing the card'); await tapAt(page, 200, 500); await sleep(600);
    await label(''); await page.keyboard.press('s'); await sleep(1200);
  }
  const log = await page.evaluate(() => window.__input);
  await context.close();
  const kinds = new Map();
  for (const e of log) {
    if (!e.label) continue;
    const k = `${e.label} (${e.type.replace('pointer', '')})`;
    if (!kinds.has(k)) kinds.set(k, []);
    kinds.get(k).push(e);
  }
  // The first event of each kind also pays for the WebAssembly that runs for the first time
  // (compiled on first use): shown apart.
  const rows = [];
  for (const [k, list] of kinds) {
    const later = list.length > 1 ? list.slice(1) : list;
    const m = later.map((e) => e.model), h = later.map((e) => e.handler);
    rows.push({ kind: k, n: list.length, first: list[0].model, firstHandler: list[0].handler, median: median(m),
      p95: quantile(m, 0.95), max: Math.max(...m),
      handler: median(h), handlerMax: Math.max(...h), fromEvent: median(list.map((e) => e.fromEvent)) });
  }
  for (const r of rows) {
    report('input', r.kind, r.p95 < 1,
      `model done in ${ms(r.median)} median, ${ms(r.p95)} 95th percentile, ${ms(r.max)} at most; page up to date ` +
      `${ms(r.handler)} median, ${ms(r.handlerMax)} at most; the first time ${ms(r.first)} / ${ms(r.firstHandler)} ` +
      `(${r.n} events) (budget: the model < 1 ms)`);
  }
  figures.input = { rows };
}

// ---- memory -----------------------------------------------------------------------------------
function memoryProbe() {
  const grab = (result) => {
    const instance = result.instance ?? result;
    for (const v of Object.values(instance.exports ?? {})) if (v instanceof WebAssembly.Memory) window.__wasmMemory = v;
    return result;
  };
  for (const name of ['instantiateStreaming', 'instantiate']) {
    const f = WebAssembly[name];
    if (f) WebAssembly[name] = function (...a) { return f.apply(this, a).then(grab); };
  }
}

async function memorySample(page, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const page_ = await page.evaluate(() => {
    const all = document.getElementsByTagName('*').length;
    const views = document.querySelectorAll('#vk-stage .v:not(.snap)').length;
    const snaps = document.querySelectorAll('.snap').length;
    const cards = document.querySelectorAll('[data-id="imgTheImage"]').length;
    const kept = cards + document.querySelectorAll('[data-id="viewRealCardBackdrop"],[data-id="imgTheRealImage"]').length;
    const inUse = typeof Module !== 'undefined' && Module._vk_heap_in_use ? Module._vk_heap_in_use() : null;
    return { all, views, snaps, cards, kept, wasm: window.__wasmMemory ? window.__wasmMemory.buffer.byteLength : 0, inUse,
      animations: document.getAnimations().length };
  });
  return { ...page_, js: heap.usedSize };
}

async function memory() {
  const { page, cdp, context, errors } = await appOnPhone([memoryProbe]);
  await tap(page, 'btnStart');
  await sleep(1500);
  const perform = async () => {
    // The card of the performance before is marked, so that the new one is told from it.
    await page.evaluate(() => document.querySelectorAll('[data-id="imgTheImage"]').forEach((e) => { e.__before = true; }));
    await move(cdp, [100, 300], [200, 420], 4);  // the trigger
    await tapAt(page, 200, 500);  // the reveal
    await until(page, () => [...document.querySelectorAll('[data-id="imgTheImage"]')].some((e) => !e.__before), null, 5000);
    await sleep(300);
    await page.keyboard.press('s');  // the shake: a restart, the card dissolves
    await sleep(1050);
  };
  const samples = [];
  await perform();
  await settle(page, 3000);
  samples.push({ after: 1, ...(await memorySample(page, cdp)) });
  // The second performance is the first to replace what one before it left.
  await perform();
  await settle(page, 3000);
  samples.push({ after: 2, ...(await memorySample(page, cdp)) });
  for (let i = 2; i < PERFORMANCES; i++) {
    await perform();
    if ((i + 1) % SAMPLE_EVERY === 0 && i + 1 < PERFORMANCES) samples.push({ after: i + 1, ...(await memorySample(page, cdp)) });
  }
  await settle(page, 4000);
  samples.push({ after: PERFORMANCES, ...(await memorySample(page, cdp)) });
  await context.close();
  const a = samples[0], b = samples[samples.length - 1];
  // Each performance replaces what the one before left (its card, its backdrop and real card):
  // after the first, nothing grows.
  report('memory', 'DOM', b.all <= a.all && b.views <= a.views && b.cards <= 1 && b.snaps === 0,
    `${a.all} → ${b.all} nodes after ${a.after} → ${b.after} performances (${a.views} → ${b.views} view elements, ` +
    `${a.cards} → ${b.cards} card images); ${b.snaps} transition snapshots and ${b.animations} animations left ` +
    '(budget: no growth after the first performance)');
  // A fixed step from the first performance to the second is no growth with the work: the
  // budget is on what the later ones add.
  const bound = 1024;
  if (a.inUse !== null) {
    const second = samples[1];
    const grown = b.inUse - second.inUse;
    report('memory', 'C++ heap in use', grown <= bound,
      `${kb(a.inUse)} → ${kb(b.inUse)}: ${second.inUse - a.inUse} B from performance 1 to 2, then ${grown} B to ${b.after} ` +
      `(${samples.map((x) => `${x.inUse - a.inUse} B after ${x.after}`).join(', ')}) ` +
      `(budget: ≤ ${bound} B from the second performance on)`);
  }
  report('memory', 'WebAssembly memory', b.wasm <= a.wasm, `${kb(a.wasm)} → ${kb(b.wasm)} (budget: no growth)`);
  report('memory', 'JS heap', null, `${kb(a.js)} → ${kb(b.js)}`);
  figures.memory = { samples };
  if (errors.length) report('memory', 'page errors', false, errors.join(' | '));
}

// ---- run --------------------------------------------------------------------------------------
const sections = { startup, page: yardstickPage, openings, transfer, smoothness, idle, dark, input, memory };
for (const name of ONLY) {
  if (!sections[name]) throw new Error(`unknown section ${name}; sections: ${Object.keys(sections).join(', ')}`);
  await sections[name]();
}
await browser.close();
app.stop();
yard.stop();

if (WRITE || OUT) {
  const date = new Date().toISOString().slice(0, 10);
  const cpu = os.cpus()[0]?.model?.trim() ?? 'unknown CPU';
  const names = { 'start-up': 'Start-up', 'hand-written page': 'First paint against a hand-written page', dark: 'The dark screen against a black page', 'first opening': 'First opening of each screen', transfer: 'Transfer', smoothness: 'Smoothness', idle: 'Idle', input: 'Input', memory: 'Memory' };
  const lines = [
    '# Browser benchmark: the latest figures', '',
    `Measured by \`node e2e/bench.mjs --write\` (after \`web/build.sh\`) on ${date}, on ${os.cpus().length} cores ` +
    `(${cpu}), ${os.platform()} ${os.release()}, Chromium ${chromiumVersion} headless with a software compositor; ` +
    `a phone context of 390 × 844 points at 2 × with touch; load average ${loadBefore.toFixed(1)} as it began ` +
    '(other work may have shared the machine). Rerun: `web/build.sh && node e2e/bench.mjs` (`--write` to update this file).', '',
  ];
  for (const section of Object.keys(names)) {
    const rows = results.filter((r) => r.section === section);
    if (!rows.length) continue;
    lines.push(`## ${names[section]}`, '', '| | measured | budget |', '|---|---|---|');
    for (const r of rows) {
      const m = /^(.*) \(budget:? (.*)\)$/s.exec(r.detail);
      const detail = (m ? m[1] : r.detail).replace(/\|/g, '/');
      const verdict = r.ok === null ? '' : r.ok ? ' ✓' : ' **✗**';
      lines.push(`| ${r.name}${verdict} | ${detail} | ${m ? m[2] : ''} |`);
    }
    lines.push('');
  }
  const file = OUT ?? path.join(here, 'BENCH-RESULTS.md');
  // What is written by hand below the figures (their reading) stays.
  const old = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
  const notes = old.indexOf('<!-- notes -->');
  fs.writeFileSync(file, lines.join('\n') + (notes >= 0 ? `\n${old.slice(notes)}` : ''));
  console.log(`wrote ${file}`);
}
process.exit(results.every((r) => r.ok !== false) ? 0 : 1);
