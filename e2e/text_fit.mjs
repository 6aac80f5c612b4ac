// Text as the page drew it and as the app measured it, for the text-fit tests of every engine.

// Every shown text element: what the page drew, and what the app measures for it. The weight
// goes to the app as a font name it reads the same way (…Bold 700, …Medium 500).
export function drawnAndMeasured() {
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
    // Hidden by display, by visibility (a view made ahead of being shown is laid out, never
    // seen) or by opacity: not drawn, so nothing to compare.
    let shown = el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
    for (let e = el; shown && e && e.id !== 'vk-stage'; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (cs.display === 'none' || parseFloat(cs.opacity) === 0) shown = false;
    }
    if (!shown) continue;
    // Drawn lines in the element's own points (its transforms taken out).
    const scale = el.getBoundingClientRect().width / (el.offsetWidth || 1);
    // Which characters each drawn line holds, character by character; then each line's width as
    // the engine drew it, from its first character to its last that are not spaces (a space where
    // a line wraps hangs past its end and takes no width).
    const range = document.createRange();
    const lines = new Map();  // top -> [first, last] that are not spaces
    for (let i = 0; i < node.data.length; i++) {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const r = range.getBoundingClientRect();
      if (!r.height) continue;  // a line break
      const top = Math.round(r.top / scale);
      const line = lines.get(top) ?? [Infinity, -1];
      // A space where a line wraps may be placed on either line: only the others count.
      if (node.data[i] !== ' ') {
        line[0] = Math.min(line[0], i);
        line[1] = i;
      }
      lines.set(top, line);
    }
    const lineWidth = ([first, last]) => {
      if (last < first) return 0;
      range.setStart(node, first);
      range.setEnd(node, last + 1);
      return range.getBoundingClientRect().width / scale;
    };
    const cs = getComputedStyle(el);
    const one = el.classList.contains('bn') || el.classList.contains('one');
    const clamp = el.classList.contains('many') ? Number(span.style.webkitLineClamp) || 0 : 0;
    const measured = app(node.data, Number(cs.fontWeight), parseFloat(cs.fontSize), one ? 0 : el.offsetWidth, clamp);
    const drawn = [...lines.values()].map(lineWidth);
    out.push({
      id: el.getAttribute('data-id') ?? '', text: node.data.slice(0, 40), size: cs.fontSize, weight: cs.fontWeight,
      drawn: Math.max(...drawn), drawnLines: clamp ? Math.min(clamp, drawn.length) : drawn.length, ...measured,
      kerning: cs.fontKerning, ligatures: cs.fontVariantLigatures, family: cs.fontFamily,
    });
  }
  return out;
}

/** The rows of drawnAndMeasured() that differ: by more than half a point, or in lines. */
export const misfits = (rows) => rows.filter((r) => Math.abs(r.drawn - r.width) > 0.5 || r.drawnLines !== r.lines);
