// What the web app does when the browser lets it down, and that nothing stored is lost: storage
// that cannot be read or is full; motion sensors refused, silent, or falling silent; every kind
// of WebAuthn failure; the page hidden (and suspended) during the start, the countdown and the
// reveal; a reload in the middle of a performance; the service worker updating to a new build
// while the app is open.
import assert from 'node:assert/strict';
import { brightest } from './pixels.mjs';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  IPHONE_UA, addPlatformAuthenticator, appTimePasses, bringIntoSight, cardShown, dimIs, dimOpacity, enableSensors, eventually,
  headingIs, imageOf, launch, move, open, openPhone, openSettings, phone, setHeading, settle, startPerformance,
  startServer, switchIs, tap, tapAndSettle, tapAt, until,
} from './lib.mjs';
import {
  authAnswered, authAnswers, collectLog, copySite, deploy, Figures, logged, makeBuild, noteAuthAnswers,
  openWithSettings, setVisibility, shown, storedValues, suspend, userSettings,
} from './fault_lib.mjs';

let copy, server, browser;
const figures = new Figures('reliability');
before(async () => { copy = copySite(); server = await startServer(copy.dir); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); copy?.remove(); figures.print(); });

const count = (log, re) => log.filter((l) => re.test(l)).length;

const switchOn = (page, id) => page.evaluate((name) =>
  [...document.querySelectorAll(`[data-id="${name}"]`)].pop().classList.contains('on'), id);

/** A performance with the tap reveal from the main screen: start, the finger trigger, the reveal. */
async function performByTap(page, cdp) {
  await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await tapAt(page, 200, 500);
  await cardShown(page);
  return imageOf(page, 'imgTheImage');
}

/** A performance on a phone whose sensors sent nothing: the trigger and the reveal tap, after
 * which the screen stays dark, no card is placed, and the log says why. */
async function performWithoutACard(page, cdp, log, { started = false } = {}) {
  if (!started) await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await tapAt(page, 200, 500);
  await eventually(() => log.includes('NO MOTION READINGS: NO CARD SHOWN'), { what: 'the no-card line' });
  await appTimePasses(1500);  // the moment a card would have come in: nothing does
  assert.equal(await dimOpacity(page), 1, 'the screen stays dark');
  assert.equal(await page.evaluate(() => !!document.querySelector('[data-id="imgTheImage"]')), false, 'no card');
}

/** From the menu or a sub-menu back to the main screen. */
async function backToMain(page) {
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnMenu');
}

/** A performance in practice mode: start, the finger trigger, and the practice image shown. */
async function performToPractice(page, cdp) {
  await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await until(page, () => !!document.querySelector('[data-id="imgPracticeImage"]'), undefined, 5000, 'the practice image');
}

// ---- storage ------------------------------------------------------------------------------

// The browser's storage failing as a case has it: with ?private in the page's URL any use of it
// throws (as private modes do); with ?full, or once window.__storeFull is set, every write is
// refused as over the quota.
const storageFaultScript = () => {
  const query = new URLSearchParams(location.search);
  if (query.has('private')) {
    Object.defineProperty(window, 'localStorage', { configurable: true, get() { throw new DOMException('denied', 'SecurityError'); } });
  }
  const real = Storage.prototype.setItem;
  Storage.prototype.setItem = function (k, v) {
    if (window.__storeFull || query.has('full')) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    return real.call(this, k, v);
  };
};
const STORED = {
  launchCount: 'i:4', enablePracticeMode: 'b:1', enableZeroTouch: 'b:0', enableRealReveal: 'b:1',
  enableTapticNotification: 'b:0', Secret_Protection: 'b:0', CardLockingDelay: 'f:5', CardRevealingDelay: 'f:8',
  CardValueSensitivity: 'f:20',
};
const UNAVAILABLE = 'Browser storage unavailable: settings are kept in memory for this visit';
const FULL = 'Browser storage full: changed settings are kept in memory for this visit';
const storageLines = (log) => log.filter((l) => /^Browser storage/.test(l));

