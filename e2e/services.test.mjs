// The browser's services as the app uses them: the secret protection through WebAuthn (a
// virtual platform authenticator), the feedback mail as a mailto: link, the service worker's
// offline start, and the brightness overlay across the page's lifecycle.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  addPlatformAuthenticator, boxOf, dimIs, dimOpacity, enableSensors, launch, move, open, openPhone, phone, settle,
  shot, startPerformance, startServer, stillFor, storedIs, tap, tapAndSettle, until,
} from './lib.mjs';
import { authAnswered, noteAuthAnswers } from './fault_lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const shown = (page, id) => boxOf(page, id).then(() => true, () => false);

test('the secret protection asks the platform authenticator; a failure closes the sub-menu', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  const authenticatorId = await addPlatformAuthenticator(cdp);
  await enableSensors(cdp, page, server.url);
  await page.addInitScript(noteAuthAnswers);
  await open(page, server.url);
  await settle(page);

  // Protection off: no prompt. Switch it on in Settings.
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnSettings');
  assert.equal(log.filter((l) => /biometric|FaceId|TouchId/.test(l)).length, 0);
  await move(cdp, [195, 650], [195, 250], 12);  // the switch is further down the page: scroll
  await stillFor(() => boxOf(page, 'swProtection').then((b) => b.y), { what: 'the Settings page' });
  await shot(page, '19-settings-scrolled');
  await tap(page, 'swProtection');
  await storedIs(page, 'velkor.Secret_Protection', 'b:1').catch(() => {});
  assert.equal(await page.evaluate(() => localStorage.getItem('velkor.Secret_Protection')), 'b:1');
  await tapAndSettle(page, 'btnMenu');

  // The first use makes a credential; the verified user keeps the sub-menu open.
  await tap(page, 'btnInstructions');
  await authAnswered(page, 0);
  assert.ok(log.includes('No biometric support or Denied biometric support'), log.join('|'));
  assert.ok(await page.evaluate(() => !!localStorage.getItem('velkor.webauthn.credential')), 'a credential was made');
  assert.equal((await cdp.send('WebAuthn.getCredentials', { authenticatorId })).credentials.length, 1);
  assert.equal(await shown(page, 'scrollInstructions'), true, 'the Instructions stay open');
  await shot(page, '20-protection-success');
  await tapAndSettle(page, 'btnMenu');

  // A user the authenticator cannot verify: the Settings close again at once.
  await cdp.send('WebAuthn.setUserVerified', { authenticatorId, isUserVerified: false });
  await tap(page, 'btnSettings');
  await authAnswered(page, 1);
  await shot(page, '21-protection-failure');
  assert.equal(await shown(page, 'swZeroTouch'), false, 'the Settings page has gone');
  assert.equal(await shown(page, 'btnSettings'), true, 'the menu entries are back');
  assert.ok(log.some((l) => /^Authentication failed/.test(l)));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the feedback mail is a mailto: link with every field encoded', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnAbout');
  await tap(page, 'btnEmail');
  await until(page, () => !!document.getElementById('vk-mail'));
  const href = await page.evaluate(() => document.getElementById('vk-mail').getAttribute('href'));
  assert.doesNotMatch(href, /[ \n]/, 'nothing is left unencoded');
  const url = new URL(href);
  assert.equal(url.protocol, 'mailto:');
  assert.equal(decodeURIComponent(url.pathname), 'feedback@tamrix.example');
  const fields = Object.fromEntries(href.split('?')[1].split('&').map((kv) => {
    const [k, v] = kv.split('=');
    return [k, decodeURIComponent(v)];
  }));
  assert.deepEqual(Object.keys(fields), ['subject', 'body']);
  assert.equal(fields.subject, 'Velkor , Feedback');
  assert.equal(fields.body, '\r\n\r\n\r\n\r\n App Version: 1.0\r\n Android Version: 14\r\n Device Type: Pixel 8', 'an Android phone names its system');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the service worker starts the app offline', async () => {
  const { page, cdp, errors, context } = await phone(browser, { serviceWorkers: 'allow' });
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
  });
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
  await settle(page);
  await shot(page, '30-offline');
  assert.equal(await shown(page, 'btnStart'), true);
  const art = await page.evaluate(async () => (await fetch('art/king_of_clubs.svg')).ok);
  assert.equal(art, true, 'the artwork comes from the cache');
  const launched = await page.evaluate(() => new URL('?action=start', location.href).href);
  await page.goto(launched);  // the manifest's quick action, offline too
  await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
  await dimIs(page, 1);
  assert.equal(new URL(page.url()).search, '', 'the action is not repeated by a reload');
  await context.setOffline(false);
  assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
  await context.close();
});

test('leaving the page gives the user brightness back; returning darkens the performance again', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await startPerformance(page);
  assert.equal(await dimOpacity(page), 1, 'the performance is dark');
  // Headless Chromium never hides a page: the browser's event is sent as it would be.
  const setVisibility = (state) => page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await setVisibility('hidden');
  assert.equal(await dimOpacity(page), 0, 'the user brightness while away');
  await shot(page, '40-hidden');
  await setVisibility('visible');
  assert.equal(await dimOpacity(page), 1, 'dark again on return');
  await shot(page, '41-visible-again');
  // The overlay never takes a touch: the finger movement still reaches the app.
  await move(cdp, [100, 300], [220, 420]);
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })));
  assert.equal(await dimOpacity(page), 0, 'terminating gives the user brightness back');
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('vk-dim')).pointerEvents), 'none');
  assert.deepEqual(errors, []);
  await context.close();
});

// The screen is kept on while the app is in front: one wake lock at a time, asked again when
// the page comes back (the browser lets a hidden page's lock go).
test('one screen wake lock while the app is in front, asked again when the page comes back', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  await page.addInitScript(() => {
    window.__locks = { asked: 0, held: 0 };
    const request = () => new Promise((resolve) => setTimeout(() => {
      window.__locks.held++;
      const lock = new EventTarget();
      lock.release = () => {
        if (lock.released) return Promise.resolve();
        lock.released = true;
        window.__locks.held--;
        lock.dispatchEvent(new Event('release'));
        return Promise.resolve();
      };
      window.__lock = lock;
      resolve(lock);
    }, 30));
    Object.defineProperty(navigator, 'wakeLock', { value: { request: (type) => { window.__locks.asked++; return request(type); } } });
  });
  await enableSensors(cdp, page, server.url);
  await open(page, `${server.url}?nosw`);
  await settle(page);
  assert.deepEqual(await page.evaluate(() => window.__locks), { asked: 1, held: 1 }, 'one lock at launch');
  await startPerformance(page);
  assert.deepEqual(await page.evaluate(() => window.__locks), { asked: 1, held: 1 }, 'the performance keeps it');
  // The browser takes the lock away from a hidden page; coming back asks again.
  await page.evaluate(() => window.__lock.release());
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: false });
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await until(page, () => window.__locks.asked >= 2 && window.__locks.held >= 1, undefined, 5000, 'the lock asked again');
  assert.deepEqual(await page.evaluate(() => window.__locks), { asked: 2, held: 1 });
  assert.deepEqual(errors, []);
  await context.close();
});
