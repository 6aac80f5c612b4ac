// The cross-engine flows, each written once and run by every engine's driver (engines.mjs) on the
// posed copy of the site (posed_site.mjs): the card read by tap and by zero touch for a table of
// tilts and turns, each against velkor-sim's answer for the same moves; the way out; an offline
// reload; the pre-show check's rows; every text drawn as the app measured it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';

import { root } from '../lib.mjs';
import { drawnAndMeasured, misfits } from '../text_fit.mjs';
import { centreOf, openApp, pose, ready, settle, tap, tapAndSettle, until } from './driving.mjs';

const SIM = process.env.VELKOR_SIM ?? path.join(root, 'build', 'release', 'velkor-sim');

/** Tilts (in g) and turns from the start heading (degrees) each well inside a cell and a suit:
 * 0.03 g or 6° further either way reads the same card (checked in velkor-sim when they were
 * chosen), so a browser's timing cannot tip a case over a border. */
export const ORACLE = [
  [[0, 0], -70], [[0.35, 0], -15], [[-0.35, 0], 18], [[0, 0.18], 70],
  [[0, -0.18], -70], [[0, 0.4], -15], [[0, -0.4], 18], [[0.35, 0.25], 70],
  [[-0.35, -0.25], -70], [[0.35, -0.25], -15], [[-0.35, 0.25], 18], [[-0.2, 0], 70],
  [[-0.2, -0.4], -70], [[0.2, 0], -15], [[-0.2, 0.18], 18], [[0.2, -0.18], 70],
].map(([tilt, turn]) => ({ tilt, turn }));
/** One case of each suit, for zero touch (each waits out the locking and the reveal delays). */
export const ZERO_TOUCH_CASES = [0, 5, 10, 15].map((i) => ORACLE[i]);
const START_HEADING = 100;
export const ZERO_TOUCH = { enableZeroTouch: 'b:1', CardLockingDelay: 'f:5', CardRevealingDelay: 'f:5' };

/** The card velkor-sim reads for the same moves: the tilt and start heading, START, the finger
 * across the dark screen, the turn, then a tap (or, in zero touch, the two delays waited out). */