// Each case: the settings stored by an ordinary visit first; the visit with the fault (`visit`,
// the query that makes the storage fail from the page's start, or `fillsUp` during the visit);
// the one line the app writes about it; what the case does and checks then (`use`); whether the
// store must be as it was after (`keepsStore`); and what the next ordinary visit must find.
const STORAGE_CASES = [
  {
    name: 'storage that cannot be read: settings live in memory for the visit, the stored ones stay',
    settings: STORED, visit: '?private', line: UNAVAILABLE,
    async use({ page, cdp, log }) {
      // A first launch for the app, in memory: practice mode off; switched on, the trick uses it.
      await openSettings(page);
      assert.equal(await switchOn(page, 'swPracticeMode'), false);
      await bringIntoSight(page, cdp, 'swPracticeMode');
      await tap(page, 'swPracticeMode');
      await switchIs(page, 'swPracticeMode', true);
      await backToMain(page);
      await performToPractice(page, cdp);
      assert.ok(log.includes('PRACTICE MODE IS ON'), 'the value kept in memory reaches the trick');
    },
    // The next ordinary visit finds everything as it was: the memory visit never wrote the count.
    nextVisit: (before) => ({ ...before, launchCount: 'i:6' }),
    nextVisitMessage: 'as before; the memory visit never wrote the count',
  },
  {
    name: 'storage full from the start: the stored settings are used, the refused writes live in memory',
    settings: STORED, visit: '?full', line: FULL, keepsStore: true,
    async use({ page }) {
      // The launch's first write (the launch count) was refused: one line, and the app goes on.
      await openSettings(page);
      assert.equal(await switchOn(page, 'swPracticeMode'), true, 'the stored practice mode shows');
      assert.equal(await switchOn(page, 'swRealReveal'), true, 'the stored real-card effect shows');
      assert.equal(await switchOn(page, 'swZeroTouch'), false);
      await tap(page, 'swZeroTouch');
      await switchIs(page, 'swZeroTouch', true);  // the switch still works
    },
    // Room again on the next visit: the stored settings as they were, counted one launch on.
    nextVisit: () => ({ ...STORED, launchCount: 'i:6' }),
    nextVisitMessage: 'the full visit did not reseed the store',
  },
  {
    name: 'storage that fills up during a visit: what was stored before is still read',
    settings: STORED, fillsUp: true, line: FULL, keepsStore: true,
    async use({ page, cdp, log }) {
      await openSettings(page);
      for (let i = 0; i < 3; i++) {  // three writes refused: kept in memory, one line
        await tap(page, 'swZeroTouch');
        await switchIs(page, 'swZeroTouch', i % 2 === 0);
      }
      assert.equal(count(log, /^Browser storage full/), 1, log.join('|'));
      assert.equal(await switchOn(page, 'swZeroTouch'), true);
      await backToMain(page);
      // The performance reads zero touch from memory and the practice mode from the store.
      const from = log.length;
      await performToPractice(page, cdp);
      assert.ok(log.slice(from).includes('ZERO TOUCH IS ON'), log.join('|'));
      assert.ok(log.slice(from).includes('PRACTICE MODE IS ON'), log.join('|'));
    },
  },
  {
    name: 'storage full with the secret protection on: one credential for the visit',
    settings: { Secret_Protection: 'b:1' }, visit: '?full', line: FULL, authenticator: true,
    async use({ page, cdp, log, authenticatorId }) {
      await tapAndSettle(page, 'btnMenu');
      for (const [entry, content] of [['btnSettings', 'swZeroTouch'], ['btnInstructions', 'scrollInstructions']]) {
        const answers = await authAnswers(page);
        await tap(page, entry);
        await authAnswered(page, answers);
        assert.equal(await shown(page, content), true, `${entry}: the verified user keeps it open`);
        await tapAndSettle(page, 'btnMenu');
      }
      const made = (await cdp.send('WebAuthn.getCredentials', { authenticatorId })).credentials.length;
      assert.equal(made, 1, 'the credential the storage refused is used again, not made anew');
      assert.equal(count(log, /^Authentication failed/), 0, log.join('|'));
    },
  },
];

