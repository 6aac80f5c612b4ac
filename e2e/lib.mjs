// Shared pieces of the browser tests: the static server, Debian's Chromium, a phone-sized
// context with touch, sensors fed through the DevTools protocol, and touches by view name.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..');
export const site = process.env.VELKOR_SITE ?? path.join(root, 'build-web', 'site');
export const shots = process.env.VELKOR_SHOTS ?? path.join(root, 'build-web', 'e2e-shots');
const G = 9.80665;

export const ANDROID_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/156.0.0.0 Mobile Safari/537.36';
export const IPHONE_UA = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
  'Version/17.1 Mobile/15E148 Safari/604.1';

async function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
    s.on('error', reject);
  });
}

/** The site served as web/serve.sh serves it (compressed, with the right types), on loopback. */
/** Serves `dir` as web/serve.sh does (web/tools/serve.mjs: compressed copies, MIME types, the
 * security headers) on a free port of this machine. */
export async function startServer(dir = site) {
  if (!fs.existsSync(path.join(dir, 'index.html'))) throw new Error(`no web build at ${dir}: run web/build.sh`);
  const port = await freePort();
  const proc = spawn(process.execPath, [path.join(root, 'web', 'tools', 'serve.mjs'), dir, '--port', String(port),
    '--host', '127.0.0.1', '--silent'], { stdio: 'ignore' });
  // The page is opened as localhost: a secure context, and a domain WebAuthn accepts.
  const url = `http://localhost:${port}/`;
  for (let i = 0; i < 100; i++) {
    try { if ((await fetch(`http://127.0.0.1:${port}/`)).ok) return { url, stop: () => proc.kill() }; } catch { /* not yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  proc.kill();
  throw new Error('the static server did not start');
}

/** Debian's Chromium, headless. `options.ignoreDefaultArgs` takes back switches Playwright adds
 * (its `--disable-back-forward-cache`, for a test of that cache). */
export async function launch(args = [], options = {}) {
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args, ...options });
}

/** A phone: 390 × 844 points, touch, an Android user agent, the browser's language unless told
 * otherwise (`viewport`, `userAgent`, `locale`). */
export async function phone(browser, options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport ?? { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    userAgent: options.userAgent ?? ANDROID_UA, serviceWorkers: options.serviceWorkers ?? 'block',
    ...(options.locale ? { locale: options.locale } : {}),
  });
  await context.grantPermissions(['accelerometer', 'gyroscope', 'magnetometer']);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  page.on('console', (m) => {
    if ((m.type() === 'error' && !/Failed to load resource/.test(m.text())) || /Content Security Policy/.test(m.text())) errors.push(m.text());
  });
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors };
}

/** Sensors on, with a first reading, before the app's page loads: the browser keeps overrides
 * per page process, so the override is made on a page of the same origin first. */
export async function enableSensors(cdp, page, origin) {
  await page.goto(`${origin}manifest.webmanifest`);
  for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope', 'absolute-orientation']) {
    await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type });
  }
  await cdp.send('Emulation.setSensorOverrideReadings', { type: 'linear-acceleration', reading: { xyz: { x: 0, y: 0, z: 0 } } });
  await cdp.send('Emulation.setSensorOverrideReadings', { type: 'gyroscope', reading: { xyz: { x: 0, y: 0, z: 0 } } });
  await setTilt(cdp, 0, 0);
  await setHeading(cdp, 0);
  await page.addInitScript(noteReadings);
}

/** Notes on window.__vkReadings the last tilt (in the app's convention, in g) and heading the
 * page's sensors delivered, in the same event the app reads: once a test sees a reading there, the
 * app has it too (headingIs, tiltIs). The heading is forgotten when the page stops its compass: the
 * browser sends a reading when one changes and when a sensor starts, so the next start sends it
 * anew. The sensors are the page's own; only a listener is added. */
