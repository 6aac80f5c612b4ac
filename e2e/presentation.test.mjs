// What the page draws is what the model says the screen shows: a restart leaves nothing of the
// old performance on screen (the ghost card, the old practice image, the old reveal's brightness,
// the old reveal's real card), and scripted flows drawn in Chromium agree with velkor-sim's
// reference presentation at a table of instants. The page's clock is paused and moved by the
// test (virtual time), so every run draws the same frames. VELKOR_SAMPLES=1 prints every reading
// beside the reference's.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { controlClock, drawnFor, parsePresentation, readDrawing, runSim, simScript } from './clock_lib.mjs';
import { openWithSettings } from './fault_lib.mjs';
import { boxOf, enableSensors, launch, phone, startServer } from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const YES = 'b:1';
const seconds = (v) => `f:${v}`;

/** A phone with the given settings stored, the app launched, its clock paused and then moved on
 * to `from` (1.5 s of the app's clock: the main screen's entrance is over), or 50 ms on if the
 * page took longer. */
async function stage(settings, { query = '', from = 1.5 } = {}) {
  const session = await phone(browser);
  await enableSensors(session.cdp, session.page, server.url);
  await openWithSettings(session.page, `${server.url}?nosw${query}`, settings);
  session.clock = await controlClock(session.page, session.cdp);
  // At least a few frames under the test's clock first: the page's last frame before the pause
  // may be of any instant.
  const ready = await session.clock.now();
  await session.clock.advanceTo(Math.max(ready + 0.05, from));
  return session;
}

/** What the page's steps do, and the same in velkor-sim's language. */
async function perform(s, step) {
  const [what, ...args] = step.split(' ');
  switch (what) {
    case 'tap': {
      const b = await boxOf(s.page, args[0]);
      await s.page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
      return `tap ${args[0]}`;
    }
    case 'touch':
      await s.page.touchscreen.tap(Number(args[0]), Number(args[1]));
      return `touch ${args[0]} ${args[1]}`;
    case 'move': {
      const [x1, y1, x2, y2] = args.map(Number);
      const point = (x, y) => [{ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
      await s.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x1, y1) });
      for (let i = 1; i <= 4; i++) {
        await s.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4) });
      }
      await s.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      return `move ${x1} ${y1} ${x2} ${y2} 4`;
    }
    case 'shake':
      await s.page.keyboard.press('s');
      return 'shake';
    default:
      throw new Error(`unknown step ${step}`);
  }
}

/** The brightness layer's opacity: 1 − the screen's brightness. */
const dim = (page) => page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity));

// ---- A restart leaves nothing of the old performance on screen ----------------------------

// Zero touch with a reveal delay of 10 (L = 9) and practice mode: the start at 1.5 locks at
// 10.5; the card would fade in at 20 and the restore light the screen at 19.5. A shake at 12 and
// a new start at 13 (lock at 22, its own restore at 31).
const ghostSettings = { enableZeroTouch: YES, enablePracticeMode: YES, CardRevealingDelay: seconds(10) };

test('after a shake during the reveal delay and a new start, the old card and practice image never show', async () => {
  const s = await stage(ghostSettings);
  const { page, clock } = s;
  const t0 = await clock.now();
  const at = (t) => clock.advanceTo(t0 + t);
  await perform(s, 'tap btnStart');
  await at(1.5);
  await perform(s, 'move 100 300 200 420');
  await at(12);
  await perform(s, 'shake');
  await at(13);
  await perform(s, 'move 100 300 200 420');
  const seen = [];
  for (let t = 13.25; t <= 23; t += 0.25) {
    await at(t);
    const drawn = await page.evaluate(() => {
      const all = [...document.querySelectorAll('[data-id="imgTheImage"],[data-id="imgPracticeImage"]')];
      return all.map((el) => [el.getAttribute('data-id'), parseFloat(getComputedStyle(el).opacity)]);
    });
    const cards = drawn.filter(([id]) => id === 'imgTheImage');
    const practices = drawn.filter(([id]) => id === 'imgPracticeImage');
    // The first performance's card is the only card until the new lock at 22.
    if (t < 22) for (const [, o] of cards) if (o > 0.001) seen.push(`old card at ${o} at +${t}`);
    // The new practice image is the last one; any earlier one is the old performance's.
    for (const [, o] of practices.slice(0, -1)) if (o > 0.001) seen.push(`old practice image at ${o} at +${t}`);
  }
  assert.deepEqual(seen, [], 'nothing of the old performance is drawn');
  await s.context.close();
});

