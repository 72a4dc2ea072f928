#!/usr/bin/env bash
# Builds the Debian packages in ./build-deb and checks them with lintian:
#   scripts/paquete.sh   ->  build-deb/cifrabel_<version>_<arch>.deb (the trainer)
#                            build-deb/cifrabel-servicio_<version>_<arch>.deb (the results service)
# Installs what is missing first, as the other scripts do.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$raiz/build-deb"
"$raiz/scripts/install-deps.sh"
# Debian's hardening flags, as a package built by Debian's own tools gets them
# (given on every run, so that a folder configured before takes them too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
enlace="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr -DCIFRABEL_TESTS=OFF -DCIFRABEL_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$enlace" -DCMAKE_SHARED_LINKER_FLAGS="$enlace" \
    -DCMAKE_MODULE_LINKER_FLAGS="$enlace" >/dev/null
cmake --build "$build"
rm -f "$build"/cifrabel*.deb
(cd "$build" && cpack -G DEB)
for paquete in "$build"/cifrabel*.deb; do
    echo "$paquete"
    lintian --fail-on error "$paquete"
done