export function simCard({ tilt: [x, y], turn }, { zeroTouch = false } = {}) {
  const lines = [
    ...(zeroTouch ? ['set enableZeroTouch YES', 'set CardLockingDelay 5', 'set CardRevealingDelay 5'] : []),
    `heading ${START_HEADING}`, 'tap btnStart', 'wait 2', `accel ${x} ${y}`, `heading ${START_HEADING}`,
    'move 100 300 200 420', 'wait 1', `heading ${START_HEADING + turn}`, 'wait 1', `accel ${x} ${y}`,
    ...(zeroTouch ? ['wait 20'] : ['touch 200 500', 'wait 1']), 'print card',
  ];
  const run = spawnSync(SIM, ['--proximity', 'no'], { input: `${lines.join('\n')}\n`, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`velkor-sim: ${run.stderr || run.error}`);
  const card = /print card (\S+)/.exec(run.stdout)?.[1];
  if (!card || card === 'none') throw new Error(`velkor-sim read no card for ${JSON.stringify({ x, y, turn })}`);
  return card;
}

const dimIs = (engine, v, timeout = 15000) => until(engine, (x) =>
  parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === x, v, timeout, `the brightness layer at ${v}`);

/** The card an image view shows (the veil's `imgTheImage`, or a reveal style's card). */
const cardShown = (engine, timeout = 15000, shows = 'imgTheImage') => until(engine, (id) => {
  const el = [...document.querySelectorAll(`[data-id="${id}"]`)].pop();
  return el && el.getAttribute('data-image');
}, shows, timeout, `the revealed card in ${shows}`);

const stageCentre = (engine) => engine.evaluate(() => {
  const r = document.getElementById('vk-stage').getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
});

/** START, and the wait until the performance is armed (dark, the start animation over). */
async function startPerformance(engine) {
  await tap(engine, 'btnStart');
  await dimIs(engine, 1);
  await settle(engine);
}

/** The way out a browser has on every engine: its back (the app keeps a history entry while it
 * has somewhere to go back to), to the main screen at the user's brightness. */
export async function wayOut(engine) {
  await until(engine, () => history.length > 1 && history.state !== null, undefined, 5000, 'the app\'s history entry')
    .catch(() => { /* the entry's state may be null in an engine: the back still comes to the app */ });
  await engine.evaluate(() => history.back());
  await dimIs(engine, 0);
  await settle(engine);
  await until(engine, () => !!document.querySelector('[data-id="btnStart"]'), undefined, 5000, 'the main screen');
}

/** One performance of a case, from the main screen back to it: the card read. */
export async function perform(engine, c, { zeroTouch = false, shows = 'imgTheImage', beforeReveal } = {}) {
  await pose(engine, { tilt: c.tilt, heading: START_HEADING });
  await startPerformance(engine);
  await pose(engine, { tilt: c.tilt, heading: START_HEADING });
  const [cx, cy] = await stageCentre(engine);
  await engine.drag([cx - 95, cy - 120], [cx + 5, cy]);  // the trigger: the finger across the dark screen
  await pose(engine, { heading: START_HEADING + c.turn });
  if (beforeReveal) await beforeReveal();
  if (!zeroTouch) await engine.tap(cx + 5, cy + 80);  // the reveal
  const card = await cardShown(engine, zeroTouch ? 40000 : 15000, shows);
  await settle(engine);
  return card;
}

/** Settings written over a first visit's store, then the app loaded again. */
export async function openWithSettings(engine, url, values) {
  await openApp(engine, url);
  await engine.evaluate((v) => { for (const [k, x] of Object.entries(v)) localStorage.setItem(`velkor.${k}`, x); }, values);
  await engine.reload();
  await ready(engine);
  await settle(engine);
}

export async function oracleByTap(engine, url) {
  await openApp(engine, url);
  await settle(engine);
  const wrong = [];
  for (const c of ORACLE) {
    const want = simCard(c);
    const got = await perform(engine, c);
    if (got !== want) wrong.push({ ...c, want, got });
    await wayOut(engine);
  }
  assert.deepEqual(wrong, [], `${engine.name}: cards read by tap`);
}

export async function oracleByZeroTouch(engine, url) {
  await openWithSettings(engine, url, ZERO_TOUCH);
  const wrong = [];
  for (const c of ZERO_TOUCH_CASES) {
    const want = simCard(c, { zeroTouch: true });
    const got = await perform(engine, c, { zeroTouch: true });
    if (got !== want) wrong.push({ ...c, want, got });
    await wayOut(engine);
  }
  assert.deepEqual(wrong, [], `${engine.name}: cards read by zero touch`);
}

/** The reveal styles of SHOW OPTIONS that a tap reveals at once (the scratch card needs a rubbing
 * finger, which is Chromium's to test): the screen dark and nothing of the style on the stage until
 * the tap, then the card velkor-sim reads for the same moves, in the style's own view. */
export async function revealStyles(engine, url) {
  const c = ORACLE[7];
  const want = simCard(c);
  const styles = [
    { on: 'optionPhotoReveal', off: 'optionSlowDevelopReveal', shows: 'imgPhotoCard' },
    { on: 'optionSlowDevelopReveal', off: 'optionPhotoReveal', shows: 'imgDevelopCard' },
  ];
  for (const style of styles) {
    await openWithSettings(engine, url, { [style.on]: 'b:1', [style.off]: 'b:0' });
    const beforeReveal = async () => {
      const dim = await engine.evaluate(() => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity));
      assert.equal(dim, 1, `${engine.name}, ${style.on}: dark until the reveal`);
      const early = await engine.evaluate((id) => [...document.querySelectorAll(`[data-id="${id}"]`)]
        .filter((el) => el.getAttribute('data-image')).length, style.shows);
      assert.equal(early, 0, `${engine.name}, ${style.on}: nothing of the style before the reveal`);
    };
    const got = await perform(engine, c, { shows: style.shows, beforeReveal });
    assert.equal(got, want, `${engine.name}, ${style.on}: the card read`);
    await wayOut(engine);
  }
}

/** The way out before the reveal: nothing of the performance stays, the next one runs. */
export async function wayOutBeforeTheReveal(engine, url) {
  await openApp(engine, url);
  await settle(engine);
  await pose(engine, { tilt: ORACLE[1].tilt, heading: START_HEADING });
  await startPerformance(engine);
  await wayOut(engine);
  const left = await engine.evaluate(() => [...document.querySelectorAll('[data-id="imgTheImage"]')]
    .filter((el) => el.getAttribute('data-image') && el.getClientRects().length > 0).length);
  assert.equal(left, 0, `${engine.name}: no card left on the stage`);
  assert.equal(await perform(engine, ORACLE[1]), simCard(ORACLE[1]), `${engine.name}: the next performance`);
}

/** Installed by the service worker, then reloaded with the server gone: the app starts and reads
 * a card. `server.stop()` takes the site away. */
export async function offlineReload(engine, url, server) {
  await openApp(engine, url);
  await until(engine, async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !reg.active || reg.active.state !== 'activated' || !navigator.serviceWorker.controller) return false;
    const keys = (await caches.keys()).filter((k) => /^velkor-/.test(k));
    return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length > 100;
  }, undefined, 30000, 'the service worker installed and in charge');
  await server.stop();
  await engine.reload();
  await ready(engine);
  await settle(engine);
  const reached = await engine.evaluate(() => fetch('manifest.webmanifest', { cache: 'no-store' }).then(() => 'cache', () => 'none'));
  assert.equal(reached, 'cache', `${engine.name}: answered from the cache with no server`);
  assert.equal(await perform(engine, ORACLE[2]), simCard(ORACLE[2]), `${engine.name}: a card read offline`);
}

