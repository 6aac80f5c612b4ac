// The window changing size under the app: upright phone sizes and desktop windows lay the app out
// again (no scaling, state kept); the safe areas around the stage carry the main screen's gradient
// and pictures on only while it shows with the menu closed, black around the menu, the sub-menus
// and the dark screen.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  appTimePasses, boxOf, launch, move, open, phone, settle, shot, startPerformance, startServer, tap, tapAndSettle, until,
} from './lib.mjs';
import { decodePng } from './pixels.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const stageOf = (page) => page.evaluate(() => {
  const r = document.getElementById('vk-stage').getBoundingClientRect();
  const s = document.getElementById('vk-stage').style;
  return { x: r.x, y: r.y, w: r.width, h: r.height, transform: s.transform, grad: document.documentElement.classList.contains('vk-grad') };
});

/** Waits until the stage is w × h on the page. */
const stageIs = (page, w, h) => until(page, ([w, h]) => {
  const r = document.getElementById('vk-stage').getBoundingClientRect();
  return Math.abs(r.width - w) < 0.5 && Math.abs(r.height - h) < 0.5;
}, [w, h]);

const near = (a, b, what) => assert.ok(Math.abs(a - b) <= 1, `${what}: ${a} is not ${b}`);

test('an upright phone of another size lays the open menu out again, unscaled, and keeps it open', async () => {
  const { page, errors, context } = await phone(browser);
  await open(page, server.url);
  await settle(page);
  assert.equal((await stageOf(page)).grad, true, 'the gradient around the main screen');
  await tapAndSettle(page, 'btnMenu');
  assert.equal((await stageOf(page)).grad, false, 'black around the open menu');
  for (const [w, h] of [[320, 568], [430, 932], [390, 844]]) {
    await page.setViewportSize({ width: w, height: h });
    await stageIs(page, w, h);
    await settle(page);
    const stage = await stageOf(page);
    assert.equal(stage.transform, '', `${w} x ${h}: laid out, not scaled`);
    // The menu entry in the middle sits at the window's middle; the menu button, lowered by the
    // open menu, 25 points above the bottom edge.
    const about = await boxOf(page, 'btnAbout');
    near(about.x + about.width / 2, w / 2, `${w} x ${h}: ABOUT's centre x`);
    near(about.y + about.height / 2, h / 2 + 40, `${w} x ${h}: ABOUT's centre y (shown 40 points low)`);
    const menu = await boxOf(page, 'btnMenu');
    near(menu.y + menu.height / 2, h - Math.min(50, h * 0.07) / 2 - 25, `${w} x ${h}: the menu button's centre`);
    assert.equal(await page.evaluate(() => [...document.querySelectorAll('[data-id="btnMenu"] .vt')].pop()?.textContent), 'BACK');
    assert.equal(stage.grad, false);
    await shot(page, `45-menu-at-${w}x${h}`);
  }
  // Closed again at the last size: the main screen whole, the gradient around it.
  await tapAndSettle(page, 'btnMenu');
  const start = await boxOf(page, 'btnStart');
  near(start.x + start.width / 2, 195, 'START centred');
  near(start.y + start.height / 2, 422, 'START centred');
  assert.equal((await stageOf(page)).grad, true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a performance stays dark and black around through a change of size', async () => {
  const { page, errors, context } = await phone(browser);
  await open(page, server.url);
  await settle(page);
  await startPerformance(page);
  assert.equal((await stageOf(page)).grad, false, 'black around the dark screen');
  await page.setViewportSize({ width: 430, height: 932 });
  await stageIs(page, 430, 932);
  await settle(page);
  const draw = await boxOf(page, 'viewDraw');
  near(draw.width, 430, 'the dark screen fills the new window');
  near(draw.height, 932, 'the dark screen fills the new window');
  assert.equal((await stageOf(page)).grad, false);
  await shot(page, '46-performance-at-430x932');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a resized desktop window lays a phone-shaped stage out again, scaled below 568 high', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await open(page, server.url + '?pad');
  await settle(page);
  // 700 high: a 323 x 700 window (the phone's proportions), unscaled.
  await page.setViewportSize({ width: 1000, height: 700 });
  await stageIs(page, 323, 700);
  await settle(page);
  let stage = await stageOf(page);
  assert.equal(stage.transform, '');
  const start = await boxOf(page, 'btnStart');
  near(start.x + start.width / 2, stage.x + 323 / 2, 'START centred on the new stage');
  near(start.y + start.height / 2, stage.y + 350, 'START centred on the new stage');
  assert.equal(stage.grad, false, 'a desktop stage sits on black');
  await shot(page, '47-desktop-700');
  // 400 high: the 262 x 568 window scaled to fit.
  await page.setViewportSize({ width: 1000, height: 400 });
  await until(page, () => document.getElementById('vk-stage').style.transform !== '');
  stage = await stageOf(page);
  assert.ok(stage.h <= 400.5 && stage.y >= -0.5, `fits (${JSON.stringify(stage)})`);
  const menu = await boxOf(page, 'btnMenu');
  assert.ok(menu.y + menu.height <= 400, 'MENU on screen');
  assert.deepEqual(errors, []);
  await context.close();
});

/** The rows of a screenshot as [r, g, b] per pixel. */
function rowsOf(png) {
  const { width, height, channels, data } = decodePng(png);
  const row = (y) => Array.from({ length: width }, (_, x) => {
    const i = (y * width + x) * channels;
    return [data[i], data[i + 1], data[i + 2]];
  });
  return { width, height, row };
}
/** How far two rows of pixels differ, on average over their pixels and channels. */
const rowDifference = (a, b) => a.reduce((sum, p, x) => sum + p.reduce((s, v, c) => s + Math.abs(v - b[x][c]), 0), 0) / (a.length * 3);
/** The widest spread of one channel along a row. */
const rowSpread = (row) => Math.max(...[0, 1, 2].map((c) => Math.max(...row.map((p) => p[c])) - Math.min(...row.map((p) => p[c]))));

/** A 390 × 844 phone with a notch, the app open and its entrance over. Chromium has no notch: the
 * safe areas as an iPhone reports them (47 points above, 34 below), in a style element
 * (#notch) a test may change. */
async function notchedPhone() {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true, bypassCSP: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.addInitScript(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const s = document.createElement('style');
      s.id = 'notch';
      s.textContent = '.vk-safe { padding: 47px 0 34px 0 !important; }';
      document.head.appendChild(s);
    });
  });
  await open(page, server.url);
  await settle(page);
  return { context, page, errors };
}

