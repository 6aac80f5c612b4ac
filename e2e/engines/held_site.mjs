// The cross-engine handover's copy of the posed site: the program held back until the page calls
// window.__vkRelease(), so that a screenshot can show the page's own first frame; and once the app
// says it is ready (the task that drew its first tree), its animations held where they are, so
// that a screenshot after shows the program's first frame however long a screenshot takes. Only
// for the tests: hold.js is loaded before the app's script, the service worker is not used.
import fs from 'node:fs';
import path from 'node:path';

import { posedSite } from './posed_site.mjs';

const HOLD = `// The tests' hold on the program (e2e/engines/held_site.mjs).
(function () {
  var gate = new Promise(function (release) { window.__vkRelease = release; });
  var W = WebAssembly, streaming = W.instantiateStreaming, whole = W.instantiate;
  if (streaming) W.instantiateStreaming = function (a, b) { return gate.then(function () { return streaming.call(W, a, b); }); };
  W.instantiate = function (a, b) { return gate.then(function () { return whole.call(W, a, b); }); };
  new MutationObserver(function (changes, observer) {
    if (document.documentElement.getAttribute('data-ready') !== '1') return;
    observer.disconnect();
    document.getAnimations().forEach(function (a) { a.pause(); });
    window.__vkHandedOver = { copyLeft: !!document.getElementById('vk-first') };
  }).observe(document.documentElement, { attributes: true, attributeFilter: ['data-ready'] });
})();
`;

/** A held copy of `from` in a temporary folder: { dir, remove() }. */
export function heldSite(from) {
  const copy = posedSite(from);
  const file = path.join(copy.dir, 'index.html');
  const page = fs.readFileSync(file, 'utf8');
  const at = page.indexOf('<script src="velkor.js"');
  fs.writeFileSync(file, `${page.slice(0, at)}<script src="hold.js"></script>\n${page.slice(at)}`);
  fs.writeFileSync(path.join(copy.dir, 'hold.js'), HOLD);
  return copy;
}
