// Performing on a real phone's browser: the bundled typeface on every text, the way out of a
// performance (two fingers held, back, Esc), a reload during a performance.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  boxOf, dimOpacity, enableSensors, imageOf, launch, move, open, phone, shot, sleep, startServer, tap, tapAt, textOf, until,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

/** The faces the browser really drew each visible text with (not the ones asked for). */
async function facesDrawn(page, cdp) {
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '.vt' });
  const faces = new Map();
  for (const nodeId of nodeIds) {
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    for (const f of fonts) {
      const face = `${f.familyName}${f.isCustomFont ? ' (bundled)' : ' (system)'}`;
      faces.set(face, (faces.get(face) ?? 0) + f.glyphCount);
    }
  }
  return faces;
}

test('every text on every screen draws in the bundled face, in both weights', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  assert.equal(await page.evaluate(() => document.fonts.check('500 16px Jost') && document.fonts.check('700 16px Jost')), true,
    'both weights are loaded before the app is ready');
  const seen = new Map();
  const look = async () => { for (const [k, v] of await facesDrawn(page, cdp)) seen.set(k, (seen.get(k) ?? 0) + v); };
  await sleep(1500);
  await look();
  await tap(page, 'btnMenu');
  await sleep(1500);
  await look();
  for (const entry of ['btnInstructions', 'btnSettings', 'btnAbout']) {
    await tap(page, entry);
    await sleep(1500);
    await look();
    await tap(page, 'btnMenu');
    await sleep(1500);
  }
  // The bold file names itself Jost, the medium one Jost Medium; no glyph comes from the system.
  assert.deepEqual([...seen.keys()].sort(), ['Jost (bundled)', 'Jost Medium (bundled)'], `faces drawn: ${JSON.stringify([...seen])}`);
  assert.ok([...seen.values()].every((n) => n > 20), 'texts were drawn in both');
  const weights = await page.evaluate(() => [...new Set([...document.querySelectorAll('.v')]
    .filter((e) => e.querySelector(':scope > .vt')).map((e) => getComputedStyle(e).fontWeight))].sort());
  assert.deepEqual(weights, ['500', '700']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the typeface is served from the site and cached for offline use', async () => {
  const sw = await (await fetch(`${server.url}sw.js`)).text();
  for (const f of ['fonts/jost-500.woff2', 'fonts/jost-700.woff2']) {
    assert.ok(sw.includes(`"${f}"`), `${f} is in the service worker's list`);
    const r = await fetch(server.url + f);
    assert.equal(r.status, 200);
    const bytes = new Uint8Array(await r.arrayBuffer());
    assert.equal(String.fromCharCode(...bytes.slice(0, 4)), 'wOF2');
  }
});

const visible = (page, id) => boxOf(page, id).then(() => true, () => false);
const drawAlpha = (page) => page.evaluate(() => {
  const el = document.querySelector('[data-id="viewDraw"]');
  return el ? parseFloat(getComputedStyle(el).opacity) : null;
});

async function startPerformance(page) {
  await tap(page, 'btnStart');
  await until(page, () => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === 1);
  await sleep(900);
}

/** Back on the main screen: lit, the performance view gone, the start button grown back. */
async function assertMainScreenBack(page, how) {
  await until(page, () => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === 0);
  await sleep(1200);  // the entrance
  assert.equal((await drawAlpha(page)) ?? 0, 0, `${how}: the performance view has gone`);
  assert.equal(await visible(page, 'btnStart'), true, `${how}: START is back`);
  assert.equal(await textOf(page, 'btnStart'), 'START');
}

test('two fingers held still for 1.5 s leave a performance; a shorter hold does not', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await sleep(1200);
  await startPerformance(page);
  const a = { x: 150, y: 420, id: 1, radiusX: 5, radiusY: 5, force: 1 };
  const b = { x: 230, y: 420, id: 2, radiusX: 5, radiusY: 5, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a, b] });
  await sleep(900);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(1000);
  assert.equal(await dimOpacity(page), 1, 'a hold of 0.9 s leaves the screen dark');
  await shot(page, '40-hold-too-short');

  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a, b] });
  await sleep(1700);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await assertMainScreenBack(page, 'the hold');
  await shot(page, '41-after-the-hold');
  assert.deepEqual(errors, []);
  await context.close();
});

test("the browser's back closes the sub-menu, then the menu, and leaves a performance; Esc likewise", async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await sleep(1200);
  const entries = await page.evaluate(() => history.length);

  await tap(page, 'btnMenu');
  await sleep(1300);
  await tap(page, 'btnAbout');
  await sleep(1300);
  assert.equal(await visible(page, 'btnEmail'), true);
  await page.goBack();
  await sleep(1300);
  assert.equal(await visible(page, 'btnEmail'), false, 'back closes the sub-menu');
  assert.equal(await visible(page, 'btnSettings'), true, 'to the menu');
  await page.goBack();
  await sleep(1300);
  assert.equal(await visible(page, 'btnSettings'), false, 'back closes the menu');
  assert.equal(await visible(page, 'btnStart'), true);
  assert.equal(await page.evaluate(() => history.length), entries + 1);

  // Closed with its own button, the menu takes its history entry back out: the next back
  // leaves the app, not a menu that is no longer there.
  await tap(page, 'btnMenu');
  await sleep(1300);
  await tap(page, 'btnMenu');
  await sleep(1300);
  assert.equal(await page.evaluate(() => history.state), null, 'our entry is gone');

  await startPerformance(page);
  await page.goBack();
  await assertMainScreenBack(page, 'back');

  await startPerformance(page);
  await page.keyboard.press('Escape');
  await assertMainScreenBack(page, 'Esc');
  assert.equal(await page.url(), server.url, 'still on the app');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a reload during a performance opens dark, into a new performance; after the way out it opens normally', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  // Every frame from the page's start: whether the app has drawn anything yet, and how dark the
  // brightness layer is then.
  await context.addInitScript(() => {
    window.__frames = [];
    const look = () => {
      const stage = document.getElementById('vk-stage'), dim = document.getElementById('vk-dim');
      if (stage && dim) window.__frames.push([stage.childElementCount > 0, parseFloat(getComputedStyle(dim).opacity)]);
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await open(page, server.url);
  await sleep(1200);
  await startPerformance(page);
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await sleep(1500);
  const frames = await page.evaluate(() => window.__frames);
  const drawn = frames.filter(([content]) => content);
  assert.ok(drawn.length > 5, 'frames were seen');
  assert.deepEqual(drawn.filter(([, dim]) => dim !== 1), [], 'no frame of the app is lit');
  assert.equal(await drawAlpha(page), 1, 'the performance view is in front');
  // A new performance: the finger movement starts it and a tap reveals.
  await move(cdp, [100, 300], [200, 420]);
  await sleep(1500);
  await tapAt(page, 200, 500);
  await until(page, () => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === 0);
  assert.match(await imageOf(page, 'imgTheImage'), /_of_/);

  await page.goBack();  // the way out
  await assertMainScreenBack(page, 'back');
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await sleep(1500);
  assert.equal(await dimOpacity(page), 0, 'the main screen, lit');
  assert.equal((await drawAlpha(page)) ?? 0, 0, 'no performance view (a transparent view may not be drawn at all)');
  assert.deepEqual(errors, []);
  await context.close();
});
