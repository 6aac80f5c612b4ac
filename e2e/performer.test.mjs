// Performing on a real phone's browser: the bundled typeface on every text, the way out of a
// performance (two fingers held, back, Esc), a reload during a performance.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { brightest } from './pixels.mjs';

import {
  addPlatformAuthenticator, ANDROID_UA, appTimePasses, boxOf, cardShown, dimIs, dimOpacity, enableSensors, imageOf,
  launch, move, open, openPhone, phone, settle, shot, startPerformance, startServer, tap, tapAndSettle, tapAt,
  textOf, until,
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
  await settle(page);
  await look();
  await tapAndSettle(page, 'btnMenu');
  await look();
  for (const entry of ['btnInstructions', 'btnSettings', 'btnAbout']) {
    await tapAndSettle(page, entry);
    await look();
    await tapAndSettle(page, 'btnMenu');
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

/** Back on the main screen: lit, the performance view gone, the start button grown back. */
async function assertMainScreenBack(page, how) {
  await dimIs(page, 0);
  await settle(page);  // the entrance
  assert.equal((await drawAlpha(page)) ?? 0, 0, `${how}: the performance view has gone`);
  assert.equal(await visible(page, 'btnStart'), true, `${how}: START is back`);
  assert.equal(await textOf(page, 'btnStart'), 'START');
}

test('two fingers held still for 1.5 s leave a performance; a shorter hold does not', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await startPerformance(page);
  const a = { x: 150, y: 420, id: 1, radiusX: 5, radiusY: 5, force: 1 };
  const b = { x: 230, y: 420, id: 2, radiusX: 5, radiusY: 5, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a, b] });
  await appTimePasses(900);  // held for less than the 1.5 s the way out needs
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await appTimePasses(1000);  // past the moment a 1.5 s hold would have ended: nothing leaves late
  assert.equal(await dimOpacity(page), 1, 'a hold of 0.9 s leaves the screen dark');
  await shot(page, '40-hold-too-short');

  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a, b] });
  await appTimePasses(1700);  // held past the 1.5 s
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await assertMainScreenBack(page, 'the hold');
  await shot(page, '41-after-the-hold');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the way out in every dark phase never lights the screen: black until the main screen returns', async (t) => {
  const phases = [
    { name: 'waiting for the start', started: false, settings: undefined },
    { name: 'a tap would reveal', started: true, settings: undefined },
    { name: 'counting down', started: true, settings: { enableZeroTouch: 'b:1' } },
  ];
  for (const phase of phases) {
    await t.test(phase.name, async () => {
      const { page, cdp, errors, context } = await openPhone(browser, server.url, { settings: phase.settings });
      await startPerformance(page);
      if (phase.started) await move(cdp, [100, 300], [200, 420]);
      // Every frame from here: how dark the brightness layer is.
      await page.evaluate(() => {
        window.__dims = [];
        const look = () => {
          window.__dims.push(parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity));
          if (window.__dims.length < 2000) requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      });
      // What is drawn under the brightness layer (a phone at brightness 0 still shows it).
      const drawn = async () => {
        await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = 'hidden'; });
        const png = await page.screenshot();
        await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = ''; });
        return brightest(png);
      };
      const a = { x: 150, y: 420, id: 1, radiusX: 5, radiusY: 5, force: 1 };
      const b = { x: 230, y: 420, id: 2, radiusX: 5, radiusY: 5, force: 1 };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a] });
      await appTimePasses(80);  // the second finger lands a moment after the first, as a person's does
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [a, b] });
      await appTimePasses(400);  // past the moment a lone finger's tap would have revealed
      assert.equal(await dimOpacity(page), 1, 'dark while held');
      assert.equal(await drawn(), 0, 'nothing drawn while held');
      await appTimePasses(1300);  // held past the 1.5 s
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await assertMainScreenBack(page, 'the hold');
      const dims = await page.evaluate(() => window.__dims);
      const lit = dims.findIndex((d) => d < 1);
      assert.ok(lit > 0, 'frames were seen dark');
      assert.equal(dims[lit], 0, 'from dark straight to the main screen, never a lit card between');
      assert.equal(await page.evaluate(() => !!document.querySelector('[data-id="imgTheImage"]')), false,
        'no card was revealed');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test("the browser's back closes the sub-menu, then the menu, and leaves a performance; Esc likewise", async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  const entries = await page.evaluate(() => history.length);

  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnAbout');
  assert.equal(await visible(page, 'btnEmail'), true);
  await page.goBack();
  await settle(page);
  assert.equal(await visible(page, 'btnEmail'), false, 'back closes the sub-menu');
  assert.equal(await visible(page, 'btnSettings'), true, 'to the menu');
  await page.goBack();
  await settle(page);
  assert.equal(await visible(page, 'btnSettings'), false, 'back closes the menu');
  assert.equal(await visible(page, 'btnStart'), true);
  assert.equal(await page.evaluate(() => history.length), entries + 1);

  // Closed with its own button, the menu takes its history entry back out: the next back
  // leaves the app, not a menu that is no longer there.
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');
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
  await settle(page);
  await startPerformance(page);
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);  // the new page's start over, every frame of it seen
  const frames = await page.evaluate(() => window.__frames);
  const drawn = frames.filter(([content]) => content);
  assert.ok(drawn.length > 5, 'frames were seen');
  assert.deepEqual(drawn.filter(([, dim]) => dim !== 1), [], 'no frame of the app is lit');
  assert.equal(await drawAlpha(page), 1, 'the performance view is in front');
  // A new performance: the finger movement starts it and a tap reveals.
  await move(cdp, [100, 300], [200, 420]);
  await tapAt(page, 200, 500);
  await dimIs(page, 0);
  assert.match(await imageOf(page, 'imgTheImage'), /_of_/);

  await page.goBack();  // the way out
  await assertMainScreenBack(page, 'back');
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]');
  await settle(page);
  assert.equal(await dimOpacity(page), 0, 'the main screen, lit');
  assert.equal((await drawAlpha(page)) ?? 0, 0, 'no performance view (a transparent view may not be drawn at all)');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a relaunch opens dark only within ten minutes of the last live performance: at 11 minutes the main screen, at 9 dark', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await settle(page);
  // What a performance left on the dark screen that long ago kept in the browser (the page of
  // that performance went away then: its last live moment). 11 minutes first: a page that
  // performs keeps its own moment as it goes.
  for (const [minutes, dark] of [[11, false], [9, true]]) {
    await page.evaluate((m) => localStorage.setItem('velkor-relaunch', 'start@' + Math.floor(Date.now() / 1000 - m * 60)), minutes);
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]');
    await settle(page);
    if (dark) {
      assert.equal(await dimOpacity(page), 1, `${minutes} min: dark`);
      assert.equal(await drawAlpha(page), 1, `${minutes} min: the performance view is in front`);
    } else {
      assert.equal(await dimOpacity(page), 0, `${minutes} min: the main screen, lit`);
      assert.equal((await drawAlpha(page)) ?? 0, 0, `${minutes} min: no performance view`);
    }
  }
  // The relaunched performance keeps its own, fresh moment for the next one.
  const kept = await page.evaluate(() => localStorage.getItem('velkor-relaunch'));
  assert.match(kept, /^start@\d+$/);
  assert.ok(Math.abs(Number(kept.slice(6)) - Date.now() / 1000) < 60, `a fresh moment: ${kept}`);
  assert.deepEqual(errors, []);
  await context.close();
});