for (const c of STORAGE_CASES) {
  test(c.name, async () => {
    const { page, cdp, errors, context } = await phone(browser);
    const log = collectLog(page);
    const authenticatorId = c.authenticator ? await addPlatformAuthenticator(cdp) : undefined;
    await enableSensors(cdp, page, server.url);
    await page.addInitScript(storageFaultScript);
    await page.addInitScript(noteAuthAnswers);
    await openWithSettings(page, server.url, c.settings);
    await settle(page);
    const before = await storedValues(page);
    const beforeUser = await userSettings(page);
    log.length = 0;
    if (c.visit) {
      await open(page, `${server.url}${c.visit}`);
      await settle(page);
      assert.deepEqual(storageLines(log), [c.line], log.join('|'));
    }
    if (c.fillsUp) await page.evaluate(() => { window.__storeFull = true; });
    await c.use({ page, cdp, log, authenticatorId });
    assert.deepEqual(storageLines(log), [c.line], `one line only: ${log.join('|')}`);
    if (c.keepsStore) assert.deepEqual(await storedValues(page), before, 'nothing stored was changed or removed');
    if (c.nextVisit) {
      await open(page, server.url);
      assert.deepEqual(await userSettings(page), c.nextVisit(beforeUser), c.nextVisitMessage);
    }
    assert.deepEqual(errors, []);
    figures.add('cases');
    await context.close();
  });
}

// ---- motion sensors -----------------------------------------------------------------------

// iOS's permission prompt as each case answers it; the readings never come without it.
const MOTION_CASES = [
  { name: 'denied', answer: 'denied', line: true },
  { name: 'refused with an error', answer: 'reject', line: true },
  { name: 'throws at once', answer: 'throw', line: true },
  { name: 'granted, but no reading ever comes', answer: 'granted', line: false },
];

test('motion permission refused on iOS, or sensors that never send: the performance runs and shows no card', async (t) => {
  for (const c of MOTION_CASES) {
    await t.test(c.name, async () => {
      const { page, cdp, errors, context } = await phone(browser, { userAgent: IPHONE_UA });
      const log = collectLog(page);
      await page.addInitScript((answer) => {
        window.__asked = 0;
        const ask = () => {
          window.__asked++;
          if (answer === 'throw') throw new TypeError('not allowed here');
          if (answer === 'reject') return Promise.reject(new DOMException('Requires a user gesture', 'NotAllowedError'));
          return Promise.resolve(answer);
        };
        DeviceMotionEvent.requestPermission = ask;
        DeviceOrientationEvent.requestPermission = ask;
      }, c.answer);
      await open(page, server.url);
      await settle(page);
      const before = await userSettings(page);
      // No readings come (no sensor overrides): no card can be read, and none is shown.
      await performWithoutACard(page, cdp, log);
      // From START, and, where that was not granted, again from the first touch of the dark screen.
      assert.equal(await page.evaluate(() => window.__asked), c.answer === 'granted' ? 2 : 4,
        'asked for motion and for orientation from each trigger this page load was not granted by');
      assert.equal(count(log, /^Motion sensors not permitted$/), c.line ? 2 : 0, log.join('|'));
      assert.equal(await page.evaluate(() => !!document.getElementById('vk-pad')), false, 'no rehearsal pad on iOS');
      assert.deepEqual(await userSettings(page), before);
      assert.deepEqual(errors, []);
      figures.add('cases');
      await context.close();
    });
  }
});

test('sensors that never send on a phone: no rehearsal pad, and the performance stays black', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  const log = collectLog(page);
  await open(page, server.url);  // no sensor overrides: the browser sends nothing usable
  await settle(page);
  // Past the moment (1.5 s after the start) when a machine without sensors would get the pad.
  await appTimePasses(1500);
  const before = await userSettings(page);
  await startPerformance(page);
  assert.equal(await page.evaluate(() => !!document.getElementById('vk-pad')), false, 'no pad on a touch screen');
  // What the page draws under the brightness layer, too: a phone at its lowest still shows it.
  await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = 'hidden'; });
  assert.equal(brightest(await page.screenshot()), 0, 'the performance screen is black');
  await page.evaluate(() => { document.getElementById('vk-dim').style.visibility = ''; });
  await performWithoutACard(page, cdp, log, { started: true });
  assert.deepEqual(await userSettings(page), before);
  assert.deepEqual(errors, []);
  figures.add('cases');
  await context.close();
});

test('sensors that fall silent during a performance: the last readings choose the card', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url, { tilt: [0.3, -0.2], heading: 100 });
  await startPerformance(page);
  await move(cdp, [100, 300], [200, 420]);
  await setHeading(cdp, 160);
  await headingIs(page, 160);
  for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope', 'absolute-orientation']) {
    await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: false, type });
  }
  // Silence: a second without a reading (ten would have come), and the app keeps the last ones.
  await appTimePasses(1000);
  await tapAt(page, 200, 500);
  await cardShown(page);
  assert.equal(await imageOf(page, 'imgTheImage'), 'king_of_clubs');
  assert.equal(await page.evaluate(() => !!document.getElementById('vk-pad')), false, 'no pad once readings came');
  assert.deepEqual(errors, []);
  figures.add('cases');
  await context.close();
});

