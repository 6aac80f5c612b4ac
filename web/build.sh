#!/usr/bin/env bash
# Installs what the web build needs when it is missing (Debian's emscripten, cmake, node and npm,
# the serving tool and the typeface from web/package-lock.json) and builds the web app into build-web/site.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

missing=()
command -v emcc >/dev/null 2>&1 || missing+=(emscripten)
command -v wasm-opt >/dev/null 2>&1 || missing+=(binaryen)
[ -d /usr/share/nodejs/acorn ] || missing+=(node-acorn)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if ((${#missing[@]})); then
  echo "Installing ${missing[*]} (Debian packages)"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The serving tool and the typeface (web/tools/fonts.mjs), both pinned in web/package-lock.json.
if [ ! -x web/node_modules/.bin/http-server ] || [ ! -f web/node_modules/@fontsource/jost/package.json ]; then
  (cd web && npm ci --no-audit --no-fund)
fi

export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
