// The page's first frame written from a record (web/tools/first_frame.mjs), without a browser:
// each number laid out as the lengths of the window it follows, a number no form can give
// refused, and what the markup may carry.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { firstFrameMarkup } from '../web/tools/first_frame.mjs';

// A record of one label at the given windows, its numbers made by `numbers(w, h)`.
const record = (windows, numbers, { text = 'VELKOR', className = 'v lb one' } = {}) => ({
  frames: windows.map(([w, h, phone = true]) => ({
    window: { width: w, height: h, phone }, stage: { width: w, height: h }, grad: true,
    elements: [{ name: 'lblAppName', className, text, opacity: '1', moved: false, style: { color: 'rgb(255, 255, 255)' },
      numbers: { 'font-size': null, 'background-width': null, 'background-height': null, ...numbers(w, h) } }],
  })),
});
const WINDOWS = [[320, 568], [390, 844], [844, 390], [370, 800, false]];
const rule = (css) => css.split('\n').find((l) => l.startsWith('#vk-first > .vf0'));

test('each number becomes the length of the window it follows', () => {
  const cases = [
    { what: 'half the width', numbers: (w) => ({ x: w / 2 }), wants: 'translate: calc(0.5 * 100cqw)' },
    { what: 'the height less a margin', numbers: (w, h) => ({ y: h - 80 }), wants: 'calc(100cqh - 80px)' },
    { what: 'a part of the shorter side', numbers: (w, h) => ({ 'font-size': 0.15 * Math.min(w, h) }),
      wants: 'font-size: calc(0.15 * min(100cqw, 100cqh))' },
    { what: 'a constant', numbers: () => ({ height: 50 }), wants: 'height: 50px' },
    { what: 'nothing', numbers: () => ({ width: 0 }), wants: 'width: 0px' },
  ];
  for (const c of cases) {
    const base = (w, h) => ({ x: 1, y: 2, width: 3, height: 4, ...c.numbers(w, h) });
    const { css } = firstFrameMarkup(record(WINDOWS, base));
    assert.ok(rule(css).includes(c.wants), `${c.what}: ${rule(css)}`);
  }
});

test('a number that follows no form the page can lay out is refused', () => {
  // The title's size held at its largest on the widest window: no line through all three.
  const clamped = (w, h) => ({ x: 0, y: 0, width: 0, height: 0, 'font-size': Math.min(96, 0.15 * Math.min(w, h)) });
  assert.throws(() => firstFrameMarkup(record([[320, 568], [390, 844], [1024, 1366]], clamped)), /follows no form/);
});

test('the markup carries the text escaped, and the page starts black beyond the windows recorded', () => {
  const { html, css } = firstFrameMarkup(record(WINDOWS, () => ({ x: 0, y: 0, width: 0, height: 0 }), { text: 'A<b>&"' }));
  assert.ok(html.includes('<span class="vt">A&lt;b&gt;&amp;&quot;</span>'), html);
  assert.ok(!/style=/.test(html), 'no style in the page: its policy forbids it');
  // The phones recorded are 320 to 390 on their shorter side; the desktop window 800 high.
  assert.ok(css.includes('(max-width: 319px), (max-height: 319px), (min-width: 391px) and (min-height: 391px)'), css);
  assert.ok(css.includes('(max-height: 799px)'), css);
});
