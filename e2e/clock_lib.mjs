// The page's clock under the test's control (the DevTools protocol's virtual time), what the page
// draws of named views read at chosen instants, and the same script run in velkor-sim for what
// the model says the screen shows then.
//
// Times are the app's: seconds on its clock, whose zero the page marks as "velkor-clock" (the
// launch runs at that instant, as in velkor-sim). An input made while the clock is paused happens
// at the instant the clock shows; a drawing is of the instant of the document's animation
// timeline, a frame's, which may be some milliseconds behind the clock or ahead of it, with
// everything the model did up to the clock's instant: the sim is run to the clock's instant and
// asked what a frame drawn for the timeline's instant shows (`print --presentation NAME T`).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { root } from './lib.mjs';

export const simPath = process.env.VELKOR_SIM ?? path.join(root, 'build', 'release', 'velkor-sim');

/** Pauses the page's clock; answers { origin, marked, now(), advanceTo(t) } in app seconds. */
export async function controlClock(page, cdp) {
  // Two frames drawn first: paused within a few milliseconds of the launch's first frame (as a
  // page whose program starts quickly can be), Chromium drew no more frames once the clock went
  // on, and the document's animations stood still at their start (1 launch in 24 when the
  // program drew the page's first frame, about a third once the page drew its own first).
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  // A page that marks no clock (an older build) still runs the same steps: on the page's time.
  const mark = await page.evaluate(() => performance.getEntriesByName('velkor-clock')[0]?.startTime);
  const marked = typeof mark === 'number';
  const origin = marked ? mark : 0;
  const now = async () => ((await page.evaluate(() => performance.now())) - origin) / 1000;
  return {
    origin,
    marked,
    now,
    /** Lets the page's clock run up to app time `t` (everything due on the way runs). */
    async advanceTo(t) {
      const ms = (t - (await now())) * 1000;
      if (!(ms > 0.001)) return;
      await new Promise((resolve, reject) => {
        cdp.once('Emulation.virtualTimeBudgetExpired', resolve);
        cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: ms }).catch(reject);
      });
    },
  };
}

/** The drawing of the front-most element of each name (null when the page has none): computed
 * opacity, the view's transform [a, b, c, d, tx, ty] (the element's computed matrix with the
 * centring translate taken back out), the mask's stops; with the instant it is drawn for (t)
 * and the clock's (now). */
export function readDrawing(page, origin, names) {
  return page.evaluate(({ origin, names }) => {
    const views = {};
    for (const name of names) {
      const all = document.querySelectorAll(`[data-id="${name}"]`);
      const el = all[all.length - 1];
      if (!el) { views[name] = null; continue; }
      const cs = getComputedStyle(el);
      const w = parseFloat(cs.width) || 0, h = parseFloat(cs.height) || 0;
      let m = [1, 0, 0, 1, 0, 0];
      const found = /^matrix\(([^)]*)\)$/.exec(cs.transform);
      if (found) m = found[1].split(',').map(Number);
      m[4] += m[0] * w / 2 + m[2] * h / 2;
      m[5] += m[1] * w / 2 + m[3] * h / 2;
      const loc = [0, 1, 2, 3].map((i) => parseFloat(cs.getPropertyValue(`--m${i}`)));
      views[name] = { alpha: parseFloat(cs.opacity), transform: m, locations: cs.maskImage && cs.maskImage !== 'none' ? loc : null };
    }
    return { t: (document.timeline.currentTime - origin) / 1000, now: (performance.now() - origin) / 1000, views };
  }, { origin, names });
}

/** A velkor-sim script: commands at app times, in the order given ([time, command] pairs). */
export function simScript(prelude, timed) {
  const lines = [...prelude];
  let at = 0;
  for (const [t, command] of timed) {
    // Whole microseconds, so that the sim's clock adds up to exactly these instants.
    const next = Math.floor(t * 1e6) / 1e6;
    if (next > at) { lines.push(`wait ${(next - at).toFixed(6)}`); at = next; }
    lines.push(command);
  }
  return lines.join('\n') + '\n';
}

/** An instant for the sim's `print --presentation NAME T`: the drawing's. */
export const drawnFor = (t) => t.toFixed(6);

/** Runs velkor-sim; its output lines. */
export function runSim(options, script) {
  if (!fs.existsSync(simPath)) throw new Error(`no velkor-sim at ${simPath}: build the release preset`);
  const r = spawnSync(simPath, [...options, '-'], { input: script, encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`velkor-sim exited ${r.status}: ${r.stderr}\n${script}`);
  return r.stdout.split('\n');
}

const numbers = (text) => text.split(',').map(Number);

/** The answers of `print --presentation NAME` and `present NAME locations`, in order. */
export function parsePresentation(lines) {
  const out = [];
  for (const line of lines) {
    let m = /^\[[\d.]+\] print --presentation (\S+) (?:\S+ )?frame=.*alpha=(\S+) hidden=(\d) .*transform=\[([^\]]*)\]/.exec(line);
    if (m) { out.push({ name: m[1], alpha: Number(m[2]), hidden: m[3] === '1', transform: numbers(m[4]) }); continue; }
    m = /^\[[\d.]+\] print present (\S+) locations (?:\S+ )?\[([^\]]*)\]/.exec(line);
    if (m) out.push({ name: m[1], locations: m[2] ? numbers(m[2]) : [] });
  }
  return out;
}