test('on a notched phone the safe areas carry the main screen\'s pictures and gradient on, and are black around the dark screen', async () => {
  const { context, page, errors } = await notchedPhone();
  const stage = await stageOf(page);
  assert.equal(stage.y, 47);
  assert.equal(stage.h, 844 - 47 - 34);
  // The pictures reach past the window, over the safe areas.
  const picture = await boxOf(page, 'ivBackground_1');
  assert.ok(picture.y <= 0 && picture.y + picture.height >= 844, `the pictures cover the screen (${JSON.stringify(picture)})`);
  const pixel = async (y) => {
    const { data } = decodePng(await page.screenshot({ clip: { x: 4, y, width: 1, height: 1 } }));
    return [data[0], data[1], data[2]];
  };
  const close = (got, want, what) => assert.ok(got.every((v, i) => Math.abs(v - want[i]) <= 3), `${what}: ${got} is not ${want}`);
  const main = rowsOf(await page.screenshot());
  // Each band shows the picture going on: no flat colour across it (the cards and rays at the
  // bottom, the pattern at the top), and no seam where the window ends (the rows either side of
  // the edge differ no more than rows inside the picture do, give or take a sensor's noise).
  for (const [what, from, to, least, edge] of [['bottom', 811, 844, 24, 810], ['top', 0, 47, 10, 47]]) {
    let spread = 0;
    for (let y = from; y < to; y++) spread = Math.max(spread, rowSpread(main.row(y)));
    assert.ok(spread >= least, `the ${what} band is flat (a spread of ${spread} at most along its rows)`);
    const seam = rowDifference(main.row(edge - 1), main.row(edge));
    let inside = 0;
    for (let y = 300; y < 700; y += 50) inside = Math.max(inside, rowDifference(main.row(y), main.row(y + 1)));
    assert.ok(seam <= Math.max(4, 2 * inside), `a hard edge at the ${what} of the window (${seam} across it, ${inside} inside)`);
  }
  // Over the whole band the gradient runs on from the window's: the top dark, the bottom orange.
  const meanOf = (row) => [0, 1, 2].map((c) => row.reduce((s, p) => s + p[c], 0) / row.length);
  const bottom = meanOf(main.row(844 - 4)), top = meanOf(main.row(4));
  assert.ok(bottom[0] > 180 && bottom[2] < 80, `the bottom band is orange (${bottom})`);
  assert.ok(top[0] < 60 && top[1] < 60 && top[2] < 60, `the top band is dark (${top})`);
  await shot(page, '48-notched-main');
  await startPerformance(page);
  close(await pixel(10), [0, 0, 0], 'the top band on the dark screen');
  close(await pixel(844 - 10), [0, 0, 0], 'the bottom band on the dark screen');
  await shot(page, '49-notched-performance');
  assert.deepEqual(errors, []);
  await context.close();
});

