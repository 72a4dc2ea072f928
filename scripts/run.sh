#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cifrabel.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/install-deps.sh"
"$raiz/scripts/build.sh"
exec "$raiz/build/src/shell/cifrabel" "$@"