function noteReadings() {
  const seen = window.__vkReadings = { tilt: null, heading: null };
  const G = 9.80665;
  const watch = (name, note, stopped) => {
    const Real = window[name];
    if (typeof Real !== 'function') return;
    window[name] = class extends Real {
      constructor(...args) {
        super(...args);
        this.addEventListener('reading', () => note(this));
      }
      stop() {
        stopped();
        return super.stop();
      }
    };
  };
  watch('Accelerometer', (s) => { seen.tilt = { x: -s.x / G, y: -s.y / G }; }, () => {});
  watch('AbsoluteOrientationSensor', (s) => {
    if (!s.quaternion) return;
    const alpha = 2 * Math.atan2(s.quaternion[2], s.quaternion[3]) * 180 / Math.PI;
    seen.heading = (((360 - alpha) % 360) + 360) % 360;
  }, () => { seen.heading = null; });
}

/** Waits until the page's compass has delivered `heading` (degrees, as setHeading sends it) and
 * still follows it. */
export const headingIs = (page, heading, timeout = 5000) => until(page, (h) => {
  const r = window.__vkReadings?.heading;
  return r !== null && r !== undefined && Math.abs(((r - h + 540) % 360) - 180) < 0.5;
}, heading, timeout, `the compass heading ${heading}`);

/** Waits until the page's accelerometer has delivered the tilt (x, y) (in g, as setTilt sends it). */
export const tiltIs = (page, x, y, timeout = 5000) => until(page, ([x, y]) => {
  const r = window.__vkReadings?.tilt;
  return !!r && Math.abs(r.x - x) < 0.005 && Math.abs(r.y - y) < 0.005;
}, [x, y], timeout, `the tilt (${x}, ${y})`);

/** A virtual platform authenticator with user verification, as a phone's (WebAuthn through the
 * DevTools protocol); its id. */
export async function addPlatformAuthenticator(cdp) {
  await cdp.send('WebAuthn.enable', { enableUI: false });
  const { authenticatorId } = await cdp.send('WebAuthn.addVirtualAuthenticator', { options: {
    protocol: 'ctap2', transport: 'internal', hasResidentKey: true, hasUserVerification: true,
    isUserVerified: true, automaticPresenceSimulation: true } });
  return authenticatorId;
}

/** A tilt in the app's convention (x right, y towards the top, in g; face up reads z = −1),
 * sent as the standard reports it (the opposite sign, in m/s²). */
export async function setTilt(cdp, x, y) {
  const z = -Math.sqrt(Math.max(0, 1 - x * x - y * y));
  await cdp.send('Emulation.setSensorOverrideReadings', {
    type: 'accelerometer', reading: { xyz: { x: -x * G, y: -y * G, z: -z * G } },
  });
}

/** A compass heading, as an absolute orientation lying flat: alpha = 360 − heading. */
export async function setHeading(cdp, heading) {
  const a = ((360 - heading) % 360) * Math.PI / 180;
  await cdp.send('Emulation.setSensorOverrideReadings', {
    type: 'absolute-orientation', reading: { quaternion: { x: 0, y: 0, z: Math.sin(a / 2), w: Math.cos(a / 2) } },
  });
}

export async function open(page, url) {
  await page.goto(url);
  await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
}

/** The front-most visible element of a view name (the newest on top, as the harness does). */
export async function boxOf(page, id) {
  const box = await page.evaluate((name) => {
    const all = [...document.querySelectorAll(`[data-id="${name}"]`)].reverse();
    for (const el of all) {
      const r = el.getBoundingClientRect();
      const s = getComputedStyle(el);
      let visible = r.width > 0 && r.height > 0 && s.display !== 'none';
      for (let e = el; visible && e; e = e.parentElement) {
        const cs = getComputedStyle(e);
        if (cs.display === 'none' || cs.visibility === 'hidden' || parseFloat(cs.opacity) < 0.01) visible = false;
      }
      if (visible) return { x: r.x, y: r.y, width: r.width, height: r.height };
    }
    return null;
  }, id);
  if (!box) throw new Error(`no visible view named ${id}`);
  return box;
}

export async function tap(page, id) {
  const b = await boxOf(page, id);
  await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
}

export async function tapAt(page, x, y) { await page.touchscreen.tap(x, y); }

/** A finger down at one point, moved in steps to another, lifted. */
export async function move(cdp, from, to, steps = 10) {
  const point = (x, y) => [{ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from[0], from[1]) });
  for (let i = 1; i <= steps; i++) {
    const f = i / steps;
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: point(from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f),
    });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

