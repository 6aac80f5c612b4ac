// The screens in the browser: the menu, a sub-menu and back; settings kept across a reload; the
// zero-touch performance with its countdown shortened in Settings.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  boxOf, dimOpacity, enableSensors, imageOf, launch, move, open, openPhone, openSettings, phone, setHeading,
  setTilt, settle, shot, sleep, slide, startServer, tap, tapAndSettle, textOf, until,
} from './lib.mjs';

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

  await tap(page, 'btnMenu');  // back to the menu
  await sleep(1500);
  await shot(page, '12-menu-again');
  assert.equal(await shown(page, 'btnEmail'), false, 'the About page has gone');
  assert.equal(await shown(page, 'btnSettings'), true, 'the entries are back');

  await tapAndSettle(page, 'btnInstructions');
  await shot(page, '13-instructions');
  assert.equal(await shown(page, 'scrollInstructions'), true);
  await tapAndSettle(page, 'btnMenu');
  await tap(page, 'btnMenu');  // the menu closes
  await sleep(1500);
  assert.equal(await shown(page, 'btnAbout'), false);
  assert.equal(await shown(page, 'btnStart'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('settings are kept across a reload', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await openSettings(page);
  await shot(page, '14-settings');
  assert.equal(await stored(page, 'enablePracticeMode'), 'b:0', 'the first launch seeds the store');
  await tap(page, 'swPracticeMode');
  await sleep(300);
  assert.equal(await stored(page, 'enablePracticeMode'), 'b:1');
  await shot(page, '15-settings-practice-on');

  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await sleep(2000);
  assert.equal(await stored(page, 'enablePracticeMode'), 'b:1');
  assert.equal(await stored(page, 'launchCount'), 'i:2', 'a second launch');
  await openSettings(page);
  const on = await page.evaluate(() => [...document.querySelectorAll('[data-id="swPracticeMode"]')].pop().classList.contains('on'));
  assert.equal(on, true, 'the switch shows the stored value');
  assert.deepEqual(errors, []);
  await context.close();
});

test('zero touch reveals by itself after the countdown set in Settings', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  await enableSensors(cdp, page, server.url);
  await setTilt(cdp, -0.5, 0.4);
  await setHeading(cdp, 20);
  await open(page, server.url);
  await settle(page);
  await openSettings(page);
  await tap(page, 'swZeroTouch');
  await sleep(500);
  assert.equal(await stored(page, 'enableZeroTouch'), 'b:1');
  await slide(cdp, page, 'sldCardLockingDelay', 0);
  await slide(cdp, page, 'sldCardRevealDelay', 0);
  await sleep(300);
  assert.equal(await stored(page, 'CardLockingDelay'), 'f:3', 'the shortest locking delay');
  assert.equal(await stored(page, 'CardRevealingDelay'), 'f:5', 'the shortest reveal delay');
  await shot(page, '16-settings-zero-touch');
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');

  await tap(page, 'btnStart');
  await sleep(1800);
  await move(cdp, [120, 300], [220, 420]);
  const started = Date.now();
  await until(page, () => {
    const el = [...document.querySelectorAll('[data-id="imgTheImage"]')].pop();
    return el && el.getAttribute('data-image');
  }, undefined, 25000);
  const card = await imageOf(page, 'imgTheImage');
  assert.match(card, /_of_(hearts|diamonds|spades|clubs)$/);
  await until(page, () => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === 0, undefined, 15000);
  const seconds = (Date.now() - started) / 1000;
  assert.ok(seconds > 6 && seconds < 14, `locked after 3 s and revealed 4 s later (${seconds} s)`);
  assert.ok(log.includes('ZERO TOUCH IS ON'), 'the countdown ran');
  assert.ok(log.some((l) => l.startsWith('COUNTDOWN TO LOCK: ')), 'the countdown logged its ticks');
  assert.ok(log.includes('DELAY FOR REVEAL = 4.000000'), log.join('|'));
  await sleep(4000);
  await shot(page, '17-zero-touch-revealed');
  assert.equal(await dimOpacity(page), 0);
  assert.deepEqual(errors, []);
  await context.close();
});
