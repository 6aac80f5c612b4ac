#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building and testing Velkor.
# Usage: scripts/setup.sh [native|web|all]   (default: all)
# Only missing packages are installed; apt-get runs as root (through sudo when needed).
set -euo pipefail
what=${1:-all}
native=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev)
web=(emscripten node-acorn nodejs npm chromium librsvg2-bin)
fuzz=(clang libclang-rt-14-dev)
pkgs=()
case "$what" in
  native) pkgs=("${native[@]}") ;;
  web) pkgs=("${web[@]}") ;;
  all) pkgs=("${native[@]}" "${web[@]}" "${fuzz[@]}") ;;
  *) echo "usage: $0 [native|web|all]" >&2; exit 2 ;;
esac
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
