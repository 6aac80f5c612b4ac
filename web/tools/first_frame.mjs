// The app's first frame, shown by the page itself before the program is up: recorded from the
// program and written into the page at build time.
//
//   web/build.sh && node web/tools/first_frame.mjs && web/build.sh
//
// Recording (this file run by node) launches the built site in headless Chromium at several
// windows (phones of four sizes and more, desktop windows) and in each of the app's languages,
// and notes what the presenter's first tree shows in the task that puts it on the page: every
// element that can be seen (nothing transparent, hidden or empty), its box, its text and its
// look. It writes that to web/first_frame.json. The build (web/tools/package.mjs) turns the
// record into the page's markup and a style sheet: each box's numbers become CSS lengths of the
// app's window (container units of a box laid out as the stage is), found from the windows
// recorded and checked against every one of them, so that the page draws for any window what the
// presenter would. e2e/first_frame.test.mjs fails when the record is behind the app (the frame
// before the handover and the one after differ): record it again.
//
// Contract of the record: the frames recorded differ in their numbers only (the same elements,
// texts and looks at every window and in every language); recording fails otherwise, since the
// page could not show one frame for all of them.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
export const RECORD = path.join(root, 'web', 'first_frame.json');

// The windows recorded: the phone sizes the app is checked at, a wider one and one on its side (so
// that a length of the shorter side is told from one of the width), desktop windows of
// three sizes (the stage phone-shaped in the middle, scaled below 568 high). They bound the
// windows the page draws the frame for (beyond them it starts black: the app's layout has limits
// there that a record of these windows cannot show).
export const WINDOWS = [
  { width: 320, height: 568, phone: true },
  { width: 360, height: 640, phone: true },
  { width: 390, height: 844, phone: true },
  { width: 430, height: 932, phone: true },
  { width: 600, height: 960, phone: true },
  { width: 844, height: 390, phone: true },
  { width: 1280, height: 800, phone: false },
  { width: 1280, height: 568, phone: false },
  { width: 1920, height: 1080, phone: false },
];
// The app's languages, as the SHOW OPTIONS page stores them (1 to 6), and none chosen.
const LANGUAGES = ['', 'i:1', 'i:2', 'i:3', 'i:4', 'i:5', 'i:6'];

/** Run in the page (an init script): once the app says it is ready, in the same task, notes what
 * the first tree shows into window.__vkFirstFrame. */
