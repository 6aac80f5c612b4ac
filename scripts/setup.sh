#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building and testing Velkor.
# Usage: scripts/setup.sh [native|web|all]   (default: all)
# Only missing packages are installed; apt-get runs as root (through sudo when needed).
set -euo pipefail
what=${1:-all}
# python3: scripts/bench.sh reads the benchmarks' JSON with its json module.
native=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev python3)
# The browser tests' engines: Chromium; WebKit (WebKitGTK's MiniBrowser and its WebDriver, under
# Xvfb); Gecko (Firefox ESR).
web=(emscripten node-acorn chromium librsvg2-bin webkit2gtk-driver xvfb firefox-esr)
fuzz=(clang libclang-rt-14-dev clang-tidy clang-format cppcheck)
pkgs=()
case "$what" in
  native) pkgs=("${native[@]}") ;;
  web) pkgs=("${web[@]}") ;;
  all) pkgs=("${native[@]}" "${web[@]}" "${fuzz[@]}") ;;
  *) echo "usage: $0 [native|web|all]" >&2; exit 2 ;;
esac
# Node.js and npm come from Debian only where the machine has none of its own (a machine may carry
# a newer Node.js whose npm conflicts with Debian's package).
if [ "$what" != native ]; then
  command -v node >/dev/null 2>&1 || pkgs+=(nodejs)
  command -v npm >/dev/null 2>&1 || pkgs+=(npm)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