test('the old reveal\'s brightness restore never lights the new performance', async () => {
  const s = await stage({ enableZeroTouch: YES, CardRevealingDelay: seconds(10) });
  const { page, clock } = s;
  const t0 = await clock.now();
  const at = (t) => clock.advanceTo(t0 + t);
  await perform(s, 'tap btnStart');
  await at(1.5);
  await perform(s, 'move 100 300 200 420');
  await at(12);
  await perform(s, 'shake');
  await at(13);
  await perform(s, 'move 100 300 200 420');
  const lit = [];
  for (let t = 13.5; t < 31; t += 0.5) {
    await at(t);
    if ((await dim(page)) < 1) lit.push(t);
  }
  assert.deepEqual(lit, [], 'the screen stays dark until the new reveal\'s own restore');
  await at(31.5);
  assert.equal(await dim(page), 0, 'the new reveal gives the brightness back at 22 + 9');
  await s.context.close();
});

test('a shake during the reveal\'s scale disarms the real card; the next trigger starts anew and a tap reveals', async () => {
  const s = await stage({ enableRealReveal: YES });
  const { page, clock } = s;
  const t0 = await clock.now();
  const at = (t) => clock.advanceTo(t0 + t);
  await perform(s, 'tap btnStart');
  await at(1.5);
  await perform(s, 'move 100 300 200 420');  // the start
  await at(2);
  await perform(s, 'touch 195 422');  // the reveal: the scale runs to 5
  await at(3);
  await perform(s, 'shake');
  await at(6);
  await perform(s, 'move 100 300 200 420');  // a new start, not the real card
  await at(7);
  const count = (id) => page.evaluate((n) => document.querySelectorAll(`[data-id="${n}"]`).length, id);
  assert.equal(await count('viewRealCardBackdrop'), 0, 'no real card drawn');
  await page.evaluate(() => { document.querySelector('[data-id="imgTheImage"]').__before = true; });
  await perform(s, 'touch 195 422');
  await at(8);
  // The card before, faded out by the shake, has made way for it.
  assert.equal(await count('imgTheImage'), 1, 'one card in the page');
  assert.ok(await page.evaluate(() => !document.querySelector('[data-id="imgTheImage"]').__before),
    'the tap revealed the new performance\'s card');
  await s.context.close();
});

// ---- The page against the reference presentation ----------------------------------------

// Opacity is compared as it is; a transform's scale and rotation parts within kLinear of the
// reference (relative, for scales far from 1), its translation within kPoints points, the mask's
// stops within kLinear. The page's timers fire up to a few milliseconds late, and what they start
// begins then (the browser's clock says so); and a frame the page draws may be sampled for an
// instant a few milliseconds ahead of the reading (a busy machine shows it most): a reading passes
// when it is within the tolerance of the reference anywhere from kLate seconds before its instant
// to kAhead seconds after it.
const kOpacity = 0.005;
const kLinear = 0.005;
const kPoints = 0.5;
const kLate = 0.008;
const kAhead = 0.004;
const kLateSteps = [kLate, kLate / 2, -kAhead, 0];

/** How far `d` lies outside the values `ws` span (0 inside). */
const outside = (d, ws) => Math.max(0, Math.min(...ws) - d, d - Math.max(...ws));

