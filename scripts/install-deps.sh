#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing.
# Safe to run again: it does nothing when everything is there. Only apt-get
# runs as root: through sudo when the caller is not root.
set -euo pipefail
cd "$(dirname "$0")"

mapfile -t paquetes < <(grep -v '^\s*#' debian-packages.txt | grep -v '^\s*$')
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if ((${#faltan[@]})); then
    echo "Installing: ${faltan[*]}"
    como_root=()
    export DEBIAN_FRONTEND=noninteractive
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || {
            echo "These Debian packages are missing and installing them needs root: ${faltan[*]}" >&2
            exit 1
        }
        como_root=(sudo)
    fi
    # A sudo rule may allow apt-get alone, so nothing else goes through sudo.
    "${como_root[@]}" apt-get update
    "${como_root[@]}" apt-get install -y --no-install-recommends "${faltan[@]}"
fi
