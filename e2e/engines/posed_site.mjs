// The cross-engine tests' copy of the built site: the same files, with pose.js (which makes a
// desktop engine pass for a phone) loaded before the app's script, and the service worker's list
// and digests written again for the two files that differ, so that the worker installs and serves
// this copy as it would the real one (an offline reload too keeps the pose).
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { copySite } from '../fault_lib.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const sum = (data) => `sha256-${createHash('sha256').update(data).digest('base64')}`;

/** A posed copy of `from` in a temporary folder: { dir, remove() }. */
export function posedSite(from) {
  const copy = copySite(from);
  const { dir } = copy;
  const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const at = page.indexOf('<script src="velkor.js"');
  if (at < 0) throw new Error('posed_site: index.html loads no velkor.js');
  const posed = `${page.slice(0, at)}<script src="pose.js"></script>\n${page.slice(at)}`;
  fs.writeFileSync(path.join(dir, 'index.html'), posed);
  fs.copyFileSync(path.join(here, 'pose.js'), path.join(dir, 'pose.js'));
  // Only the raw files: the server would otherwise send the compressed copies of the real page.
  for (const f of ['index.html', 'sw.js']) for (const z of ['.br', '.gz']) fs.rmSync(path.join(dir, f + z), { force: true });

  const swFile = path.join(dir, 'sw.js');
  let sw = fs.readFileSync(swFile, 'utf8');
  const files = JSON.parse(/var FILES = (\[.*?\]);/s.exec(sw)[1]);
  const sums = JSON.parse(/var SUMS = (\{.*?\});/s.exec(sw)[1]);
  files.push('pose.js');
  sums['./'] = sum(posed);
  sums['pose.js'] = sum(fs.readFileSync(path.join(dir, 'pose.js')));
  const hash = createHash('sha256').update(JSON.stringify(sums)).digest('hex').slice(0, 16);
  sw = sw.replace(/var CACHE = 'velkor-[0-9a-f]+';/, `var CACHE = 'velkor-${hash}';`)
    .replace(/var FILES = \[.*?\];/s, () => `var FILES = ${JSON.stringify(files)};`)
    .replace(/var SUMS = \{.*?\};/s, () => `var SUMS = ${JSON.stringify(sums)};`);
  fs.writeFileSync(swFile, sw);
  return copy;
}
