// The page's own conduct towards the browser: it refuses to be shown inside another site's frame
// (the policy comes as headers, where frame-ancestors counts), and it cancels a touch move only
// when the browser lets it (a move that cannot be cancelled is left alone, with no complaint in
// the console).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, move, open, phone, site, startServer, until } from './lib.mjs';
import { securityHeaders } from '../web/tools/serve.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

test('the policy comes as headers too, framing refused, and the page will not show in a frame', async () => {
  // Every response, the page's and the others', carries the page's own policy and the framing
  // rules; a missing file too.
  const meta = securityHeaders(site)['Content-Security-Policy'];
  for (const file of ['', 'velkor.js', 'velkor.wasm', 'sw.js', 'no-such-file']) {
    const r = await fetch(server.url + file);
    const csp = r.headers.get('content-security-policy');
    assert.equal(csp, meta, file);
    assert.match(csp, /(^|; )frame-ancestors 'none'$/, file);
    assert.match(csp, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval';/, file);
    assert.equal(r.headers.get('x-frame-options'), 'DENY', file);
  }

  // Another site frames the app: the browser refuses to draw it there. The same framing with the
  // headers taken off shows the app, so the refusal is the headers' doing.
  const framed = async (withHeaders) => {
    const { context, page } = await phone(browser);
    if (!withHeaders) {
      await page.route(server.url, async (route) => {
        const r = await route.fetch();
        const headers = { ...r.headers() };
        delete headers['content-security-policy'];
        delete headers['x-frame-options'];
        await route.fulfill({ response: r, headers });
      });
    }
    await page.route('http://framing.example/', (route) => route.fulfill({
      contentType: 'text/html', body: `<!doctype html><iframe id="f" src="${server.url}" width="390" height="600"></iframe>`,
    }));
    await page.goto('http://framing.example/');
    const frame = await (await page.waitForSelector('#f')).contentFrame();
    const shows = await frame.waitForSelector('html[data-ready="1"]', { timeout: 8000, state: 'attached' })
      .then(() => true, () => false);
    await context.close();
    return shows;
  };
  assert.equal(await framed(false), true, 'without the headers the app would show in the frame');
  assert.equal(await framed(true), false, 'the browser refuses the frame');

  // The same address opened as a page of its own starts as usual.
  const { context, page } = await phone(browser);
  await open(page, server.url);
  await context.close();
});

test('a touch move is cancelled only when it can be', async () => {
  const { context, page } = await phone(browser);
  const ignored = [];
  page.on('console', (m) => { if (/Ignored attempt to cancel/.test(m.text())) ignored.push(m.text()); });
  await open(page, `${server.url}?pad`);
  // Moves made in the page, with and without the right to cancel them, over the stage and over
  // the rehearsal pad (whose sliders must keep their own dragging).
  const cancelled = await page.evaluate(() => {
    const attempt = (target, cancelable) => {
      const e = new TouchEvent('touchmove', { bubbles: true, cancelable });
      let asked = false;
      e.preventDefault = () => { asked = true; };
      target.dispatchEvent(e);
      return asked;
    };
    const stage = document.getElementById('vk-stage'), pad = document.querySelector('#vk-pad input');
    return { stage: [attempt(stage, true), attempt(stage, false)], pad: [attempt(pad, true), attempt(pad, false)] };
  });
  assert.deepEqual(cancelled, { stage: [true, false], pad: [false, false] });
  // Real drags over the stage, quick and slow: the browser never has to ignore a cancel.
  const cdp = await context.newCDPSession(page);
  for (const steps of [2, 6, 20]) await move(cdp, [195, 700], [195, 150], steps);
  for (const steps of [3, 12]) await move(cdp, [40, 420], [350, 430], steps);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  assert.deepEqual(ignored, []);
  await context.close();
});
