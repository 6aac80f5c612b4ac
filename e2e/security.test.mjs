// The web app's defences, tried from the outside: the content security policy (read, and tried
// with a probe script of the page's own origin); that only the configured addresses are ever
// opened, whatever text comes in through the user agent, the address bar or the storage; that
// the feedback mail's fields come back exactly through a real URL parser; and that the served
// site names no address but the configured placeholders.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  boxOf, enableSensors, launch, move, open, phone, root, settle, startPerformance, startServer, stillFor, tap,
  tapAndSettle, until,
} from './lib.mjs';
import { collectLog, copySite, Figures, shown } from './fault_lib.mjs';
import { SETTING_KEYS } from './first_launch.mjs';

let copy, server, browser;
const figures = new Figures('security');
before(async () => {
  copy = copySite();
  // The test's own probe, served from the page's origin (it is not part of the app).
  fs.writeFileSync(path.join(copy.dir, 'csp-probe.js'), `(${cspProbe.toString()})();\n`);
  server = await startServer(copy.dir);
  browser = await launch();
});
after(async () => { await browser?.close(); server?.stop(); copy?.remove(); figures.print(); });

/** The addresses of this build, read from prefs/build_settings.hpp as the app is built with them. */
function configured() {
  const text = fs.readFileSync(path.join(root, 'prefs', 'build_settings.hpp'), 'utf8');
  const field = (name) => {
    const m = new RegExp(`std::string ${name} = "([^"]*)"`).exec(text);
    assert.ok(m, `${name} in build_settings.hpp`);
    return m[1];
  };
  const list = (name) => {
    const m = new RegExp(`${name}\\{([^}]*)\\}`).exec(text);
    assert.ok(m, `${name} in build_settings.hpp`);
    return [...m[1].matchAll(/"([^"]*)"/g)].map((x) => x[1]);
  };
  const site = field('makerSite');
  return {
    store: field('storePageLink'), site, facebook: field('facebookPage'), twitter: field('twitterPage'),
    quorvanePage: site + field('quorvaneCollectionPath'), lumoraxPage: site + field('lumoraxCollectionPath'),
    feedback: field('feedbackAddress'), quorvane: list('quorvaneStoreLinks'), lumorax: list('lumoraxStoreLinks'),
  };
}
const CONFIG = configured();
const ALL_LINKS = [CONFIG.store, CONFIG.site, CONFIG.facebook, CONFIG.twitter, CONFIG.quorvanePage, CONFIG.lumoraxPage,
  ...CONFIG.quorvane, ...CONFIG.lumorax];

// Everything the page tries to open: window.open (links) and clicked anchors (the mail).
const recordOpens = () => {
  window.__opened = [];
  window.open = (url) => { window.__opened.push(String(url)); return null; };
  document.addEventListener('click', (e) => {
    const a = e.target && e.target.closest && e.target.closest('a[href]');
    if (a) { window.__opened.push(a.getAttribute('href')); e.preventDefault(); }
  }, true);
};
const opened = (page) => page.evaluate(() => window.__opened.splice(0));

// ---- content security policy ----------------------------------------------------------------

/** Runs in the page, from a script of its own origin: each attempt the policy must stop. */
function cspProbe() {
  const other = location.origin.replace('localhost', '127.0.0.1');  // the same server, another origin
  const result = {};
  const tryIt = (name, f) => { try { result[name] = f(); } catch (e) { result[name] = `blocked: ${e.name}`; } };
  tryIt('eval', () => eval('"ran"'));
  tryIt('new Function', () => new Function('return "ran"')());
  tryIt('setTimeout with text', () => { setTimeout('window.__fromText = "ran"', 0); return 'scheduled'; });
  const load = (tag, attrs) => new Promise((resolve) => {
    const el = document.createElement(tag);
    Object.assign(el, attrs);
    el.onload = () => resolve('loaded');
    el.onerror = () => resolve('blocked');
    setTimeout(() => resolve('blocked'), 1500);
    document.head.appendChild(el);
  });
  const inline = document.createElement('script');
  inline.textContent = 'window.__inline = "ran"';
  document.head.appendChild(inline);
  const style = document.createElement('style');
  style.textContent = 'body { --probe: ran; }';
  document.head.appendChild(style);
  window.__probe = Promise.all([
    load('script', { src: `${other}/velkor.js?probe` }).then((r) => { result['script from another origin'] = r; }),
    load('script', { src: 'data:text/javascript,window.__data="ran"' }).then((r) => { result['data: script'] = r; }),
    load('script', { src: URL.createObjectURL(new Blob(['window.__blob="ran"'], { type: 'text/javascript' })) })
      .then((r) => { result['blob: script'] = r; }),
    load('img', { src: `${other}/icons/icon-192.png` }).then((r) => { result['image from another origin'] = r; }),
    load('link', { rel: 'stylesheet', href: `${other}/velkor.css` }).then((r) => { result['style from another origin'] = r; }),
    fetch(`${other}/manifest.webmanifest`).then(() => 'loaded', () => 'blocked').then((r) => { result['fetch to another origin'] = r; }),
    new Promise((r) => setTimeout(r, 300)),
  ]).then(() => {
    result['inline script'] = window.__inline ?? 'blocked';
    result['inline style'] = getComputedStyle(document.body).getPropertyValue('--probe').trim() || 'blocked';
    result['setTimeout with text'] = window.__fromText ?? 'blocked';
    return result;
  });
}

