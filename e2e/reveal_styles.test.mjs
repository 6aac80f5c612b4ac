// The reveal styles of the SHOW OPTIONS page performed in the browser at the phone sizes: the
// screen black (under the brightness layer too) from the start until the reveal in every style,
// then the photo viewer, the scratch card rubbed in by a finger, the slowly developing print.
// Screenshots of each go to build-web/e2e-shots/ (60-STYLE-SIZE-STEP.png).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { brightest } from './pixels.mjs';

import {
  appTimePasses, ANDROID_UA, enableSensors, move, openWithSettings, settle, setTilt, shot, startServer, launch,
  dimIs, startPerformance, tapAt, until,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const sizes = [[320, 568], [390, 844], [430, 932], [820, 1180]];
const styles = [
  { name: 'photo', key: 'optionPhotoReveal', shows: 'viewPhotoViewer' },
  { name: 'scratch', key: 'optionScratchReveal', shows: 'viewScratchCard' },
  { name: 'develop', key: 'optionSlowDevelopReveal', shows: 'viewDevelop' },
];

/** What the screen draws with the brightness layer lifted: what a phone at brightness 0 would
 * still faintly show. */
async function drawnUnderTheDim(page) {
  await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = 'hidden'; });
  const png = await page.screenshot();
  await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = ''; });
  return brightest(png);
}

const opacityOf = (page, id) => page.evaluate((name) => {
  let el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  if (!el) return null;
  let o = 1;
  for (; el && el.id !== 'vk-stage'; el = el.parentElement) o *= parseFloat(getComputedStyle(el).opacity);
  return o;
}, id);

for (const style of styles) {
  test(`the ${style.name} reveal: black until the reveal, then the card, at every size`, async (t) => {
    for (const [width, height] of sizes) {
      await t.test(`${width}x${height}`, async () => {
        const context = await browser.newContext({
          viewport: { width, height }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, userAgent: ANDROID_UA,
          serviceWorkers: 'block',
        });
        await context.grantPermissions(['accelerometer', 'gyroscope', 'magnetometer']);
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const cdp = await context.newCDPSession(page);
        await enableSensors(cdp, page, server.url);
        await setTilt(cdp, 0.3, -0.3);
        await openWithSettings(page, server.url, { [style.key]: 'b:1' });
        await settle(page);
        const name = (step) => `60-${style.name}-${width}x${height}-${step}`;

        await startPerformance(page);
        assert.equal(await drawnUnderTheDim(page), 0, 'black once armed');
        // The trigger (no proximity sensor in a browser): a finger moved on the dark screen.
        await move(cdp, [width * 0.3, height * 0.4], [width * 0.6, height * 0.55]);
        await appTimePasses(600);  // the card is followed: nothing shows meanwhile
        assert.equal(await drawnUnderTheDim(page), 0, 'black while the card is followed');
        assert.equal(await opacityOf(page, style.shows), null, 'nothing of the style exists before the reveal');

        await tapAt(page, width / 2, height / 2);
        await dimIs(page, 0);  // the reveal gives the brightness back
        if (style.name === 'photo') {
          await until(page, (id) => {
            const el = [...document.querySelectorAll(`[data-id="${id}"]`)].pop();
            return el && parseFloat(getComputedStyle(el).opacity) === 1;
          }, style.shows);
          await settle(page);
          assert.ok(await drawnUnderTheDim(page) > 100, 'the photo shows');
          await shot(page, name('revealed'));
        } else if (style.name === 'scratch') {
          await appTimePasses(500);
          assert.equal(await drawnUnderTheDim(page), 0, 'the scratch card stays black until it is rubbed');
          await shot(page, name('dark'));
          await move(cdp, [width * 0.15, height * 0.5], [width * 0.85, height * 0.5], 6);
          await settle(page);
          assert.ok(await drawnUnderTheDim(page) > 100, 'the rubbed band shows');
          await shot(page, name('rubbed'));
          for (let y = height * 0.2; y <= height * 0.8; y += 24) {
            await move(cdp, [width * 0.1, y], [width * 0.9, y], 8);
          }
          await settle(page);
          await shot(page, name('whole'));
          const tiles = await page.evaluate(() => [...document.querySelectorAll('[data-id^="viewScratchTile"]')]
            .map((el) => parseFloat(getComputedStyle(el).opacity)));
          assert.ok(tiles.length > 0 && tiles.every((o) => o === 1), 'the card is whole');
        } else {
          await appTimePasses(1000);
          const early = await opacityOf(page, 'imgDevelopCard');
          assert.ok(early < 0.1, `still murky after a second (${early})`);
          assert.ok(await drawnUnderTheDim(page) < 60, 'a dim print, no light');
          await shot(page, name('early'));
          await appTimePasses(4000);
          await shot(page, name('middle'));
          await until(page, () => {
            const el = [...document.querySelectorAll('[data-id="imgDevelopCard"]')].pop();
            return el && parseFloat(getComputedStyle(el).opacity) === 1;
          }, undefined, 15000, 'the card developed');
          await settle(page);
          await shot(page, name('developed'));
        }
        assert.deepEqual(errors, []);
        await context.close();
      });
    }
  });
}
