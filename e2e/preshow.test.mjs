// The pre-show check and the trainer in the browser, fed through the DevTools sensor overrides: a
// still phone shows green, a jittering compass amber and red, iOS's compass accuracy, refused motion red with its fix,
// a question on screen amber "asking…", offline ready once the service worker has installed (also
// while the browser holds the storage question), each phone told in its own words, one close
// control; a trainer session of ten entries scores exactly and its history survives a reload; a
// wrong suit is marked on the dial, named among the confused cards and told the way to turn; a full
// history whose count cannot be read is read whole and reset.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  IPHONE_UA, appTimePasses, boxOf, enableSensors, headingIs, launch, move, open, openPhone, openSettings, phone,
  setHeading, setTilt, settle, shot, startServer, stillFor, tap, tapAndSettle, textOf, tiltIs, until,
} from './lib.mjs';

const GREEN = 'rgb(52, 199, 89)', AMBER = 'rgb(255, 159, 10)', RED = 'rgb(255, 59, 48)';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const colourOf = (page, id) => page.evaluate((name) => {
  const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  return el ? getComputedStyle(el).backgroundColor : null;
}, id);

async function rowIs(page, id, colour, timeout = 5000) {
  await until(page, ([name, c]) => {
    const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
    return el && getComputedStyle(el).backgroundColor === c;
  }, [`viewCheckDot_${id}`, colour], timeout).catch(async () => {
    assert.fail(`${id}: ${await colourOf(page, `viewCheckDot_${id}`)} "${await textOf(page, `lblCheckDetail_${id}`)}", wanted ${colour}`);
  });
}

async function openCheck(page) {
  await openSettings(page);
  await tapAndSettle(page, 'btnPreShowCheck');
}

/** A phone lying on the table for `ms`: ten readings a second with a sensor's noise, the compass
 * wavering by `jitter` degrees around `heading`. */
async function lieStill(cdp, ms, heading, jitter) {
  for (let i = 0; i < ms / 100; i++) {
    await setTilt(cdp, 0.01, i % 2 ? 0.002 : 0);
    await setHeading(cdp, heading + (i % 2 ? 0.5 : -0.5) * jitter);
    await appTimePasses(100);  // the sensors' pace
  }
}

