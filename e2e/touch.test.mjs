// Touches as a finger gives them on a phone: Settings scrolls from any control and stores
// nothing; a switch flips on a tap; a pressed button is drawn dimmed; a fling keeps going; the
// stage follows the viewport when the window changes size.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  appTimePasses, boxOf, bringIntoSight, cardShown, headingIs, imageOf, launch, move, open, openPhone, openSettings, setHeading,
  settle, shot, stageFits, startPerformance, startServer, stillFor, storedIs, tap, tapAndSettle, tapAt, until,
} from './lib.mjs';
import { brightest } from './pixels.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

/** Every value the app keeps in the page's storage. */
const storage = (page) => page.evaluate(() => {
  const out = {};
  for (let i = 0; i < localStorage.length; i++) { const k = localStorage.key(i); out[k] = localStorage.getItem(k); }
  return out;
});


/** A finger down, resting `rest` ms, moved in `steps` moves `stepMs` apart, lifted. The rest and
 * the pace are the finger's own time: a rest on a control is what may turn a drag into the
 * control's, and the pace is the speed a fling keeps. */
async function drag(cdp, from, to, { rest = 0, steps = 8, stepMs = 16 } = {}) {
  const point = (x, y) => [{ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from[0], from[1]) });
  if (rest) await appTimePasses(rest);
  for (let i = 1; i <= steps; i++) {
    const f = i / steps;
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: point(from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f),
    });
    if (stepMs) await appTimePasses(stepMs);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

/** Waits until the Settings page has stopped scrolling (the app decelerates it on its timers). */
const scrollStops = (page) => stillFor(() => boxOf(page, 'swZeroTouch').then((b) => b.y), { what: 'the Settings page' });

/** Where a slider's thumb is drawn (its centre), in page coordinates. */
const thumbOf = async (page, id) => {
  const b = await boxOf(page, id);
  const f = await page.evaluate((name) => {
    const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
    return parseFloat(getComputedStyle(el).getPropertyValue('--f')) || 0;
  }, id);
  return [b.x + 14 + f * (b.width - 28), b.y + b.height / 2];
};

