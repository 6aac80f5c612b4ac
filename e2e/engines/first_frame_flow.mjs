// The handover of the page's first frame to the program, in any engine (on the held copy of the
// site: held_site.mjs): the page's own frame while the program is held back, and the program's
// first frame just after it has taken over, as screenshots.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { largestDifference } from '../pixels.mjs';
import { until } from './driving.mjs';

/** The largest difference of any colour channel between the frame before the handover and the one
 * after ({ most, x, y }), and whether the page's copy was gone once the program had drawn. */
export async function handover(engine, url) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velkor-handover-'));
  try {
    await engine.open(url);
    await until(engine, () => document.documentElement.classList.contains('vk-first') && document.fonts.status === 'loaded' &&
      !!document.getElementById('vk-first'), undefined, 15000, "the page's own first frame");
    // Two frames for the typeface's text to be drawn.
    await engine.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
    const before = path.join(work, 'before.png'), after = path.join(work, 'after.png');
    await engine.screenshot(before);
    await engine.evaluate(() => { window.__vkRelease(); return true; });
    const handedOver = await until(engine, () => window.__vkHandedOver, undefined, 20000, 'the handover');
    await engine.screenshot(after);
    return { ...largestDifference(fs.readFileSync(before), fs.readFileSync(after)), copyLeft: handedOver.copyLeft };
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}