// ---- WebAuthn -----------------------------------------------------------------------------

// The browser's WebAuthn as each case answers: ?uvpaa=yes|no|missing|reject says whether a
// platform authenticator is there; window.__plan says how create() and get() answer.
const webauthnScript = () => {
  const availability = new URLSearchParams(location.search).get('uvpaa') ?? 'yes';
  window.__calls = [];
  if (availability === 'missing') { delete window.PublicKeyCredential; return; }
  PublicKeyCredential.isUserVerifyingPlatformAuthenticatorAvailable = () => availability === 'reject'
    ? Promise.reject(new DOMException('no', 'NotSupportedError')) : Promise.resolve(availability === 'yes');
  const answer = (op) => {
    const plan = window.__plan ?? { kind: 'pending' };
    window.__calls.push(op);
    const credential = (data) => ({ rawId: new Uint8Array([1, 2, 3, 4]).buffer, response: op === 'create'
      ? { getAuthenticatorData: () => data.buffer } : { authenticatorData: data.buffer } });
    switch (plan.kind) {
      case 'reject':
        return Promise.reject(plan.name === 'TypeError' ? new TypeError('bad options')
          : plan.name === 'nothing' ? undefined : new DOMException('refused', plan.name));
      case 'throw': throw new TypeError('thrown at once');
      case 'not a promise': return undefined;
      case 'null': return Promise.resolve(null);
      case 'no response': return Promise.resolve({ rawId: new Uint8Array([1]).buffer });
      case 'data': {
        const data = new Uint8Array(plan.length ?? 37);
        if (data.length > 32) data[32] = plan.uv ? 0x05 : 0x01;  // UP, and UV when verified
        return Promise.resolve(credential(data));
      }
      case 'late': return new Promise((_, no) => setTimeout(() => no(new DOMException('late', 'NotAllowedError')), plan.ms));
      default: return new Promise(() => {});  // the prompt is never answered
    }
  };
  navigator.credentials.create = () => answer('create');
  navigator.credentials.get = () => answer('get');
};

const CREDENTIAL = 'AQIDBA';  // the stub's credential id, 01 02 03 04, as the page stores it
const REFUSALS = ['NotAllowedError', 'AbortError', 'InvalidStateError', 'NotSupportedError', 'SecurityError',
  'UnknownError', 'ConstraintError', 'TypeError', 'nothing'];
const AUTH_CASES = [
  ...REFUSALS.map((name) => ({ name: `create refused: ${name}`, plan: { kind: 'reject', name }, expect: 'closed',
    line: `Authentication failed: ${name === 'nothing' ? 'undefined' : name}` })),
  ...['NotAllowedError', 'AbortError', 'SecurityError'].map((name) => ({ name: `get refused: ${name}`,
    stored: CREDENTIAL, plan: { kind: 'reject', name }, expect: 'closed', line: `Authentication failed: ${name}` })),
  { name: 'create throws at once', plan: { kind: 'throw' }, expect: 'closed', line: 'Authentication failed: TypeError' },
  { name: 'get throws at once', stored: CREDENTIAL, plan: { kind: 'throw' }, expect: 'closed', line: 'Authentication failed: TypeError' },
  { name: 'create gives no promise', plan: { kind: 'not a promise' }, expect: 'closed', line: 'Authentication failed: TypeError' },
  { name: 'create gives no credential', plan: { kind: 'null' }, expect: 'closed' },
  { name: 'get gives no assertion', stored: CREDENTIAL, plan: { kind: 'null' }, expect: 'closed' },
  { name: 'create gives a credential without a response', plan: { kind: 'no response' }, expect: 'closed' },
  { name: 'create: user not verified', plan: { kind: 'data', uv: false }, expect: 'closed' },
  { name: 'get: user not verified', stored: CREDENTIAL, plan: { kind: 'data', uv: false }, expect: 'closed' },
  { name: 'create: authenticator data too short', plan: { kind: 'data', uv: true, length: 20 }, expect: 'closed' },
  { name: 'create: user verified', plan: { kind: 'data', uv: true }, expect: 'open', storedAfter: CREDENTIAL },
  { name: 'get: user verified', stored: CREDENTIAL, plan: { kind: 'data', uv: true }, expect: 'open' },
  { name: 'stored id damaged: a new credential is made', stored: '%%not an id%%', plan: { kind: 'data', uv: true },
    expect: 'open', asks: 'create', line: 'Stored credential unreadable: a new one is made', storedAfter: CREDENTIAL },
  { name: 'the prompt is never answered', plan: { kind: 'pending' }, expect: 'open' },
];

