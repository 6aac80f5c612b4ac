// Serves the built web app: its .br/.gz copies, the right MIME types, no caching (a new build
// shows at the next load), and the page's security policy as response headers too. The policy
// is the page's own (its Content-Security-Policy meta element, so that it is written once) with
// what only a header can say added: frame-ancestors 'none', and X-Frame-Options for browsers that
// know only that, so that no other site can show the app inside a frame of its own.
// Usage: node web/tools/serve.mjs DIR [--port N] [--host ADDRESS] [--silent]
import fs from 'node:fs';
import path from 'node:path';
import httpServer from 'http-server';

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

function main(argv) {
  const dir = path.resolve(argv[0] ?? '.');
  const option = (name, fallback) => {
    const i = argv.indexOf(name);
    return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
  };
  const port = Number(option('--port', process.env.PORT ?? '8080'));
  const host = option('--host', '0.0.0.0');
  const silent = argv.includes('--silent');
  const server = httpServer.createServer({
    root: dir, gzip: true, brotli: true, cache: -1,
    headers: securityHeaders(dir),
    logFn: silent ? undefined : (req, res, err) => {
      console.log(`${req.method} ${req.url}${err ? `: ${err.status ?? ''} ${err.message ?? err}` : ''}`);
    },
  });
  server.listen(port, host, () => {
    if (!silent) console.log(`serving ${dir} on http://${host === '0.0.0.0' ? 'localhost' : host}:${port}/`);
  });
  const stop = () => server.close(() => process.exit(0));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

if (import.meta.url === `file://${process.argv[1]}`) main(process.argv.slice(2));
