// The page's own first frame (index.html's #vk-first, from web/tools/first_frame.mjs) and its
// handover to the program: the frame the page draws while the program is held back, and the
// program's first frame just after it has taken over (its entrance held where it begins), are the
// same picture to within one colour level, at phones of four sizes, a desktop window and in
// another language; a launch into the dark stays black until the program is up; a touch before
// the program is up starts nothing, and START works from the moment it can be seen.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { ANDROID_UA, dimIs, launch, startServer, until } from './lib.mjs';
import { brightest, largestDifference } from './pixels.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

// Run in the page: once the app says it is ready (in the task that drew its first tree), its
// animations are held where they are, so that the screenshot after the handover shows the
// program's first frame however long the screenshot takes.
function holdAtHandover() {
  new MutationObserver((changes, observer) => {
    if (document.documentElement.getAttribute('data-ready') !== '1') return;
    observer.disconnect();
    for (const a of document.getAnimations()) a.pause();
    window.__vkHandedOver = { copyLeft: !!document.getElementById('vk-first') };
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
}

/** A page at `url` whose program (velkor.js) is held back until `release()`. */
async function heldPage(options) {
  const { viewport, desktop = false, storage = {}, query = '' } = options;
  const context = await browser.newContext({
    viewport, deviceScaleFactor: 2, hasTouch: !desktop, isMobile: !desktop, serviceWorkers: 'block',
    ...(desktop ? {} : { userAgent: ANDROID_UA }),
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (/Content Security Policy/.test(m.text())) errors.push(m.text()); });
  if (Object.keys(storage).length) {
    await page.goto(`${server.url}manifest.webmanifest`);
    await page.evaluate((s) => { for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v); }, storage);
  }
  await page.addInitScript(holdAtHandover);
  let release;
  const released = new Promise((r) => { release = r; });
  await page.route('**/velkor.js', async (route) => { await released; await route.continue(); });
  // (The held script holds the page's DOMContentLoaded back too.)
  await page.goto(`${server.url}?nosw${query}`, { waitUntil: 'commit' });
  await page.waitForSelector('#vk-dim', { state: 'attached' });
  // What the page can draw without its program: the style sheet and the typeface in.
  await page.evaluate(async () => {
    await document.fonts.ready;
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  });
  return { context, page, errors, release };
}

const HANDOVERS = [
  { name: 'a small phone', viewport: { width: 320, height: 568 } },
  { name: 'a phone', viewport: { width: 390, height: 844 } },
  { name: 'a large phone', viewport: { width: 430, height: 932 } },
  { name: 'a phone on its side', viewport: { width: 844, height: 390 } },
  { name: 'a desktop window', viewport: { width: 1280, height: 800 }, desktop: true },
  { name: 'a phone in German', viewport: { width: 390, height: 844 }, storage: { 'velkor.optionLanguage': 'i:4' } },
];

for (const h of HANDOVERS) {
  test(`the page's first frame is the program's, with nothing between them: ${h.name}`, async () => {
    const { context, page, errors, release } = await heldPage(h);
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('vk-first')), true,
      'the page draws its first frame');
    const before = await page.screenshot();
    assert.ok(brightest(before) > 200, 'the page shows the title before the program is up');
    release();
    await page.waitForFunction(() => window.__vkHandedOver);
    const handover = await page.evaluate(() => window.__vkHandedOver);
    assert.equal(handover.copyLeft, false, "the page's copy is gone once the program has drawn");
    const afterShot = await page.screenshot();
    const diff = largestDifference(before, afterShot);
    assert.ok(diff.most <= 1, `the frames before and after the handover differ by ${diff.most} levels at (${diff.x}, ${diff.y})`);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('a launch into the dark is black until the program is up, and dark after', async () => {
  const cases = [
    { name: 'the Start shortcut', query: '&action=start', dark: true },
    { name: 'a relaunch during a performance', storage: { 'velkor-relaunch': `start@${Math.floor(Date.now() / 1000)}` }, dark: true },
    { name: 'a stale relaunch record (the program opens the main screen)', storage: { 'velkor-relaunch': 'start@1' }, dark: false },
  ];
  for (const c of cases) {
    const { context, page, errors, release } = await heldPage({ viewport: { width: 390, height: 844 }, ...c });
    assert.equal(brightest(await page.screenshot()), 0, `${c.name}: the page is black before the program is up`);
    release();
    await page.waitForFunction(() => window.__vkHandedOver);
    // The program's first frame: still black into a performance, the title on the main screen.
    const first = brightest(await page.screenshot());
    assert.ok(c.dark ? first === 0 : first > 200, `${c.name}: the program's first frame has ${first} as its brightest level`);
    assert.deepEqual(errors, [], c.name);
    await context.close();
  }
});

test('a touch before the program is up starts nothing; START works as soon as it can be seen', async () => {
  const { context, page, release } = await heldPage({ viewport: { width: 390, height: 844 } });
  // Where START will be: the middle of the screen.
  await page.touchscreen.tap(195, 422);
  release();
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => { for (const a of document.getAnimations()) a.play(); });
  // START coming into sight (the entrance fades it in), then a tap at once.
  await until(page, () => {
    const e = document.querySelector('[data-id="btnStart"]');
    return e && parseFloat(getComputedStyle(e).opacity) > 0.05;
  });
  assert.equal(await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity)), 0,
    'the touch before the program was up started no performance');
  await page.touchscreen.tap(195, 422);
  await dimIs(page, 1);
  await context.close();
});
