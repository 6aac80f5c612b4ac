#!/usr/bin/env bash
# Sets up, builds and runs Velkor: the web app served on http://localhost:8080 (open it in a
# browser; see the README for reaching it from a phone). With --sim, runs a whole performance
# headless through velkor-sim instead.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" != "--sim" ] && [ -x web/serve.sh ]; then
  exec web/serve.sh
fi
scripts/setup.sh native
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target velkor-sim
exec build/release/velkor-sim examples/zero_touch.vsim
