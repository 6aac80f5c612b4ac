// A whole performance in the browser: start, the finger-movement trigger, tilt and heading from
// the (overridden) sensors, the reveal tap, the card's artwork on screen.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  cardShown, dimIs, dimOpacity, headingIs, imageOf, launch, move, open, openPhone, setHeading, settle, shot,
  startPerformance, startServer, tapAt, until,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

test('a performance from the start button to the revealed card', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url, { tilt: [0.3, -0.2], heading: 100 });
  await shot(page, '01-main');
  assert.equal(await dimOpacity(page), 0, 'the screen starts at the user brightness');

  await startPerformance(page);  // "lock" arms the sensors after the start animation
  await shot(page, '02-performance-dark');

  await move(cdp, [100, 300], [200, 420]);  // the trigger: the start heading is 100
  await setHeading(cdp, 160);  // turned 60 degrees: clubs
  await headingIs(page, 160);
  await tapAt(page, 200, 500);  // the reveal
  await cardShown(page);
  assert.equal(await imageOf(page, 'imgTheImage'), 'king_of_clubs');
  await settle(page);  // the card in its place
  await shot(page, '03-revealed');
  assert.equal(await dimOpacity(page), 0, 'the reveal gives the launch brightness back');
  const box = await page.evaluate(() => {
    const r = [...document.querySelectorAll('[data-id="imgTheImage"]')].pop().getBoundingClientRect();
    return [r.x, r.y, r.width, r.height];
  });
  assert.ok(box[2] > 200 && box[3] > 300, `the card is shown large: ${box}`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a rehearsal on a desktop without motion sensors: the pad tilts, turns and shakes', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  await open(page, `${server.url}?nosw`);
  await until(page, () => !!document.getElementById('vk-pad'), undefined, 5000);
  const st = await page.evaluate(() => {
    const r = document.getElementById('vk-stage').getBoundingClientRect();
    return [r.x, r.y, r.width, r.height];
  });
  assert.deepEqual(st.slice(2), [390, 844], 'a phone-sized stage in the middle');
  const start = await page.evaluate(() => {
    const r = [...document.querySelectorAll('[data-id="btnStart"]')].pop().getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  });
  await page.mouse.click(start[0], start[1]);
  await dimIs(page, 1);
  await settle(page);  // the start animation over: the trigger is armed
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowRight');  // x = 0.3 g
  await page.mouse.move(st[0] + 100, st[1] + 300);
  await page.mouse.down();
  await page.mouse.move(st[0] + 200, st[1] + 420, { steps: 8 });
  await page.mouse.up();
  for (let i = 0; i < 6; i++) await page.keyboard.press('e');  // turned 30 degrees (the pad sends at once)
  await page.mouse.click(st[0] + 200, st[1] + 500);
  await cardShown(page);
  assert.equal(await imageOf(page, 'imgTheImage'), '9_of_spades');
  await settle(page);  // the card in its place
  await shot(page, '50-desktop-rehearsal');
  await page.keyboard.press('s');  // the shake shortcut restarts
  await dimIs(page, 1, 5000);
  assert.ok(log.includes('RESTART'), log.join('|'));
  await context.close();
});