test('Settings scrolls by a vertical drag from a slider and from a switch, and nothing stored changes', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await openSettings(page);
  const before = await storage(page);
  const top = (await boxOf(page, 'swZeroTouch')).y;

  // From the sensitivity slider's thumb, at once and after resting on it; from its track.
  for (const rest of [0, 300]) {
    const [x, y] = await thumbOf(page, 'sldCardValueSensitivity');
    await drag(cdp, [x, y], [x + 4, y - 120], { rest });
    await scrollStops(page);
  }
  const sl = await boxOf(page, 'sldCardValueSensitivity');
  if (sl.y > 150) {
    await drag(cdp, [sl.x + sl.width - 30, sl.y + sl.height / 2], [sl.x + sl.width - 30, sl.y - 40]);
    await scrollStops(page);
  }
  const afterSlider = (await boxOf(page, 'swZeroTouch')).y;
  assert.ok(afterSlider < top - 100, `the page scrolled up from the slider (${top} -> ${afterSlider})`);

  // From a switch, back down, at once and after resting on it.
  for (const rest of [0, 300]) {
    const s = await boxOf(page, 'swRealReveal');
    await drag(cdp, [s.x + s.width / 2, s.y + s.height / 2], [s.x + s.width / 2 - 3, s.y + s.height / 2 + 150], { rest });
    await scrollStops(page);
  }
  const afterSwitch = (await boxOf(page, 'swZeroTouch')).y;
  assert.ok(afterSwitch > afterSlider + 100, `the page scrolled down from the switch (${afterSlider} -> ${afterSwitch})`);
  await shot(page, '40-settings-scrolled-from-controls');

  assert.deepEqual(await storage(page), before, 'a vertical drag stores nothing');

  // A tap still flips a switch, and stores it.
  await bringIntoSight(page, cdp, 'swPracticeMode');
  await tap(page, 'swPracticeMode');
  await storedIs(page, 'velkor.enablePracticeMode', 'b:1').catch(() => {});
  assert.equal(await page.evaluate(() => localStorage.getItem('velkor.enablePracticeMode')), 'b:1');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a pressed button is drawn dimmed until the finger lifts', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  const b = await boxOf(page, 'btnMenu');
  const pressed = () => page.evaluate(() => {
    const el = [...document.querySelectorAll('[data-id="btnMenu"]')].pop();
    return el.classList.contains('hl') && getComputedStyle(el).filter;
  });
  const point = [{ x: b.x + b.width / 2, y: b.y + b.height / 2, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
  const isPressed = (want) => until(page, (w) => {
    const el = [...document.querySelectorAll('[data-id="btnMenu"]')].pop();
    return el.classList.contains('hl') === w;
  }, want, 5000, want ? 'MENU drawn pressed' : 'MENU drawn as before');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await isPressed(true);
  assert.match(String(await pressed()), /brightness/, 'dimmed while pressed');
  await shot(page, '41-menu-button-pressed');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await isPressed(false);
  assert.equal(await pressed(), false, 'drawn as before once lifted');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a fling on Instructions keeps going after the finger lifts', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnInstructions');
  const first = async () => page.evaluate(() => {
    const sv = [...document.querySelectorAll('[data-id="scrollInstructions"]')].pop();
    const child = sv.querySelector('.v');
    return child.getBoundingClientRect().y;
  });
  const y0 = await first();
  await drag(cdp, [200, 600], [200, 450], { steps: 6, stepMs: 16 });
  const atLift = await first();
  const later = await stillFor(first, { what: 'the Instructions page' });
  assert.ok(atLift < y0, `the drag moved the page (${y0} -> ${atLift})`);
  assert.ok(later < atLift - 50, `momentum carried it on after the lift (${atLift} -> ${later})`);
  await shot(page, '42-instructions-after-fling');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the stage follows the viewport: a rotated phone and a resized desktop window show the whole app, menu still open', async () => {
  for (const [w, h, mobile] of [[390, 844, true], [1280, 800, false]]) {
    const context = await browser.newContext({ viewport: { width: w, height: h }, deviceScaleFactor: 1, hasTouch: mobile, isMobile: mobile });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await open(page, server.url + (mobile ? '' : '?pad'));
    await settle(page);
    // The menu open first: the change must keep it open.
    const m = await boxOf(page, 'btnMenu');
    await page.mouse.click(m.x + m.width / 2, m.y + m.height / 2);
    await settle(page);
    await page.setViewportSize(mobile ? { width: 844, height: 390 } : { width: 900, height: 500 });
    await stageFits(page);
    const stage = await page.evaluate(() => {
      const r = document.getElementById('vk-stage').getBoundingClientRect();
      return { x: r.x, y: r.y, w: r.width, h: r.height, W: innerWidth, H: innerHeight };
    });
    assert.ok(stage.x >= -0.5 && stage.y >= -0.5 && stage.x + stage.w <= stage.W + 0.5 && stage.y + stage.h <= stage.H + 0.5,
      `the stage fits the new viewport (${JSON.stringify(stage)})`);
    for (const id of ['btnMenu', 'btnSettings', 'btnAbout']) {
      const b = await boxOf(page, id);
      assert.ok(b.y + b.height <= stage.H + 0.5 && b.x + b.width <= stage.W + 0.5, `${id} is on screen after the change`);
    }
    await shot(page, `43-resized-${mobile ? 'phone' : 'desktop'}`);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('a phone turned on its side mid-performance still performs: the trigger and the reveal land on the scaled stage', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url, { tilt: [0.3, -0.2], heading: 100 });
  await startPerformance(page);
  await page.setViewportSize({ width: 844, height: 390 });
  await stageFits(page);
  const r = await page.evaluate(() => {
    const b = document.getElementById('vk-stage').getBoundingClientRect();
    return { x: b.x, y: b.y, w: b.width, h: b.height };
  });
  const at = (fx, fy) => [r.x + r.w * fx, r.y + r.h * fy];
  await move(cdp, at(0.25, 0.35), at(0.5, 0.5));  // the trigger
  await setHeading(cdp, 160);  // clubs
  await headingIs(page, 160);
  const [x, y] = at(0.5, 0.6);
  await tapAt(page, x, y);  // the reveal
  await cardShown(page);
  assert.equal(await imageOf(page, 'imgTheImage'), 'king_of_clubs');
  await settle(page);  // the card in its place
  await shot(page, '44-revealed-on-its-side');
  // Beside the card the screen is black to the stage's edges and beyond: nothing of what the
  // stage clips away shows at its scaled edges.
  for (const x of [r.x, r.x + r.w]) {
    const strip = await page.screenshot({ clip: { x: Math.max(0, x - 4), y: 0, width: 8, height: 390 } });
    assert.ok(brightest(strip) <= 8, `black at the stage's edge x=${x} (${brightest(strip)})`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