/** Opens a guarded sub-menu from the menu and waits until the app has asked and its answer has
 * shown: 'closed' (the sub-menu went out again, the entries are back) or 'open'. A prompt that is
 * never answered (`answers` false) is looked at once the sub-menu is in and a moment has passed. */
async function openGuarded(page, entry, answers = true) {
  const asked = await page.evaluate(() => window.__calls.length);
  const answered = await authAnswers(page);
  await tap(page, entry);
  const content = entry === 'btnSettings' ? 'swZeroTouch' : 'scrollInstructions';
  if (answers) {
    await authAnswered(page, answered);
  } else {
    await settle(page);
    await appTimePasses(1000);  // the prompt still unanswered a second on: the sub-menu stays
  }
  const state = { asked: await page.evaluate((n) => window.__calls.slice(n), asked),
    open: await shown(page, content), entries: await shown(page, 'btnSettings') };
  if (state.open) {  // back to the menu for the next case
    await tapAndSettle(page, 'btnMenu');
  }
  return state;
}

test('every kind of WebAuthn failure closes the guarded sub-menu; success and no answer leave it open', async (t) => {
  const { page, cdp, errors, context } = await phone(browser);
  const log = collectLog(page);
  await enableSensors(cdp, page, server.url);
  await page.addInitScript(webauthnScript);
  await page.addInitScript(noteAuthAnswers);
  await openWithSettings(page, server.url, { Secret_Protection: 'b:1' });
  await settle(page);
  const before = await userSettings(page);
  await tapAndSettle(page, 'btnMenu');
  for (const [i, c] of AUTH_CASES.entries()) {
    await t.test(c.name, async () => {
      await page.evaluate(({ stored, plan }) => {
        if (stored) localStorage.setItem('velkor.webauthn.credential', stored);
        else localStorage.removeItem('velkor.webauthn.credential');
        window.__plan = plan;
      }, c);
      log.length = 0;
      const entry = i % 2 ? 'btnInstructions' : 'btnSettings';
      const state = await openGuarded(page, entry, c.plan.kind !== 'pending');
      assert.deepEqual(state.asked, [c.asks ?? (c.stored ? 'get' : 'create')], 'asked the browser once');
      assert.equal(log.filter((l) => l === 'No biometric support or Denied biometric support').length, 1);
      if (c.expect === 'closed') {
        assert.equal(state.open, false, 'the sub-menu closed again');
        assert.equal(state.entries, true, 'the menu entries are back');
      } else {
        assert.equal(state.open, true, 'the sub-menu stays open');
      }
      if (c.line) assert.ok(log.includes(c.line), log.join('|'));
      else assert.equal(count(log, /^Authentication failed/), 0, log.join('|'));
      if (c.storedAfter) assert.equal(await page.evaluate(() => localStorage.getItem('velkor.webauthn.credential')), c.storedAfter);
      figures.add('cases');
      figures.add('WebAuthn answers');
    });
  }
  // An answer that comes after the user has gone back to the menu closes nothing more than the
  // sub-menu it was asked for: the menu is left with its entries.
  await t.test('a refusal that comes after the user has left the sub-menu', async () => {
    await page.evaluate(() => { localStorage.removeItem('velkor.webauthn.credential'); window.__plan = { kind: 'late', ms: 2500 }; });
    const answered = await authAnswers(page);
    await tapAndSettle(page, 'btnSettings');
    await tap(page, 'btnMenu');  // back to the menu before the answer
    await authAnswered(page, answered);
    assert.equal(await shown(page, 'btnSettings'), true);
    assert.equal(await shown(page, 'swZeroTouch'), false);
    // And the app still answers: the next guarded page opens (its prompt left unanswered here, so
    // that no late refusal closes it while it is looked at).
    await page.evaluate(() => { window.__plan = { kind: 'pending' }; });
    await tapAndSettle(page, 'btnInstructions');
    assert.equal(await shown(page, 'scrollInstructions'), true);
    figures.add('cases');
    figures.add('WebAuthn answers');
  });
  assert.deepEqual(await userSettings(page), before, 'no setting changed');
  assert.deepEqual(errors, []);
  await context.close();
});

