// The service worker behind a server that lets the browser cache what it serves (as most static
// hosts do): the first visit transfers each file once, a new build's cache holds that build's
// files and not what the browser's HTTP cache kept of the build before, and the worker reads and
// removes only the app's own caches, never another cache of the same origin.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { REST } from '../web/tools/split.mjs';
import { copySite, deploy, makeBuild } from './fault_lib.mjs';
import { launch, open, phone, site, until } from './lib.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.txt': 'text/plain',
};

/** A static server of `dir` whose answers may be cached for a day; counts the requests per path. */
async function cachingServer(dir) {
  const requests = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const name = url.pathname === '/' ? '/index.html' : decodeURIComponent(url.pathname);
    requests.set(url.pathname, (requests.get(url.pathname) ?? 0) + 1);
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not here');
      return;
    }
    const headers = { 'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream' };
    // The worker itself is asked for past the HTTP cache by the browser in any case.
    if (!name.endsWith('/sw.js')) headers['cache-control'] = 'public, max-age=86400';
    res.writeHead(200, headers);
    res.end(fs.readFileSync(file));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return { url: `http://localhost:${server.address().port}/`, requests, stop: () => server.close() };
}

const worker = (dir) => fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
const workerCache = (dir) => /var CACHE = '([^']+)'/.exec(worker(dir))[1];
const controlled = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
  }
});
// The build in `dir` installed whole and in charge.
async function installed(page, dir) {
  const want = [workerCache(dir), JSON.parse(/var FILES = (\[.*?\]);/s.exec(worker(dir))[1]).length];
  await until(page, async ([n, count]) => {
    const reg = await navigator.serviceWorker.getRegistration();
    return (await caches.keys()).includes(n) && (await (await caches.open(n)).keys()).length === count &&
      !!reg && !reg.installing && !reg.waiting && reg.active?.state === 'activated';
  }, want, 20000, `the build of ${want[0]} installed`);
}

let browser, copy;
before(async () => { browser = await launch(); copy = copySite(site); });
after(async () => { await browser?.close(); copy?.remove(); });

test('a first visit transfers each file once; a new build\'s cache holds its own page and style sheet', async () => {
  const served = copySite(copy.dir);
  const server = await cachingServer(served.dir);
  let b;
  try {
    const { page, context } = await phone(browser, { serviceWorkers: 'allow' });
    await open(page, server.url);
    await controlled(page);
    await installed(page, served.dir);
    const rest = fs.readdirSync(served.dir).filter((f) => REST.test(f)).map((f) => `/${f}`);
    assert.equal(rest.length, 1, 'the rest of the program in one file');
    const core = ['/', '/velkor.js', '/velkor.wasm', ...rest, '/velkor.css', '/fonts/jost-500.woff2', '/fonts/jost-700.woff2'];
    assert.deepEqual(core.map((f) => [f, server.requests.get(f)]), core.map((f) => [f, 1]), 'each core file once');
    assert.equal(server.requests.get('/index.html'), undefined, 'the page is kept once, as ./');
    const art = [...server.requests].filter(([f]) => f.startsWith('/art/'));
    assert.ok(art.length > 100 && art.every(([, n]) => n === 1), 'each picture once');

    // B: another page and style sheet under the same names; the HTTP cache still holds A's.
    b = makeBuild(copy.dir, { fromVersion: '1.0', version: '2.0', mark: 'build B' });
    deploy(b.dir, served.dir);
    const cacheB = workerCache(b.dir);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await installed(page, b.dir);
    const kept = await page.evaluate(async (name) => {
      const c = await caches.open(name);
      const text = async (f) => (await c.match(f))?.text();
      return { page: await text('./'), css: await text('velkor.css'), index: !!(await c.match('index.html')) };
    }, cacheB);
    assert.match(kept.page, /<!-- build B -->/);
    assert.match(kept.css, /\/\* build B \*\//);
    assert.equal(kept.index, false);
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
    const comments = await page.evaluate(() => {
      const out = [];
      const walk = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT);
      while (walk.nextNode()) out.push(walk.currentNode.data.trim());
      return out;
    });
    assert.ok(comments.includes('build B'), 'the next load is the new page');
    await context.close();
  } finally {
    server.stop();
    served.remove();
    b?.remove();
  }
});

test('the worker answers only from the app\'s own caches and leaves other caches of the origin alone', async () => {
  const served = copySite(copy.dir);
  const server = await cachingServer(served.dir);
  let b;
  try {
    const { page, context } = await phone(browser, { serviceWorkers: 'allow' });
    await open(page, server.url);
    await controlled(page);
    await installed(page, served.dir);
    // Another app of the same origin keeps its caches, one of them named much like ours, with a
    // file of its own and its own copy of one of ours.
    await page.evaluate(async () => {
      for (const name of ['another-app', 'velkor-notes']) {
        const c = await caches.open(name);
        await c.put('only-theirs.txt', new Response(`from ${name}`));
        await c.put('art/background_1.svg', new Response('theirs', { headers: { 'content-type': 'image/svg+xml' } }));
      }
    });
    const answers = await page.evaluate(async () => {
      const get = async (f) => { const r = await fetch(f); return [r.status, await r.text()]; };
      return { theirs: await get('only-theirs.txt'), ours: (await get('art/background_1.svg'))[1].slice(0, 4) };
    });
    assert.deepEqual(answers.theirs, [404, 'not here'], 'a file only another cache holds comes from the server');
    assert.equal(answers.ours, '<svg', 'our file from our cache');

    // Updates remove older builds' caches, never the others.
    b = makeBuild(copy.dir, { fromVersion: '1.0', version: '2.0', mark: 'build B' });
    const c = makeBuild(b.dir, { fromVersion: '2.0', version: '3.0', mark: 'build C' });
    try {
      for (const next of [b, c]) {
        deploy(next.dir, served.dir);
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await installed(page, next.dir);
      }
      const names = await page.evaluate(() => caches.keys());
      assert.deepEqual(names.filter((n) => !/^velkor-[0-9a-f]{16}$/.test(n)).sort(), ['another-app', 'velkor-notes']);
      assert.deepEqual(names.filter((n) => /^velkor-[0-9a-f]{16}$/.test(n)).sort(),
        [workerCache(b.dir), workerCache(c.dir)].sort(), 'the oldest build\'s cache gone');
    } finally {
      c.remove();
    }
    await context.close();
  } finally {
    server.stop();
    served.remove();
    b?.remove();
  }
});
