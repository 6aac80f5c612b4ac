// Every screen in each of the six languages, on the smallest phone and on a common one: no text
// cut or running over its frame as the browser draws it, in the bundled typeface; a screenshot of
// each for a look (build-web/e2e-shots/lang-*).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openPhone, settle, shot, startServer, tapAndSettle } from './lib.mjs';

let server, browser;
before(async () => { server = await startServer(); browser = await launch(); });
after(async () => { await browser?.close(); server?.stop(); });

const LANGUAGES = [['en', 'en-US'], ['es', 'es-ES'], ['fr', 'fr-FR'], ['de', 'de-DE'], ['it', 'it-IT'], ['pt-BR', 'pt-BR']];
const SIZES = [[320, 568], [390, 844]];

/** The texts shown that the browser draws cut: wider or taller than the box it clips them to. */
const cutTexts = (page) => page.evaluate(() => {
  const out = [];
  for (const t of document.querySelectorAll('#vk-stage .vt')) {
    const v = t.closest('.v');
    if (!t.textContent || v.closest('[inert]') || !t.getClientRects().length) continue;
    // A line's glyphs reach a point or two past its box: more than half a line over is a line cut.
    const line = 1.2 * parseFloat(getComputedStyle(v).fontSize);
    if (t.scrollWidth > t.clientWidth + 1 || t.scrollHeight > t.clientHeight + line / 2) {
      out.push(`${v.getAttribute('data-id') ?? 'a view'} "${t.textContent}" ${t.scrollWidth}x${t.scrollHeight} in ${t.clientWidth}x${t.clientHeight}`);
    }
  }
  return out;
});

/** The screens, in an order a finger can walk them: each step a view to tap and the name. */
const WALK = [
  [null, 'main'], ['btnMenu', 'menu'], ['btnInstructions', 'instructions'], ['btnMenu', null], ['btnAbout', 'about'],
  ['btnMenu', null], ['btnSettings', 'settings'], ['btnShowOptions', 'show-options'], ['btnEditStack', 'stack'],
  ['btnMenu', null], ['btnPreShowCheck', 'check'], ['btnTrain', 'trainer'],
];

for (const [size, [w, h]] of SIZES.entries()) {
  test(`every screen in every language fits at ${w} x ${h}`, async () => {
    const cut = [];
    for (const [tag, locale] of LANGUAGES) {
      const { page, errors, context } = await openPhone(browser, server.url, { locale, viewport: { width: w, height: h } });
      for (const [id, name] of WALK) {
        if (id) await tapAndSettle(page, id);
        if (!name) continue;
        await shot(page, `lang-${w}x${h}-${tag}-${name}`);
        for (const c of await cutTexts(page)) cut.push(`${tag} ${name}: ${c}`);
      }
      assert.deepEqual(errors, []);
      await context.close();
    }
    assert.deepEqual(cut, [], `texts cut at ${w} x ${h}`);
  });
}