function mismatches(flow, samples, reference, worst) {
  const out = [];
  let r = 0;
  const note = (what, d) => { worst[what] = Math.max(worst[what] ?? 0, d); worst.compared = (worst.compared ?? 0) + 1; };
  for (const { t, views } of samples) {
    for (const [name, drawn] of Object.entries(views)) {
      const where = `${flow}: ${name} at ${t.toFixed(3)} s`;
      // The reference at each instant of the window: the view, then its mask's stops if read.
      const wants = [], stops = [];
      for (let k = 0; k < kLateSteps.length; k++) {
        const want = reference[r++];
        if (!want || want.name !== name || want.locations) throw new Error(`the reference lost step with ${where}`);
        wants.push(want);
        if (reference[r]?.name === name && reference[r].locations) stops.push(reference[r++].locations);
      }
      const want = wants[wants.length - 1];
      if (wants.every((w) => w.hidden)) continue;
      if (!drawn) {
        if (Math.min(...wants.map((w) => w.alpha)) > kOpacity) out.push(`${where}: alpha page none, reference ${want.alpha}`);
        continue;
      }
      const alphaOff = outside(drawn.alpha, wants.map((w) => w.alpha));
      note('alpha', alphaOff);
      if (alphaOff > kOpacity) out.push(`${where}: alpha page ${drawn.alpha}, reference ${want.alpha}`);
      for (let i = 0; i < 6; i++) {
        const w = want.transform[i];
        const off = outside(drawn.transform[i], wants.map((x) => x.transform[i]));
        const scale = i < 4 ? Math.max(1, Math.abs(w)) : 1;
        note(i < 4 ? 'linear' : 'points', off / scale);
        if (off > (i < 4 ? kLinear * scale : kPoints)) {
          out.push(`${where}: transform page [${drawn.transform.map((x) => +x.toFixed(4))}], reference [${want.transform}]`);
          break;
        }
      }
      if (stops.length === kLateSteps.length && drawn.locations && stops.every((l) => l.length === 4)) {
        for (let i = 0; i < 4; i++) {
          const off = outside(drawn.locations[i], stops.map((l) => l[i]));
          note('locations', off);
          if (off > kLinear) {
            out.push(`${where}: locations page [${drawn.locations}], reference [${stops[stops.length - 1]}]`);
            break;
          }
        }
      }
    }
  }
  return out;
}

/** Runs a flow in the page, then the same in velkor-sim; the differences. */
async function conform(flow) {
  const s = await stage(flow.settings, { query: flow.query, from: flow.from });
  const { page, clock } = s;
  if (!clock.marked) throw new Error('the page marks no "velkor-clock": its times cannot be compared');
  // Times of a flow count from the instant the test took the clock over (1.5 s, after the main
  // screen's entrance), or from the launch for a flow that starts with it.
  const t0 = flow.from === 0 ? 0 : await clock.now();
  const ready = await clock.now();
  // Readings a few milliseconds off the table's round instants: the model's own events (ends of
  // animations, timers) fall on round instants, and whether one at the very instant of a reading
  // has run yet is the page's timer's business.
  // A reading is an instant (of flow.views) or [instant, views].
  const at = flow.at.map((a) => (Array.isArray(a) ? { t: a[0], views: a[1] } : { t: a, views: flow.views }))
    .map((a) => ({ ...a, t: a.t + 0.0037 })).filter((a) => t0 + a.t > ready);
  const events = [...flow.steps.map(([t, step]) => ({ t, step })), ...at.map((a) => ({ ...a, sample: true }))];
  events.sort((a, b) => a.t - b.t || (a.step ? -1 : 1));
  const timed = [], samples = [];
  for (const e of events) {
    await clock.advanceTo(t0 + e.t);
    if (e.step) {
      timed.push([await clock.now(), await perform(s, e.step)]);
    } else {
      const drawing = await readDrawing(page, clock.origin, e.views);
      samples.push(drawing);
      for (const name of e.views) {
        for (const late of kLateSteps) {
          const t = drawnFor(drawing.t - late);
          timed.push([drawing.now, `print --presentation ${name} ${t}`]);
          if (flow.locations?.includes(name)) timed.push([drawing.now, `present ${name} locations ${t}`]);
        }
      }
    }
  }
  if (process.env.VELKOR_SAMPLES) console.log(timed.filter(([, c]) => !c.startsWith('print') && !c.startsWith('present')));
  await s.context.close();
  // The sim's script: the same settings, the same steps and readings at the same instants.
  timed.sort((a, b) => a[0] - b[0]);
  const prelude = Object.entries(flow.settings).map(([k, v]) => `set ${k} ${v === YES ? 'YES' : v.slice(2)}`);
  if (flow.sim) prelude.unshift(...flow.sim);
  const reference = parsePresentation(runSim(['--proximity', 'no'], simScript(prelude, timed)));
  const worst = {};
  const found = mismatches(flow.name, samples, reference, worst);
  if (process.env.VELKOR_SAMPLES) {
    let r = 0;
    for (const { t, views } of samples) {
      for (const [name, d] of Object.entries(views)) {
        let w;
        for (let k = 0; k < kLateSteps.length; k++) {
          w = reference[r++];
          if (reference[r]?.locations) r++;
        }
        console.log(`${t.toFixed(4)}/${samples.find((x) => x.t === t).now.toFixed(4)} ${name} page ${d ? `${d.alpha} [${d.transform.map((x) => +x.toFixed(3))}]` : 'none'} reference ${w.alpha} [${w.transform}]`);
      }
    }
  }
  return { found, worst };
}

