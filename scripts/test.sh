#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (offscreen, no display).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/install-deps.sh"
"$raiz/scripts/build.sh"
cd "$raiz/build"
ctest --output-on-failure -j2 "$@"
