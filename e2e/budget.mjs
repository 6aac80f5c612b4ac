// The web app's budgets of size, start-up and idle, measured (a script, not a test):
// `node e2e/budget.mjs` after a build. The measuring is e2e/bench.mjs's (one place for it); this
// runs its transfer, start-up and idle parts. `node e2e/bench.mjs` measures everything.
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const r = spawnSync(process.execPath, [path.join(here, 'bench.mjs'), '--only', 'transfer,startup,idle', ...process.argv.slice(2)],
  { stdio: 'inherit' });
process.exit(r.status ?? 1);
