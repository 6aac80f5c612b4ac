// The engines the cross-engine tests run in, each behind the same small driver, so that a flow
// (flows.mjs) is written once: open(url), evaluate(fn, arg) (fn runs in the page; it may be
// async), tap(x, y), drag(from, to) (a finger, or the mouse, moved across), reload(),
// screenshot(file), close(). Both are Debian's builds, started here:
// - WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver (W3C WebDriver over HTTP), under its
//   own Xvfb, posed as an iPhone (its user agent; pose.js does the rest). The driver has a mouse
//   only: a tap is a mouse press, which the app reads as the same pointer events.
// - Gecko: Firefox ESR through puppeteer-core over WebDriver BiDi, headless, posed as Android,
//   taps by touch; `errors` collects the page's errors and the files it asked for and did not get.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';

import { WebDriverSession } from './webdriver_client.mjs';

export const IPHONE_UA = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 ' +
  '(KHTML, like Gecko) Version/17.1 Mobile/15E148 Safari/604.1';
export const ANDROID_FIREFOX_UA = 'Mozilla/5.0 (Android 14; Mobile; rv:128.0) Gecko/128.0 Firefox/128.0';

const MINIBROWSER = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const WEBKIT_DRIVER = process.env.WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
const FIREFOX = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
const XVFB = '/usr/bin/Xvfb';

/** Which engines this machine has, by name, and why one is missing. */
export function available() {
  const missing = (files) => files.filter((f) => !fs.existsSync(f));
  const wk = missing([MINIBROWSER, WEBKIT_DRIVER, XVFB]);
  const ff = missing([FIREFOX]);
  return {
    webkit: wk.length ? `missing ${wk.join(', ')} (webkit2gtk-driver, xvfb)` : null,
    gecko: ff.length ? `missing ${ff.join(', ')} (firefox-esr)` : null,
  };
}

const freePort = () => new Promise((resolve, reject) => {
  const s = net.createServer();
  s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  s.on('error', reject);
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** An X server of its own, one screen a size ([[w, h], …]): { display(i), stop() }. Its display
 * number is the first free one, which the server reports itself (-displayfd). */
async function startXvfb(sizes) {
  const screens = sizes.flatMap(([w, h], i) => ['-screen', String(i), `${w}x${h}x24`]);
  const proc = spawn(XVFB, ['-displayfd', '3', '-nolisten', 'tcp', ...screens], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    proc.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolve(text.trim());
    });
    proc.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it had a display`)));
  });
  return { display: (i) => `:${number}.${i}`, stop: () => proc.kill() };
}

/** WebKit posed as an iPhone of `width` × `height` points (1 pixel a point; WebKitGTK keeps a
 * window at least 334 wide, so 320 comes out 334). */
export async function webkit({ width = 390, height = 844 } = {}) {
  const x = await startXvfb([[width, height]]);
  const port = await freePort();
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: x.display(0) } });
  const base = `http://127.0.0.1:${port}`;
  let session;
  try {
    for (let i = 0; ; i++) {
      try {
        if ((await fetch(`${base}/status`)).ok) break;
      } catch { /* not yet */ }
      if (i > 100) throw new Error('WebKitWebDriver did not start');
      await sleep(100);
    }
    session = await WebDriverSession.open(base, {
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', '--full-screen', `--user-agent=${IPHONE_UA}`] },
    });
    await session.setWindowRect(width, height);
  } catch (e) {
    driver.kill();
    x.stop();
    throw e;
  }
  return {
    name: 'webkit', touch: false,
    open: (url) => session.goto(url),
    reload: () => session.reload(),
    evaluate: (fn, arg) => session.evaluate(fn, arg),
    tap: (px, py) => session.tap(px, py),
    drag: (from, to) => session.drag(from, to),
    screenshot: async (file) => fs.writeFileSync(file, await session.screenshot()),
    close: async () => {
      await session.close();
      driver.kill();
      x.stop();
    },
  };
}

/** Gecko posed as an Android phone of `width` × `height` points, headless, touch taps. */
export async function gecko({ width = 390, height = 844 } = {}) {
  const { default: puppeteer } = await import('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: true,
    extraPrefsFirefox: { 'general.useragent.override': ANDROID_FIREFOX_UA, 'dom.w3c_touch_events.enabled': 1 },
  });
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e.message ?? e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  // A file the page asked for and did not get (a prefetch refused, say).
  page.on('requestfailed', (r) => errors.push(`${r.url()}: ${r.failure()?.errorText ?? 'failed'}`));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  return {
    name: 'gecko', touch: true, errors,
    open: (url) => page.goto(url, { waitUntil: 'load' }),
    reload: () => page.reload({ waitUntil: 'load' }),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    tap: (px, py) => page.touchscreen.tap(px, py),
    drag: async (from, to, steps = 10) => {
      await page.touchscreen.touchStart(from[0], from[1]);
      for (let i = 1; i <= steps; i++) {
        await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps);
      }
      await page.touchscreen.touchEnd();
    },
    screenshot: (file) => page.screenshot({ path: file }),
    close: () => browser.close(),
  };
}

export const ENGINES = { webkit, gecko };
