// Text measured in C++ from the typeface's metrics and text drawn by the page agree: on every
// screen, every label's and button title's drawn lines (their number, and the widest within half
// a point) are what the app's own measurement gives for the same text, font and width; the launch
// measures no text on a canvas, and the page's check of its engine (a few probes in an element
// out of sight, after the first frame) finds that this one draws the table's advances and leaves
// no element behind.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { enableSensors, launch, open, phone, settle, startServer, tapAndSettle } from './lib.mjs';
import { drawnAndMeasured } from './text_fit.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const compare = (page) => page.evaluate(drawnAndMeasured);

test('every label drawn as wide as the app measures it, on every screen', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(() => {
    const measured = window.__vkMeasured = { beforeReady: 0, after: 0 };
    const original = CanvasRenderingContext2D.prototype.measureText;
    CanvasRenderingContext2D.prototype.measureText = function (...a) {
      if (document.documentElement.getAttribute('data-ready') === '1') measured.after++;
      else measured.beforeReady++;
      return original.apply(this, a);
    };
  });
  const measuredByPage = () => page.evaluate(() => window.__vkMeasured);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await page.evaluate(() => document.fonts.ready);
  await page.waitForSelector('html[data-text-advances="table"]', { state: 'attached' });
  await settle(page);
  const none = { beforeReady: 0, after: 0 };
  assert.deepEqual(await measuredByPage(), none, 'the launch measures no text on a canvas');
  assert.deepEqual(await page.evaluate(() => [...document.body.children].map((e) => e.id || e.tagName)),
    ['vk-stage', 'vk-dim', 'NOSCRIPT'], 'the check leaves no element behind');

  const screens = [['main screen', []], ['menu', ['btnMenu']], ['Instructions', ['btnInstructions']],
    ['menu again', ['btnMenu']], ['Settings', ['btnSettings']], ['menu again', ['btnMenu']], ['About', ['btnAbout']]];
  const bad = [];
  for (const [name, taps] of screens) {
    for (const id of taps) await tapAndSettle(page, id);
    const rows = await compare(page);
    assert.ok(rows.length > 0, `texts on the ${name}`);
    for (const r of rows) {
      assert.equal(r.kerning, 'normal', `${r.id} kerned`);
      assert.equal(r.ligatures, 'none', `${r.id} without ligatures`);
      if (Math.abs(r.drawn - r.width) > 0.5 || r.drawnLines !== r.lines) bad.push({ screen: name, ...r });
    }
  }
  assert.deepEqual(bad, [], 'drawn and measured differ');
  assert.deepEqual(await measuredByPage(), none, 'no text measured on a canvas on any screen');
  const cost = await page.evaluate(() => performance.getEntriesByName('velkor-text-check')[0].duration);
  console.log(`chromium: the check of the engine's text took ${cost.toFixed(1)} ms`);
  assert.deepEqual(errors, []);
  await context.close();
});
