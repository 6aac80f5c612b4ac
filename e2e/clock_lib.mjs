// The page's clock under the test's control (the DevTools protocol's virtual time), what the page
// draws of named views read at chosen instants, and the same script run in velkor-sim for what
// the model says the screen shows then.
//
// Times are the app's: seconds on its clock, whose zero the page marks as "velkor-clock" (the
// launch runs at that instant, as in velkor-sim). An input made while the clock is paused happens
// at the instant the clock shows; a drawing is read at the instant of the document's animation
// timeline, which may lag the clock by a few milliseconds: each sample says which instant it is
// of, and the sim is asked about exactly that one.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { root } from './lib.mjs';

export const simPath = process.env.VELKOR_SIM ?? path.join(root, 'build', 'release', 'velkor-sim');

/** Pauses the page's clock; answers { now(), advanceTo(t) } in app seconds. */
export async function controlClock(page, cdp) {
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  const origin = await page.evaluate(() => performance.getEntriesByName('velkor-clock')[0]?.startTime);
  if (typeof origin !== 'number') throw new Error('the page marks no "velkor-clock"');
  const now = async () => ((await page.evaluate(() => performance.now())) - origin) / 1000;
  return {
    origin,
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
 * centring translate taken back out), the mask's stops; with the app time it shows. */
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
    return { t: (document.timeline.currentTime - origin) / 1000, views };
  }, { origin, names });
}

/** A velkor-sim script: commands at app times, in the order given ([time, command] pairs). */
export function simScript(prelude, timed) {
  const lines = [...prelude];
  let at = 0;
  for (const [t, command] of timed) {
    if (t > at) { lines.push(`wait ${(t - at).toFixed(6)}`); at = t; }
    lines.push(command);
  }
  return lines.join('\n') + '\n';
}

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
    let m = /^\[[\d.]+\] print --presentation (\S+) .*alpha=(\S+) hidden=(\d) .*transform=\[([^\]]*)\]/.exec(line);
    if (m) { out.push({ name: m[1], alpha: Number(m[2]), hidden: m[3] === '1', transform: numbers(m[4]) }); continue; }
    m = /^\[[\d.]+\] print present (\S+) locations \[([^\]]*)\]/.exec(line);
    if (m) out.push({ name: m[1], locations: m[2] ? numbers(m[2]) : [] });
  }
  return out;
}
