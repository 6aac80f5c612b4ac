// The typeface's metrics, read from its font files at build time and written as a C++ table that
// the web app measures text with (platform/web/font_metrics_table.hpp): per weight, the advance of
// every character the font maps and its kerning (the `kern` feature's pair adjustments, as
// classes of characters and a matrix of the classes' pairs), in font units. The page draws with kerning on and ligatures off (velkor.css), which is what
// this table describes; the font's other substitutions do not change Latin widths.
//
//   node web/tools/font_metrics.mjs --source DIR --out FILE.cpp
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { FONT_FILES, fontSource } from './fonts.mjs';

// ---- a WOFF2 file's tables ---------------------------------------------------------------------
const TAGS = ['cmap', 'head', 'hhea', 'hmtx', 'maxp', 'name', 'OS/2', 'post', 'cvt ', 'fpgm', 'glyf', 'loca', 'prep',
  'CFF ', 'VORG', 'EBDT', 'EBLC', 'gasp', 'hdmx', 'kern', 'LTSH', 'PCLT', 'VDMX', 'vhea', 'vmtx', 'BASE', 'GDEF', 'GPOS',
  'GSUB', 'EBSC', 'JSTF', 'MATH', 'CBDT', 'CBLC', 'COLR', 'CPAL', 'SVG ', 'sbix', 'acnt', 'avar', 'bdat', 'bloc', 'bsln',
  'cvar', 'fdsc', 'feat', 'fmtx', 'fvar', 'gvar', 'hsty', 'just', 'lcar', 'mort', 'morx', 'opbd', 'prop', 'trak', 'Zapf',
  'Silf', 'Glat', 'Gloc', 'Feat', 'Sill'];

export function woff2Tables(file) {
  const buf = fs.readFileSync(file);
  if (buf.toString('latin1', 0, 4) !== 'wOF2') throw new Error(`${file}: not a WOFF2 file`);
  if (buf.readUInt32BE(4) === 0x74746366) throw new Error(`${file}: a font collection`);
  const count = buf.readUInt16BE(12);
  const compressed = buf.readUInt32BE(20);
  let at = 48;
  const base128 = () => {
    let v = 0;
    for (let i = 0; i < 5; i++) {
      const b = buf[at++];
      v = v * 128 + (b & 0x7f);
      if (!(b & 0x80)) return v;
    }
    throw new Error(`${file}: bad table directory`);
  };
  const dir = [];
  for (let i = 0; i < count; i++) {
    const flags = buf[at++];
    let tag = TAGS[flags & 63];
    if ((flags & 63) === 63) { tag = buf.toString('latin1', at, at + 4); at += 4; }
    const version = flags >> 6;
    const length = base128();
    const transformed = tag === 'glyf' || tag === 'loca' ? version !== 3 : version !== 0;
    dir.push({ tag, transformed, length: transformed ? base128() : length });
  }
  const data = zlib.brotliDecompressSync(buf.subarray(at, at + compressed));
  const tables = {};
  let offset = 0;
  for (const t of dir) {
    if (!t.transformed) tables[t.tag] = data.subarray(offset, offset + t.length);
    offset += t.length;
  }
  for (const need of ['head', 'hhea', 'hmtx', 'cmap']) {
    if (!tables[need]) throw new Error(`${file}: no ${need} table (or a transformed one)`);
  }
  return tables;
}

// ---- the metrics -------------------------------------------------------------------------------
function cmap(t) {
  const map = new Map();  // code point -> glyph
  const n = t.readUInt16BE(2);
  let best = null;
  for (let i = 0; i < n; i++) {
    const platform = t.readUInt16BE(4 + 8 * i), encoding = t.readUInt16BE(6 + 8 * i), off = t.readUInt32BE(8 + 8 * i);
    const format = t.readUInt16BE(off);
    if (platform === 3 && (encoding === 1 || encoding === 10) && (format === 4 || format === 12)) {
      if (!best || format === 12) best = off;
    } else if (platform === 0 && (format === 4 || format === 12) && !best) best = off;
  }
  if (best === null) throw new Error('no Unicode character map');
  const format = t.readUInt16BE(best);
  if (format === 4) {
    const segs = t.readUInt16BE(best + 6) / 2;
    const ends = best + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
    for (let s = 0; s < segs; s++) {
      const end = t.readUInt16BE(ends + 2 * s), start = t.readUInt16BE(starts + 2 * s);
      const delta = t.readInt16BE(deltas + 2 * s), range = t.readUInt16BE(ranges + 2 * s);
      for (let c = start; c <= end && c !== 0xffff; c++) {
        let g;
        if (range === 0) g = (c + delta) & 0xffff;
        else {
          const gi = t.readUInt16BE(ranges + 2 * s + range + 2 * (c - start));
          g = gi === 0 ? 0 : (gi + delta) & 0xffff;
        }
        if (g !== 0) map.set(c, g);
      }
    }
  } else {
    const groups = t.readUInt32BE(best + 12);
    for (let i = 0; i < groups; i++) {
      const o = best + 16 + 12 * i;
      const start = t.readUInt32BE(o), end = t.readUInt32BE(o + 4), glyph = t.readUInt32BE(o + 8);
      for (let c = start; c <= end; c++) map.set(c, glyph + c - start);
    }
  }
  return map;
}

