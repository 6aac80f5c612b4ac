// The program in two parts (web/tools/split.mjs): every way a performer opens the app runs nothing
// of the rest before it is in place (the launch list is up to date with the code), and a touch
// that comes before the rest has arrived is handled all the same, the rest loaded there and then.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { REST } from '../web/tools/split.mjs';
import { IPHONE_UA, dimIs, launch, open, phone, settle, startServer, tap, until } from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const restOf = (page) => page.evaluate(() => ({ placed: VKRest.placed, early: VKRest.early }));

const LAUNCHES = [
  { name: 'a small Android phone', viewport: { width: 320, height: 568 } },
  { name: 'an Android phone', viewport: { width: 390, height: 844 } },
  { name: 'a large iPhone', viewport: { width: 430, height: 932 }, userAgent: IPHONE_UA },
  { name: 'the Start shortcut, into the dark', viewport: { width: 390, height: 844 }, query: '?action=start' },
  { name: 'a return visit', viewport: { width: 390, height: 844 }, again: true },
  { name: 'a French phone, its texts read from their file', viewport: { width: 390, height: 844 }, locale: 'fr-FR' },
];

test('each launch puts the rest in place without having needed it', async () => {
  for (const l of LAUNCHES) {
    const { page, context, errors } = await phone(browser, { userAgent: l.userAgent, locale: l.locale });
    await page.setViewportSize(l.viewport);
    await open(page, server.url + (l.query ?? ''));
    if (l.again) {
      await until(page, () => VKRest.placed, undefined, 10000, 'the rest in place');
      await page.reload();
      await page.waitForSelector('html[data-ready="1"]');
    }
    await until(page, () => VKRest.placed, undefined, 10000, 'the rest in place');
    await settle(page);
    assert.deepEqual(await restOf(page), { placed: true, early: 0 },
      `${l.name}: the launch called into the rest before it was in place: the launch list is behind the code ` +
      '(node web/tools/launch_profile.mjs, then web/build.sh)');
    assert.deepEqual(errors, [], l.name);
    await context.close();
  }
});

test('a touch before the rest has arrived loads it there and then, and is handled', async () => {
  const { page, context, errors } = await phone(browser);
  // The first request for the rest (the page's own, from its preload) is held back until released.
  let release, asked = 0;
  const held = new Promise((r) => { release = r; });
  await page.route((url) => REST.test(path.basename(url.pathname)), async (route) => {
    if (asked++ === 0) await held;
    await route.continue();
  });
  await open(page, server.url);
  await settle(page);
  assert.deepEqual(await restOf(page), { placed: false, early: 0 }, 'the rest held back');
  await tap(page, 'btnStart');
  await dimIs(page, 1);
  assert.deepEqual(await restOf(page), { placed: true, early: 1 }, 'loaded when the touch needed it');
  release();
  await until(page, () => !VKRest.pending || VKRest.placed, undefined, 5000, 'the held request answered');
  await settle(page);
  assert.deepEqual(await restOf(page), { placed: true, early: 1 }, 'put in place once');
  assert.deepEqual(errors, []);
  await context.close();
});