test('without a usable platform authenticator the guarded pages open without asking', async (t) => {
  for (const availability of ['no', 'missing', 'reject']) {
    await t.test(`platform authenticator: ${availability}`, async () => {
      const { page, cdp, errors, context } = await phone(browser);
      const log = collectLog(page);
      await enableSensors(cdp, page, server.url);
      await page.addInitScript(webauthnScript);
      await openWithSettings(page, `${server.url}?uvpaa=${availability}`, { Secret_Protection: 'b:1' });
      await settle(page);
      await tapAndSettle(page, 'btnMenu');
      for (const entry of ['btnSettings', 'btnInstructions']) {
        await tapAndSettle(page, entry);  // nothing is asked: nothing to wait for but the opening
        assert.equal(await shown(page, entry === 'btnSettings' ? 'swZeroTouch' : 'scrollInstructions'), true);
        await tapAndSettle(page, 'btnMenu');
      }
      assert.deepEqual(await page.evaluate(() => window.__calls), [], 'nothing asked');
      assert.equal(count(log, /biometric|FaceId|TouchId|Authentication/), 0, log.join('|'));
      assert.deepEqual(errors, []);
      figures.add('cases');
      await context.close();
    });
  }
});

test('a credential the authenticator no longer has: the sub-menu closes, nothing stored is lost', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  const log = collectLog(page);
  const authenticatorId = await addPlatformAuthenticator(cdp);
  await enableSensors(cdp, page, server.url);
  await page.addInitScript(noteAuthAnswers);
  await openWithSettings(page, server.url, { Secret_Protection: 'b:1' });
  await settle(page);
  const before = await userSettings(page);
  await tapAndSettle(page, 'btnMenu');
  await tap(page, 'btnSettings');  // the first use makes the credential
  await authAnswered(page, 0);
  assert.equal(await shown(page, 'swZeroTouch'), true);
  const id = await page.evaluate(() => localStorage.getItem('velkor.webauthn.credential'));
  assert.ok(id);
  await tapAndSettle(page, 'btnMenu');
  await cdp.send('WebAuthn.clearCredentials', { authenticatorId });
  await tap(page, 'btnInstructions');
  await authAnswered(page, 1);
  assert.equal(await shown(page, 'scrollInstructions'), false, 'closed again');
  assert.equal(await shown(page, 'btnSettings'), true);
  assert.ok(log.includes('Authentication failed: NotAllowedError'), log.join('|'));
  assert.equal(await page.evaluate(() => localStorage.getItem('velkor.webauthn.credential')), id, 'the id is kept');
  assert.deepEqual(await userSettings(page), before);
  assert.deepEqual(errors, []);
  figures.add('cases');
  await context.close();
});

// ---- the page's lifecycle -----------------------------------------------------------------

const ZERO_TOUCH = { enableZeroTouch: 'b:1', CardLockingDelay: 'f:5', CardRevealingDelay: 'f:5' };
const revealed = (page) => page.evaluate(() => {
  const el = [...document.querySelectorAll('[data-id="imgTheImage"]')].pop();
  const r = el.getBoundingClientRect();
  return { image: el.getAttribute('data-image'), large: r.width > 200 && r.height > 300 };
});

/** After the start: the trigger, and the compass turned to clubs (the turn reaches the app). */
async function triggerAndTurn(page, cdp) {
  await settle(page);  // the start animation over: "lock" has armed the trigger
  await move(cdp, [100, 300], [200, 420]);
  await setHeading(cdp, 160);
  await headingIs(page, 160);
}

// The performer leaves the app (a call, the home screen) and comes back: the page is hidden, the
// phone suspends it, it is shown again. While away the screen has the user's brightness; back,
// the performance's own; the performance goes on to the card it was given.
const HIDDEN_CASES = [
  // 0.3 s into the start animation (it lasts 0.7 s).
  { name: 'the start animation', settings: {}, hideAfter: async () => appTimePasses(300), darkOnReturn: true },
  { name: 'the countdown', settings: ZERO_TOUCH, darkOnReturn: true,
    hideAfter: async (page, cdp, log) => { await triggerAndTurn(page, cdp); await logged(log, /^COUNTDOWN TO LOCK/); } },
  { name: 'the reveal', settings: {}, darkOnReturn: false,
    hideAfter: async (page, cdp) => { await triggerAndTurn(page, cdp); await tapAt(page, 200, 500); await cardShown(page); } },
];