function coverage(t, off) {
  const out = [];
  const format = t.readUInt16BE(off), n = t.readUInt16BE(off + 2);
  if (format === 1) for (let i = 0; i < n; i++) out.push(t.readUInt16BE(off + 4 + 2 * i));
  else {
    for (let i = 0; i < n; i++) {
      const o = off + 4 + 6 * i;
      const start = t.readUInt16BE(o), end = t.readUInt16BE(o + 2);
      for (let g = start; g <= end; g++) out.push(g);
    }
  }
  return out;  // coverage index -> glyph
}
function classes(t, off) {
  const map = new Map();
  const format = t.readUInt16BE(off);
  if (format === 1) {
    const first = t.readUInt16BE(off + 2), n = t.readUInt16BE(off + 4);
    for (let i = 0; i < n; i++) map.set(first + i, t.readUInt16BE(off + 6 + 2 * i));
  } else {
    const n = t.readUInt16BE(off + 2);
    for (let i = 0; i < n; i++) {
      const o = off + 4 + 6 * i;
      for (let g = t.readUInt16BE(o); g <= t.readUInt16BE(o + 2); g++) map.set(g, t.readUInt16BE(o + 4));
    }
  }
  return (g) => map.get(g) ?? 0;
}
const VALUE_BITS = (f) => { let n = 0; for (let b = f; b; b >>= 1) n += b & 1; return 2 * n; };
// The horizontal advance change in a value record (only XAdvance matters for widths).
function xAdvance(t, off, format) {
  if (!(format & 4)) return 0;
  let o = off;
  if (format & 1) o += 2;
  if (format & 2) o += 2;
  return t.readInt16BE(o);
}

// Pair adjustments of the `kern` feature's lookups (default script and language, or any): a map
// "left glyph,right glyph" -> units. The first subtable that covers a pair decides it.
function kerning(gpos, glyphCount) {
  const pairs = new Map();
  if (!gpos) return pairs;
  const featureList = gpos.readUInt16BE(6), lookupList = gpos.readUInt16BE(8);
  const lookups = new Set();
  const nf = gpos.readUInt16BE(featureList);
  for (let i = 0; i < nf; i++) {
    const rec = featureList + 2 + 6 * i;
    if (gpos.toString('latin1', rec, rec + 4) !== 'kern') continue;
    const f = featureList + gpos.readUInt16BE(rec + 4);
    const n = gpos.readUInt16BE(f + 2);
    for (let j = 0; j < n; j++) lookups.add(gpos.readUInt16BE(f + 4 + 2 * j));
  }
  const decided = new Set();
  for (const li of [...lookups].sort((a, b) => a - b)) {
    const lookup = lookupList + gpos.readUInt16BE(lookupList + 2 + 2 * li);
    let type = gpos.readUInt16BE(lookup);
    const n = gpos.readUInt16BE(lookup + 4);
    for (let s = 0; s < n; s++) {
      let sub = lookup + gpos.readUInt16BE(lookup + 6 + 2 * s);
      if (type === 9) {  // an extension: the real subtable further on
        type = gpos.readUInt16BE(sub + 2);
        sub += gpos.readUInt32BE(sub + 4);
      }
      if (type !== 2) continue;
      const format = gpos.readUInt16BE(sub);
      const cover = coverage(gpos, sub + gpos.readUInt16BE(sub + 2));
      const vf1 = gpos.readUInt16BE(sub + 4), vf2 = gpos.readUInt16BE(sub + 6);
      const size1 = VALUE_BITS(vf1), size2 = VALUE_BITS(vf2);
      const put = (a, b, v) => {
        const k = `${a},${b}`;
        if (decided.has(k)) return;
        decided.add(k);
        if (v) pairs.set(k, v);
      };
      if (format === 1) {
        const sets = gpos.readUInt16BE(sub + 8);
        for (let i = 0; i < sets && i < cover.length; i++) {
          const set = sub + gpos.readUInt16BE(sub + 10 + 2 * i);
          const count = gpos.readUInt16BE(set);
          for (let j = 0; j < count; j++) {
            const rec = set + 2 + j * (2 + size1 + size2);
            put(cover[i], gpos.readUInt16BE(rec), xAdvance(gpos, rec + 2, vf1));
          }
        }
      } else if (format === 2) {
        const c1 = classes(gpos, sub + gpos.readUInt16BE(sub + 8)), c2 = classes(gpos, sub + gpos.readUInt16BE(sub + 10));
        const n1 = gpos.readUInt16BE(sub + 12), n2 = gpos.readUInt16BE(sub + 14);
        for (const a of cover) {
          const k1 = c1(a);
          if (k1 >= n1) continue;
          for (let b = 0; b < glyphCount; b++) {
            const k2 = c2(b);
            if (k2 >= n2) continue;
            const rec = sub + 16 + (k1 * n2 + k2) * (size1 + size2);
            put(a, b, xAdvance(gpos, rec, vf1));
          }
        }
      }
    }
  }
  return pairs;
}

