// The app's one typeface: Jost (SIL Open Font License 1.1), from the npm package @fontsource/jost
// pinned in web/package-lock.json and installed by web/build.sh. Its latin files are already cut
// down to Basic Latin, Latin-1 and the common punctuation, which hold every text the app shows
// (e2e checks that); one file per weight the app draws. Other build steps read the same files
// through this list, so the site and anything measured from the font never disagree.
import path from 'node:path';

// weight: the CSS weight the page asks for (Futura-Medium draws at 500, Futura-Bold at 700).
// source: the package's file, relative to the source tree. site: where the site serves it.
export const FONT_FAMILY = 'Jost';
export const FONT_FILES = [
  { weight: 500, source: 'web/node_modules/@fontsource/jost/files/jost-latin-500-normal.woff2', site: 'fonts/jost-500.woff2' },
  { weight: 700, source: 'web/node_modules/@fontsource/jost/files/jost-latin-700-normal.woff2', site: 'fonts/jost-700.woff2' },
];
export const FONT_LICENCE = 'web/node_modules/@fontsource/jost/LICENSE';

export function fontSource(sourceDir, entry) {
  return path.join(sourceDir, entry.source);
}
