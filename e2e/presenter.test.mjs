// How the page draws the model cheaply: the first tree holds what can be seen, the rest is made
// ahead in idle time, the pictures the entrance fades in come after the first frame; one animation per property; the compass read only while a performance
// follows it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  enableSensors, launch, open, phone, settle, startPerformance, startServer, tap, tapAndSettle, until,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const has = (page, id) => page.evaluate((name) => document.querySelectorAll(`[data-id="${name}"]`).length > 0, id);

test('the screens not open are made ahead after the first frame, unseen, and opened as they are', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(() => {
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      // When the first tree is on the page: what of the hidden screens is there.
      if (name === 'velkor-ready') window.__atLaunch = document.querySelectorAll('#vk-stage .v').length;
      return mark(name, ...rest);
    };
  });
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  const hidden = ['swZeroTouch', 'sldCardLockingDelay', 'lblVersion', 'btnEmail'];
  await page.waitForSelector('html[data-prepared="1"]', { timeout: 15000 });
  const ahead = await page.evaluate((ids) => ids.map((id) => {
    const el = document.querySelector(`[data-id="${id}"]`);
    if (!el) return [id, 'none'];
    el.__madeAhead = true;
    let unseen = false;
    for (let e = el; e && e.id !== 'vk-stage'; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (parseFloat(cs.opacity) === 0 || cs.display === 'none' || cs.visibility === 'hidden') unseen = true;
    }
    return [id, unseen ? 'unseen' : 'shown'];
  }), hidden);
  assert.deepEqual(ahead, hidden.map((id) => [id, 'unseen']), 'made ahead, unseen');
  const [atLaunch, prepared] = await page.evaluate(() => [window.__atLaunch, document.querySelectorAll('#vk-stage .v').length]);
  assert.ok(atLaunch < prepared / 2, `${atLaunch} elements with the first tree, ${prepared} once made ahead`);
  await settle(page);  // the entrance over

  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnSettings');
  assert.equal(await page.evaluate(() => document.querySelector('[data-id="swZeroTouch"]').__madeAhead), true,
    'Settings opens with the elements made ahead');
  await tapAndSettle(page, 'btnMenu');
  assert.equal(await has(page, 'swZeroTouch'), true, 'the element stays once made');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the pictures the entrance fades in are put on after the first frame, before the fade begins', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(() => {
    const names = ['ivBackground_1', 'ivBackground_2', 'ivBackground_3'];
    const pictures = () => names.map((n) => document.querySelector(`[data-id="${n}"]`)?.style.backgroundImage ?? 'no view');
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'velkor-ready') {
        const ready = performance.now();
        window.__first = pictures();
        const look = () => {
          if (pictures().every((p) => p.includes('.svg'))) window.__on = performance.now() - ready;
          else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      }
      return mark(name, ...rest);
    };
  });
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  await until(page, () => window.__on !== undefined, undefined, 5000, 'the pictures on');
  const [first, on] = await page.evaluate(() => [window.__first, window.__on]);
  assert.deepEqual(first, ['', '', ''], 'no picture with the first tree');
  assert.ok(on < 300, `on ${on.toFixed(0)} ms after the first tree; the fade waits 300 ms`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('one animation a property: the menu entries move on the compositor', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  await settle(page);
  await tap(page, 'btnMenu');
  // The menu's animations under way (looked at while they run).
  await until(page, () => document.getAnimations().some((a) => a.playState === 'running'), undefined, 5000,
    'the menu\'s animations');
  const twice = await page.evaluate(() => {
    const seen = new Map();
    for (const a of document.getAnimations()) {
      const el = a.effect.target, k = a.effect.getKeyframes()[0];
      for (const p of Object.keys(k).filter((x) => !['offset', 'computedOffset', 'easing', 'composite'].includes(x))) {
        const key = `${el.getAttribute('data-id')} ${p}`;
        seen.set(key, (seen.get(key) ?? 0) + 1);
      }
    }
    return [...seen].filter(([, n]) => n > 1).map(([k]) => k);
  });
  // The entries set their transform twice in one block; only the last one shows.
  assert.deepEqual(twice, [], 'no property animated twice at once');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the compass is read only while a performance follows the heading', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(() => {
    window.__compass = 0;
    const S = window.AbsoluteOrientationSensor;
    if (!S) return;
    const start = S.prototype.start, stop = S.prototype.stop;
    S.prototype.start = function () { window.__compass++; return start.call(this); };
    S.prototype.stop = function () { window.__compass--; return stop.call(this); };
  });
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  await settle(page);
  assert.equal(await page.evaluate(() => window.__compass), 0, 'no compass on the main screen');
  await startPerformance(page);
  assert.equal(await page.evaluate(() => window.__compass), 1, 'the compass once the performance is armed');
  assert.deepEqual(errors, []);
  await context.close();
});

