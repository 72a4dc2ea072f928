#!/usr/bin/env bash
# Configures and builds Cifrabel in ./build (incremental, safe to run again).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -e "$raiz/build" && ! -w "$raiz/build" ]]; then
    echo "$raiz/build belongs to another user (an earlier run through sudo?); remove it first: sudo rm -rf '$raiz/build'" >&2
    exit 1
fi
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" "$@"