const range = (from, to, step) => {
  const out = [];
  for (let t = from; t <= to + 1e-9; t += step) out.push(+t.toFixed(3));
  return out;
};

const flows = [
  { name: 'the start animation', settings: {}, steps: [[0.3, 'tap btnStart']],
    views: ['viewDraw', 'btnStart', 'btnMenu'], at: range(0.35, 1.3, 0.1) },
  { name: 'the menu and a sub-menu', settings: {},
    steps: [[0.3, 'tap btnMenu'], [1.6, 'tap btnSettings'], [3.2, 'tap btnMenu'], [4.6, 'tap btnMenu']],
    views: ['btnMenu', 'btnStart', 'btnSettings', 'btnInstructions', 'btnAbout', 'btnRate', 'btnQuorvane'],
    at: [...range(0.34, 1.2, 0.08), ...range(1.64, 2.6, 0.12), ...range(3.24, 4.2, 0.12), ...range(4.64, 5.6, 0.08)] },
  { name: 'zero touch, a shake during the reveal delay, a new start', settings: ghostSettings,
    steps: [[0.3, 'tap btnStart'], [1.5, 'move 100 300 200 420'], [12, 'shake'], [13, 'move 100 300 200 420']],
    views: ['imgTheImage', 'imgRevelation', 'imgPracticeImage'],
    at: [...range(10.6, 12, 0.7), ...range(12.05, 13, 0.15), ...range(13.05, 16, 0.3), ...range(19.4, 26, 0.3),
      // The new reveal; its practice image is gone once the card has faded in.
      ...range(30.8, 35, 0.2).map((t) => [t, ['imgTheImage', 'imgRevelation']])] },
  { name: 'a shake during the reveal\'s scale', settings: { enableRealReveal: YES },
    steps: [[0.3, 'tap btnStart'], [1.5, 'move 100 300 200 420'], [2, 'touch 195 422'], [3.5, 'shake'],
      [6, 'move 100 300 200 420'], [7, 'touch 195 422']],
    views: ['imgTheImage', 'imgRevelation'], at: [...range(2.05, 3.45, 0.2), ...range(3.55, 5.95, 0.2), ...range(7.05, 10.5, 0.25)] },
  { name: 'the real-card wipe', settings: { enableRealReveal: YES },
    steps: [[0.3, 'tap btnStart'], [1.5, 'move 100 300 200 420'], [2, 'touch 195 422'], [5.5, 'move 100 300 200 420']],
    views: ['imgTheImage', 'imgRevelation', 'viewRealCardBackdrop', 'imgTheRealImage'], locations: ['viewRealCardBackdrop'],
    at: range(5.55, 8.5, 0.15) },
  // The item panel opens as the page starts (?popup=3, the sim's popup 3) and is closed while
  // its handle still slides out from under the card (read until its views leave, at 0.75).
  { name: 'the item panel opening and closing mid-animation', settings: {}, query: '&popup=3', from: 0, sim: ['popup 3'],
    steps: [[0.5, 'tap btnClose']],
    views: ['blackMask', 'mainView', 'auxViewHandle', 'signView', 'btnStart'], at: range(0.2, 0.72, 0.02) },
];

for (const flow of flows) {
  test(`the page draws what the reference presentation says: ${flow.name}`, async (t) => {
    const { found, worst } = await conform(flow);
    t.diagnostic(`largest differences: ${JSON.stringify(worst)}`);
    assert.deepEqual(found, [], found.slice(0, 20).join('\n'));
  });
}
