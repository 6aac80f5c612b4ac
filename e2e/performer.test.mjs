// Performing on a real phone's browser: the bundled typeface on every text.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { enableSensors, launch, open, phone, sleep, startServer, tap } from './lib.mjs';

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
  await sleep(1500);
  await look();
  await tap(page, 'btnMenu');
  await sleep(1500);
  await look();
  for (const entry of ['btnInstructions', 'btnSettings', 'btnAbout']) {
    await tap(page, entry);
    await sleep(1500);
    await look();
    await tap(page, 'btnMenu');
    await sleep(1500);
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
