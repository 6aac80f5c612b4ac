// Text measured in C++ from the typeface's metrics and text drawn by the page agree: on every
// screen, every label's and button title's drawn lines (their number, and the widest within half
// a point) are what the app's own measurement gives for the same text, font and width; and the
// launch asks the page to measure nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { enableSensors, launch, open, phone, settle, startServer, tapAndSettle } from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

// Every shown text element: what the page drew, and what the app measures for it. The weight
// goes to the app as a font name it reads the same way (…Bold 700, …Medium 500).
const compare = (page) => page.evaluate(() => {
  const scratch = Module._vk_scratch();
  const app = (text, weight, size, maxWidth, lines) => {
    const name = weight >= 700 ? 'X-Bold' : weight >= 500 ? 'X-Medium' : 'X';
    stringToUTF8(text, scratch, 6000);
    stringToUTF8(name, scratch + 6000, 100);
    Module._vk_text_layout(scratch, scratch + 6000, size, maxWidth, lines, scratch + 6144);
    return { width: HEAPF64[(scratch + 6144) >> 3], lines: HEAPF64[((scratch + 6144) >> 3) + 1] };
  };
  const out = [];
  for (const el of document.querySelectorAll('#vk-stage .v.lb, #vk-stage .v.bn')) {
    const span = el.querySelector(':scope > .vt');
    const node = span && span.firstChild;
    if (!node || node.nodeType !== 3 || !node.data.length) continue;
    let shown = el.getClientRects().length > 0;
    for (let e = el; shown && e && e.id !== 'vk-stage'; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (cs.display === 'none' || parseFloat(cs.opacity) === 0) shown = false;
    }
    if (!shown) continue;
    // Drawn lines in the element's own points (its transforms taken out).
    const scale = el.getBoundingClientRect().width / (el.offsetWidth || 1);
    // Character by character: a space where a line wraps hangs past its end and takes no width.
    const range = document.createRange();
    const lines = new Map();  // top -> [left, right]
    for (let i = 0; i < node.data.length; i++) {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const r = range.getBoundingClientRect();
      if (!r.height) continue;  // a line break
      const top = Math.round(r.top / scale);
      const line = lines.get(top) ?? [Infinity, -Infinity];
      line[0] = Math.min(line[0], r.left / scale);
      if (node.data[i] !== ' ') line[1] = Math.max(line[1], r.right / scale);
      lines.set(top, line);
    }
    const cs = getComputedStyle(el);
    const one = el.classList.contains('bn') || el.classList.contains('one');
    const clamp = el.classList.contains('many') ? Number(span.style.webkitLineClamp) || 0 : 0;
    const measured = app(node.data, Number(cs.fontWeight), parseFloat(cs.fontSize), one ? 0 : el.offsetWidth, clamp);
    const drawn = [...lines.values()].map(([l, r]) => Math.max(0, r - l));
    out.push({
      id: el.getAttribute('data-id') ?? '', text: node.data.slice(0, 40), size: cs.fontSize, weight: cs.fontWeight,
      drawn: Math.max(...drawn), drawnLines: clamp ? Math.min(clamp, drawn.length) : drawn.length, ...measured,
      kerning: cs.fontKerning, ligatures: cs.fontVariantLigatures, family: cs.fontFamily,
    });
  }
  return out;
});

test('every label drawn as wide as the app measures it, on every screen', async () => {
  const { page, cdp, errors, context } = await phone(browser);
  let measuredByPage = 0;
  await page.exposeFunction('velkorMeasuredByPage', () => { measuredByPage++; });
  await page.addInitScript(() => {
    const original = CanvasRenderingContext2D.prototype.measureText;
    CanvasRenderingContext2D.prototype.measureText = function (...a) { window.velkorMeasuredByPage(); return original.apply(this, a); };
  });
  await enableSensors(cdp, page, server.url);
  await open(page, server.url);
  await page.evaluate(() => document.fonts.ready);
  await settle(page);
  assert.equal(measuredByPage, 0, 'the launch measures no text through the page');

  const screens = [['main screen', []], ['menu', ['btnMenu']], ['Instructions', ['btnInstructions']],
    ['menu again', ['btnMenu']], ['Settings', ['btnSettings']], ['menu again', ['btnMenu']], ['About', ['btnAbout']]];
  const bad = [];
  for (const [name, taps] of screens) {
    for (const id of taps) await tapAndSettle(page, id);
    const rows = await compare(page);
    assert.ok(rows.length > 0, `texts on the ${name}`);
    for (const r of rows) {
      assert.equal(r.kerning, 'normal', `${r.id} kerned`);
      assert.equal(r.ligatures, 'none', `${r.id} without ligatures`);
      if (Math.abs(r.drawn - r.width) > 0.5 || r.drawnLines !== r.lines) bad.push({ screen: name, ...r });
    }
  }
  assert.deepEqual(bad, [], 'drawn and measured differ');
  assert.equal(measuredByPage, 0, 'no text measured through the page on any screen');
  assert.deepEqual(errors, []);
  await context.close();
});