/** The model state the page was given for a view: enabled, and its text. */
const stateOf = (page, id) => page.evaluate((name) => {
  const el = [...document.querySelectorAll(`[data-id="${name}"]`)].pop();
  return el && el.vk ? { enabled: el.vk.s.en !== false && el.vk.s.en !== 0, text: el.textContent } : null;
}, id);

async function openSubMenu(page, entry) {
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, entry);
}

test('Instructions on a browser tell of the finger movement, with its pictures', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await openSubMenu(page, 'btnInstructions');
  assert.match(await textOf(page, 'lblTutorial4'), /^Prompt your audience .* make a quick pan gesture on the screen\./);
  assert.match(await textOf(page, 'lblTutorial9'), /even more powerful by enabling/);
  assert.equal(await imageOf(page, 'imgTutorial4'), 'Tutorial_4b');
  assert.equal(await imageOf(page, 'imgTutorial9'), 'Tutorial_9b');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Settings: what this browser cannot do stands disabled with its reason; the stored values stay', async (t) => {
  const cases = [
    { name: 'no vibration, no platform authenticator', vibrate: false, authenticator: false },
    { name: 'vibration and a platform authenticator', vibrate: true, authenticator: true },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const { page, cdp, errors, context } = await phone(browser);
      if (!c.vibrate) await page.addInitScript(() => { delete Navigator.prototype.vibrate; });
      if (c.authenticator) await addPlatformAuthenticator(cdp);
      await enableSensors(cdp, page, server.url);
      await page.evaluate(() => {
        localStorage.setItem('velkor.enableZeroTouch', 'b:1');
        localStorage.setItem('velkor.enableTapticNotification', 'b:1');
      });
      await open(page, server.url);
      await settle(page);
      await openSubMenu(page, 'btnSettings');
      // The browser's answer about its authenticator enables the switch when it comes.
      if (c.authenticator) {
        await until(page, () => {
          const el = [...document.querySelectorAll('[data-id="swProtection"]')].pop();
          return !!el?.vk && el.vk.s.en !== false && el.vk.s.en !== 0;
        }, undefined, 5000, 'the protection switch enabled');
      }
      await shot(page, `42-settings-${c.vibrate ? 'able' : 'unable'}`);
      const taptic = await stateOf(page, 'swTapticNotification');
      const protection = await stateOf(page, 'swProtection');
      assert.equal(taptic.enabled, c.vibrate);
      assert.equal(protection.enabled, c.authenticator);
      assert.equal(await textOf(page, 'lblHintTapticNotification'),
        c.vibrate ? 'A short vibration at the moment the card locks.' : 'No vibration on this device.');
      assert.equal((await textOf(page, 'lblHintProtection')) === 'No device lock available here.', !c.authenticator);
      // A tap on a disabled switch changes nothing.
      await tapAndSettle(page, 'swTapticNotification');
      assert.equal(await page.evaluate(() => localStorage.getItem('velkor.enableTapticNotification')), c.vibrate ? 'b:0' : 'b:1');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test('at every size the performance is black until the reveal, the revealed card is whole, and the way out comes back', async (t) => {
  const sizes = [
    { name: '320x568', width: 320, height: 568, touch: true },
    { name: '390x844', width: 390, height: 844, touch: true },
    { name: '430x932', width: 430, height: 932, touch: true },
    { name: 'desktop', width: 1280, height: 800, touch: false },
  ];
  for (const size of sizes) {
    await t.test(size.name, async () => {
      const context = await browser.newContext({
        viewport: { width: size.width, height: size.height }, deviceScaleFactor: size.touch ? 2 : 1,
        hasTouch: size.touch, isMobile: size.touch, userAgent: size.touch ? ANDROID_UA : undefined, serviceWorkers: 'block',
      });
      await context.grantPermissions(['accelerometer', 'gyroscope', 'magnetometer']);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      const cdp = await context.newCDPSession(page);
      if (size.touch) await enableSensors(cdp, page, server.url);
      await open(page, server.url);
      await settle(page);
      const name = (what) => `50-${size.name}-${what}`;
      await shot(page, name('main'));
      const stage = await page.evaluate(() => {
        const r = document.getElementById('vk-stage').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      });
      const press = async (x, y) => {
        if (size.touch) await tapAt(page, x, y);
        else await page.mouse.click(x, y);
      };
      const start = await boxOf(page, 'btnStart');
      await press(start.x + start.width / 2, start.y + start.height / 2);
      await dimIs(page, 1);
      await settle(page);  // the start animation over: the trigger is armed
      // What is drawn under the brightness layer: black, pad or not (the pad is the desktop's rehearsal tool).
      await page.evaluate(() => {
        document.getElementById('vk-dim').style.visibility = 'hidden';
        const pad = document.getElementById('vk-pad');
        if (pad) pad.style.visibility = 'hidden';
      });
      const dark = await page.screenshot();
      await page.evaluate(() => {
        document.getElementById('vk-dim').style.visibility = '';
        const pad = document.getElementById('vk-pad');
        if (pad) pad.style.visibility = '';
      });
      assert.equal(brightest(dark), 0, 'the performance screen is black');
      await shot(page, name('performance'));
      // The finger movement starts it, a touch reveals.
      const cx = stage.x + stage.width / 2, cy = stage.y + stage.height / 2;
      if (size.touch) {
        await move(cdp, [cx - 60, cy - 100], [cx + 40, cy]);
      } else {
        await page.mouse.move(cx - 60, cy - 100);
        await page.mouse.down();
        await page.mouse.move(cx + 40, cy, { steps: 8 });
        await page.mouse.up();
      }
      await press(cx, cy);
      await cardShown(page);
      await settle(page);  // the card in its place
      await shot(page, name('revealed'));
      const card = await boxOf(page, 'imgTheImage');
      assert.ok(card.x >= stage.x && card.x + card.width <= stage.x + stage.width + 0.5,
        `the card is whole: ${JSON.stringify(card)} in ${JSON.stringify(stage)}`);
      const expected = Math.min(0.7, (stage.width - 16) / 508) * 508;
      assert.ok(Math.abs(card.width - expected) < 1, `card width ${card.width}, expected ${expected}`);

      await page.keyboard.press('Escape');
      await dimIs(page, 0);
      await settle(page);
      await shot(page, name('after-the-way-out'));
      assert.equal(await textOf(page, 'btnStart'), 'START');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});
