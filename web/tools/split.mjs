// The program in two parts: what the launch runs, which the page loads first (velkor.wasm), and
// the rest (velkor-rest-DIGEST.wasm), which it loads once the first frame is drawn. The split is
// binaryen's wasm-split, by the list of the functions a launch was seen to run
// (web/launch_functions.txt, written by web/tools/launch_profile.mjs); a call from the first part
// into the rest before the rest has loaded goes through a placeholder that loads it there and then
// (web/velkor_pre.js), so a list that has fallen behind the code costs time, never a wrong result.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

/** The rest as the sources name it, and as a built site names it (velkor-rest-DIGEST.wasm). */
export const REST_STAND_IN = 'velkor.deferred.wasm';
export const REST = /^velkor-rest-[0-9a-f]{12}\.wasm$/;

/** The rest's file name: a digest of both parts (`first` and `rest`, their bytes). */
export function restFileName(first, rest) {
  return `velkor-rest-${createHash('sha256').update(first).update(rest).digest('hex').slice(0, 12)}.wasm`;
}

/** How the program is split, wherever wasm-split is run on it (the build and the profiler). */
export const SPLIT_OPTIONS = ['--enable-mutable-globals', '--export-prefix=%'];

/** The names in a launch list: one a line, as binaryen names them; `#` starts a comment line. */
export function launchNames(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trimEnd()).filter((l) => l && !l.startsWith('#'));
}

/**
 * Splits `whole` (a module with its names section) into `primary` (the functions named in `keep`)
 * and `rest` (everything else). Returns how many of the names were found; names no longer in the
 * program (renamed or gone since the list was made) are counted in `missing`. Throws when
 * wasm-split fails.
 */
export function splitProgram({ whole, keep, primary, rest, scratch }) {
  const names = launchNames(keep);
  const list = path.join(scratch, 'launch_functions.keep');
  fs.writeFileSync(list, `${names.join('\n')}\n`);
  const run = spawnSync('wasm-split', [whole, `--keep-funcs=@${list}`, '-o1', primary, '-o2', rest,
    ...SPLIT_OPTIONS], { encoding: 'utf8' });
  if (run.error) throw new Error(`wasm-split did not run (binaryen's wasm-split: web/build.sh installs it): ${run.error.message}`);
  if (run.status !== 0) throw new Error(`wasm-split failed: ${run.stderr.trim()}`);
  const missing = (run.stderr.match(/^warning: function .* does not exist$/gm) ?? []).length;
  return { listed: names.length, missing };
}