test('the content security policy: own origin only, no inline script, no eval', async () => {
  const html = await (await fetch(`${server.url.replace('localhost', '127.0.0.1')}index.html`)).text();
  const metas = [...html.matchAll(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/gi)];
  assert.equal(metas.length, 1, 'one policy, in the page');
  const policy = Object.fromEntries(metas[0][1].split(';').map((d) => d.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));
  assert.deepEqual(policy['default-src'], ["'self'"]);
  assert.deepEqual(policy['script-src'], ["'self'", "'wasm-unsafe-eval'"], 'scripts from the origin; WebAssembly may compile');
  for (const d of ['object-src', 'base-uri', 'form-action']) assert.deepEqual(policy[d], ["'none'"], d);
  for (const [d, sources] of Object.entries(policy)) {
    for (const s of sources) {
      const allowed = s === "'self'" || s === "'none'" || (d === 'img-src' && s === 'data:') ||
        (d === 'script-src' && s === "'wasm-unsafe-eval'");
      assert.ok(allowed, `${d} allows only the page's own origin, not ${s}`);
    }
  }
  // The page itself keeps to it: no inline script or handler, no style attribute, no outside URL.
  for (const m of html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/gi)) {
    assert.match(m[1], /\bsrc="[^":]+"/, 'a script file of the origin');
    assert.equal(m[2].trim(), '', 'no inline script');
  }
  assert.doesNotMatch(html, /\son[a-z]+\s*=|\sstyle\s*=|javascript:/i);
  for (const m of html.matchAll(/\s(?:src|href)="([^"]*)"/g)) assert.doesNotMatch(m[1], /^[a-z]+:|^\/\//i, m[1]);
  for (const f of ['velkor.js', 'sw.js']) {
    const text = fs.readFileSync(path.join(copy.dir, f), 'utf8');
    assert.doesNotMatch(text, /\beval\s*\(|new\s+Function\s*\(|set(?:Timeout|Interval)\s*\(\s*['"`]/, `${f} makes no code from text`);
  }

  const { page, cdp, errors, context } = await phone(browser);
  const log = collectLog(page);
  await page.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(`${e.effectiveDirective} ${e.blockedURI}`));
  });
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await settle(page);
  // The app in use breaks no rule of its policy: the main screen, the menu, About, a performance.
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnAbout');
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');
  await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await settle(page);
  assert.deepEqual(await page.evaluate(() => window.__violations), [], 'the app itself keeps to the policy');
  assert.deepEqual(errors, []);

  // A script of the page's own origin is held to the policy too.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const s = document.createElement('script');
    s.src = 'csp-probe.js';
    s.onload = resolve;
    s.onerror = () => reject(new Error('the probe did not load'));
    document.head.appendChild(s);
  }));
  const result = await page.evaluate(() => window.__probe);
  for (const [attempt, outcome] of Object.entries(result)) {
    assert.match(String(outcome), /^blocked/, `${attempt}: ${outcome}`);
  }
  assert.equal(await page.evaluate(() => [window.__data, window.__blob, window.__inline, window.__fromText].filter(Boolean).length), 0);
  const violations = await page.evaluate(() => window.__violations);
  for (const d of ['script-src', 'img-src', 'style-src', 'connect-src']) {
    assert.ok(violations.some((v) => v.startsWith(d) || v.startsWith(`${d}-elem`)), `${d} reported: ${violations.join(' | ')}`);
  }
  figures.add('policy attempts blocked', Object.keys(result).length);
  assert.ok(log.some((l) => /Content Security Policy/.test(l)));
  await context.close();
});

