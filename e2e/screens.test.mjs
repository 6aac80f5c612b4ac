// The screens in the browser: the menu, a sub-menu and back; settings kept across a reload; the
// zero-touch performance with its countdown shortened in Settings.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  boxOf, bringIntoSight, cardShown, dimIs, dimOpacity, imageOf, launch, move, openPhone, openSettings, settle, shot,
  slide,
  startPerformance, startServer, storedIs, tap, tapAndSettle, textOf,
} from './lib.mjs';
import { FIRST_LAUNCH } from './first_launch.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const shown = (page, id) => boxOf(page, id).then(() => true, () => false);
const stored = (page, key) => page.evaluate((k) => localStorage.getItem(`velkor.${k}`), key);


test('the menu opens, a sub-menu comes in, and back', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  assert.equal(await shown(page, 'btnAbout'), false, 'the entries are hidden at first');

  await tapAndSettle(page, 'btnMenu');
  await shot(page, '10-menu');
  for (const id of ['btnInstructions', 'btnSettings', 'btnAbout', 'btnRate', 'btnQuorvane']) {
    assert.equal(await shown(page, id), true, `${id} shows in the menu`);
  }

  await tapAndSettle(page, 'btnAbout');
  await shot(page, '11-about');
  assert.equal(await shown(page, 'btnEmail'), true, 'the About page is in');
  assert.match(await textOf(page, 'lblVersion'), /1\.0/);

  await tapAndSettle(page, 'btnMenu');  // back to the menu
  await shot(page, '12-menu-again');
  assert.equal(await shown(page, 'btnEmail'), false, 'the About page has gone');
  assert.equal(await shown(page, 'btnSettings'), true, 'the entries are back');

  await tapAndSettle(page, 'btnInstructions');
  await shot(page, '13-instructions');
  assert.equal(await shown(page, 'scrollInstructions'), true);
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');  // the menu closes
  assert.equal(await shown(page, 'btnAbout'), false);
  assert.equal(await shown(page, 'btnStart'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('settings are kept across a reload', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await openSettings(page);
  await shot(page, '14-settings');
  assert.equal(await stored(page, 'enablePracticeMode'), FIRST_LAUNCH.enablePracticeMode,
    'the first launch seeds the store');
  await bringIntoSight(page, cdp, 'swPracticeMode');
  await tap(page, 'swPracticeMode');
  await storedIs(page, 'velkor.enablePracticeMode', 'b:1').catch(() => {});
  assert.equal(await stored(page, 'enablePracticeMode'), 'b:1');
  await shot(page, '15-settings-practice-on');

  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);
  assert.equal(await stored(page, 'enablePracticeMode'), 'b:1');
  assert.equal(await stored(page, 'launchCount'), 'i:2', 'a second launch');
  await openSettings(page);
  const on = await page.evaluate(() => [...document.querySelectorAll('[data-id="swPracticeMode"]')].pop().classList.contains('on'));
  assert.equal(on, true, 'the switch shows the stored value');
  assert.deepEqual(errors, []);
  await context.close();
});

test('zero touch reveals by itself after the countdown set in Settings', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url, { tilt: [-0.5, 0.4], heading: 20 });
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  await openSettings(page);
  await tap(page, 'swZeroTouch');
  await storedIs(page, 'velkor.enableZeroTouch', 'b:1').catch(() => {});
  assert.equal(await stored(page, 'enableZeroTouch'), 'b:1');
  await slide(cdp, page, 'sldCardLockingDelay', 0);
  await slide(cdp, page, 'sldCardRevealDelay', 0);
  await storedIs(page, 'velkor.CardLockingDelay', 'f:3').catch(() => {});
  await storedIs(page, 'velkor.CardRevealingDelay', 'f:5').catch(() => {});
  assert.equal(await stored(page, 'CardLockingDelay'), 'f:3', 'the shortest locking delay');
  assert.equal(await stored(page, 'CardRevealingDelay'), 'f:5', 'the shortest reveal delay');
  await shot(page, '16-settings-zero-touch');
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');

  await startPerformance(page);
  await move(cdp, [120, 300], [220, 420]);
  const started = Date.now();
  await cardShown(page, 25000);
  const card = await imageOf(page, 'imgTheImage');
  assert.match(card, /_of_(hearts|diamonds|spades|clubs)$/);
  await dimIs(page, 0, 15000);
  const seconds = (Date.now() - started) / 1000;
  assert.ok(seconds > 6 && seconds < 14, `locked after 3 s and revealed 4 s later (${seconds} s)`);
  assert.ok(log.includes('ZERO TOUCH IS ON'), 'the countdown ran');
  assert.ok(log.some((l) => l.startsWith('COUNTDOWN TO LOCK: ')), 'the countdown logged its ticks');
  assert.ok(log.includes('DELAY FOR REVEAL = 4.000000'), log.join('|'));
  await settle(page);  // the card in its place
  await shot(page, '17-zero-touch-revealed');
  assert.equal(await dimOpacity(page), 0);
  assert.deepEqual(errors, []);
  await context.close();
});
