// The visual review: every screen of the web app photographed on three phones (390 × 844,
// 320 × 568, 430 × 932) in Debian's Chromium, with touch and the sensors fed as in the browser
// tests. Run after a build (web/build.sh):
//
//   node e2e/screenshots.mjs            # all three sizes into build-web/screenshots/WxH/
//   node e2e/screenshots.mjs 320x568    # one size
//   node e2e/screenshots.mjs --docs     # also rewrite the four pictures in docs/ (390 wide)
//
// Shots, per size: the main screen, the open menu, Instructions at its top and scrolled down in
// four steps, Settings at its top and at its end, the pre-show check (at its top and end) and the
// trainer after three entries (at its top and end), About, the catalogue on both pages, a
// performance before the reveal (as shown, and with the page's brightness layer lifted: what a
// phone at brightness 0 would still faintly show), the veil opening and the revealed card, the
// real card during and after its wipe, and the item panel (opened with ?popup=3) folded and
// unfolded. Texts are drawn in the app's bundled face, as on every phone.
import fs from 'node:fs';
import path from 'node:path';

import {
  ANDROID_UA, boxOf, enableSensors, launch, move, open, root, setHeading, setTilt, sleep, startServer, tap, tapAt,
  until,
} from './lib.mjs';

const out = process.env.VELKOR_SCREENSHOTS ?? path.join(root, 'build-web', 'screenshots');
const docs = path.join(root, 'docs');
const args = process.argv.slice(2);
const wantDocs = args.includes('--docs');
const allSizes = [[390, 844], [320, 568], [430, 932]];
const chosen = args.filter((a) => /^\d+x\d+$/.test(a)).map((a) => a.split('x').map(Number));
const sizes = chosen.length ? chosen : allSizes;

async function phoneOf(browser, [width, height], scale = 2) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
    userAgent: ANDROID_UA, serviceWorkers: 'block',
  });
  await context.grantPermissions(['accelerometer', 'gyroscope', 'magnetometer']);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  page.on('console', (m) => { if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) errors.push(m.text()); });
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors };
}

/** The scroll view's offset and how far it can scroll, as the app has them. */
const scrollState = (page, id) => page.evaluate((name) => {
  const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  const s = el.vk.s;
  return { offset: s.b[1], reach: Math.max(0, s.cs[1] - s.b[3]) };
}, id);

/** Scrolls a scroll view to `y` (clamped) with the wheel, as a desktop user would. */
async function scrollTo(page, id, y) {
  const box = await boxOf(page, id);
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  for (let i = 0; i < 10; i++) {
    const { offset, reach } = await scrollState(page, id);
    const target = Math.min(Math.max(0, y), reach);
    if (Math.abs(target - offset) < 1) break;
    await page.mouse.wheel(0, target - offset);
    await sleep(100);
  }
  await sleep(200);
}

/** A phone lying on the table: ten readings a second with a sensor's noise. */
async function lieStill(cdp, ms, heading) {
  for (let i = 0; i < ms / 100; i++) {
    await setTilt(cdp, 0.01, i % 2 ? 0.002 : 0);
    await setHeading(cdp, heading + (i % 2 ? 0.4 : -0.4));
    await sleep(100);
  }
}

/** The pre-show check over Settings (Settings open), then the trainer after three entries, one of
 * them wrong; `shot(name)` photographs, `scroll(id, y)` scrolls a scroll view. */
async function preshowShots(page, cdp, size, shot, scroll) {
  const [W, H] = size;
  await tap(page, 'btnPreShowCheck');
  await sleep(600);
  await lieStill(cdp, 2500, 120);
  await move(cdp, [W * 0.75, H * 0.4], [W * 0.9, H * 0.4], 6);  // the trigger box, tried
  await lieStill(cdp, 600, 120);
  await shot('06a-check');
  if (scroll) {
    await scroll('scrollCheck', Infinity);
    await shot('06b-check-end');
    await scroll('scrollCheck', 0);
  }
  await tap(page, 'btnTrain');
  await sleep(700);
  for (const [cell, suit, x, y, turn] of [[6, 'Diamonds', 0, 0, 0], [12, 'Clubs', 0.3, -0.3, 45], [6, 'Spades', 0.12, 0.01, 10]]) {
    await tap(page, `viewTrainerCell${cell}`);
    await tap(page, `btnTrainerSuit${suit}`);
    await setTilt(cdp, 0, 0);
    await setHeading(cdp, 100);
    await sleep(250);
    await tap(page, 'btnTrainerGo');
    await sleep(300);
    await move(cdp, [W * 0.25, H * 0.7], [W * 0.75, H * 0.7], 8);
    await setTilt(cdp, x, y);
    await setHeading(cdp, 100 + turn);
    await sleep(400);
    await tapAt(page, W / 2, H / 2);
    await sleep(700);
  }
  await shot('06c-trainer');
  if (scroll) {
    await scroll('scrollTrainer', Infinity);
    await shot('06d-trainer-end');
  }
  // The app's X closes one panel at a time: the trainer, then the check, back to Settings.
  for (let i = 0; i < 2; i++) {
    await tap(page, 'btnMenu');
    await sleep(600);
  }
}