// ---- links --------------------------------------------------------------------------------

// Text from outside the app, put wherever the page reads some: the address bar (the launch
// action, other parameters, the fragment) and every stored value.
const HOSTILE_TEXT = [
  'javascript:alert(1)', 'https://evil.example/', '//evil.example', 'mailto:victim@evil.example?bcc=x@evil.example',
  '"><img src=x onerror=alert(1)>', 'start&action=javascript:alert(1)', '%0D%0ALocation:%20https://evil.example',
  'data:text/html,<script>alert(1)</script>', '\u202Estart', '../../etc/passwd',
];
const STORE_KEYS = [...SETTING_KEYS, 'webauthn.credential', 'storePageLink', 'feedbackAddress', 'makerSite'];

/** A tap on a control that leads out of the app, the wait until it has opened something (and the
 * tap's own movement is over), and what it opened. */
async function tapLink(page, id) {
  await tap(page, id);
  await until(page, () => window.__opened.length > 0, undefined, 5000, `${id} opening an address`);
  await settle(page);
  return opened(page);
}

/** Taps every control that leads out of the app and returns what each opened. */
async function tapEveryLink(page, cdp) {
  const out = {};
  await tapAndSettle(page, 'btnMenu');
  out.btnRate = await tapLink(page, 'btnRate');
  await tapAndSettle(page, 'btnAbout');
  for (const id of ['btnWebsite', 'btnFacebook', 'btnTwitter', 'btnQuorvane', 'btnEmail']) out[id] = await tapLink(page, id);
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnQuorvane');  // the catalogue
  for (const pageNo of [0, 1]) {
    if (pageNo) {
      await move(cdp, [330, 420], [40, 420], 4);  // a swipe to the other collection
      // The app pages the collections on its own timers: at rest once the buttons stop moving.
      await stillFor(() => page.evaluate(() => [...document.querySelectorAll('[data-id="btnS1"]')]
        .map((e) => e.getBoundingClientRect().x)), { what: 'the collections' });
      await boxOf(page, 'btnS1');
    }
    for (let k = 1; k <= 8; k++) out[`page ${pageNo} btnS${k}`] = await tapLink(page, `btnS${k}`);
  }
  return out;
}

test('only the configured addresses are ever opened, whatever text comes in', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(recordOpens);
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  // Every stored value hostile (and keys that are no setting at all), then a launch whose address
  // carries hostile text too.
  let hostile = 0;
  await page.evaluate(({ keys, texts }) => {
    keys.forEach((k, i) => localStorage.setItem(`velkor.${k}`, texts[i % texts.length]));
  }, { keys: STORE_KEYS, texts: HOSTILE_TEXT });
  hostile += STORE_KEYS.length;
  const query = new URLSearchParams();
  HOSTILE_TEXT.forEach((t, i) => query.append(i ? `p${i}` : 'action', t));
  hostile += HOSTILE_TEXT.length;
  const launchUrl = `${server.url}?${query}#${encodeURIComponent(HOSTILE_TEXT.join('|'))}`;
  hostile += 1;
  await open(page, launchUrl);
  await settle(page);
  const here = new URL(page.url());
  assert.equal(here.origin, new URL(server.url).origin, 'the page never left its origin');
  assert.equal(here.searchParams.has('action'), false, 'the launch action is not repeated by a reload');
  assert.equal(await shown(page, 'btnStart'), true, 'an unknown launch action is no action');

  const opens = await tapEveryLink(page, cdp);
  const expected = {
    btnRate: [CONFIG.store], btnWebsite: [CONFIG.site], btnFacebook: [CONFIG.facebook], btnTwitter: [CONFIG.twitter],
    btnQuorvane: [CONFIG.lumoraxPage],
  };
  for (let k = 1; k <= 8; k++) {
    expected[`page 0 btnS${k}`] = [CONFIG.quorvane[k - 1]];
    expected[`page 1 btnS${k}`] = [CONFIG.lumorax[k - 1]];
  }
  const mail = opens.btnEmail;
  delete opens.btnEmail;
  assert.deepEqual(opens, expected, 'each control opens its own configured address');
  for (const urls of Object.values(opens)) for (const u of urls) assert.ok(ALL_LINKS.includes(u), u);
  assert.equal(mail.length, 1);
  assert.equal(decodeURIComponent(new URL(mail[0]).pathname), CONFIG.feedback);
  assert.deepEqual(await opened(page), [], 'nothing else was opened');
  assert.deepEqual(errors, []);
  figures.add('links tried', Object.keys(opens).length + 1);
  figures.add('hostile inputs', hostile);
  await context.close();
});