export function captureFirstFrame() {
  const capture = () => {
    const stage = document.getElementById('vk-stage');
    const at = stage.getBoundingClientRect();
    const seen = (e) => {
      for (let n = e; n && n !== stage; n = n.parentElement) {
        const c = getComputedStyle(n);
        if (c.display === 'none' || c.visibility === 'hidden' || parseFloat(c.opacity) < 0.004) return false;
      }
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && r.right > at.left && r.bottom > at.top && r.left < at.right && r.top < at.bottom;
    };
    const elements = [];
    for (const e of stage.querySelectorAll('.v')) {
      if (!seen(e)) continue;
      const c = getComputedStyle(e);
      // Its own text (a label's or a button's), not that of the views inside it.
      const text = [...e.children].filter((t) => t.classList.contains('vt')).map((t) => t.textContent).join('');
      const filled = c.backgroundImage !== 'none' || c.backgroundColor !== 'rgba(0, 0, 0, 0)';
      if (!filled && !text.trim()) continue;
      const r = e.getBoundingClientRect();
      const own = {};
      for (const p of ['background-image', 'background-color', 'background-position', 'border-radius', 'color',
        'font-family', 'font-weight', 'font-style', 'letter-spacing', 'justify-content', 'text-align']) {
        const v = e.style.getPropertyValue(p);
        if (v) own[p] = v;
      }
      elements.push({
        name: e.dataset.id ?? '', className: e.className.trim(), text, opacity: c.opacity,
        // A transform that scales or turns could not be drawn from a box.
        moved: !/^(none|matrix\(1, 0, 0, 1, [^,]+, [^,]+\))$/.test(c.transform),
        style: own,
        numbers: {
          // The centre where it is drawn; the size as the presenter wrote it (the box as laid out
          // is rounded to the layout's units).
          x: r.left - at.left + r.width / 2, y: r.top - at.top + r.height / 2,
          width: parseFloat(e.style.width), height: parseFloat(e.style.height),
          'font-size': e.style.fontSize ? parseFloat(e.style.fontSize) : null,
          'background-width': e.style.backgroundSize ? parseFloat(e.style.backgroundSize.split(' ')[0]) : null,
          'background-height': e.style.backgroundSize ? parseFloat(e.style.backgroundSize.split(' ')[1]) : null,
        },
      });
    }
    window.__vkFirstFrame = { stage: { width: at.width, height: at.height }, grad: document.documentElement.classList.contains('vk-grad'), elements };
  };
  new MutationObserver((changes, observer) => {
    if (document.documentElement.getAttribute('data-ready') !== '1') return;
    observer.disconnect();
    capture();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
}

// What a recorded frame must share with every other: all but its numbers.
// (The gradient around the stage is a phone's only: the phones' must agree.)
const shape = (frame) => JSON.stringify({ grad: frame.window.phone ? frame.grad : null, elements: frame.elements.map(({ numbers, ...rest }) => rest) });

async function record() {
  const { launch, startServer } = await import(path.join(root, 'e2e', 'lib.mjs'));
  const browser = await launch([]);
  const server = await startServer(path.join(root, 'build-web', 'site'));
  const frames = [];
  try {
    const once = async (w, language) => {
      const context = await browser.newContext({
        viewport: { width: w.width, height: w.height }, deviceScaleFactor: 2, hasTouch: w.phone, isMobile: w.phone,
        serviceWorkers: 'block', locale: 'en-US',
      });
      const page = await context.newPage();
      if (language) {
        await page.goto(`${server.url}manifest.webmanifest`);
        await page.evaluate((v) => localStorage.setItem('velkor.optionLanguage', v), language);
      }
      await page.addInitScript(captureFirstFrame);
      await page.goto(`${server.url}?nosw`);
      const frame = await page.waitForFunction(() => window.__vkFirstFrame).then((h) => h.jsonValue());
      await context.close();
      return frame;
    };
    for (const w of WINDOWS) frames.push({ window: w, ...(await once(w, '')) });
    const reference = shape(frames[0]);
    for (const f of frames) {
      if (shape(f) !== (f.window.phone ? reference : shape({ ...frames[0], window: f.window }))) throw new Error(`first_frame: the first frame at ${f.window.width} × ${f.window.height} shows other elements or looks`);
    }
    for (const language of LANGUAGES.slice(1)) {
      const f = await once(WINDOWS[2], language);
      if (shape({ window: WINDOWS[2], ...f }) !== reference) throw new Error(`first_frame: the first frame in language ${language} differs from English's`);
    }
    if (frames[0].elements.some((e) => e.moved)) throw new Error('first_frame: an element of the first frame is scaled or turned');
  } finally {
    await browser.close();
    server.stop();
  }
  const text = `${JSON.stringify({ frames }, null, 1)}\n`;
  fs.writeFileSync(RECORD, text);
  console.log(`first_frame: ${frames[0].elements.length} elements at ${frames.length} windows, the same in every language: ${path.relative(root, RECORD)}`);
}

// ---- the page's markup and style sheet, from the record ------------------------------------------

// A number of the window (w, h: the stage's size) as the simplest of these forms that gives every
// recorded value: a constant, or a multiple of the width, the height or the shorter side, plus a
// constant. As a CSS length in container units of the stage's box.
const FORMS = [
  { of: () => 0, css: () => '' },
  { of: (s) => s.width, css: (k) => (k === 1 ? '100cqw' : `${k} * 100cqw`) },
  { of: (s) => s.height, css: (k) => (k === 1 ? '100cqh' : `${k} * 100cqh`) },
  { of: (s) => Math.min(s.width, s.height), css: (k) => (k === 1 ? 'min(100cqw, 100cqh)' : `${k} * min(100cqw, 100cqh)`) },
];
const tidy = (v) => Number(v.toFixed(6));
function fit(samples, what) {
  for (const form of FORMS) {
    // Two windows where the form differs, if any: they give its multiple.
    const a = samples[0], b = samples.find((x) => form.of(x.stage) !== form.of(a.stage)) ?? a;
    const da = form.of(a.stage) - form.of(b.stage);
    const k = da === 0 ? 0 : (a.value - b.value) / da;
    const c = a.value - k * form.of(a.stage);
    if (samples.every((s) => Math.abs(k * form.of(s.stage) + c - s.value) < 0.02)) {
      const term = k ? form.css(tidy(k)) : '';
      const constant = `${Math.abs(tidy(c))}px`;
      if (!tidy(c)) return term ? `calc(${term})` : '0px';
      return term ? `calc(${term} ${c < 0 ? '-' : '+'} ${constant})` : `${tidy(c)}px`;
    }
  }
  throw new Error(`first_frame: ${what} follows no form the page can lay out`);
}

// The page's two ways of placing the stage (web/library/stage.js, VK.layoutStage): a phone's (a
// coarse pointer or a narrow window) and a desktop's.
const PHONE = '(pointer: coarse), (max-width: 600px)';
const DESKTOP = '(not (pointer: coarse)) and (min-width: 601px)';

const escapeHtml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

/** The page's markup for the first frame and the style sheet that lays it out, from `recorded`
 * (the contents of web/first_frame.json). */
export function firstFrameMarkup(recorded) {
  const { frames } = recorded;
  const first = frames[0];
  // The windows the numbers are known to hold for: a phone's stage is its window (less the safe
  // areas), a desktop's a phone-shaped stage as high as the window down to 568 (scaled below).
  const phones = frames.filter((f) => f.window.phone).map((f) => Math.min(f.stage.width, f.stage.height));
  const lowest = Math.min(...phones), highest = Math.max(...phones);
  const desktopLowest = Math.min(...frames.filter((f) => !f.window.phone).map((f) => f.window.height));
  const html = ['<div id="vk-first" aria-hidden="true">'];
  const css = [
    '/* The app\'s first frame, drawn by the page before the program is up (web/tools/first_frame.mjs',
    `   wrote it from web/first_frame.json). Its numbers hold for a phone whose shorter side is from ${lowest} to ${highest}`,
    `   and a desktop window from ${desktopLowest} high; elsewhere the page starts black, as it did before it drew the frame. */`,
  ];
  first.elements.forEach((e, i) => {
    const n = (key) => fit(frames.map((f) => ({ stage: f.stage, value: f.elements[i].numbers[key] })), `${e.name || e.className} ${key}`);
    const rules = [`translate: ${n('x')} ${n('y')}`, 'transform: translate(-50%, -50%)', `width: ${n('width')}`,
      `height: ${n('height')}`, `opacity: ${e.opacity}`];
    for (const [p, v] of Object.entries(e.style)) rules.push(`${p}: ${v}`);
    if (e.numbers['font-size'] !== null) rules.push(`font-size: ${n('font-size')}`);
    if (e.numbers['background-width'] !== null) rules.push(`background-size: ${n('background-width')} ${n('background-height')}`);
    css.push(`#vk-first > .vf${i} { ${rules.join('; ')}; }`);
    const body = e.text ? `<span class="vt">${escapeHtml(e.text)}</span>` : '';
    html.push(`<div class="${escapeHtml(e.className)} vf${i}">${body}</div>`);
  });
  html.push('</div>');
  css.push(`@media ${PHONE} { @media (max-width: ${lowest - 1}px), (max-height: ${lowest - 1}px), ` +
    `(min-width: ${highest + 1}px) and (min-height: ${highest + 1}px) { html.vk-first #vk-first { display: none; } } }`);
  css.push(`@media ${DESKTOP} and (max-height: ${desktopLowest - 1}px) { html.vk-first #vk-first { display: none; } }`);
  // Around a phone's stage, the gradient the app asks for there in its first frame.
  if (first.grad) {
    css.push(`@media ${PHONE} { html.vk-first, html.vk-first body { background: var(--vk-gradient); } ` +
      'html.vk-first body { background: transparent; } }');
  }
  return { html: html.join(''), css: `${css.join('\n')}\n` };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) await record();