test('a still phone: the live rows are green within three seconds, the tilt dot in the 7', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await openCheck(page);
  const started = Date.now();
  const still = lieStill(cdp, 3000, 120, 1);
  for (const id of ['motion', 'accelerometer', 'calibration', 'compass']) await rowIs(page, id, GREEN);
  assert.ok(Date.now() - started < 3000, `every live row green in ${Date.now() - started} ms`);
  await still;
  assert.match(await textOf(page, 'lblCheckTilt'), /^Tilt: \d+° inside the 7, nearest the \w+$/);
  // Every row has its verdict by now, and the summary counts those that are not green.
  for (const id of ['trigger', 'wakelock', 'installed', 'offline', 'persist', 'storage', 'vibration', 'authenticator']) {
    assert.ok([GREEN, AMBER, RED].includes(await colourOf(page, `viewCheckDot_${id}`)), id);
  }
  assert.match(await textOf(page, 'lblCheckSummary'), /^(Ready for the show|\d+ things? to fix)$/);
  // The finger across the trigger box is the trigger here (no proximity sensor in a browser).
  const box = await page.evaluate(() => {
    const r = [...document.querySelectorAll('[data-id="viewCheckTriggerBox"]')].pop().getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  });
  await rowIs(page, 'trigger', AMBER);
  await move(cdp, [box[0] - 30, box[1]], [box[0] + 30, box[1]], 8);
  await rowIs(page, 'trigger', GREEN);
  await shot(page, '60-preshow-check');
  // One close control, the app's own X where it always is: it takes the check back to Settings.
  assert.equal(await page.locator('[data-id="btnCloseCheck"]').count(), 0);
  await tapAndSettle(page, 'btnMenu');
  assert.equal(await page.evaluate(() => !![...document.querySelectorAll('[data-id="viewCheck"]')].pop().vk.s.h), true,
    'the check closed');
  assert.equal(await textOf(page, 'btnMenu'), 'X', 'Settings still open under it');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a jittering compass is amber over 5 degrees and red over 15, with the reminder to calibrate', async () => {
  for (const [jitter, colour, fix] of [[8, AMBER, /metal/], [20, RED, /calibrate/]]) {
    const { page, cdp, errors, context } = await openPhone(browser, server.url);
    await openCheck(page);
    const still = lieStill(cdp, 3000, 200, jitter);
    await rowIs(page, 'compass', colour);
    await still;
    assert.match(await textOf(page, 'lblCheckFix_compass'), fix);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('motion refused on iOS: red with its fix, asked from the tap on ALLOW MOTION', async () => {
  const { page, cdp, errors, context } = await phone(browser, { userAgent: IPHONE_UA });
  await page.addInitScript(() => {
    window.__asked = 0;
    const ask = () => { window.__asked++; return Promise.resolve('denied'); };
    DeviceMotionEvent.requestPermission = ask;
    DeviceOrientationEvent.requestPermission = ask;
  });
  await open(page, server.url);
  await settle(page);
  await openCheck(page);
  await rowIs(page, 'motion', AMBER);
  assert.equal(await page.evaluate(() => window.__asked), 0, 'nothing asked before the tap');
  await tap(page, 'btnAllowMotion');
  await rowIs(page, 'motion', RED);
  assert.ok(await page.evaluate(() => window.__asked) >= 1);
  assert.match(await textOf(page, 'lblCheckFix_motion'), /open it again, tap ALLOW MOTION, then Allow/);
  assert.match(await textOf(page, 'lblCheckFix_installed'), /Share, then Add to Home Screen/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the motion question on screen reads amber "asking…", never red', async () => {
  const { page, errors, context } = await phone(browser, { userAgent: IPHONE_UA });
  await page.addInitScript(() => {
    const never = () => new Promise(() => {});
    DeviceMotionEvent.requestPermission = never;
    DeviceOrientationEvent.requestPermission = never;
  });
  await open(page, server.url);
  await settle(page);
  await openCheck(page);
  await tap(page, 'btnAllowMotion');
  await until(page, () => [...document.querySelectorAll('[data-id="lblCheckDetail_motion"]')].pop()?.textContent === 'asking\u2026');
  await rowIs(page, 'motion', AMBER);
  assert.match(await textOf(page, 'lblCheckFix_motion'), /Answer the question on screen/);
  assert.deepEqual(errors, []);
  await context.close();
});

/** Every text of the check's rows, titles, details and fixes. */
const checkTexts = (page) => page.evaluate(() => [...document.querySelectorAll('[data-id^="lblCheck"]')].map((e) => e.textContent).join('\n'));

test('each phone is told in its own words: Android and iPhone', async () => {
  const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';
  for (const [ua, title, wake, foreign] of [
    [ANDROID, 'Screen lock / fingerprint', /Screen timeout/, [/Auto-Lock/, /Face ID/]],
    [IPHONE_UA, 'Face ID / Touch ID', /Auto-Lock/, [/Screen timeout/, /fingerprint/]],
  ]) {
    const { page, cdp, errors, context } = await phone(browser, { userAgent: ua });
    await enableSensors(cdp, page, server.url);
    await open(page, server.url);
    await settle(page);
    await openCheck(page);
    await until(page, ([t]) => [...document.querySelectorAll('[data-id="lblCheckTitle_authenticator"]')].pop()?.textContent === t, [title]);
    // Where the screen may sleep (the wake lock refused or missing), the fix is the phone's.
    const wakeFix = await textOf(page, 'lblCheckFix_wakelock');
    if (wakeFix) assert.match(wakeFix, wake, ua);
    const texts = await checkTexts(page);
    for (const re of foreign) assert.doesNotMatch(texts, re, ua);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('offline ready once the service worker has installed every file, also while the browser holds the storage question', async () => {
  // Firefox holds persist() until its prompt is answered: the offline row does not wait for it.
  for (const persistHeld of [false, true]) {
    const { page, cdp, errors, context } = await phone(browser, { serviceWorkers: 'allow' });
    if (persistHeld) {
      await page.addInitScript(() => {
        if (navigator.storage) navigator.storage.persist = () => new Promise(() => {});
      });
    }
    await enableSensors(cdp, page, server.url);
    await open(page, server.url);
    await until(page, () => navigator.serviceWorker.controller !== null, undefined, 20000);
    await settle(page);
    await openCheck(page);
    await rowIs(page, 'offline', GREEN, 10000);
    assert.match(await textOf(page, 'lblCheckDetail_offline'), /every file kept/);
    if (persistHeld) {
      await rowIs(page, 'persist', AMBER);
      assert.equal(await textOf(page, 'lblCheckDetail_persist'), 'asking\u2026');
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('without the service worker the offline row says so', async () => {
  const { page, cdp, context } = await phone(browser);  // service workers blocked
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await settle(page);
  await openCheck(page);
  await until(page, () => {
    const el = [...document.querySelectorAll('[data-id="lblCheckDetail_offline"]')].pop();
    return el && el.textContent !== 'unknown' && el.textContent.length > 0;
  });
  assert.notEqual(await colourOf(page, 'viewCheckDot_offline'), GREEN);
  await context.close();
});

/** One trainer entry on a phone without proximity sensor: the card picked on the panel, GO, the
 * finger across the dark screen starts it, the tilt and turn, a tap reveals. */
async function enter(page, cdp, card, x, y, turn) {
  const [cell, suit] = card;
  await tap(page, `viewTrainerCell${cell}`);
  await tap(page, `btnTrainerSuit${suit}`);
  await setHeading(cdp, 100);
  await setTilt(cdp, 0, 0);
  await tiltIs(page, 0, 0);
  await tapAndSettle(page, 'btnTrainerGo');
  await headingIs(page, 100);  // the compass followed from GO on
  await move(cdp, [100, 600], [300, 600], 8);
  await setTilt(cdp, x, y);
  await setHeading(cdp, 100 + turn);
  await tiltIs(page, x, y);
  await headingIs(page, 100 + turn);
  const before = await textOf(page, 'lblTrainerScore');
  await page.touchscreen.tap(195, 422);
  await until(page, (b) => {
    const el = [...document.querySelectorAll('[data-id="lblTrainerScore"]')].pop();
    return el && el.textContent !== b;
  }, before, 5000);
}

test('a trainer session of ten entries scores seven right and names the confused cells; the history survives a reload', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await openCheck(page);
  await tapAndSettle(page, 'btnTrain');
  const entries = [
    [[6, 'Diamonds'], 0, 0, 0], [[6, 'Diamonds'], 0.12, 0, 0], [[12, 'Clubs'], 0.3, -0.3, 45],
    [[0, 'Hearts'], -0.2, 0.2, -40], [[6, 'Spades'], 0.12, 0.01, 10], [[11, 'Hearts'], 0, -0.2, -40],
    [[3, 'Spades'], 0, 0.15, 20], [[8, 'Diamonds'], 0.3, 0, -5], [[10, 'Spades'], -0.2, -0.2, 5],
    [[1, 'Clubs'], 0, 0.3, 60],
  ];
  for (const [card, x, y, turn] of entries) await enter(page, cdp, card, x, y, turn);
  assert.equal(await textOf(page, 'lblTrainerScore'), 'Score 7 of 10');
  const confused = await textOf(page, 'lblTrainerConfused');
  assert.equal(confused, '7 right of the last 10 tries kept. Most confused: 7 of Diamonds read as 8 of Diamonds \u00d71, ' +
    '7 of Spades read as 8 of Spades \u00d71, Queen of Hearts read as 10 of Hearts \u00d71');
  // The bars carry their figures; a value never tried reads "—".
  assert.equal(await textOf(page, 'lblTrainerValueFigure6'), '33');
  assert.equal(await textOf(page, 'lblTrainerValueFigure4'), '\u2014');
  assert.equal(await textOf(page, 'lblTrainerSuitFigure1'), '100');
  await shot(page, '61-trainer');

  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);
  await openCheck(page);
  await tapAndSettle(page, 'btnTrain');
  assert.equal(await textOf(page, 'lblTrainerScore'), 'Trainer', 'a new session');
  assert.equal(await textOf(page, 'lblTrainerConfused'), confused, 'the history kept');
  const keys = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('velkor.trainer')).length);
  assert.equal(keys, 11, 'ten tries and the count, under keys of their own');
  assert.deepEqual(errors, []);
  await context.close();
});

// The browser store's own paths: a key list and texts read through a buffer that grows, a count
// its codec cannot read, removal of every key of the history.
test('a full trainer history whose count the browser cannot read is read whole, and a reset removes all of it', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await page.evaluate(() => {
    // Two hundred right tries in their stored form (tilt 0, turn 0, sensitivity 30, format 1),
    // and a count one past the integer range.
    for (let i = 0; i < 200; i++) {
      const card = BigInt(i % 52);
      const packed = card | (card << 6n) | (4096n << 12n) | (4096n << 25n) | (512n << 38n) | (30n << 48n) | (1n << 56n);
      localStorage.setItem(`velkor.trainerTry${i}`, `i:${packed}`);
    }
    localStorage.setItem('velkor.trainerCount', 'i:9223372036854775808');
  });
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);
  await openCheck(page);
  await tapAndSettle(page, 'btnTrain');
  assert.match(await textOf(page, 'lblTrainerConfused'), /^200 right of the last 200 tries kept/);
  // The button sits at the foot of the trainer's page: scrolled up to it from the margin.
  for (let i = 0; i < 4 && (await boxOf(page, 'btnTrainerReset')).y > 700; i++) {
    await move(cdp, [6, 700], [6, 300], 12);
    await stillFor(() => boxOf(page, 'btnTrainerReset').then((b) => b.y), { what: 'the trainer page' });
  }
  // The reset asks for a second tap before it clears.
  await tapAndSettle(page, 'btnTrainerReset');
  assert.match(await textOf(page, 'btnTrainerReset'), /^TAP AGAIN/);
  await tapAndSettle(page, 'btnTrainerReset');
  assert.equal(await textOf(page, 'lblTrainerConfused'), 'No tries kept yet.');
  const left = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('velkor.trainer')));
  assert.deepEqual(left, []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the compass accuracy iOS reports with its heading: none is red with the reminder to calibrate', async () => {
  const { page, cdp, errors, context } = await phone(browser, { userAgent: IPHONE_UA });
  // Only the accelerometer is fed: the compass comes as iOS sends it, in orientation events.
  await page.goto(`${server.url}manifest.webmanifest`);
  await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'accelerometer' });
  await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: false, type: 'absolute-orientation' });
  await page.addInitScript(() => { window.AbsoluteOrientationSensor = undefined; });
  await open(page, server.url);
  await settle(page);
  await openCheck(page);
  const send = (heading, accuracy) => page.evaluate(([h, a]) => {
    const e = new Event('deviceorientation');
    Object.assign(e, { alpha: 0, beta: 0, gamma: 0, absolute: false, webkitCompassHeading: h, webkitCompassAccuracy: a });
    window.dispatchEvent(e);
  }, [heading, accuracy]);
  for (const [accuracy, colour, detail] of [[10, GREEN, /accuracy ±10°/], [-1, RED, /accuracy none/]]) {
    for (let i = 0; i < 25; i++) {
      await setTilt(cdp, 0.01, i % 2 ? 0.002 : 0);
      await send(120 + (i % 2) * 0.5, accuracy);
      await appTimePasses(100);  // iOS's pace: ten headings a second
    }
    await rowIs(page, 'compass', colour);
    assert.match(await textOf(page, 'lblCheckDetail_compass'), detail);
  }
  assert.match(await textOf(page, 'lblCheckFix_compass'), /figure eight/);
  assert.deepEqual(errors, []);
  await context.close();
});

