#!/usr/bin/env bash
# Sets up, builds and serves the web app on http://localhost:8080 (compressed, with the right
# MIME types, the caching headers a host should copy, and the page's security policy sent as
# headers too, framing refused: see web/tools/serve.mjs). Reach it from a phone as the README
# says: sensors and WebAuthn need HTTPS or localhost.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/web/build.sh"
port="${PORT:-8080}"
echo
echo "Velkor is served at http://localhost:${port}/  (Ctrl-C stops it)"
echo "  desktop rehearsal with the sensor pad: http://localhost:${port}/?pad"
exec node "$root/web/tools/serve.mjs" "$root/build-web/site" --port "$port" --silent