export function faceMetrics(file) {
  const t = woff2Tables(file);
  const upem = t.head.readUInt16BE(18);
  const hm = t.hhea.readUInt16BE(34);
  const advance = (g) => t.hmtx.readUInt16BE(4 * Math.min(g, hm - 1));
  const chars = cmap(t.cmap);
  // What can be drawn: no control characters.
  const codes = [...chars.keys()].filter((c) => c >= 0x20 && !(c >= 0x7f && c < 0xa0)).sort((a, b) => a - b);
  if (codes.some((c) => c > 0xffff)) throw new Error(`${file}: characters beyond the Basic Multilingual Plane`);
  const glyphOf = new Map(codes.map((c) => [c, chars.get(c)]));
  const byGlyph = kerning(t.GPOS, t.maxp ? t.maxp.readUInt16BE(4) : 65536);
  // Kerning by character as classes: characters whose kerning with every other is the same share
  // a class on that side, and one matrix holds the values of the classes' pairs.
  const n = codes.length;
  const value = (i, j) => byGlyph.get(`${glyphOf.get(codes[i])},${glyphOf.get(codes[j])}`) ?? 0;
  const rowKey = (i) => codes.map((_, j) => value(i, j)).join(',');
  const colKey = (j) => codes.map((_, i) => value(i, j)).join(',');
  const classOf = (keyOf) => {
    const ids = new Map([[codes.map(() => 0).join(','), 0]]);  // class 0: no kerning
    return codes.map((_, i) => {
      const k = keyOf(i);
      if (!ids.has(k)) ids.set(k, ids.size);
      return ids.get(k);
    });
  };
  const left = classOf(rowKey), right = classOf(colKey);
  const nl = Math.max(...left) + 1, nr = Math.max(...right) + 1;
  const matrix = new Array(nl * nr).fill(0);
  for (let i = 0; i < n; i++) for (let j = 0; j < n; j++) matrix[left[i] * nr + right[j]] = value(i, j);
  if (nl > 255 || nr > 255) throw new Error(`${file}: too many kerning classes`);
  const pairs = codes.reduce((m, _, i) => m + codes.filter((__, j) => value(i, j)).length, 0);
  return { upem, codes, advances: codes.map((c) => advance(glyphOf.get(c))), left, right, nl, nr, matrix, pairs };
}

// ---- the C++ table -----------------------------------------------------------------------------
function main() {
  const args = Object.fromEntries(process.argv.slice(2).reduce((p, a, i, all) => {
    if (a.startsWith('--')) p.push([a.slice(2), all[i + 1]]);
    return p;
  }, []));
  const source = path.resolve(args.source ?? '.');
  const out = path.resolve(args.out ?? 'font_metrics_table.cpp');
  const faces = FONT_FILES.map((f) => ({ weight: f.weight, file: f.source, ...faceMetrics(fontSource(source, f)) }));
  const list = (a, per = 16) => a.map((x, i) => (i % per === 0 ? '\n    ' : ' ') + x + ',').join('');
  let cpp = `// Generated by web/tools/font_metrics.mjs from the bundled typeface; do not edit.
#include "platform/web/font_metrics_table.hpp"

namespace platform::web {
namespace {
`;
  faces.forEach((f, i) => {
    cpp += `
// ${f.file}: ${f.codes.length} characters, ${f.pairs} kerning pairs in ${f.nl} × ${f.nr} classes.
constexpr char16_t kCodes${i}[] = {${list(f.codes.map((c) => `0x${c.toString(16)}`))}
};
constexpr unsigned short kAdvances${i}[] = {${list(f.advances)}
};
constexpr unsigned char kLeft${i}[] = {${list(f.left, 32)}
};
constexpr unsigned char kRight${i}[] = {${list(f.right, 32)}
};
constexpr short kKerning${i}[] = {${list(f.matrix, f.nr)}
};
`;
  });
  cpp += `
constexpr FontMetricsTable::Face kFaces[] = {
${faces.map((f, i) => `    {${f.weight}, ${f.upem}, ${f.codes.length}, kCodes${i}, kAdvances${i}, kLeft${i}, kRight${i}, ${f.nr}, kKerning${i}},`).join('\n')}
};

}  // namespace

std::span<const FontMetricsTable::Face> FontMetricsTable::faces() { return kFaces; }

}  // namespace platform::web
`;
  fs.mkdirSync(path.dirname(out), { recursive: true });
  // Written only when it changes, so that an unchanged font rebuilds nothing.
  if (!fs.existsSync(out) || fs.readFileSync(out, 'utf8') !== cpp) fs.writeFileSync(out, cpp);
  console.log(`font_metrics: ${faces.map((f) => `weight ${f.weight}: ${f.codes.length} characters, ${f.pairs} kerning pairs`).join('; ')}`);
}

if (import.meta.url === `file://${process.argv[1]}`) main();
