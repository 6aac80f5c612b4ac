// Assembles the web app into one static folder: the page (with the app's first frame in it:
// web/tools/first_frame.mjs), the script and WebAssembly from the emscripten build (the WebAssembly in
// two parts: web/tools/split.mjs), the texts of the languages but English
// (web/tools/language_files.mjs), the manifest and icons, the artwork (assets/files.tsv: name -> SVG, copied
// as art/NAME.svg), a service worker listing every file, and .br/.gz copies of what compresses.
// Usage: node web/tools/package.mjs --source DIR --build DIR --out DIR [--version V]
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { FONT_FILES, FONT_LICENCE, fontSource } from './fonts.mjs';
import { RECORD, firstFrameMarkup } from './first_frame.mjs';
import { placeLanguageFiles } from './language_files.mjs';
import { REST, REST_STAND_IN, restFileName, splitProgram } from './split.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) => {
  if (a.startsWith('--')) pairs.push([a.slice(2), all[i + 1]]);
  return pairs;
}, []));
const source = path.resolve(args.source ?? '.');
const build = path.resolve(args.build ?? 'build-web');
const out = path.resolve(args.out ?? path.join(build, 'site'));
const web = path.join(source, 'web');

function copy(from, to) {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

for (const f of ['manifest.webmanifest', 'first.js']) copy(path.join(web, f), path.join(out, f));
// The app's first frame (web/tools/first_frame.mjs): its markup in the page where the marker is,
// its style sheet after the page's own (the policy allows no style in the page). Without a record
// (a release made again from a built site, which has them in already) the two are taken as they are.
const FIRST_MARKER = '<!-- vk-first-frame -->';
const record = path.join(web, path.basename(RECORD));
const firstFrame = fs.existsSync(record) ? firstFrameMarkup(JSON.parse(fs.readFileSync(record, 'utf8'))) : null;
fs.writeFileSync(path.join(out, 'velkor.css'), fs.readFileSync(path.join(web, 'velkor.css'), 'utf8') + (firstFrame ? `\n${firstFrame.css}` : ''));
const withFirstFrame = (text) => {
  if (!firstFrame) return text;
  if (text.split(FIRST_MARKER).length !== 2) throw new Error(`package: index.html does not mark the first frame's place once (${FIRST_MARKER})`);
  return text.replace(FIRST_MARKER, firstFrame.html);
};
// The program in two parts (web/tools/split.mjs): what the launch runs, and the rest; split here
// from the whole program the build wrote, or taken as they are from a build already split (a
// release made again from a built site).
// The rest's name carries a digest of both parts: a page still running the build before, which
// asks for its rest after a new build has taken over, gets its own (from its build's cache), never
// one made to go with another first part.
let restName = null;
if (!fs.existsSync(path.join(build, 'velkor.wasm.orig'))) {
  const parts = fs.readdirSync(build).filter((f) => f === 'velkor.wasm' || REST.test(f));
  if (parts.length !== 2) throw new Error(`package: ${build} has neither the whole program nor its two parts`);
  for (const f of parts) copy(path.join(build, f), path.join(out, f));
} else {
  const rest = path.join(build, 'velkor.rest.wasm');
  const { listed, missing } = splitProgram({
    whole: path.join(build, 'velkor.wasm.orig'), keep: path.join(web, 'launch_functions.txt'),
    primary: path.join(out, 'velkor.wasm'), rest, scratch: build,
  });
  if (missing) {
    console.warn(`package: ${missing} of the ${listed} functions in web/launch_functions.txt are no longer in the ` +
      'program; run node web/tools/launch_profile.mjs to list what the launch runs now');
  }
  restName = restFileName(fs.readFileSync(path.join(out, 'velkor.wasm')), fs.readFileSync(rest));
  copy(rest, path.join(out, restName));
}
// The script is run as soon as it has loaded, nearly all of it at launch: the hint at its top has
// the browser compile all of it while it streams in (off the page's thread) rather than each
// function on its first call. Browsers without it read a comment.
const EAGER = '//# allFunctionsCalledOnLoad\n';
const withHint = (text) => (text.startsWith(EAGER) ? text : EAGER + text);
// The page and the script name the rest by its stand-in, velkor.deferred.wasm, once each; a
// build already split names it already.
const withRestName = (f, text) => {
  if (!restName) return text;
  if (text.split(REST_STAND_IN).length !== 2) throw new Error(`package: ${f} does not name ${REST_STAND_IN} once`);
  return text.replace(REST_STAND_IN, restName);
};
const readText = (f) => fs.readFileSync(f, 'utf8');
// The texts of each language but English, beside the program (web/tools/language_files.mjs).
const withTextsDigest = placeLanguageFiles(path.join(build, 'lang'), out);
fs.writeFileSync(path.join(out, 'index.html'), withRestName('index.html', withFirstFrame(readText(path.join(web, 'index.html')))));
fs.writeFileSync(path.join(out, 'velkor.js'),
  withTextsDigest(withRestName('velkor.js', withHint(readText(path.join(build, 'velkor.js')))), 'velkor.js'));

const icons = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
for (const f of icons) {
  const from = path.join(web, 'icons', f);
  if (fs.existsSync(from)) copy(from, path.join(out, 'icons', f));
  else console.warn(`package: web/icons/${f} is missing`);
}

// The typeface: the package's files as they are (woff2 is compressed already), and its licence.
for (const f of FONT_FILES) {
  const from = fontSource(source, f);
  if (!fs.existsSync(from)) {
    console.error(`package: the typeface ${f.source} is missing: run npm ci in web/ (web/build.sh does)`);
    process.exit(1);
  }
  copy(from, path.join(out, f.site));
}
copy(path.join(source, FONT_LICENCE), path.join(out, 'fonts', 'LICENSE.txt'));

// Artwork by name. Names are plain (letters, digits, _ and -), so they make safe file names.
const table = fs.readFileSync(path.join(source, 'assets', 'files.tsv'), 'utf8');
let artCount = 0;
for (const line of table.split('\n')) {
  if (!line.trim() || line.startsWith('#')) continue;
  const [name, file] = line.split('\t').map((s) => s && s.trim());
  if (!name || !file) continue;
  if (!/^[A-Za-z0-9_-]+$/.test(name) || file.includes('..')) {
    console.warn(`package: skipping artwork "${name}" (${file})`);
    continue;
  }
  const from = path.join(source, 'assets', file);
  if (!fs.existsSync(from)) {
    console.warn(`package: artwork file ${file} for "${name}" is missing`);
    continue;
  }
  copy(from, path.join(out, 'art', `${name}.svg`));
  artCount++;
}

// Every file the page may load, for the service worker; the hash names the cache.
function list(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? list(path.join(dir, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`]);
}
const files = list(out).sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(fs.readFileSync(path.join(out, f)));
hash.update(String(args.version ?? ''));
// The page is kept once, as './' (every navigation is answered with it), and each file with its
// digest, which the worker checks as it installs.
const cached = ['./', ...files.filter((f) => f !== 'index.html')];
const digest = (f) => `sha256-${createHash('sha256').update(fs.readFileSync(path.join(out, f === './' ? 'index.html' : f))).digest('base64')}`;
const sw = fs.readFileSync(path.join(web, 'sw_template.js'), 'utf8')
  .replace('__HASH__', hash.digest('hex').slice(0, 16))
  .replace('__FILES__', JSON.stringify(cached))
  .replace('__SUMS__', JSON.stringify(Object.fromEntries(cached.map((f) => [f, digest(f)]))));
fs.writeFileSync(path.join(out, 'sw.js'), sw);

// Served compressed: brotli and gzip copies beside the originals.
let raw = 0, br = 0, gz = 0;
for (const f of list(out)) {
  if (!/\.(html|css|js|wasm|webmanifest|svg)$|^lang\/.*\.txt$/.test(f)) continue;
  const data = fs.readFileSync(path.join(out, f));
  const b = zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } });
  const g = zlib.gzipSync(data, { level: 9 });
  fs.writeFileSync(path.join(out, `${f}.br`), b);
  fs.writeFileSync(path.join(out, `${f}.gz`), g);
  if (/^(index\.html|velkor\.css|velkor\.js|velkor\.wasm)$/.test(f)) {
    raw += data.length; br += b.length; gz += g.length;
  }
}
console.log(`package: ${out}: ${files.length + 1} files (${artCount} artwork); page + script + wasm ` +
  `${(raw / 1024).toFixed(1)} KB, ${(br / 1024).toFixed(1)} KB brotli, ${(gz / 1024).toFixed(1)} KB gzip`);

// The start-up yardstick (an empty program with the same flags) beside the site, not in it.
const yard = path.join(build, 'yardstick');
if (fs.existsSync(path.join(build, 'empty.js'))) {
  fs.rmSync(yard, { recursive: true, force: true });
  fs.mkdirSync(yard, { recursive: true });
  // The same hint on its script, so that the two are loaded alike.
  fs.writeFileSync(path.join(yard, 'empty.js'), withHint(readText(path.join(build, 'empty.js'))));
  copy(path.join(build, 'empty.wasm'), path.join(yard, 'empty.wasm'));
  fs.writeFileSync(path.join(yard, 'index.html'), '<!doctype html><html><head><meta charset="utf-8">' +
    '<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; script-src \'self\' \'wasm-unsafe-eval\'">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><title>empty</title>' +
    '<script src="empty.js" defer></script></head><body></body></html>\n');
}
