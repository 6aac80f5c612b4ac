// Helpers of the reliability and security tests: a private copy of the site (so that a rebuild
// of build-web/site during a run cannot pull files from under the server), the stored settings
// as the page keeps them, the page's lifecycle as a phone drives it, and the figures the tests
// count.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { FONT_FILES, FONT_LICENCE } from '../web/tools/fonts.mjs';
import { REST } from '../web/tools/split.mjs';
import { boxOf, eventually, root, settle, site, sleep, until } from './lib.mjs';

/** A copy of the built site in a fresh temporary folder: { dir, remove() }. */
export function copySite(from = site) {
  if (!fs.existsSync(path.join(from, 'index.html'))) throw new Error(`no web build at ${from}: run web/build.sh`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velkor-site-'));
  fs.cpSync(from, dir, { recursive: true });
  return { dir, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

export const shown = (page, id) => boxOf(page, id).then(() => true, () => false);

/** Every value the app keeps in the browser's storage, by key without the prefix. */
export const storedValues = (page) => page.evaluate(() => {
  const out = {};
  for (let i = 0; i < localStorage.length; i++) {
    const k = localStorage.key(i);
    if (k.startsWith('velkor.')) out[k.slice(7)] = localStorage.getItem(k);
  }
  return out;
});

/** The user's settings: what is stored, less the two brightness notes the app rewrites on every
 * launch and performance, and the credential id. */
export async function userSettings(page) {
  const all = await storedValues(page);
  for (const k of ['obrightness', 'cbrightness', 'webauthn.credential']) delete all[k];
  return all;
}

export { openWithSettings } from './lib.mjs';

/** The browser's visibility change as a phone sends it when the app leaves or comes back (a
 * headless page is never hidden by itself). */
export const setVisibility = (page, state) => page.evaluate((s) => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => s === 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
}, state);

/** The page suspended for `ms`, as a phone suspends a page in the background: no script, no
 * timer runs; the clock goes on. */
export async function suspend(cdp, ms) {
  await cdp.send('Debugger.enable');
  await cdp.send('Debugger.pause');
  await sleep(ms);
  await cdp.send('Debugger.resume');
  await cdp.send('Debugger.disable');
}

/** The console lines of a page, collected from now on. */
export function collectLog(page) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  return lines;
}

/** Waits until a line of `log` (from collectLog) matches `re`, from index `from` on. */
export const logged = (log, re, { from = 0, timeout = 10000 } = {}) =>
  eventually(() => log.slice(from).some((l) => re.test(l)), { timeout, what: `a console line ${re}` });

/** Counts on window.__vkAuth the WebAuthn requests the page makes (asked) and those the browser
 * has answered, either way (answered), in the same turn the app hears the answer: added after
 * any stub of navigator.credentials, it counts the stub's answers. */
export function noteAuthAnswers() {
  const seen = window.__vkAuth = { asked: 0, answered: 0 };
  const c = navigator.credentials;
  if (!c) return;
  for (const op of ['create', 'get']) {
    const real = c[op];
    if (typeof real !== 'function') continue;
    c[op] = function (...args) {
      seen.asked++;
      let r;
      try { r = real.apply(this, args); } catch (e) { seen.answered++; throw e; }
      if (r && typeof r.then === 'function') r.then(() => { seen.answered++; }, () => { seen.answered++; });
      else seen.answered++;
      return r;
    };
  }
}

/** The number of WebAuthn answers the page has had (noteAuthAnswers). */
export const authAnswers = (page) => page.evaluate(() => window.__vkAuth.answered);

/** Waits until the page has had more than `n` WebAuthn answers, then until what the app does with
 * the answer (nothing, or the sub-menu closing) has settled. */
export async function authAnswered(page, n) {
  await until(page, (k) => window.__vkAuth.answered > k, n, 15000, `a WebAuthn answer after ${n}`);
  await settle(page);
}

/** Counts of what a test file tried, printed at its end for the README's reliability figures. */
export class Figures {
  constructor(title) { this.title = title; this.counts = new Map(); }
  add(what, n = 1) { this.counts.set(what, (this.counts.get(what) ?? 0) + n); }
  print() {
    const parts = [...this.counts].map(([k, v]) => `${v} ${k}`);
    console.log(`${this.title}: ${parts.join(', ')}`);
  }
}

/**
 * Another build of the app from a built site, made by the packager as a release makes it: the
 * same page, worker and artwork (less the names in `dropArt`), the WebAssembly with another
 * version string (`version` in place of `fromVersion`, which must be there once), and with `mark`
 * a comment that tells its page and style sheet apart. Written to a fresh temporary folder:
 * { dir, remove() }.
 */
export function makeBuild(from, { fromVersion, version, dropArt = [], mark = '' }) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velkor-build-'));
  const src = path.join(work, 'src'), build = path.join(work, 'build'), out = path.join(work, 'site');
  fs.mkdirSync(path.join(src, 'web', 'icons'), { recursive: true });
  fs.mkdirSync(path.join(src, 'assets', 'art'), { recursive: true });
  fs.mkdirSync(build);
  for (const f of ['index.html', 'velkor.css', 'manifest.webmanifest', 'first.js']) fs.copyFileSync(path.join(from, f), path.join(src, 'web', f));
  if (mark) {  // the page and the style sheet of this build told apart by a comment
    fs.appendFileSync(path.join(src, 'web', 'index.html'), `<!-- ${mark} -->\n`);
    fs.appendFileSync(path.join(src, 'web', 'velkor.css'), `/* ${mark} */\n`);
  }
  fs.cpSync(path.join(from, 'icons'), path.join(src, 'web', 'icons'), { recursive: true });
  // The typeface where the packager finds it, from the site's copies.
  for (const f of FONT_FILES) {
    fs.mkdirSync(path.dirname(path.join(src, f.source)), { recursive: true });
    fs.copyFileSync(path.join(from, f.site), path.join(src, f.source));
  }
  fs.copyFileSync(path.join(from, 'fonts', 'LICENSE.txt'), path.join(src, FONT_LICENCE));
  // The worker's source as the site was built with it: its build's hash and file list taken out.
  const worker = fs.readFileSync(path.join(from, 'sw.js'), 'utf8')
    .replace(/var CACHE = 'velkor-[0-9a-f]+';/, "var CACHE = 'velkor-__HASH__';")
    .replace(/var FILES = \[[^\]]*\];/, 'var FILES = __FILES__;')
    .replace(/var SUMS = \{[^}]*\};/, 'var SUMS = __SUMS__;');
  if (!['__HASH__', '__FILES__', '__SUMS__'].every((k) => worker.includes(k))) throw new Error('sw.js is not as the packager writes it');
  fs.writeFileSync(path.join(src, 'web', 'sw_template.js'), worker);
  const names = fs.readdirSync(path.join(from, 'art')).filter((f) => f.endsWith('.svg')).map((f) => f.slice(0, -4))
    .filter((n) => !dropArt.includes(n));
  for (const n of names) fs.copyFileSync(path.join(from, 'art', `${n}.svg`), path.join(src, 'assets', 'art', `${n}.svg`));
  fs.writeFileSync(path.join(src, 'assets', 'files.tsv'), names.map((n) => `${n}\tart/${n}.svg\n`).join(''));
  fs.copyFileSync(path.join(from, 'velkor.js'), path.join(build, 'velkor.js'));
  // The languages' texts as the web build writes them (TAG.txt), from the site's (TAG-DIGEST.txt).
  fs.mkdirSync(path.join(build, 'lang'));
  for (const f of fs.readdirSync(path.join(from, 'lang')).filter((n) => /-[0-9a-f]{12}\.txt$/.test(n))) {
    fs.copyFileSync(path.join(from, 'lang', f), path.join(build, 'lang', f.replace(/-[0-9a-f]{12}\.txt$/, '.txt')));
  }
  for (const f of fs.readdirSync(from).filter((n) => REST.test(n))) {
    fs.copyFileSync(path.join(from, f), path.join(build, f));
  }
  const wasm = fs.readFileSync(path.join(from, 'velkor.wasm'));
  const old = Buffer.from(`\0${fromVersion}\0`), now = Buffer.from(`\0${version}\0`);
  const at = wasm.indexOf(old);
  if (at < 0 || wasm.indexOf(old, at + 1) >= 0 || old.length !== now.length) {
    throw new Error(`the version string ${fromVersion} is not in velkor.wasm exactly once`);
  }
  now.copy(wasm, at);
  fs.writeFileSync(path.join(build, 'velkor.wasm'), wasm);
  const r = spawnSync(process.execPath, [path.join(root, 'web', 'tools', 'package.mjs'), '--source', src, '--build', build,
    '--out', out, '--version', version], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`package.mjs failed: ${r.stderr}`);
  return { dir: out, remove: () => fs.rmSync(work, { recursive: true, force: true }) };
}

/** Deploys the site in `from` into the served folder `to`: its files replace the old ones, and
 * files it does not have go. */
export function deploy(from, to) {
  const list = (dir, prefix = '') => fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? list(path.join(dir, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`]);
  const keep = new Set(list(from));
  for (const f of list(to)) if (!keep.has(f)) fs.rmSync(path.join(to, f));
  fs.cpSync(from, to, { recursive: true, force: true });
}