/** Drags a slider's thumb to a fraction of its track and lifts. */
export async function slide(cdp, page, id, fraction) {
  const b = await boxOf(page, id);
  const value = await page.evaluate((name) => {
    const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
    return parseFloat(getComputedStyle(el).getPropertyValue('--f')) || 0;
  }, id);
  const thumb = 14, y = b.y + b.height / 2;
  const at = (f) => b.x + thumb + f * (b.width - 2 * thumb);
  await move(cdp, [at(value), y], [fraction <= 0 ? b.x - 5 : fraction >= 1 ? b.x + b.width + 5 : at(fraction), y], 8);
}

export const dimOpacity = (page) => page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity));
export const imageOf = (page, id) => page.evaluate((name) => {
  const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  return el ? el.getAttribute('data-image') : null;
}, id);
export const textOf = (page, id) => page.evaluate((name) => {
  const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  return el ? el.textContent : null;
}, id);

export async function shot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Lets `ms` of the app's own time pass where that time is what a test is about (a hold that must
 * last, a countdown, a moment the app waits out before it acts), with nothing to wait for on the
 * page. Every use says why. */
export const appTimePasses = (ms) => sleep(ms);

/** Waits until nothing on the page moves: no animation running or waiting for its delay, for a
 * quiet moment (animations the app starts one after another count as one movement). What the
 * browser tests wait for after a tap that opens or closes something, instead of a fixed time. */
export async function settle(page, { quiet = 250, timeout = 15000 } = {}) {
  await page.waitForFunction(quietFor, quiet, { timeout, polling: 50 });
}

/** In the page, asked again and again: whether no animation has run or waited for its delay for
 * the last `q` ms (settle()). */
export function quietFor(q) {
  const now = performance.now();
  const s = window.__vkSettle ?? (window.__vkSettle = { since: now });
  if (document.getAnimations().some((a) => a.playState === 'running' || a.pending)) s.since = now;
  if (now - s.since < q) return false;
  delete window.__vkSettle;
  return true;
}

/** Settings written before the app's page loads: a first visit seeds the store, the values are
 * written over it, and the page is loaded again. */
export async function openWithSettings(page, url, values) {
  await page.goto(url);
  await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
  await page.evaluate((v) => { for (const [k, x] of Object.entries(v)) localStorage.setItem(`velkor.${k}`, x); }, values);
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
}

/** A phone with its motion sensors on (a first reading before the page loads), the app opened at
 * `url` and its entrance over. `options.tilt` ([x, y] in g) and `options.heading` (degrees) are the
 * first readings (level and north otherwise); `options.settings` (values by key, as stored) are
 * written over a first visit's store before the app's page is loaded again (openWithSettings); the
 * other options go to phone(). */
export async function openPhone(browser, url, options = {}) {
  const { tilt, heading, settings, ...phoneOptions } = options;
  const p = await phone(browser, phoneOptions);
  await enableSensors(p.cdp, p.page, url);
  if (tilt) await setTilt(p.cdp, tilt[0], tilt[1]);
  if (heading !== undefined) await setHeading(p.cdp, heading);
  if (settings) await openWithSettings(p.page, url, settings);
  else await open(p.page, url);
  await settle(p.page);
  return p;
}

/** Waits until the brightness layer's opacity is `v` (1: the dark performance, 0: the user's
 * brightness). */
export const dimIs = (page, v, timeout = 15000) =>
  until(page, (x) => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === x, v, timeout,
    `the brightness layer's opacity ${v}`);

/** A tap on START and the wait until the performance is armed: the screen dark and the start
 * animation over ("lock", which arms the trigger, follows its end). */
export async function startPerformance(page) {
  await tap(page, 'btnStart');
  await dimIs(page, 1);
  await settle(page);
}

/** Waits until the revealed card's view has its image; that name. */
export const cardShown = (page, timeout = 15000) => until(page, () => {
  const el = [...document.querySelectorAll('[data-id="imgTheImage"]')].pop();
  return el && el.getAttribute('data-image');
}, undefined, timeout, 'the revealed card');

/** Waits until a switch (a view name) is drawn on or off. */
export const switchIs = (page, id, on, timeout = 5000) => until(page, ([name, want]) => {
  const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  return !!el && el.classList.contains('on') === want;
}, [id, on], timeout, `${id} ${on ? 'on' : 'off'}`);

