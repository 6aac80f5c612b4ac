// Serves the built web app: its .br/.gz copies, the right MIME types, caching a host should copy,
// and the page's security policy as response headers too. The policy is the page's own (its
// Content-Security-Policy meta element, so that it is written once) with what only a header can
// say added: frame-ancestors 'none', and X-Frame-Options for browsers that know only that, so that
// no other site can show the app inside a frame of its own.
//
// Caching: a file whose name carries a digest of its content (the rest of the program, the
// languages' texts) never changes under its name, so it may be kept a year untouched; the
// pictures stay fresh for five
// minutes (see PREFETCHED); every other file is revalidated at each use (no-cache: the browser
// keeps it and asks whether it is still current, a 304 when it is), so a new build shows at the
// next load. Nothing is no-store: that would stop the browser keeping prefetched pictures and the
// page in its back-forward cache.
//
// The files are served by http-server's file handler under Node's own HTTP server rather than by
// http-server's server object, whose request wrapper reads a response property Node has
// deprecated and prints a deprecation warning at the first request.
// Usage: node web/tools/serve.mjs DIR [--port N] [--host ADDRESS] [--silent]
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { TEXTS } from './language_files.mjs';
import { REST } from './split.mjs';

const fileHandler = createRequire(import.meta.url)('http-server/lib/core/index.js');

/** The headers every response carries, from the page in `dir`. */
export function securityHeaders(dir) {
  const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const meta = page.match(/<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i);
  if (!meta) throw new Error(`${dir}/index.html states no Content-Security-Policy`);
  const policy = meta[1].trim().replace(/;\s*$/, '');
  return {
    'Content-Security-Policy': `${policy}; frame-ancestors 'none'`,
    'X-Frame-Options': 'DENY',
  };
}

/** Files named by a digest of their content: the same name is always the same bytes. */
const IMMUTABLE = 'public, max-age=31536000, immutable';
/** The pictures, which the page prefetches: Firefox drops a prefetched file that is stale the
 * moment it arrives (no-cache is), so they stay fresh for a few minutes. A new build's pictures
 * are at most that late where no service worker serves them (it checks each file's digest). */
const PREFETCHED = 'public, max-age=300';
const REVALIDATED = 'no-cache';

/** The Cache-Control a host sends for the URL path `pathname` of the site. */
export function cacheControl(pathname) {
  if (REST.test(path.posix.basename(pathname)) || TEXTS.test(pathname)) return IMMUTABLE;
  return /^\/art\/[^/]+\.svg$/.test(pathname) ? PREFETCHED : REVALIDATED;
}

/** A request handler serving `dir`. */
export function siteHandler(dir, { log = undefined } = {}) {
  // A copy chosen by the request's Accept-Encoding: shared caches must keep them apart.
  const headers = { ...securityHeaders(dir), Vary: 'Accept-Encoding' };
  // A folder's index.html for the folder; never a listing of a folder.
  const serveFile = fileHandler({ root: dir, gzip: true, brotli: true, cache: cacheControl, showDir: false,
    autoIndex: true, headers });
  const refuse = (res, status) => {
    res.statusCode = status;
    for (const [k, v] of Object.entries(headers)) res.setHeader(k, v);
    res.setHeader('content-type', 'text/plain; charset=utf-8');
    res.end(`${http.STATUS_CODES[status] ?? 'Error'}\n`);
  };
  return (req, res) => {
    if (log) res.on('finish', () => log(`${req.method} ${req.url}: ${res.statusCode}`));
    // An address that does not decode is refused here, with the same headers as every answer.
    try {
      decodeURIComponent(req.url);
    } catch {
      refuse(res, 400);
      return;
    }
    serveFile(req, res, () => {
      // Not found, or not allowed: the handler has set the status and left the answer to us.
      if (!res.headersSent) refuse(res, res.statusCode >= 400 ? res.statusCode : 404);
    });
  };
}

function main(argv) {
  const dir = path.resolve(argv[0] ?? '.');
  const option = (name, fallback) => {
    const i = argv.indexOf(name);
    return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
  };
  const port = Number(option('--port', process.env.PORT ?? '8080'));
  const host = option('--host', '0.0.0.0');
  const silent = argv.includes('--silent');
  const server = http.createServer(siteHandler(dir, { log: silent ? undefined : console.log }));
  server.listen(port, host, () => {
    if (!silent) console.log(`serving ${dir} on http://${host === '0.0.0.0' ? 'localhost' : host}:${port}/`);
  });
  const stop = () => server.close(() => process.exit(0));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

if (import.meta.url === `file://${process.argv[1]}`) main(process.argv.slice(2));