test('the page hidden and suspended during a performance', async (t) => {
  for (const c of HIDDEN_CASES) {
    await t.test(c.name, async () => {
      const { page, cdp, errors, context } = await openPhone(browser, server.url,
        { tilt: [0.3, -0.2], heading: 100, settings: c.settings });
      const log = collectLog(page);
      const before = await userSettings(page);
      await tap(page, 'btnStart');
      await c.hideAfter(page, cdp, log);
      await setVisibility(page, 'hidden');
      assert.equal(await dimOpacity(page), 0, 'the user brightness while away');
      const ticks = count(log, /^COUNTDOWN TO LOCK/);
      await suspend(cdp, 3000);
      // The ticks the suspension held back run at once, and their lines reach the test.
      await appTimePasses(300);
      const burst = count(log, /^COUNTDOWN TO LOCK/) - ticks;
      await setVisibility(page, 'visible');
      if (c.darkOnReturn) await dimIs(page, 1, 3000);
      else assert.equal(await dimOpacity(page), 0, 'the revealed card keeps the user brightness');
      if (c.name === 'the start animation') {
        await triggerAndTurn(page, cdp);
        await tapAt(page, 200, 500);
      }
      await cardShown(page, 20000);
      await dimIs(page, 0, 15000);
      await settle(page);  // the card settles
      assert.deepEqual(await revealed(page), { image: 'king_of_clubs', large: true });
      if (c.settings === ZERO_TOUCH) {
        assert.ok(log.includes('STOP TIMERS'), 'the countdown locked');
        t.diagnostic(`countdown ticks run at once on return from 3 s away: ${burst}`);
      }
      assert.deepEqual(await userSettings(page), before, 'nothing stored changed');
      assert.deepEqual(errors, []);
      figures.add('cases');
      await context.close();
    });
  }
});

// A reload while the screen is dark: the new page opens dark, into a new performance (never on
// the lit main screen), with every setting as it was; the way out then brings the main screen
// back at the user's brightness, and a new performance starts as usual.
const RELOAD_CASES = [
  { name: 'during the countdown', waitFor: /^COUNTDOWN TO LOCK/ },
  { name: 'between the lock and the reveal', waitFor: /^DELAY FOR REVEAL/ },
];

test('a reload in the middle of a performance', async (t) => {
  for (const c of RELOAD_CASES) {
    await t.test(c.name, async () => {
      const { page, cdp, errors, context } = await openPhone(browser, server.url,
        { tilt: [0.3, -0.2], heading: 100, settings: ZERO_TOUCH });
      const log = collectLog(page);
      const before = await userSettings(page);
      await startPerformance(page);
      await move(cdp, [100, 300], [200, 420]);
      await logged(log, c.waitFor);
      assert.equal(await dimOpacity(page), 1);
      await page.reload();
      await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
      await dimIs(page, 1, 2000);
      await settle(page);  // the new page's start over
      assert.equal(await dimOpacity(page), 1, 'still dark: a new performance');
      const stored = await storedValues(page);
      assert.equal(stored.cbrightness, 'f:0', 'the new performance wants the screen dark');
      assert.equal(stored.obrightness, 'f:1', 'the dark screen is not taken for the user\'s brightness');
      const { launchCount, ...rest } = await userSettings(page);
      const { launchCount: countBefore, ...restBefore } = before;
      assert.deepEqual(rest, restBefore, 'every setting as it was');
      assert.equal(launchCount, `i:${Number(countBefore.slice(2)) + 1}`, 'one launch more');
      await setVisibility(page, 'hidden');
      await setVisibility(page, 'visible');
      assert.equal(await dimOpacity(page), 1, 'back from away, still the dark performance');
      await page.keyboard.press('Escape');  // the way out
      await dimIs(page, 0);
      await settle(page);  // the main screen's entrance
      assert.equal(await shown(page, 'btnStart'), true, 'the main screen');
      await tap(page, 'btnStart');
      await dimIs(page, 1);
      assert.deepEqual(errors, []);
      figures.add('cases');
      await context.close();
    });
  }
});

// ---- the service worker updating to a new build -------------------------------------------