test('a launch action that is not "start" does nothing', async (t) => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(recordOpens);
  await enableSensors(cdp, page, server.url);
  for (const action of ['START', ' start', 'start ', 'start\u0000', ...HOSTILE_TEXT]) {
    await open(page, `${server.url}?action=${encodeURIComponent(action)}`);
    await settle(page);  // the start over: a performance would have darkened the screen by now
    const state = await page.evaluate(() => ({
      dim: parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity), search: location.search,
      opened: window.__opened.length,
    }));
    assert.deepEqual(state, { dim: 0, search: '', opened: 0 }, JSON.stringify(action));
    figures.add('hostile inputs');
  }
  await open(page, `${server.url}?action=start`);
  await until(page, () => parseFloat(getComputedStyle(document.getElementById('vk-dim')).opacity) === 1, undefined, 5000);
  assert.deepEqual(errors, []);
  t.diagnostic('"start" alone starts a performance');
  await context.close();
});

// ---- the feedback mail through a URL parser ---------------------------------------------------

// User agents that carry hostile text into the mail (the system version and the device type are
// read from it). Android names the device after "Android N; " up to ")" or ";".
const android = (name, version = '14') =>
  `Mozilla/5.0 (Linux; Android ${version}; ${name}) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36`;
const LONG = 'Ab%&?#+= \r\n'.repeat(300);
const MAIL_CASES = [
  { name: 'CR/LF and a header', ua: android('Pixel 8\r\nBcc: victim@evil.example'), system: '14', device: 'Pixel 8\r\nBcc: victim@evil.example' },
  { name: 'lone line breaks', ua: android('a\nb\rc\n\rd'), system: '14', device: 'a\nb\rc\n\rd' },
  { name: '& and a new field', ua: android('X&body=pwned&cc=evil@evil.example'), system: '14', device: 'X&body=pwned&cc=evil@evil.example' },
  { name: '? and a new query', ua: android('X?subject=pwned'), system: '14', device: 'X?subject=pwned' },
  { name: '# and a fragment', ua: android('X#frag'), system: '14', device: 'X#frag' },
  { name: '% escapes kept literal', ua: android('100% %41%0D%0A%%'), system: '14', device: '100% %41%0D%0A%%' },
  { name: '+ and spaces', ua: android('a+b  c+'), system: '14', device: 'a+b  c+' },
  { name: '= , @ : / and quotes', ua: android('k=v,x@y:z/"\'<>`'), system: '14', device: 'k=v,x@y:z/"\'<>`' },
  { name: 'non-ASCII', ua: android('Ünïcødé 设备 📱 \u202Eevil'), system: '14', device: 'Ünïcødé 设备 📱 \u202Eevil' },
  { name: 'NUL and controls', ua: android('a\u0000b\u0001\u007f\tc'), system: '14', device: 'a\u0000b\u0001\u007f\tc' },
  { name: 'a name cut at ";"', ua: android('Pixel; Bcc: x@evil.example'), system: '14', device: 'Pixel' },
  { name: 'a system version with text', ua: android('Pixel', '14&body=x%0A'), system: '14', device: 'Pixel' },
  { name: 'a very long name', ua: android(LONG), system: '14', device: LONG },
  { name: 'iOS with hostile text', ua: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1&x=%0D%0A\r\n like Mac OS X) Version/17.1 Mobile Safari/604.1',
    system: '17.1', device: 'iPhone' },
  { name: 'no known platform', ua: 'Evil\r\nBcc: x@evil.example', system: '', device: 'Desktop' },
];
const crlf = (s) => s.replace(/\r\n|\r|\n/g, '\r\n');

