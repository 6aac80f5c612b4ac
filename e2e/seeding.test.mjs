// A launch count the app cannot read (damaged, of another kind, or gone) is repaired on the next
// launch, and every readable setting the user chose stays as it was: the first-launch values go
// only to keys that hold nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { boxOf, enableSensors, eventually, launch, open, phone, settle, startServer, tap, until } from './lib.mjs';
import { copySite, storedValues, userSettings } from './fault_lib.mjs';
import { FIRST_LAUNCH, firstLaunchValues } from './first_launch.mjs';

let copy, server, browser;

/** Taps a view once it is visible (screens come in with an animation). */
async function tapWhenShown(page, id, timeout = 10000) {
  await eventually(() => boxOf(page, id).then(() => true, () => false), { timeout, what: `${id} shown` });
  await settle(page);  // the view where it stops
  await tap(page, id);
}
before(async () => { copy = copySite(); server = await startServer(copy.dir); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); copy?.remove(); });

// Every setting different from its first-launch value.
const USER = {
  enablePracticeMode: 'b:1', enableZeroTouch: 'b:1', enableRealReveal: 'b:1', enableTapticNotification: 'b:1',
  Secret_Protection: 'b:1', CardLockingDelay: 'f:3', CardRevealingDelay: 'f:25', CardValueSensitivity: 'f:45',
};

test('a first launch stores the first-launch values, its count and the two brightness notes', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await tapWhenShown(page, 'btnMenu');
  await tapWhenShown(page, 'btnSettings');
  await until(page, () => /^i:\d+$/.test(localStorage.getItem('velkor.launchCount') ?? ''));
  assert.deepEqual(await userSettings(page), firstLaunchValues());
  const stored = await storedValues(page);
  for (const note of ['obrightness', 'cbrightness']) assert.match(stored[note] ?? '', /^f:/, note);
  // The user's values below are a test of keeping them only where each differs from the first.
  for (const [key, value] of Object.entries(USER)) assert.notEqual(value, FIRST_LAUNCH[key], key);
  assert.deepEqual(errors, []);
  await context.close();
});

for (const count of ['garbage', 'f:7', 'b:1', null]) {
  test(`launch count ${count ?? 'missing'}: the user's settings stay, the count is repaired`, async () => {
    const { page, cdp, errors, context } = await phone(browser);
    await enableSensors(cdp, page, server.url);
    await open(page, server.url);
    await page.evaluate(([values, c]) => {
      for (const [k, v] of Object.entries(values)) localStorage.setItem(`velkor.${k}`, v);
      if (c === null) localStorage.removeItem('velkor.launchCount');
      else localStorage.setItem('velkor.launchCount', c);
    }, [USER, count]);
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
    // The count is taken when the Settings screen is built: open it, whenever that happens.
    await tapWhenShown(page, 'btnMenu');
    await tapWhenShown(page, 'btnSettings');
    await until(page, () => /^i:\d+$/.test(localStorage.getItem('velkor.launchCount') ?? ''));
    const stored = await userSettings(page);
    assert.deepEqual(stored, { ...USER, launchCount: 'i:1' });
    assert.deepEqual(errors, []);
    await context.close();
  });
}
