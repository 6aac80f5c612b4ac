// The cross-engine suite for one engine: the shared flows (flows.mjs), each on a fresh browser of
// that engine and its own server of the posed site. A missing engine fails the suite, naming the
// packages that bring it (scripts/setup.sh installs them).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { site, startServer } from '../lib.mjs';
import { available, ENGINES } from './engines.mjs';
import { handover } from './first_frame_flow.mjs';
import * as flows from './flows.mjs';
import { heldSite } from './held_site.mjs';
import { posedSite } from './posed_site.mjs';

/** Phone widths the text must fit at (WebKitGTK keeps a window at least 334 wide). */
const SIZES = [[320, 568], [390, 844], [430, 932]];

export function engineSuite(name) {
  let copy, held;
  before(() => {
    const missing = available()[name];
    if (missing) throw new Error(`${name}: ${missing}: run scripts/setup.sh web`);
    copy = posedSite(site);
    held = heldSite(site);
  });
  after(() => { copy?.remove(); held?.remove(); });

  const run = (title, flow, { size = [390, 844], query = '?nosw', on = () => copy } = {}) => test(`${name}: ${title}`, async () => {
    const server = await startServer(on().dir);
    const engine = await ENGINES[name]({ width: size[0], height: size[1] });
    try {
      await flow(engine, server.url + query, server);
      const inPage = await engine.evaluate(() => window.__vkPose.errors);
      assert.deepEqual([...(engine.errors ?? []), ...inPage], [], `${name}: the page's errors and failed requests`);
    } finally {
      await engine.close();
      server.stop();
    }
  });

  run('every card of the table read by tap, each through the way out', flows.oracleByTap);
  run('a card of each suit read by zero touch', flows.oracleByZeroTouch);
  run('the way out before the reveal leaves nothing, and the next performance reads its card', flows.wayOutBeforeTheReveal);
  run('the photo and slow-develop reveals: dark until the tap, then the card read', flows.revealStyles);
  run('installed, then reloaded with no server: the app starts from its cache and reads a card', flows.offlineReload,
    { query: '' });
  run('the pre-show check on a still phone: its rows', flows.preshowRows);
  for (const size of SIZES) {
    run(`the page's first frame is the program's, with nothing between them, at ${size[0]} × ${size[1]}`, async (engine, url) => {
      const { most, x, y, copyLeft } = await handover(engine, url);
      assert.equal(copyLeft, false, "the page's copy is gone once the program has drawn");
      assert.ok(most <= 1, `${name}: the frames before and after the handover differ by ${most} levels at (${x}, ${y})`);
    }, { size, on: () => held });
  }
  for (const size of SIZES) {
    run(`every text drawn as measured at ${size[0]} × ${size[1]}`, async (engine, url) => {
      const { count, worst, advances, cost } = await flows.textFit(engine, url);
      console.log(`${name} ${size.join('x')}: ${count} labels within 0.5 pt (the largest difference ` +
        `${worst.toFixed(3)} pt), measured with the ${advances}'s advances; the check took ${cost.toFixed(1)} ms`);
    }, { size });
  }
}