test('the feedback mail decodes back exactly through a URL parser, whatever the user agent says', async (t) => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(recordOpens);
  await page.addInitScript(() => {
    const ua = sessionStorage.getItem('hostile-ua');
    if (ua !== null) Object.defineProperty(Navigator.prototype, 'userAgent', { configurable: true, get: () => ua });
  });
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  for (const c of MAIL_CASES) {
    await t.test(c.name, async () => {
      await page.evaluate((ua) => sessionStorage.setItem('hostile-ua', ua), c.ua);
      await page.reload();
      await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
      assert.equal(await page.evaluate(() => navigator.userAgent), c.ua);
      await settle(page);
      await tapAndSettle(page, 'btnMenu');
      await tapAndSettle(page, 'btnAbout');
      const version = /v(\S+)$/.exec(await page.evaluate(() =>
        [...document.querySelectorAll('[data-id="lblVersion"]')].pop().textContent))[1];
      await tap(page, 'btnEmail');
      await until(page, () => window.__opened.length > 0, undefined, 5000);
      const [href] = await opened(page);

      // Only unreserved characters and escapes: no field can end early or add another.
      assert.match(href, /^mailto:[A-Za-z0-9._~%@-]+\?subject=[A-Za-z0-9._~%-]*&body=[A-Za-z0-9._~%-]*$/);
      const url = new URL(href);
      assert.equal(url.protocol, 'mailto:');
      assert.equal(url.hash, '');
      assert.equal(decodeURIComponent(url.pathname), CONFIG.feedback, 'the one configured recipient');
      assert.deepEqual([...url.searchParams.keys()], ['subject', 'body']);
      // The system's own name leads its line: Android's, iOS's, or the desktop's.
      const name = c.ua.includes('Android') ? 'Android' : c.ua.includes('iPhone') ? 'iOS' : 'Desktop';
      const body = crlf(`\n\n\n\n App Version: ${version}\n ${name} Version: ${c.system}\n Device Type: ${c.device}`);
      assert.equal(url.searchParams.get('subject'), 'Velkor , Feedback');
      assert.equal(url.searchParams.get('body'), body);
      // As a mail program reads the link (RFC 6068: "+" is a plus): the same fields.
      const fields = Object.fromEntries(url.search.slice(1).split('&').map((kv) => kv.split('=').map(decodeURIComponent)));
      assert.deepEqual(fields, { subject: 'Velkor , Feedback', body });
      figures.add('hostile inputs');
    });
  }
  assert.deepEqual(errors, []);
  await context.close();
});

// ---- the served site --------------------------------------------------------------------------

test('the served site names no address but the configured placeholders, and no path of the build machine', () => {
  const allowed = new Set([...ALL_LINKS, CONFIG.feedback]);
  const namespaces = new Set(['http://www.w3.org/2000/svg', 'http://www.w3.org/1999/xlink']);
  const list = (dir, prefix = '') => fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? list(path.join(dir, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`]);
  const found = new Set();
  let files = 0;
  for (const f of list(copy.dir)) {
    if (/\.(br|gz|png)$/.test(f) || f === 'csp-probe.js') continue;
    if (f === 'fonts/LICENSE.txt') {
      // The typeface's licence, which must travel with it, names its authors' addresses: it is
      // the package's own text, word for word.
      const licence = fs.readFileSync(path.join(root, 'web', 'node_modules', '@fontsource', 'jost', 'LICENSE'));
      assert.ok(fs.readFileSync(path.join(copy.dir, f)).equals(licence), 'the licence is the package\'s, unchanged');
      continue;
    }
    files++;
    const text = fs.readFileSync(path.join(copy.dir, f)).toString('latin1');
    for (const m of text.matchAll(/[a-z][a-z0-9+.-]*:\/\/[^\s"'<>()\\\x00-\x1f]+/gi)) {
      found.add(m[0]);
      assert.ok(allowed.has(m[0]) || namespaces.has(m[0]), `${f}: ${m[0]}`);
    }
    for (const m of text.matchAll(/[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}/g)) {
      found.add(m[0]);
      assert.equal(m[0], CONFIG.feedback, `${f}: ${m[0]}`);
    }
    assert.doesNotMatch(text, /\/(?:work|home|root|Users|tmp)\/[A-Za-z]/, `${f} names no path of the build machine`);
  }
  for (const u of allowed) assert.match(new URL(u.includes('@') ? `mailto:${u}` : u).href, /\.example\b/, `${u} is a placeholder`);
  assert.ok(found.has(CONFIG.feedback) && found.has(CONFIG.store), 'the scan sees the addresses the app carries');
  figures.add('site files scanned', files);
});
