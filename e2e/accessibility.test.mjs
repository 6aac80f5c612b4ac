// The page as assistive technology finds it, read from Chromium's accessibility tree: every control
// of every screen named with its role and state, the closed menu left out, the keyboard reaching
// and working every control; the dark performance screen exposes nothing at all, revealed or not.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  cardShown, dimIs, launch, move, openPhone, setHeading, headingIs, settle, shot, startPerformance, startServer,
  storedIs, tapAt, tapAndSettle,
} from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

/** The tree's nodes that tell something: a role other than a bare container, or a name (the
 * page's own node, named by its title, aside). */
async function told(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const bare = new Set(['RootWebArea', 'generic', 'none', 'InlineTextBox', 'LineBreak']);
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value ?? '',
    checked: n.properties?.find((p) => p.name === 'checked')?.value?.value,
    disabled: n.properties?.find((p) => p.name === 'disabled')?.value?.value,
  })).filter((n) => n.role !== 'RootWebArea' && (!bare.has(n.role) || n.name));
}
const controls = (nodes) => nodes.filter((n) => ['button', 'switch', 'slider'].includes(n.role));
// The value a slider is read out with (Chromium's tree gives only the number).
const valueText = (page, id) => page.evaluate((name) =>
  [...document.querySelectorAll(`[data-id="${name}"]`)].pop()?.getAttribute('aria-valuetext'), id);
const focused = (page) => page.evaluate(() => document.activeElement?.getAttribute('data-id') ?? null);

/** Tab until the view `id` has the focus; fails after `limit` presses. */
async function tabTo(page, id, limit = 60) {
  for (let i = 0; i < limit; i++) {
    if (await focused(page) === id) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${id} (last: ${await focused(page)})`);
}

test('every control is named with its role; the closed menu is left out; the keyboard opens the menu and Settings', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  let nodes = await told(cdp);
  const names = controls(nodes).map((n) => `${n.role} ${n.name}`);
  assert.ok(names.includes('button START'), names.join(', '));
  assert.ok(names.includes('button MENU'), names.join(', '));
  assert.ok(!names.some((n) => /SETTINGS|INSTRUCTIONS/.test(n)), `the closed menu is left out: ${names}`);
  assert.ok(nodes.some((n) => n.role === 'heading' && n.name === 'VELKOR'));

  await tabTo(page, 'btnMenu');
  await page.keyboard.press('Enter');
  await settle(page);
  nodes = await told(cdp);
  for (const entry of ['INSTRUCTIONS', 'SETTINGS', 'ABOUT', 'RATE VELKOR', 'QUORVANE']) {
    assert.ok(controls(nodes).some((n) => n.role === 'button' && n.name === entry), `the open menu has ${entry}`);
  }
  await tabTo(page, 'btnSettings');
  await page.keyboard.press(' ');
  await settle(page);
  await shot(page, '90-settings-by-keyboard');

  nodes = await told(cdp);
  for (const n of controls(nodes)) assert.notEqual(n.name, '', `a ${n.role} without a name`);
  const practice = nodes.find((n) => n.role === 'switch' && n.name === 'Practice Mode');
  assert.ok(practice, 'the Practice Mode switch');
  assert.equal(practice.checked, 'false');
  const reveal = nodes.find((n) => n.role === 'slider' && n.name === 'Reveal Delay');
  assert.equal(await valueText(page, 'sldCardRevealDelay'), '15 secs');
  assert.equal(reveal?.disabled, true, 'disabled while Zero Touch is off');
  assert.ok(controls(nodes).some((n) => n.role === 'button' && n.name === 'PRE-SHOW CHECK'));
  assert.ok(controls(nodes).some((n) => n.role === 'button' && n.name === 'X' || n.name === 'Close'));

  // Space on a switch flips and stores it; the arrows step a slider one stop and store it.
  await tabTo(page, 'swPracticeMode');
  await page.keyboard.press(' ');
  await storedIs(page, 'velkor.enablePracticeMode', 'b:1');
  await tabTo(page, 'sldCardValueSensitivity');
  await page.keyboard.press('ArrowRight');
  await storedIs(page, 'velkor.CardValueSensitivity', 'f:15');
  await settle(page);
  nodes = await told(cdp);
  assert.equal(nodes.find((n) => n.role === 'switch' && n.name === 'Practice Mode')?.checked, 'true');
  assert.ok(nodes.some((n) => n.role === 'slider' && n.name === 'Suit Sensitivity'));
  assert.equal(await valueText(page, 'sldCardValueSensitivity'), 'High');
  assert.equal(await page.evaluate(() => document.getElementById('vk-stage').scrollTop), 0, 'the stage never scrolls');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the pre-show check and the trainer name their controls; the keyboard opens and closes them', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url);
  await tapAndSettle(page, 'btnMenu');
  await tapAndSettle(page, 'btnSettings');
  await tabTo(page, 'btnPreShowCheck');
  await page.keyboard.press('Enter');
  await settle(page);
  let nodes = await told(cdp);
  const names = controls(nodes).map((n) => n.name);
  assert.ok(names.includes('TRAIN'), names.join(', '));
  assert.ok(!names.includes('Zero Touch'), 'the Settings page under the check is left out');
  await tabTo(page, 'btnTrain');
  await page.keyboard.press('Enter');
  await settle(page);
  nodes = await told(cdp);
  for (const n of controls(nodes)) assert.notEqual(n.name, '', `a ${n.role} without a name`);
  assert.ok(controls(nodes).some((n) => n.name === 'GO'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the dark performance screen exposes nothing, armed or revealed', async () => {
  const { page, cdp, errors, context } = await openPhone(browser, server.url, { tilt: [0.3, -0.2], heading: 100 });
  await startPerformance(page);
  assert.deepEqual(await told(cdp), [], 'armed: nothing is told');
  assert.equal(await focused(page), null, 'nothing has the focus');

  await move(cdp, [100, 300], [200, 420]);  // the trigger
  await setHeading(cdp, 160);
  await headingIs(page, 160);
  await tapAt(page, 200, 500);  // the reveal
  await cardShown(page);
  await settle(page);
  assert.deepEqual(await told(cdp), [], 'revealed: nothing can speak the card');
  // Last: with nothing to reach, Tab takes the focus out of the page, and Chromium stops the
  // page's sensors then.
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), null, 'Tab reaches nothing on the dark screen');
  await dimIs(page, 0);
  assert.deepEqual(errors, []);
  await context.close();
});
