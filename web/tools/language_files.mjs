// The texts of each language but English in the site: build-web/lang/TAG.txt (written from the C++
// tables by web/tools/language_files.cpp) copied as lang/TAG-DIGEST.txt, the digest one of all
// of them. The script names the digest once, by its stand-in (VKServices.textsDigest in
// web/library/services.js), so a page fetches only its own build's texts, and a host may keep
// each such file a year: the same name is always the same bytes.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

/** The digest's stand-in, as web/library/services.js writes it. */
export const TEXTS_STAND_IN = 'velkor.texts.digest';
/** A language's texts as the site names them (its URL path). */
export const TEXTS = /^\/?lang\/[A-Za-z-]+-[0-9a-f]{12}\.txt$/;

/**
 * Copies the languages' texts from `from` (TAG.txt each) into `site`/lang/ under their digest
 * names; returns what puts the digest in place of its stand-in in a text that names it once.
 */
export function placeLanguageFiles(from, site) {
  const texts = fs.existsSync(from) ? fs.readdirSync(from).filter((f) => /^[A-Za-z-]+\.txt$/.test(f)).sort() : [];
  if (!texts.length) throw new Error(`package: ${from} holds no language's texts (the velkor-languages target writes them)`);
  const sum = createHash('sha256');
  for (const f of texts) sum.update(f).update(fs.readFileSync(path.join(from, f)));
  const digest = sum.digest('hex').slice(0, 12);
  fs.mkdirSync(path.join(site, 'lang'), { recursive: true });
  for (const f of texts) fs.copyFileSync(path.join(from, f), path.join(site, 'lang', f.replace(/\.txt$/, `-${digest}.txt`)));
  // A script from a built site (a release made again from it) names the digest already.
  return (text, name) => {
    if (!text.includes(TEXTS_STAND_IN) && text.includes(digest)) return text;
    if (text.split(TEXTS_STAND_IN).length !== 2) throw new Error(`package: ${name} does not name ${TEXTS_STAND_IN} once`);
    return text.replace(TEXTS_STAND_IN, digest);
  };
}
