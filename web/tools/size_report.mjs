// What the WebAssembly module is made of: the size of each function's code (from the module's
// code section, named by the symbol map the build writes beside it), summed by source file where
// a function's class or name says which, and the data the module carries; the largest functions.
// -Oz inlines and merges functions: a name is the function the code ended up in, and identical
// bodies are kept once under one of their names. Brotli figures are each part compressed alone (a part compresses less alone than in the whole
// module), so they show shares, not a sum.
//
//   node web/tools/size_report.mjs [BUILD_DIR] [--top N] [--markdown]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { REST } from './split.mjs';

const args = process.argv.slice(2);
const dir = path.resolve(args.find((a) => !a.startsWith('--') && !/^\d+$/.test(a)) ?? 'build-web');
const topAt = args.indexOf('--top');
const TOP = topAt >= 0 ? Number(args[topAt + 1]) : 25;
const MARKDOWN = args.includes('--markdown');
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');

// The whole program: the build's copy with its function names (velkor.wasm.orig, which the site's
// two parts are split from) less its names section, byte for byte the module a build without the
// split makes; velkor.wasm for a build from before the split.
function withoutNames(module) {
  const kept = [module.subarray(0, 8)];
  let p = 8;
  const read = () => {
    let v = 0, shift = 0, b;
    do { b = module[p++]; v += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
    return v;
  };
  while (p < module.length) {
    const begin = p;
    const id = module[p++];
    const size = read();
    const body = p;
    p = body + size;
    if (id === 0) {
      const q = p;
      p = body;
      const nameLength = read();
      const name = module.subarray(p, p + nameLength).toString('latin1');
      p = q;
      if (name === 'name') continue;
    }
    kept.push(module.subarray(begin, p));
  }
  return Buffer.concat(kept);
}
const whole = path.join(dir, 'velkor.wasm.orig');
const wasm = fs.existsSync(whole) ? withoutNames(fs.readFileSync(whole)) : fs.readFileSync(path.join(dir, 'velkor.wasm'));
const symbols = new Map(fs.readFileSync(path.join(dir, 'velkor.js.symbols'), 'utf8').split('\n').filter(Boolean)
  .map((l) => { const i = l.indexOf(':'); return [Number(l.slice(0, i)), l.slice(i + 1)]; }));

// ---- the module's sections -------------------------------------------------------------------
let at = 8;
const leb = () => {
  let v = 0, shift = 0, b;
  do { b = wasm[at++]; v += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
  return v;
};
const sections = [];
while (at < wasm.length) {
  const id = wasm[at++];
  const size = leb();
  sections.push({ id, start: at, size });
  at += size;
}
const SECTION = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element', 'code', 'data', 'data count'];

let imported = 0;
const imp = sections.find((s) => s.id === 2);
if (imp) {
  at = imp.start;
  const n = leb();
  for (let i = 0; i < n; i++) {
    at += leb(); at += leb();  // module and field names
    const kind = wasm[at++];
    if (kind === 0) { leb(); imported++; } else if (kind === 1) { at++; const f = leb(); leb(); if (f & 1) leb(); }
    else if (kind === 2) { const f = leb(); leb(); if (f & 1) leb(); } else if (kind === 3) { at += 2; }
  }
}
const functions = [];
const code = sections.find((s) => s.id === 10);
at = code.start;
const count = leb();
for (let i = 0; i < count; i++) {
  const size = leb();
  const index = imported + i;
  functions.push({ index, name: symbols.get(index) ?? `function ${index}`, size, body: wasm.subarray(at, at + size) });
  at += size;
}

// ---- names to source files ---------------------------------------------------------------------
const demangled = (() => {
  const r = spawnSync('c++filt', { input: functions.map((f) => f.name).join('\n'), encoding: 'utf8', maxBuffer: 1 << 26 });
  return r.status === 0 ? r.stdout.split('\n') : functions.map((f) => f.name);
})();
// The symbol map writes some characters of a name as \XX (hex).
const unescape = (n) => n.replace(/\\([0-9a-f]{2})/gi, (_, h) => String.fromCharCode(parseInt(h, 16)));
functions.forEach((f, i) => { f.pretty = unescape(demangled[i] || f.name).replace(/^byn\$mgfn-shared\$/, ''); });

const sources = new Map();  // snake_case class name -> file
for (const folder of ['platform', 'platform/web', 'prefs', 'trick', 'shell', 'screens', 'popup', 'layout', 'web']) {
  const d = path.join(root, folder);
  if (!fs.existsSync(d)) continue;
  for (const f of fs.readdirSync(d)) if (f.endsWith('.cpp')) sources.set(f.slice(0, -4), `${folder}/${f}`);
}
const snake = (s) => s.replace(/([a-z0-9])([A-Z])/g, '$1_$2').replace(/([A-Z]+)([A-Z][a-z])/g, '$1_$2').toLowerCase();
// The qualifiers of a name, templates and parameters left out: "a::B<x>::f(int)" -> ["a", "B", "f"].
function parts(name) {
  let depth = 0, cur = '';
  const out = [];
  for (let i = 0; i < name.length; i++) {
    const c = name[i];
    if (c === '<' || c === '(') { if (c === '(' && depth === 0) break; depth++; continue; }
    if (c === '>' || c === ')') { depth--; continue; }
    if (depth) continue;
    if (c === ':' && name[i + 1] === ':') { out.push(cur); cur = ''; i++; continue; }
    cur += c;
  }
  out.push(cur);
  return out.map((p) => p.trim().replace(/^.* /, ''));
}
function home(f) {
  const p = f.pretty;
  const q = parts(p);
  if (q[0] === 'std' || /^(__cxxabiv1|__cxa|operator new|operator delete)/.test(p)) return 'C++ standard library';
  if (!p.includes('::') && !/^(velkor|platform)/.test(p)) {
    if (/^(vk_|main$)/.test(p)) return 'web/main.cpp and exports';
    return 'C library, allocator, runtime';
  }
  for (let i = q.length - 2; i >= 0; i--) {
    const file = sources.get(snake(q[i]));
    if (file) return file;
  }
  const ns = q.slice(0, -1).filter((x) => x !== '(anonymous namespace)').join('::');
  if (q.includes('(anonymous namespace)') || q.length > 1) return `${ns || '(file-local)'}: other`;
  return 'other';
}
const groups = new Map();
for (const f of functions) {
  const g = home(f);
  const e = groups.get(g) ?? { name: g, size: 0, n: 0, bodies: [] };
  e.size += f.size; e.n++; e.bodies.push(f.body);
  groups.set(g, e);
}
const brotli = (buf) => zlib.brotliCompressSync(buf, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
// Small groups summed up as one row.
let rows = [...groups.values()].sort((a, b) => b.size - a.size);
const small = rows.filter((r) => r.size < code.size * 0.004);
rows = rows.filter((r) => r.size >= code.size * 0.004);
if (small.length) {
  rows.push({ name: `the rest (${small.length} files and groups)`, size: small.reduce((n, r) => n + r.size, 0),
    n: small.reduce((n, r) => n + r.n, 0), bodies: small.flatMap((r) => r.bodies) });
}
for (const r of rows) r.br = brotli(Buffer.concat(r.bodies));
const data = sections.filter((s) => s.id === 11).reduce((n, s) => n + s.size, 0);
const codeSize = code.size;
const total = wasm.length;
const kb = (n) => (n / 1024).toFixed(1);

const table = (head, body) => {
  if (MARKDOWN) {
    console.log(`| ${head.join(' | ')} |`);
    console.log(`|${head.map((h, i) => (i ? '---:' : '---')).join('|')}|`);
    for (const r of body) console.log(`| ${r.join(' | ')} |`);
  } else {
    for (const r of [head, ...body]) console.log(r.map((c, i) => (i ? String(c).padStart(10) : String(c).padEnd(52))).join(''));
  }
  console.log('');
};
console.log(`velkor.wasm: ${kb(total)} KB, ${kb(brotli(wasm))} KB brotli; code ${kb(codeSize)} KB in ${functions.length} functions, data ${kb(data)} KB; ` +
  sections.filter((s) => ![10, 11].includes(s.id)).map((s) => `${SECTION[s.id] ?? s.id} ${kb(s.size)}`).join(', ') + ' KB\n');
// The two parts the site loads (web/tools/split.mjs).
const siteDir = path.join(dir, 'site');
const restFile = fs.existsSync(siteDir) ? fs.readdirSync(siteDir).find((f) => REST.test(f)) : undefined;
if (restFile) {
  const first = fs.readFileSync(path.join(siteDir, 'velkor.wasm')), rest = fs.readFileSync(path.join(siteDir, restFile));
  // The first part's code and data, each compressed alone (the data cannot be split: it all comes first).
  const part = (module, id) => {
    let p = 8, found = Buffer.alloc(0);
    const read = () => {
      let v = 0, shift = 0, b;
      do { b = module[p++]; v += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
      return v;
    };
    while (p < module.length) {
      const sid = module[p++];
      const size = read();
      if (sid === id) found = module.subarray(p, p + size);
      p += size;
    }
    return found;
  };
  console.log(`in two parts: what the launch runs (velkor.wasm) ${kb(first.length)} KB, ${kb(brotli(first))} KB brotli ` +
    `(its code ${kb(brotli(part(first, 10)))} KB brotli, its data ${kb(brotli(part(first, 11)))} KB brotli); ` +
    `the rest (${restFile}) ${kb(rest.length)} KB, ${kb(brotli(rest))} KB brotli`);
  // The languages' texts beside the program (web/tools/language_files.mjs): each fetched only by a
  // phone that shows that language.
  const langDir = path.join(siteDir, 'lang');
  const texts = fs.existsSync(langDir) ? fs.readdirSync(langDir).filter((f) => f.endsWith('.txt')).sort() : [];
  if (texts.length) {
    console.log(`beside it, the languages' texts: ${texts.map((f) => {
      const t = fs.readFileSync(path.join(langDir, f));
      return `${f.replace(/-[0-9a-f]+\.txt$/, '')} ${kb(t.length)} KB, ${kb(brotli(t))} KB brotli`;
    }).join('; ')}`);
  }
  console.log('');
}
table(['by source file', 'functions', 'KB', 'KB brotli', 'share'],
  rows.map((r) => [r.name, r.n, kb(r.size), kb(r.br), `${(100 * r.size / codeSize).toFixed(1)} %`]));
table([`the ${TOP} largest functions`, 'KB', 'share', '', ''],
  [...functions].sort((a, b) => b.size - a.size).slice(0, TOP)
    .map((f) => [f.pretty.length > 90 ? `${f.pretty.slice(0, 87)}...` : f.pretty, kb(f.size), `${(100 * f.size / codeSize).toFixed(1)} %`, '', '']));