// The update policy: the worker of a new build installs it whole beside the running one, takes
// over at once (skipWaiting, clients.claim) and drops older builds' caches. A page that is open
// keeps the code it started with and only ever asks for artwork afterwards; the next load is the
// new build. A new build found by a load itself (the load is served from the cache) is the one
// after.
const controllerChange = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  navigator.serviceWorker.addEventListener('controllerchange', () => resolve(), { once: true });
  setTimeout(() => reject(new Error('no new service worker took over')), 20000);
}));
const cacheNames = (page) => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('velkor-')));
const versionShown = async (page) => {
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnAbout');
  const text = await page.evaluate(() => [...document.querySelectorAll('[data-id="lblVersion"]')].pop().textContent);
  return /v(\S+)$/.exec(text)?.[1];
};
const swCache = (dir) => /var CACHE = '([^']+)'/.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];

test('a new build while the app is open: the performance finishes, the next load is the new build', async () => {
  const served = copySite(copy.dir);
  const own = await startServer(served.dir);
  const builds = [];
  try {
    const { page, cdp, errors, context } = await openPhone(browser, own.url,
      { serviceWorkers: 'allow', tilt: [0.3, -0.2], heading: 100 });
    const art = [];
    page.on('response', (r) => { if (/\/art\/king_of_clubs\.svg$/.test(r.url())) art.push(r.status()); });
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      }
    });
    const versionA = await versionShown(page);
    await tapAndSettle(page, 'btnMenu');
    await tapAndSettle(page, 'btnMenu');
    const before = await userSettings(page);
    const cacheA = swCache(served.dir);
    assert.deepEqual(await cacheNames(page), [cacheA]);

    // B: another version, and the card this performance will reveal is no longer in it.
    const b = makeBuild(copy.dir, { fromVersion: versionA, version: '2.0', dropArt: ['king_of_clubs'] });
    builds.push(b);
    await startPerformance(page);
    await move(cdp, [100, 300], [200, 420]);
    await setHeading(cdp, 160);
    deploy(b.dir, served.dir);
    const taken = controllerChange(page);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await taken;  // B's worker controls the open page, mid-performance
    assert.equal(await dimOpacity(page), 1, 'still the dark performance');
    await headingIs(page, 160);
    await tapAt(page, 200, 500);
    await cardShown(page);
    assert.equal(await imageOf(page, 'imgTheImage'), 'king_of_clubs');
    await eventually(() => art.length, { timeout: 5000, what: 'the artwork\'s response' }).catch(() => {});
    assert.deepEqual(art, [200], 'the open build\'s artwork is still served');
    await dimIs(page, 0, 8000);
    assert.deepEqual(errors, []);
    await page.keyboard.press('Escape');  // the way out, so the next load opens the main screen
    await until(page, () => [...document.querySelectorAll('[data-id="btnStart"]')].pop()?.textContent === 'START',
      undefined, 10000, 'the main screen back');
    await settle(page);

    // The next load is B.
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
    await settle(page);
    assert.equal(await versionShown(page), '2.0');
    const cacheB = swCache(b.dir);

    // C, found by a load: that load is still B (from the cache), C takes over during it, and the
    // load after is C.
    const c = makeBuild(b.dir, { fromVersion: '2.0', version: '3.0' });
    builds.push(c);
    deploy(c.dir, served.dir);
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
    await until(page, async (name) => {
      const reg = await navigator.serviceWorker.getRegistration();
      return (await caches.keys()).includes(name) && !reg.installing && !reg.waiting && reg.active?.state === 'activated';
    }, swCache(c.dir), 20000, 'C\'s worker active with its cache');
    await settle(page);
    assert.equal(await versionShown(page), '2.0', 'the load that finds C is served from the cache');
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]', { timeout: 15000 });
    await settle(page);
    assert.equal(await versionShown(page), '3.0');
    const caches = await cacheNames(page);
    assert.ok(caches.includes(swCache(c.dir)) && !caches.includes(cacheA), caches.join(' '));
    assert.ok(caches.length <= 2 && (caches.length === 1 || caches.includes(cacheB)), caches.join(' '));

    const { launchCount, ...rest } = await userSettings(page);
    const { launchCount: countBefore, ...restBefore } = before;
    assert.deepEqual(rest, restBefore, 'every setting kept across the updates');
    assert.equal(launchCount, `i:${Number(countBefore.slice(2)) + 3}`);
    assert.deepEqual(errors, []);
    figures.add('cases');
    await context.close();
  } finally {
    own.stop();
    served.remove();
    for (const b of builds) b.remove();
  }
});
