// Lists what the launch runs, for the split of the program (web/tools/split.mjs): launches the
// copy of the program that records which functions run (build-web/velkor.wasm, written beside the
// whole program by the web build) in headless Chromium, in the ways a performer opens the app (a
// first visit and a return on Android phones and iPhones of three sizes and on a desktop window;
// the Start shortcut, straight into a dark performance; a phone in French, whose texts come from
// their file), each left alone until the hidden screens
// are made and a little longer, and writes the functions any of them ran to web/launch_functions.txt.
// Touches are not played: what they run comes with the rest, once the first frame is drawn.
//
//   web/build.sh && node web/tools/launch_profile.mjs [BUILD_DIR]
//
// Then build again (web/build.sh) to split by the new list.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { REST, SPLIT_OPTIONS } from './split.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const build = path.resolve(process.argv[2] ?? path.join(root, 'build-web'));
const { ANDROID_UA, IPHONE_UA, launch, startServer } = await import(path.join(root, 'e2e', 'lib.mjs'));

const recording = path.join(build, 'velkor.wasm');
const whole = path.join(build, 'velkor.wasm.orig');
for (const f of [recording, whole, path.join(build, 'site', 'index.html')]) {
  if (!fs.existsSync(f)) throw new Error(`no ${f}: run web/build.sh first`);
}

// The site with the recording copy in place of the two parts (and without their compressed
// copies, which the server would prefer).
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velkor-profile-'));
const site = path.join(work, 'site');
fs.cpSync(path.join(build, 'site'), site, { recursive: true });
const part = (f) => { const plain = f.replace(/\.(br|gz)$/, ''); return plain === 'velkor.wasm' || REST.test(plain); };
for (const f of fs.readdirSync(site)) if (part(f)) fs.rmSync(path.join(site, f));
fs.copyFileSync(recording, path.join(site, 'velkor.wasm'));

const LAUNCHES = [
  { name: 'small Android phone', viewport: { width: 320, height: 568 }, userAgent: ANDROID_UA },
  { name: 'Android phone', viewport: { width: 390, height: 844 }, userAgent: ANDROID_UA },
  { name: 'iPhone', viewport: { width: 390, height: 844 }, userAgent: IPHONE_UA },
  { name: 'large iPhone', viewport: { width: 430, height: 932 }, userAgent: IPHONE_UA },
  { name: 'desktop window', viewport: { width: 1280, height: 800 }, desktop: true },
  { name: 'Start shortcut', viewport: { width: 390, height: 844 }, userAgent: ANDROID_UA, query: '?action=start' },
  // A phone in another language than English reads its texts from their file before it launches.
  { name: 'French Android phone', viewport: { width: 390, height: 844 }, userAgent: ANDROID_UA, locale: 'fr-FR' },
];

const browser = await launch([]);
const server = await startServer(site);
const profiles = [];
try {
  for (const l of LAUNCHES) {
    const context = await browser.newContext({
      viewport: l.viewport, deviceScaleFactor: 2, hasTouch: !l.desktop, isMobile: !l.desktop, serviceWorkers: 'block',
      ...(l.userAgent ? { userAgent: l.userAgent } : {}), ...(l.locale ? { locale: l.locale } : {}),
    });
    await context.grantPermissions(['accelerometer', 'gyroscope', 'magnetometer']);
    const page = await context.newPage();
    // A first visit, then a return (the store kept from the first), each recorded.
    for (const visit of ['first visit', 'return']) {
      if (visit === 'first visit') await page.goto(server.url + (l.query ?? ''));
      else await page.reload();
      await page.waitForFunction(() => document.documentElement.hasAttribute('data-ready'));
      // The hidden screens made in idle moments, then a while longer for the timers the launch set.
      await page.waitForFunction(() => document.documentElement.hasAttribute('data-prepared'), null, { timeout: 20000 })
        .catch(() => { /* a launch into the dark makes nothing ahead */ });
      await page.waitForTimeout(2500);
      const bytes = await page.evaluate(() => {
        const asm = Module.asm;
        const memory = Object.values(asm).find((v) => v instanceof WebAssembly.Memory);
        const base = memory.grow(2) * 65536;  // pages the program has not handed out
        const n = asm.__write_profile(base, 2 * 65536);
        return Array.from(new Uint8Array(memory.buffer, base, n));
      });
      const file = path.join(work, `${profiles.length}.profile`);
      fs.writeFileSync(file, Buffer.from(bytes));
      profiles.push(file);
      console.log(`launch_profile: ${l.name}, ${visit}: recorded`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}

const run = (args) => {
  const r = spawnSync('wasm-split', args, { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
  if (r.status !== 0) throw new Error(`wasm-split ${args[0]}: ${r.stderr}`);
  return r.stdout;
};
const merged = path.join(work, 'merged.profile');
run(['--merge-profiles', ...profiles, '-o', merged]);
// Its verbose split names what it keeps: "Keeping functions: a, b, ..." (a comma inside a name is
// written \2c, so ", " only separates).
const verbose = run([whole, `--profile=${merged}`, '-o1', path.join(work, 'a.wasm'), '-o2', path.join(work, 'b.wasm'),
  ...SPLIT_OPTIONS, '-v']);
const line = verbose.split('\n').find((l) => l.startsWith('Keeping functions: '));
if (!line) throw new Error('wasm-split named no functions it keeps');
const names = line.slice('Keeping functions: '.length).split(', ').filter(Boolean).sort();
const out = path.join(root, 'web', 'launch_functions.txt');
fs.writeFileSync(out, '# What the launch runs: the functions kept in the first part of the program (velkor.wasm); the\n' +
  '# rest go to velkor.deferred.wasm. Written by node web/tools/launch_profile.mjs (see web/tools/split.mjs).\n' +
  `${names.join('\n')}\n`);
fs.rmSync(work, { recursive: true, force: true });
console.log(`launch_profile: ${names.length} functions in ${path.relative(root, out)}; build again to split by them`);