/** Waits until the page's storage holds `value` under `key` (null: nothing). */
export const storedIs = (page, key, value, timeout = 5000) =>
  until(page, ([k, v]) => localStorage.getItem(k) === v, [key, value], timeout, `${key} stored as ${value}`);

/** A tap on a view that opens or closes something, and the wait until it has. */
export async function tapAndSettle(page, id) {
  await tap(page, id);
  await settle(page);
}
export const openMenu = (page) => tapAndSettle(page, 'btnMenu');
export async function openSettings(page) {
  await openMenu(page);
  await tapAndSettle(page, 'btnSettings');
}
export async function openAbout(page) {
  await openMenu(page);
  await tapAndSettle(page, 'btnAbout');
}

/** Waits until `check()` (run here, in node; it may be async) gives a truthy value, and returns
 * it: for what the test itself collects (console lines, responses). */
export async function eventually(check, { timeout = 10000, what = String(check) } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const answer = await check();
    if (answer) return answer;
    if (Date.now() >= end) throw new Error(`waited ${timeout} ms for ${what}`);
    await sleep(50);
  }
}

/** Waits until what `read()` (run here; it may ask the page) gives stays the same for `quiet` ms,
 * and returns it: for what moves without an animation the page could report (the app's own scroll
 * deceleration runs on its timers). */
export async function stillFor(read, { quiet = 300, timeout = 10000, what = 'a value' } = {}) {
  const end = Date.now() + timeout;
  let last = JSON.stringify(await read()), since = Date.now();
  for (;;) {
    await sleep(50);
    const now = await read();
    if (JSON.stringify(now) !== last) {
      last = JSON.stringify(now);
      since = Date.now();
    } else if (Date.now() - since >= quiet) {
      return now;
    }
    if (Date.now() >= end) throw new Error(`waited ${timeout} ms for ${what} to stop changing`);
  }
}

/** Waits until the stage fits the page's viewport (after a change of its size), and what moved
 * with it has settled. */
export async function stageFits(page) {
  await until(page, () => {
    const r = document.getElementById('vk-stage').getBoundingClientRect();
    return r.x >= -0.5 && r.y >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
  }, undefined, 10000, 'the stage fitted to the viewport');
  await settle(page);
}

/** Waits until `check` (run in the page with `arg`; it may be async) gives a truthy value, and
 * returns that value. Polled from here, every 100 ms: Playwright's waitForFunction takes the
 * promise an async check returns for a truthy answer and would not wait at all. A check that
 * throws (the page between two loads) is asked again; after `timeout` ms the error names what was
 * waited for (`what`, or the check's source) and its last answer. */
export async function until(page, check, arg, timeout = 15000, what = undefined) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      const answer = await page.evaluate(check, arg);
      if (answer) return answer;
      last = answer;
    } catch (e) {
      if (page.isClosed()) throw e;
      last = `an error: ${e.message.split('\n')[0]}`;
    }
    if (Date.now() >= end) {
      const name = what ?? String(check).replace(/\s+/g, ' ').slice(0, 160);
      throw new Error(`waited ${timeout} ms for ${name}; the last answer was ${last}`);
    }
    await sleep(Math.max(0, Math.min(100, end - Date.now())));
  }
}

/** Scrolls a page (a scroll view's name) by slow vertical drags from its left margin, where no
 * control is, until the named view lies wholly in sight. */
export async function bringIntoSight(page, cdp, id, scrollId = 'scrollSettings') {
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 }],
  });
  for (let i = 0; i < 8; i++) {
    const s = await boxOf(page, scrollId), v = await boxOf(page, id);
    if (v.y >= s.y && v.y + v.height <= s.y + s.height) return;
    const dy = Math.max(-200, Math.min(200, (s.y + s.height / 2) - (v.y + v.height / 2)));
    const x = s.x + 6, y = s.y + s.height / 2 - dy / 2;
    await touch('touchStart', x, y);
    for (let k = 1; k <= 10; k++) { await touch('touchMove', x, y + (dy * k) / 10); await sleep(16); }
    await appTimePasses(200);  // the finger rests before it lifts: no fling
    await touch('touchEnd');
    await stillFor(() => boxOf(page, id).then((b) => b.y), { what: `${id} at rest` });
  }
  throw new Error(`${id} could not be brought into sight`);
}
