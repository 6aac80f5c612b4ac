// Motion access on an iOS-like page, on every launch that performs: the page's motion readings
// come only once it has been granted access, and access is granted only from inside a user's
// gesture. The Start shortcut, a reload during a performance and a relaunch soon after ask from
// the first touch of the dark screen, and the card revealed is the one the phone is held at.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  appTimePasses, cardShown, dimIs, dimOpacity, enableSensors, IPHONE_UA, launch, move, open, phone, setHeading, setTilt,
  settle, until,
  startPerformance, startServer, tapAt,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

/** An iPhone's browser as far as motion goes: no sensor classes, the device events held back
 * until access is granted, granted only inside a gesture, and the acceleration in iOS's sign. */
function iosMotion() {
  delete window.Accelerometer;
  delete window.AbsoluteOrientationSensor;
  window.__motion = { granted: false, asked: 0, outsideGesture: 0 };
  const m = window.__motion;
  const ask = () => {
    m.asked++;
    if (!navigator.userActivation.isActive) {
      m.outsideGesture++;
      return Promise.reject(new DOMException('not from a gesture', 'NotAllowedError'));
    }
    m.granted = true;
    return Promise.resolve('granted');
  };
  DeviceMotionEvent.requestPermission = ask;
  DeviceOrientationEvent.requestPermission = () => Promise.resolve(m.granted ? 'granted' : 'denied');
  const own = new WeakSet();
  const pass = (e, copy) => {
    if (own.has(e)) return;
    e.stopImmediatePropagation();
    if (!m.granted) return;
    const c = copy(e);
    own.add(c);
    window.dispatchEvent(c);
  };
  window.addEventListener('devicemotion', (e) => pass(e, (d) => {
    const g = d.accelerationIncludingGravity;
    return new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: { x: -g.x, y: -g.y, z: -g.z }, interval: d.interval,
    });
  }), true);
  for (const type of ['deviceorientation', 'deviceorientationabsolute']) {
    window.addEventListener(type, (e) => pass(e, (d) => new DeviceOrientationEvent(type, {
      alpha: d.alpha, beta: d.beta, gamma: d.gamma, absolute: d.absolute,
    })), true);
  }
}

async function iosPhone() {
  const p = await phone(browser, { userAgent: IPHONE_UA });
  await enableSensors(p.cdp, p.page, server.url);
  await p.page.addInitScript(iosMotion);
  return p;
}

/** The trigger slide on the dark screen, then the phone held at the 2, turned 20 degrees to the
 * right of where it pointed: the two of spades at the first-launch sensitivity (30). */
async function enterTheTwoOfSpades(page, cdp) {
  await setTilt(cdp, 0, 0.3);
  await setHeading(cdp, 100);
  await move(cdp, [100, 300], [200, 420]);
  await page.waitForFunction(() => window.__motion.granted);
  // Readings the page now lets through: the compass's first is the start.
  await setHeading(cdp, 100.5);
  await appTimePasses(400);  // the sensors' pace: the device events' readings reach the app
  await setHeading(cdp, 120);
  await appTimePasses(1200);  // the turn's readings reach the app
  await tapAt(page, 200, 500);
  assert.equal(await cardShown(page), '2_of_spades');
  await dimIs(page, 0);
}

test('the Start shortcut on an iOS-like page asks from the trigger slide and reveals the card held', async () => {
  const { page, cdp, errors, context } = await iosPhone();
  await open(page, `${server.url}?action=start`);
  await settle(page);
  assert.equal(await page.evaluate(() => window.__motion.asked), 0, 'nothing asked before a touch');
  await enterTheTwoOfSpades(page, cdp);
  const m = await page.evaluate(() => window.__motion);
  assert.equal(m.outsideGesture, 0, 'asked only from a gesture');
  assert.equal(m.asked, 1, 'once, as the dark screen was first touched');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a reload and a relaunch into a performance on an iOS-like page ask again and read the phone', async () => {
  const { page, cdp, errors, context } = await iosPhone();
  await open(page, server.url);
  await settle(page);
  await startPerformance(page);  // START asks, inside its tap
  assert.equal(await page.evaluate(() => window.__motion.granted), true);
  await page.reload();  // a reload during the performance: a new page load, not granted yet
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);
  await dimIs(page, 1);
  assert.equal(await page.evaluate(() => window.__motion.granted), false);
  await enterTheTwoOfSpades(page, cdp);

  // A relaunch soon after a performance left on the dark screen.
  await page.goBack();  // the way out
  await page.evaluate(() => localStorage.setItem('velkor-relaunch', 'start@' + Math.floor(Date.now() / 1000 - 120)));
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);
  await dimIs(page, 1);
  await enterTheTwoOfSpades(page, cdp);
  assert.equal(await page.evaluate(() => window.__motion.outsideGesture), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

/** A phone whose motion is blocked for the site: its sensors send nothing at all. */
function blockedMotion() {
  delete window.Accelerometer;
  delete window.AbsoluteOrientationSensor;
  for (const type of ['devicemotion', 'deviceorientation', 'deviceorientationabsolute']) {
    window.addEventListener(type, (e) => e.stopImmediatePropagation(), true);
  }
  window.__vibrations = [];
  navigator.vibrate = (pattern) => { window.__vibrations.push(pattern); return true; };
}

test('motion blocked on an Android phone: the tap shows no card, the phone gives its long vibration, the log says why', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await page.addInitScript(blockedMotion);
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await open(page, server.url);
  await settle(page);
  await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await tapAt(page, 200, 500);
  await until(page, () => window.__vibrations.length > 0, undefined, 5000, 'a vibration');
  assert.deepEqual(await page.evaluate(() => window.__vibrations), [[450]], 'the long buzz of its own');
  assert.ok(lines.includes('NO MOTION READINGS: NO CARD SHOWN'), lines.join('\n'));
  await appTimePasses(1500);  // the moment a card would have come in: nothing does
  assert.equal(await dimOpacity(page), 1, 'the screen stays dark');
  assert.equal(await page.evaluate(() => !!document.querySelector('[data-id="imgTheImage"]')), false, 'no card');
  assert.deepEqual(errors, []);
  await context.close();
});
