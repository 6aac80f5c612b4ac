// The page's own conduct towards the browser: it refuses to be shown inside another site's frame
// (the policy comes as headers, where frame-ancestors counts), and it cancels a touch move only
// when the browser lets it (a move that cannot be cancelled is left alone, with no complaint in
// the console); it is served so that the browser may keep it (revalidated, or a year where the
// name is the content's digest, never no-store): its prefetched pictures load and it comes back
// from the back-forward cache.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import fs from 'node:fs';

import { enableSensors, launch, move, open, phone, settle, site, startServer, until } from './lib.mjs';
import { securityHeaders } from '../web/tools/serve.mjs';
import { REST } from '../web/tools/split.mjs';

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

test('served for caching: the page and the worker revalidated, the pictures fresh five minutes, the digest-named rest kept a year', async () => {
  const rest = fs.readdirSync(site).find((f) => REST.test(f));
  const revalidated = ['', '?action=start', 'index.html', 'sw.js', 'first.js', 'velkor.js', 'velkor.wasm', 'velkor.css',
    'manifest.webmanifest', 'fonts/jost-500.woff2', 'icons/icon-192.png'];
  // The pictures the page prefetches stay fresh a while: Firefox drops a prefetch stale on arrival.
  const wanted = [...revalidated.map((f) => [f, 'no-cache']), ['art/background_1.svg', 'public, max-age=300'],
    ['art/king_of_clubs.svg', 'public, max-age=300'], [rest, 'public, max-age=31536000, immutable']];
  for (const encoding of ['br', 'gzip', 'identity']) {
    for (const [file, cacheControl] of wanted) {
      const first = await fetch(server.url + file, { headers: { 'accept-encoding': encoding } });
      assert.equal(first.status, 200, file);
      assert.equal(first.headers.get('cache-control'), cacheControl, `${file} (${encoding})`);
      assert.match(first.headers.get('vary') ?? '', /accept-encoding/i, `${file}: one copy per encoding`);
      const etag = first.headers.get('etag');
      assert.ok(etag, `${file} has a validator`);
      await first.arrayBuffer();
      // Revalidation answers 304 without the body, and keeps the policy headers.
      const again = await fetch(server.url + file, { headers: { 'accept-encoding': encoding, 'if-none-match': etag } });
      assert.equal(again.status, 304, `${file} revalidated`);
      assert.match(again.headers.get('content-security-policy') ?? '', /frame-ancestors 'none'/, file);
    }
  }
  // Nothing the browser keeps is refused a place in its caches; not even a missing file or a refusal.
  for (const file of ['no-such-file', 'icons/', '%E0%A4%A']) {
    const r = await fetch(server.url + file);
    assert.ok(r.status >= 400, file);
    assert.doesNotMatch(r.headers.get('cache-control') ?? '', /no-store/, file);
    assert.equal(r.headers.get('x-frame-options'), 'DENY', file);
  }
});

test('the prefetched pictures load, and the page comes back from the back-forward cache', async () => {
  // Playwright turns the back-forward cache off in the browsers it starts; this one keeps it.
  const keeping = await launch([], { ignoreDefaultArgs: ['--disable-back-forward-cache'] });
  try {
    for (const serviceWorkers of ['block', 'allow']) {
      const { context, page, cdp, errors } = await phone(keeping, { serviceWorkers });
      const failed = [];
      page.on('requestfailed', (r) => {
        // The document the test goes to and back from is not the app's: the browser's own fetch
        // of an icon for it is cut short by the going back.
        if (r.frame()?.url().endsWith('manifest.webmanifest')) return;
        failed.push(`${r.url()}: ${r.failure()?.errorText}`);
      });
      await cdp.send('Page.enable');
      // What the browser's own audit of this cache reads: why a page was not kept.
      const notRestored = [];
      cdp.on('Page.backForwardCacheNotUsed', (e) => notRestored.push(...e.notRestoredExplanations.map((x) => x.reason)));
      await enableSensors(cdp, page, server.url);
      const prefetched = [];
      page.on('requestfinished', async (r) => {
        if (/\/art\/background_\d\.svg$/.test(r.url())) prefetched.push((await r.response())?.status());
      });
      await open(page, server.url);
      await settle(page);
      assert.deepEqual(prefetched.filter((s) => s !== 200), [], 'every prefetched picture answered');
      assert.ok(prefetched.length >= 3, 'the three pictures were asked for');
      // With the worker: it has installed (its cache filled) before the page is left, so that
      // leaving does not cut its downloads short.
      if (serviceWorkers === 'allow') await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await page.evaluate(() => { window.velkorKept = true; });
      await page.goto(`${server.url}manifest.webmanifest`);
      await page.goBack({ waitUntil: 'commit' });
      await until(page, () => window.velkorKept === true, undefined, 5000, `the same page back (${serviceWorkers})`)
        .catch((e) => { throw new Error(`${e.message}; not kept because: ${notRestored.join(', ')}`); });
      assert.deepEqual(notRestored, [], serviceWorkers);
      assert.deepEqual(failed, [], serviceWorkers);
      assert.deepEqual(errors, [], serviceWorkers);
      await context.close();
    }
  } finally {
    await keeping.close();
  }
});
