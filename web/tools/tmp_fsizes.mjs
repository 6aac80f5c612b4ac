import { splitProgram } from './split.mjs';
import fs from 'node:fs';
splitProgram({ whole: 'build-web/velkor.wasm.orig', keep: 'web/launch_functions.txt', primary: '/tmp/h3-p.wasm', rest: '/tmp/h3-r.wasm', scratch: '/tmp' });
const w = fs.readFileSync('/tmp/h3-p.wasm');
let at = 8; const leb = () => { let v = 0, s = 0, b; do { b = w[at++]; v += (b & 0x7f) * 2 ** s; s += 7; } while (b & 0x80); return v; };
let imported = 0, sizes = [], names = new Map();
while (at < w.length) {
  const id = w[at++]; const size = leb(); const end = at + size;
  if (id === 2) { const n = leb(); for (let i = 0; i < n; i++) { at += leb(); at += leb(); const kind = w[at++]; if (kind === 0) { leb(); imported++; } else if (kind === 1) { at++; const f = leb(); leb(); if (f & 1) leb(); } else if (kind === 2) { const f = leb(); leb(); if (f & 1) leb(); } else if (kind === 3) { at += 2; } } }
  if (id === 10) { const n = leb(); for (let i = 0; i < n; i++) { const s = leb(); sizes.push([imported + i, s]); at += s; } }
  if (id === 0) { const nl = leb(); const nm = w.subarray(at, at + nl).toString(); at += nl; if (nm === 'name') { while (at < end) { const sub = w[at++]; const ss = leb(); const se = at + ss; if (sub === 1) { const n = leb(); for (let i = 0; i < n; i++) { const idx = leb(); const l = leb(); names.set(idx, w.subarray(at, at + l).toString()); at += l; } } at = se; } } }
  at = end;
}
sizes.sort((a, b) => b[1] - a[1]);
const total = sizes.reduce((n, s) => n + s[1], 0);
console.log('functions', sizes.length, 'code bytes', total);
for (const [i, s] of sizes.slice(0, Number(process.argv[2] ?? 40))) console.log(s, (names.get(i) ?? '?').slice(0, 150));