async function review(browser, server, size) {
  const [W, H] = size;
  const dir = path.join(out, `${W}x${H}`);
  fs.mkdirSync(dir, { recursive: true });
  const shot = (page, name) => page.screenshot({ path: path.join(dir, `${name}.png`) });
  const { page, cdp, errors, context } = await phoneOf(browser, size);
  await enableSensors(cdp, page, server.url);

  // The main screen, the menu, every sub-menu.
  await open(page, server.url);
  await sleep(2500);
  await shot(page, '01-main');
  await tap(page, 'btnMenu');
  await sleep(1500);
  await shot(page, '02-menu');

  await tap(page, 'btnInstructions');
  await sleep(1500);
  await shot(page, '03-instructions');
  const { reach } = await scrollState(page, 'scrollInstructions');
  for (let i = 1; i <= 4; i++) {
    await scrollTo(page, 'scrollInstructions', (reach * i) / 4);
    await shot(page, `04-instructions-scrolled-${i}`);
  }
  await tap(page, 'btnMenu');
  await sleep(1500);

  await tap(page, 'btnSettings');
  await sleep(1500);
  await shot(page, '05-settings');
  await scrollTo(page, 'scrollSettings', Infinity);
  await shot(page, '06-settings-end');
  await scrollTo(page, 'scrollSettings', 0);
  await preshowShots(page, cdp, size, (name) => shot(page, name), (id, y) => scrollTo(page, id, y));
  await tap(page, 'btnMenu');
  await sleep(1500);

  await tap(page, 'btnAbout');
  await sleep(1500);
  await shot(page, '07-about');
  await tap(page, 'btnMenu');
  await sleep(1500);

  await tap(page, 'btnQuorvane');
  await sleep(1500);
  await shot(page, '08-catalogue');
  const grid = await boxOf(page, 'btnS5');
  await move(cdp, [W * 0.85, grid.y + grid.height / 2], [W * 0.15, grid.y + grid.height / 2], 4);
  await sleep(800);
  await shot(page, '09-catalogue-page-2');

  // A performance: dark, then revealed (the king of clubs); then the real card.
  await setHeading(cdp, 100);
  await open(page, server.url);
  await page.evaluate(() => localStorage.setItem('velkor.enableRealReveal', 'b:1'));
  await sleep(2500);
  await tap(page, 'btnStart');
  await until(page, () => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === 1);
  await sleep(1200);
  await shot(page, '10-performance-dark');
  await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = 'hidden'; });
  await shot(page, '11-performance-under-the-dark');
  await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = ''; });
  await move(cdp, [W * 0.3, H * 0.35], [W * 0.55, H * 0.5]);  // the trigger
  await setTilt(cdp, 0.3, -0.2);  // right edge and bottom edge down: the king
  await setHeading(cdp, 160);  // turned 60 degrees right: clubs
  await sleep(2200);
  await tapAt(page, W / 2, H * 0.55);  // the reveal
  await sleep(150);
  await shot(page, '12-revealing');  // the veil burning open where the finger tapped
  await sleep(5000);
  await shot(page, '13-revealed');
  await move(cdp, [W * 0.1, H * 0.1], [W * 0.3, H * 0.2]);  // the real card's trigger
  await sleep(1300);
  await shot(page, '14-real-card-wipe');
  await sleep(2500);
  await shot(page, '15-real-card');

  await context.close();

  // The item panel, which only the test hook opens, on a phone of its own: a page loaded again
  // in the middle of a performance opens into a new dark performance, as a performer's would.
  const p = await phoneOf(browser, size);
  await enableSensors(p.cdp, p.page, server.url);
  await open(p.page, `${server.url}?popup=3`);
  await sleep(2500);
  await shot(p.page, '16-popup');
  const card = await boxOf(p.page, 'mainView');
  await move(p.cdp, [card.x + card.width / 2, card.y + 20], [card.x + card.width / 2, card.y + 140], 3);
  await sleep(1200);
  await shot(p.page, '17-popup-pages');
  errors.push(...p.errors);
  await p.context.close();
  if (errors.length) console.log(`${W}x${H}: page errors:\n  ${errors.join('\n  ')}`);
  console.log(`${W}x${H}: ${dir}`);
}

/** The two pictures of the README: the open menu and a revealed card, 390 points wide at 1x. */
async function docsPictures(browser, server) {
  fs.mkdirSync(docs, { recursive: true });
  const { page, cdp, context } = await phoneOf(browser, [390, 844], 1);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await sleep(2500);
  await tap(page, 'btnMenu');
  await sleep(1500);
  await page.screenshot({ path: path.join(docs, 'menu.png') });
  await setHeading(cdp, 100);
  await open(page, server.url);
  await sleep(2500);
  await tap(page, 'btnStart');
  await sleep(2500);
  await move(cdp, [100, 300], [200, 420]);
  await setTilt(cdp, 0.3, -0.2);
  await setHeading(cdp, 160);
  await sleep(2200);
  await tapAt(page, 195, 460);
  await sleep(5500);
  await page.screenshot({ path: path.join(docs, 'revealed.png') });
  await context.close();
  // The pre-show check and the trainer, on a phone of their own (a reload after a performance
  // opens into a new one).
  const fresh = await phoneOf(browser, [390, 844], 1);
  await enableSensors(fresh.cdp, fresh.page, server.url);
  await preshowDocs(fresh.page, fresh.cdp);
  await fresh.context.close();
  console.log(`docs: ${docs}/menu.png, ${docs}/revealed.png, ${docs}/check.png, ${docs}/trainer.png`);
}

async function preshowDocs(page, cdp) {
  await open(page, server.url);
  await sleep(2500);
  await tap(page, 'btnMenu');
  await sleep(1500);
  await tap(page, 'btnSettings');
  await sleep(1500);
  await preshowShots(page, cdp, [390, 844], async (name) => {
    if (name === '06a-check') await page.screenshot({ path: path.join(docs, 'check.png') });
    if (name === '06c-trainer') await page.screenshot({ path: path.join(docs, 'trainer.png') });
  }, null);
}

const server = await startServer();
const browser = await launch();
try {
  for (const size of sizes) await review(browser, server, size);
  if (wantDocs) await docsPictures(browser, server);
} finally {
  await browser.close();
  server.stop();
}
