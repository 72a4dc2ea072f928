#!/bin/sh
# Builds the Debian packages from a build tree into a throwaway folder and
# checks them: Debian's own file names, and no lintian error.
#   revisar_paquete.sh <build folder> <version> <architecture>
set -eu
build="$1"; version="$2"; arquitectura="$3"
carpeta="$(mktemp -d)"
trap 'rm -rf "$carpeta"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$carpeta" >"$carpeta/cpack.log" 2>&1 || {
    cat "$carpeta/cpack.log"; exit 1; }
for nombre in cifrabel cifrabel-servicio; do
    paquete="$carpeta/${nombre}_${version}_${arquitectura}.deb"
    [ -f "$paquete" ] || { echo "no $paquete; made:"; ls "$carpeta"; exit 1; }
    dpkg-deb --info "$paquete"
    lintian --fail-on error "$paquete"
done
