#!/usr/bin/env bash
# The browser tests: builds the web app (web/build.sh), then runs e2e/*.test.mjs with node's test
# runner against Debian's Chromium (/usr/bin/chromium; Playwright never downloads a browser), and
# the cross-engine flows (engines_*.test.mjs) in Debian's WebKitGTK and Firefox ESR, each
# installed when missing; velkor-sim (the release preset) for the presentation tests and the cards
# the flows expect.
# Screenshots go to build-web/e2e-shots/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/web/build.sh"
# The presentation tests compare the page with velkor-sim's reference presentation.
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target velkor-sim -j 4 >/dev/null)
# The engines, from Debian: Chromium, WebKitGTK's MiniBrowser with its WebDriver (under Xvfb),
# Firefox ESR.
missing=()
[ -x /usr/bin/chromium ] || command -v chromium >/dev/null 2>&1 || missing+=(chromium)
[ -x /usr/bin/WebKitWebDriver ] || missing+=(webkit2gtk-driver)
[ -x /usr/bin/Xvfb ] || missing+=(xvfb)
[ -x /usr/bin/firefox-esr ] || missing+=(firefox-esr)
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
cd "$root/e2e"
# The drivers, pinned in package-lock.json; neither downloads a browser.
if [ ! -d node_modules/playwright-core ] || [ ! -d node_modules/puppeteer-core ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
# Files run side by side on a machine with cores to spare (each has its own server, browser and
# copies of the site); one at a time elsewhere, where timing-sensitive cases need the cores.
# VELKOR_E2E_FILES=N sets it.
files=${VELKOR_E2E_FILES:-1}
if [ -z "${VELKOR_E2E_FILES:-}" ] && [ "$(nproc 2>/dev/null || echo 1)" -ge 8 ]; then files=3; fi
exec node --test --test-concurrency="$files" ./*.test.mjs