test('on a notched phone the safe areas are black around the open menu and a sub-menu, and carry the main screen on once it is back', async () => {
  const { context, page, errors } = await notchedPhone();
  const black = async (what) => {
    const shotRows = rowsOf(await page.screenshot());
    for (const y of [4, 40, 814, 840]) {
      const worst = Math.max(...shotRows.row(y).map((p) => Math.max(...p)));
      assert.ok(worst <= 3, `${what}: the band at ${y} is not black (${worst})`);
    }
  };
  await tapAndSettle(page, 'btnMenu');
  await black('the open menu');
  await tapAndSettle(page, 'btnAbout');
  await black('About');
  await shot(page, '48b-notched-about');
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');
  const rows = rowsOf(await page.screenshot());
  assert.ok(rowSpread(rows.row(844 - 10)) >= 24, 'the pictures in the bottom band again');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Settings open through a change of size stays open, whole on the smaller phone, its switches answering', async () => {
  const { page, errors, context } = await phone(browser);
  await open(page, server.url);
  await settle(page);
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnSettings');
  await page.setViewportSize({ width: 320, height: 568 });
  await stageIs(page, 320, 568);
  await settle(page);
  const settings = await boxOf(page, 'scrollSettings');
  assert.ok(settings.x >= -0.5 && settings.x + settings.width <= 320.5, `the page fits across (${JSON.stringify(settings)})`);
  const sw = await boxOf(page, 'swZeroTouch');
  assert.ok(sw.x + sw.width <= 320.5, 'the switch is on screen');
  const before = await page.evaluate(() => localStorage.getItem('velkor.enableZeroTouch'));
  await page.touchscreen.tap(sw.x + sw.width / 2, sw.y + sw.height / 2);
  await until(page, (b) => localStorage.getItem('velkor.enableZeroTouch') !== b, before);
  await shot(page, '50-settings-at-320x568');
  const header = await boxOf(page, 'btnSettings');
  // The page laid out for the smaller window: it starts below the raised header.
  assert.ok(header.y >= 0 && header.y + header.height / 2 < settings.y, `the header above the page (${JSON.stringify([header, settings])})`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the item panel follows a change of size: centred and whole in the new stage, its pages unfolded still', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await open(page, server.url + '?popup=2');
  await settle(page);
  /** The card (and, unfolded, its pages) centred in the stage and whole inside it, and the
   * mask over the whole stage. */
  const panelIsWhole = async (w, h, what) => {
    const stage = await stageOf(page);
    const card = await boxOf(page, 'mainView');
    near(card.x + card.width / 2, stage.x + w / 2, `${what}: the card's centre x`);
    near(card.y + card.height / 2, stage.y + h / 2, `${what}: the card's centre y`);
    near(card.width, w - 50, `${what}: the card 50 points narrower than the window`);
    assert.ok(card.y >= stage.y - 0.5 && card.y + card.height <= stage.y + h + 0.5, `${what}: the card whole (${JSON.stringify(card)})`);
    const mask = await boxOf(page, 'blackMask');
    for (const [got, want, side] of [[mask.x, stage.x, 'left'], [mask.y, stage.y, 'top'], [mask.width, w, 'width'], [mask.height, h, 'height']]) {
      near(got, want, `${what}: the mask's ${side}`);
    }
    return card;
  };
  await panelIsWhole(390, 844, '390 x 844');
  for (const [w, h] of [[320, 568], [430, 932], [390, 844]]) {
    await page.setViewportSize({ width: w, height: h });
    await stageIs(page, w, h);
    await settle(page);
    await panelIsWhole(w, h, `${w} x ${h}`);
    await shot(page, `51-item-panel-at-${w}x${h}`);
  }
  // Its pages unfolded by a swipe down, then the window changes mid-unfold: the card goes on
  // growing about the new centre, its pages as wide as it.
  let card = await boxOf(page, 'mainView');
  await move(cdp, [card.x + card.width / 2, card.y + 20], [card.x + card.width / 2, card.y + 140], 3);
  await appTimePasses(100);  // 0.1 s into the unfold, so that the window changes mid-move
  await page.setViewportSize({ width: 320, height: 568 });
  await stageIs(page, 320, 568);
  await settle(page);
  card = await panelIsWhole(320, 568, 'unfolded at 320 x 568');
  const pages = await boxOf(page, 'auxScroll');
  near(pages.width, card.width, 'the pages as wide as the card');
  assert.ok(card.height > pages.height, 'the pages unfolded below the body');
  await shot(page, '52-item-panel-pages-at-320x568');
  // Closed by a tap on the mask: nothing of it is left.
  const stage = await stageOf(page);
  await page.touchscreen.tap(stage.x + 4, stage.y + 4);
  await settle(page);
  assert.equal(await page.evaluate(() => [...document.querySelectorAll('[data-id="mainView"]')].length), 0, 'the card gone');
  assert.deepEqual(errors, []);
  await context.close();
});

test('on a notched phone new safe areas about a window of the same size reach the app', async () => {
  const { context, page, errors } = await notchedPhone();
  // The pictures reach as far past the window as the farther safe area, and 20 points more.
  let picture = await boxOf(page, 'ivBackground_1');
  near(picture.y, 47 - (47 + 20), 'the pictures above the first window');
  // The same 763 points of window between new safe areas: 60 above, 21 below.
  await page.evaluate(() => {
    document.getElementById('notch').textContent = '.vk-safe { padding: 60px 0 21px 0 !important; }';
    window.dispatchEvent(new Event('resize'));
  });
  await until(page, () => Math.abs(document.getElementById('vk-stage').getBoundingClientRect().y - 60) < 0.5);
  await settle(page);
  const stage = await stageOf(page);
  assert.equal(stage.h, 763, 'the window keeps its size');
  picture = await boxOf(page, 'ivBackground_1');
  near(picture.y, 60 - (60 + 20), 'the pictures reach over the new top band');
  near(picture.y + picture.height, 60 + 763 + 80, 'and as far below');
  assert.deepEqual(errors, []);
  await context.close();
});