/** A phone with the trainer open after one entry of the 7 of diamonds with a tilt of (x, y) and a turn. */
async function trainerAfterOneEntry(x, y, turn) {
  const opened = await openPhone(browser, server.url);
  await openCheck(opened.page);
  await tapAndSettle(opened.page, 'btnTrain');
  await enter(opened.page, opened.cdp, [6, 'Diamonds'], x, y, turn);
  return opened;
}

test('a wrong suit: red on the dial, named among the confused cards, the way to turn told; the asked card marked', async () => {
  const { page, errors, context } = await trainerAfterOneEntry(0, 0, 8);
  assert.match(await textOf(page, 'lblTrainerResult'), /^Read the 7 of Spades: wrong/);
  assert.match(await textOf(page, 'lblTrainerMargin'), /Suit: 8° inside Spades: turn left\./);
  assert.match(await textOf(page, 'lblTrainerConfused'), /7 of Diamonds read as 7 of Spades \u00d71$/);
  const colours = (id) => page.evaluate((name) => [...document.querySelectorAll(`[data-id="${name}"]`)]
    .filter((e) => e.vk && !e.vk.s.h).map((e) => getComputedStyle(e).backgroundColor), id);
  assert.deepEqual(await colours('viewTrainerTurn'), [RED], 'the turn on the dial, red: the wrong suit');
  assert.deepEqual(await colours('viewTrainerPoint'), [GREEN], 'the tilt on the grid, green: the right value');
  // The asked card is marked: its suit's button and its cell.
  await tap(page, 'viewTrainerCell8');
  await tap(page, 'btnTrainerSuitClubs');
  await until(page, () => getComputedStyle([...document.querySelectorAll('[data-id="btnTrainerSuitClubs"]')].pop()).backgroundColor === 'rgb(255, 102, 0)');
  assert.equal(await colourOf(page, 'btnTrainerSuitSpades'), 'rgba(255, 255, 255, 0.12)');
  await shot(page, '62-trainer-dial');
  assert.deepEqual(errors, []);
  await context.close();
});

test('RESET HISTORY asks for a second tap before it clears', async () => {
  const { page, errors, context } = await trainerAfterOneEntry(0, 0, 0);
  const box = await page.locator('[data-id="scrollTrainer"]').last().boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, 2000);
  await settle(page);
  await tap(page, 'btnTrainerReset');
  await until(page, () => /^TAP AGAIN/.test([...document.querySelectorAll('[data-id="btnTrainerReset"]')].pop().textContent));
  assert.match(await textOf(page, 'lblTrainerConfused'), /^1 right of the last 1 tries kept/, 'one tap clears nothing');
  await tap(page, 'btnTrainerReset');
  await until(page, () => [...document.querySelectorAll('[data-id="lblTrainerConfused"]')].pop().textContent === 'No tries kept yet.');
  assert.deepEqual(errors, []);
  await context.close();
});
