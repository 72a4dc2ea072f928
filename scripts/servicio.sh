#!/usr/bin/env bash
# Installs what the school's results service needs (only what is missing;
# through sudo when not run as root), builds it, and starts it on its
# defaults: 127.0.0.1:8080, its SQLite file in the user's data folder
# (~/.local/share/cifrabel-servicio). Options go to the service:
#   scripts/servicio.sh --escuchar 0.0.0.0:8080
#   scripts/servicio.sh --nuevo-docente marta --colegio "Colegio Andes"
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

# What configuring the project and running the service take; the tests'
# and benchmarks' packages are in debian-packages.txt.
paquetes=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libcurl4-openssl-dev qtkeychain-qt6-dev libmicrohttpd-dev libsodium-dev
          libqt6sql6-sqlite libqt6sql6-psql)
mapfile -t faltan < <(comm -23 <(printf '%s\n' "${paquetes[@]}" | sort -u) \
    <(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' 2>/dev/null | awk '/^ii/ {print substr($0, 4)}' | sort -u))
if ((${#faltan[@]})); then
    echo "Installing: ${faltan[*]}"
    como=()
    [[ "$(id -u)" -eq 0 ]] || como=(sudo)
    "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
fi

"$raiz/scripts/build.sh" --target cifrabel-servicio
exec "$raiz/build/tools/cifrabel-servicio/cifrabel-servicio" "$@"