// The dark blur over the menu: painted into what lies behind it (drawn once, so the menu moves
// over it without the backdrop being blurred again for every frame), gone with the menu; a
// backdrop filter where the browser cannot select what lies behind.
const blurState = (page) => page.evaluate(() => {
  const fx = document.querySelector('[data-id="myBlur"]');
  const name = (n) => n.getAttribute('data-id') ?? n.className;
  const behind = [], over = [];
  for (let n = fx.parentNode.firstElementChild; n && n !== fx; n = n.nextElementSibling) {
    behind.push({ name: name(n), copied: n.classList.contains('fxl'), unseen: n.classList.contains('fxz'),
      filter: getComputedStyle(n).filter, opacity: getComputedStyle(n).opacity });
  }
  for (let n = fx.nextElementSibling; n; n = n.nextElementSibling) over.push(`${name(n)} ${getComputedStyle(n).filter}`);
  const layer = document.querySelector('.fxu');
  const copies = layer ? [...layer.querySelectorAll('.fxi > *')] : [];
  const cs = getComputedStyle(fx);
  return {
    backdrop: cs.backdropFilter, tint: cs.backgroundColor, behind, over,
    copies: copies.length, copiesNamed: copies.filter((c) => c.hasAttribute('data-id') || c.querySelector('[data-id]')).length,
    copyFilter: layer ? getComputedStyle(layer.firstChild).filter : null,
  };
});

test('the dark blur is painted on what lies behind it while the menu is open, and goes with it', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  await settle(page);
  const before = await blurState(page);
  const views = before.behind.filter((v) => v.name !== 'fxu');
  const copied = views.filter((v) => v.copied);
  const layerAt = before.behind.findIndex((v) => v.name === 'fxu');
  // The backgrounds (large) are copied into the layer, which lies right above the last of them;
  // the title after it is blurred where it is, and the start button, fading out, not at all.
  assert.deepEqual(copied.map((v) => v.name), ['ivBackground_1', 'ivBackground_2', 'ivBackground_3']);
  assert.equal(before.behind[layerAt - 1].name, 'ivBackground_3');
  assert.equal(before.copies, 3);
  assert.equal(before.copiesNamed, 0, 'the copies answer to no view name');
  assert.equal(before.copyFilter, 'blur(30px)');
  assert.equal(before.behind[layerAt].opacity, '0', 'the layer is out of sight on the main screen');
  assert.ok(views.every((v) => v.filter === 'none'), 'nothing blurred on the main screen');

  // One filter animated on the page's thread as the blur comes, the title's: the copies fade in,
  // and the start button, fading out, is not blurred.
  await page.evaluate(() => {
    window.__filters = [];
    const animate = Element.prototype.animate;
    Element.prototype.animate = function (kf, o) {
      if (kf && kf.filter) window.__filters.push(this.getAttribute('data-id'));
      return animate.call(this, kf, o);
    };
  });
  await tapAndSettle(page, 'btnMenu');
  assert.deepEqual(await page.evaluate(() => window.__filters), ['lblAppName'], 'the filters animated');
  const menu = await blurState(page);
  assert.equal(menu.backdrop, 'none', 'no backdrop filter');
  assert.ok(menu.behind.find((v) => v.name === 'btnStart').unseen, 'the start button is not blurred');
  assert.equal(menu.tint, 'rgba(0, 0, 0, 0.6)');
  assert.equal(menu.behind.find((v) => v.name === 'fxu').opacity, '1', 'the blurred copies cover the backgrounds');
  for (const v of menu.behind.filter((x) => x.name !== 'fxu')) {
    assert.equal(v.filter, v.copied || v.unseen ? 'none' : 'blur(30px)', `${v.name} ${v.filter}`);
  }
  assert.ok(menu.over.every((v) => v.endsWith(' none')), `over it: ${menu.over}`);
  await tapAndSettle(page, 'btnSettings');
  assert.deepEqual((await blurState(page)).behind, menu.behind, 'a sub-menu leaves the blur as it is');
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');
  assert.deepEqual(await page.evaluate(() => window.__filters), ['lblAppName', 'lblAppName'], 'the filters animated as the blur goes');
  const closed = await blurState(page);
  const drawn = (behind) => behind.map(({ unseen, ...v }) => v);
  assert.deepEqual(drawn(closed.behind), drawn(before.behind), 'nothing blurred once the menu is closed');
  assert.equal(closed.tint, 'rgba(0, 0, 0, 0)');
  assert.deepEqual(errors, []);
  await context.close();
});

test('without a selector for what lies behind, the dark blur is a backdrop filter', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(() => {
    const supports = CSS.supports.bind(CSS);
    CSS.supports = (...a) => (a.length === 1 && /:has\(/.test(a[0]) ? false : supports(...a));
  });
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  await settle(page);
  await tapAndSettle(page, 'btnMenu');
  const s = await blurState(page);
  assert.equal(s.backdrop, 'blur(30px)');
  assert.equal(s.copies, 0, 'no copies');
  assert.ok(s.behind.every((v) => v.filter === 'none'), `behind: ${JSON.stringify(s.behind)}`);
  assert.deepEqual(errors, []);
  await context.close();
});
