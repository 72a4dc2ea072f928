#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cifrabel as the calling user.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# Through sudo the window would keep the pupil's profile and settings in
# root's folders, and a desktop may refuse root its display.
if [[ $(id -u) -eq 0 && -n "${SUDO_USER:-}" && "${SUDO_USER}" != root ]]; then
    echo "Run it as yourself, without sudo: ./scripts/run.sh (it asks sudo only to install missing packages)" >&2
    exit 1
fi
"$raiz/scripts/install-deps.sh"
"$raiz/scripts/build.sh"
exec "$raiz/build/bin/cifrabel" "$@"