const GREEN = 'rgb(52, 199, 89)', AMBER = 'rgb(255, 159, 10)', RED = 'rgb(255, 59, 48)';
const rowColour = (engine, id) => engine.evaluate((name) => {
  const el = [...document.querySelectorAll(`[data-id="viewCheckDot_${name}"]`)].pop();
  return el ? getComputedStyle(el).backgroundColor : null;
}, id);
const rowIs = (engine, id, colour, timeout = 8000) => until(engine, ([name, c]) => {
  const el = [...document.querySelectorAll(`[data-id="viewCheckDot_${name}"]`)].pop();
  return !!el && getComputedStyle(el).backgroundColor === c;
}, [id, colour], timeout, `the ${id} row ${colour}`);

/** The pre-show check on a phone lying still: the live rows green (on an iPhone once motion is
 * allowed), every other row with a verdict, the trigger green after a finger across its box. */
export async function preshowRows(engine, url) {
  await openApp(engine, url);
  await settle(engine);
  await tapAndSettle(engine, 'btnMenu');
  await tapAndSettle(engine, 'btnSettings');
  await tapAndSettle(engine, 'btnPreShowCheck');
  if (await engine.evaluate(() => window.__vkPose.ios)) {
    await rowIs(engine, 'motion', AMBER).catch(() => rowIs(engine, 'motion', RED));
    await tap(engine, 'btnAllowMotion');
  }
  await pose(engine, { tilt: [0.01, 0], heading: 120 });
  for (const id of ['motion', 'accelerometer', 'calibration', 'compass']) await rowIs(engine, id, GREEN);
  for (const id of ['trigger', 'wakelock', 'installed', 'offline', 'persist', 'storage', 'vibration', 'authenticator']) {
    assert.ok([GREEN, AMBER, RED].includes(await rowColour(engine, id)), `${engine.name}: the ${id} row has a verdict`);
  }
  await rowIs(engine, 'storage', GREEN);
  await rowIs(engine, 'trigger', AMBER);
  const box = await centreOf(engine, 'viewCheckTriggerBox');
  await engine.drag([box[0] - 30, box[1]], [box[0] + 30, box[1]], 8);
  await rowIs(engine, 'trigger', GREEN);
}

const SCREENS = [['main screen', []], ['menu', ['btnMenu']], ['Instructions', ['btnInstructions']],
  ['menu again', ['btnMenu']], ['Settings', ['btnSettings']], ['menu again', ['btnMenu']], ['About', ['btnAbout']]];

/** Every label and button title on every screen drawn within half a point of what the app
 * measured, on as many lines; the Locking Delay hint whole. The rows, and how the app measured. */
export async function textFit(engine, url) {
  await openApp(engine, url);
  const advances = await until(engine, () => document.documentElement.getAttribute('data-text-advances'), undefined,
    10000, 'the check of the engine\'s text');
  await settle(engine);
  let count = 0, worst = 0;
  const bad = [];
  for (const [name, taps] of SCREENS) {
    for (const id of taps) await tapAndSettle(engine, id);
    const rows = await engine.evaluate(drawnAndMeasured);
    count += rows.length;
    for (const r of rows) worst = Math.max(worst, Math.abs(r.drawn - r.width));
    bad.push(...misfits(rows).map((r) => ({ screen: name, ...r })));
    if (name === 'Settings') {
      const hint = await engine.evaluate(() => {
        const el = [...document.querySelectorAll('#vk-stage .v.lb')]
          .find((e) => /^How long the card must stay the same/.test(e.textContent));
        const span = el && el.querySelector(':scope > .vt');
        const node = span && span.firstChild;
        if (!node || node.nodeType !== 3) return null;
        // Its last character's line inside the box that clips it (a glyph's own box reaches past
        // its line's, which is 1.2 × the size).
        const range = document.createRange();
        range.setStart(node, node.data.length - 1);
        range.setEnd(node, node.data.length);
        const last = range.getBoundingClientRect(), box = span.getBoundingClientRect();
        return { text: node.data, cut: (last.top + last.bottom) / 2 > box.bottom || last.right > box.right + 1 };
      });
      assert.ok(hint, `${engine.name}: the Locking Delay hint is on Settings`);
      assert.equal(hint.cut, false, `${engine.name}: the Locking Delay hint whole: "${hint.text}"`);
    }
  }
  assert.deepEqual(bad, [], `${engine.name}: drawn and measured differ`);
  // What the check of the engine cost, with the layout again where the engine differs.
  const cost = await engine.evaluate(() => performance.getEntriesByName('velkor-text-check')[0]?.duration ?? -1);
  return { count, worst, advances, cost };
}
