// The texts of a language other than English come from a file of their own (lang/TAG-DIGEST.txt),
// fetched before the launch: a phone in that language, or a stored choice of it, shows its texts
// on the first frame, online and offline (the service worker keeps every language's file); a
// file missing or damaged leaves the app in English, every label written, with a line in the log
// that says why.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { eventually, launch, phone, site, startServer, until } from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

// The languages as the app stores a choice of them ("optionLanguage", 1 to 6).
const CHOICES = ['en', 'es', 'fr', 'de', 'it', 'pt-BR'];
// The first frame's text that differs from the English in some languages (MENÜ, MENÚ), and the
// menu's entries, on the page a moment later (made as the page has time), which differ in all.
const FIRST = { Menu: 'btnMenu' };
const LATER = { MenuSettings: 'btnSettings', MenuAbout: 'btnAbout' };
const ENGLISH = { Menu: 'MENU', MenuSettings: 'SETTINGS', MenuAbout: 'ABOUT' };

/** What the site's file of `tag` says for each key asked (English: the program's own). */
function fileSays(tag, keys) {
  if (tag === 'en') return Object.fromEntries(keys.map((k) => [k, ENGLISH[k]]));
  const file = fs.readdirSync(path.join(site, 'lang')).find((f) => f.startsWith(`${tag}-`) && f.endsWith('.txt'));
  const lines = fs.readFileSync(path.join(site, 'lang', file), 'utf8').split('\n');
  return Object.fromEntries(keys.map((k) => [k, lines.find((l) => l.startsWith(`${k}\t`)).slice(k.length + 1)]));
}

/** Notes the texts of the stage as the first frame after the app is up draws them, by view name,
 * in window.__firstTexts, and how many of its labels are empty. */
function noteFirstFrame() {
  new MutationObserver((_, observer) => {
    if (!document.documentElement?.hasAttribute('data-ready')) return;
    observer.disconnect();
    // In the frame's own callbacks, after the page's drawing of the tree (asked for before).
    requestAnimationFrame(() => {
      const texts = {};
      for (const el of document.querySelectorAll('#vk-stage [data-id]')) texts[el.getAttribute('data-id')] = el.textContent;
      window.__emptyLabels = [...document.querySelectorAll('#vk-stage .vt')].filter((t) => t.textContent === '').length;
      window.__firstTexts = texts;
    });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

/** Loads the page (`load`): the first frame's texts of FIRST and the menu's of LATER, by key,
 * and the empty labels of the first frame. */
async function texts(page, load) {
  await load();
  await page.waitForFunction(() => window.__firstTexts, null, { timeout: 15000 });
  const first = await page.evaluate(() => ({ texts: window.__firstTexts, empty: window.__emptyLabels }));
  const later = await until(page, (ids) => {
    const out = {};
    for (const [k, id] of Object.entries(ids)) {
      const el = [...document.querySelectorAll(`#vk-stage [data-id="${id}"]`)].pop();
      if (!el) return null;
      out[k] = el.textContent;
    }
    return out;
  }, LATER, 15000, 'the menu on the page');
  return { ...Object.fromEntries(Object.entries(FIRST).map(([k, id]) => [k, first.texts[id]])), ...later, empty: first.empty };
}
const expected = (tag) => ({ ...fileSays(tag, [...Object.keys(FIRST), ...Object.keys(LATER)]), empty: 0 });

test('a phone in German or French shows its texts from the first frame, online and offline; so does every language chosen; English fetches none', async () => {
  const { page, context, errors } = await phone(browser, { locale: 'de-DE', serviceWorkers: 'allow' });
  await page.addInitScript(noteFirstFrame);
  assert.deepEqual(await texts(page, () => page.goto(server.url)), expected('de'), 'online');
  // Installed whole: every language's file is in the worker's cache.
  await until(page, async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    return !!navigator.serviceWorker.controller && reg?.active?.state === 'activated';
  }, undefined, 20000, 'the service worker in charge');
  await context.setOffline(true);
  assert.deepEqual(await texts(page, () => page.reload()), expected('de'), 'offline');
  // A choice stored on the SHOW OPTIONS page wins over the phone's language, offline too, whichever;
  // the page's head start asks for the file the app takes, and only that one.
  const asked = [];
  page.on('request', (r) => { if (/\/lang\//.test(r.url())) asked.push(new URL(r.url()).pathname.split('-')[0]); });
  for (const [i, tag] of CHOICES.entries()) {
    await page.evaluate((n) => localStorage.setItem('velkor.optionLanguage', `i:${n}`), i + 1);
    asked.length = 0;
    assert.deepEqual(await texts(page, () => page.reload()), expected(tag), `${tag} chosen, offline`);
    assert.deepEqual(asked, tag === 'en' ? [] : [`/lang/${tag.split('-')[0]}`], `${tag}: the texts asked for`);
  }
  await context.setOffline(false);
  assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
  await context.close();
  const french = await phone(browser, { locale: 'fr-FR' });
  await french.page.addInitScript(noteFirstFrame);
  // The page's head start and the app's own ask are one request.
  const askedInFrench = [];
  french.page.on('request', (r) => { if (/\/lang\//.test(r.url())) askedInFrench.push(new URL(r.url()).pathname); });
  assert.deepEqual(await texts(french.page, () => french.page.goto(server.url)), expected('fr'), 'a French phone');
  assert.equal(askedInFrench.length, 1, `the French texts asked for once (${askedInFrench.join(', ')})`);
  assert.match(askedInFrench[0], /^\/lang\/fr-[0-9a-f]{12}\.txt$/);
  assert.deepEqual(french.errors, []);
  await french.context.close();
  // An English phone asks for no language's file.
  const english = await phone(browser, { locale: 'en-GB' });
  await english.page.addInitScript(noteFirstFrame);
  const askedInEnglish = [];
  english.page.on('request', (r) => { if (/\/lang\//.test(r.url())) askedInEnglish.push(r.url()); });
  assert.deepEqual(await texts(english.page, () => english.page.goto(server.url)), expected('en'), 'an English phone');
  assert.deepEqual(askedInEnglish, [], 'no texts fetched in English');
  await english.context.close();
});

test('a language file missing or damaged: English on every label, and the log says why', async () => {
  const cases = [
    { what: 'missing', answer: { status: 404, body: 'not here' }, log: /^Texts in de not loaded \(.*404\): English is shown$/ },
    { what: 'cut short', answer: { status: 200, cut: true }, log: /^Texts in de refused, it is cut short: .*: English is shown$/ },
    { what: 'another page', answer: { status: 200, body: '<!doctype html><p>Moved</p>' }, log: /^Texts in de refused, not the texts of de/ },
  ];
  for (const c of cases) {
    const { page, context } = await phone(browser, { locale: 'de-DE' });
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.route(/\/lang\/de-[0-9a-f]+\.txt$/, async (route) => {
      if (!c.answer.cut) { await route.fulfill({ status: c.answer.status, contentType: 'text/plain', body: c.answer.body }); return; }
      const real = await (await route.fetch()).text();
      await route.fulfill({ status: 200, contentType: 'text/plain', body: real.slice(0, Math.floor(real.length / 2)) });
    });
    await page.addInitScript(noteFirstFrame);
    assert.deepEqual(await texts(page, () => page.goto(server.url)), expected('en'), c.what);
    await eventually(() => lines.some((l) => c.log.test(l)), { what: `${c.what}: said in the log (${lines.join(' | ')})` });
    assert.equal(lines.filter((l) => c.log.test(l)).length, 1, `${c.what}: said once`);
    await context.close();
  }
});
