// Where the browser refuses its storage (private modes throw), the settings live in memory for
// the visit, with one log line, and the app works as usual.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  boxOf, bringIntoSight, enableSensors, launch, open, phone, settle, startServer, switchIs, tap, tapAndSettle,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

test('without browser storage the settings are kept in memory', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  await enableSensors(cdp, page, server.url);
  await page.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { configurable: true, get() { throw new DOMException('denied', 'SecurityError'); } });
  });
  await open(page, server.url);
  await settle(page);
  const lines = log.filter((l) => l === 'Browser storage unavailable: settings are kept in memory for this visit');
  assert.equal(lines.length, 1, log.join('|'));
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnSettings');
  await bringIntoSight(page, cdp, 'swPracticeMode');
  await tap(page, 'swPracticeMode');
  await switchIs(page, 'swPracticeMode', true).catch(() => {});
  const on = await page.evaluate(() => [...document.querySelectorAll('[data-id="swPracticeMode"]')].pop().classList.contains('on'));
  assert.equal(on, true, 'the switch still works');
  assert.ok(await boxOf(page, 'swZeroTouch'));
  assert.equal(log.filter((l) => /storage unavailable/.test(l)).length, 1, 'one line only');
  assert.deepEqual(errors, []);
  await context.close();
});
