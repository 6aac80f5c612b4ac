// The steps the cross-engine flows are made of, over any engine's driver (engines.mjs): waiting for
// a state in the page, the front-most visible view of a name, a tap on it, the pose's readings.
// Like the Chromium tests' (lib.mjs), they wait for states, never for a fixed time.
import { quietFor, until as untilInPage } from '../lib.mjs';

/** Waits until `check(arg)`, run in the page (it may be async), gives a truthy value; returns it
 * (lib.mjs's until, over the engine's driver). */
export const until = (engine, check, arg, timeout = 15000, what = undefined) =>
  untilInPage({ evaluate: engine.evaluate, isClosed: () => false }, check, arg, timeout,
    `${engine.name}: ${what ?? String(check).replace(/\s+/g, ' ').slice(0, 160)}`);

/** Opens `url` and waits until the app has started (and its typeface is in). */
export async function openApp(engine, url) {
  await engine.open(url);
  await ready(engine);
}

export async function ready(engine) {
  await until(engine, () => document.documentElement.getAttribute('data-ready') === '1' && document.fonts.status === 'loaded',
    undefined, 20000, 'the app started');
}

/** Waits until no animation runs or waits for its delay, for a quiet quarter of a second. */
export const settle = (engine, quiet = 250) => until(engine, quietFor, quiet, 15000, 'nothing moving');

/** In the page: the centre of the front-most visible element of a view name, or null. */
function visibleCentre(name) {
  const all = [...document.querySelectorAll(`[data-id="${name}"]`)].reverse();
  for (const el of all) {
    const r = el.getBoundingClientRect();
    let visible = r.width > 0 && r.height > 0;
    for (let e = el; visible && e; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (cs.display === 'none' || cs.visibility === 'hidden' || parseFloat(cs.opacity) < 0.01) visible = false;
    }
    if (visible) return [r.x + r.width / 2, r.y + r.height / 2];
  }
  return null;
}

export const centreOf = (engine, id) => engine.evaluate(visibleCentre, id);

export async function tap(engine, id) {
  const at = await until(engine, visibleCentre, id, 10000, `a visible ${id}`);
  await engine.tap(at[0], at[1]);
}

export async function tapAndSettle(engine, id) {
  await tap(engine, id);
  await settle(engine);
}

/** Sets the pose's tilt (in g) and heading (degrees) and waits until the page has sent a reading
 * of them (the app reads it in the same event). */
export async function pose(engine, { tilt, heading } = {}) {
  await engine.evaluate(([t, h]) => {
    const p = window.__vkPose;
    if (t) p.tilt = t;
    if (h !== null && h !== undefined) p.heading = h;
    p.mark = p.sent;
  }, [tilt ?? null, heading ?? null]);
  await until(engine, () => !window.__vkPose.granted || window.__vkPose.sent > window.__vkPose.mark + 1, undefined,
    5000, 'a reading of the pose sent');
}
