#!/usr/bin/env bash
# Start-up of Cifrabel against a bare Qt window with four tabs and about 140
# widgets (bench/ventana_desnuda.cpp) and an empty QApplication, side by side
# in one run: the time from starting the process to the main window's first
# paint, and the peak resident memory of the whole process (/usr/bin/time).
# Every run gets fresh, empty data and settings folders. Medians of N runs,
# taken in turns so that a busy machine weighs on all three alike.
#
#   bench/arranque.sh [--xvfb] [N]      (default: offscreen, N = 9)
#
# CIFRABEL_ANTERIOR=<path to another build's bin/cifrabel> measures that
# build too, in the same turns (a change against main, in one run).
#
# Needs a built build/bin/cifrabel, a C++ compiler, pkg-config and
# /usr/bin/time; --xvfb needs Xvfb.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
programa="$raiz/build/bin/cifrabel"

pantalla=offscreen
if [[ "${1:-}" == "--xvfb" ]]; then
    pantalla=xvfb
    shift
fi
corridas="${1:-9}"

[[ -x "$programa" ]] || { echo "Build Cifrabel first: scripts/build.sh --target cifrabel" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (Debian package 'time')" >&2; exit 1; }

tmp="$(mktemp -d)"
xvfb_pid=""
terminar() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap terminar EXIT

c++ -O2 -fPIC -std=c++20 -I"$raiz/src" "$raiz/bench/ventana_desnuda.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets) -o "$tmp/ventana_desnuda"

if [[ "$pantalla" == xvfb ]]; then
    numero=$((90 + RANDOM % 100))
    Xvfb ":$numero" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    export DISPLAY=":$numero" QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi

# One run: prints "<ms to first paint> <peak RSS in KiB> <widgets>".
medir() {
    rm -rf "$tmp/casa"
    mkdir -p "$tmp/casa/datos" "$tmp/casa/config"
    local inicio salida pintado rss widgets
    inicio=$(date +%s%N)
    salida=$(XDG_DATA_HOME="$tmp/casa/datos" XDG_CONFIG_HOME="$tmp/casa/config" \
        CIFRABEL_SALIR_TRAS_PINTAR=1 /usr/bin/time -f "rss_kib=%M" "$@" 2>&1 >/dev/null)
    pintado=$(sed -n 's/.*primer_pintado_ns=\([0-9]*\).*/\1/p' <<<"$salida")
    widgets=$(sed -n 's/.*widgets=\([0-9]*\).*/\1/p' <<<"$salida")
    rss=$(sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p' <<<"$salida")
    [[ -n "$pintado" && -n "$rss" ]] || { echo "run failed: $* : $salida" >&2; exit 1; }
    echo "$(( (pintado - inicio) / 1000 )) $rss ${widgets:-0}"
}

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A tiempos memorias cantidad
nombres=(vacia desnuda cifrabel)
anterior="${CIFRABEL_ANTERIOR:-}"
[[ -n "$anterior" ]] && nombres+=(anterior)
for ((i = 0; i < corridas; ++i)); do
    for nombre in "${nombres[@]}"; do
        case "$nombre" in
        vacia) linea=$(medir "$tmp/ventana_desnuda" --vacia) ;;
        desnuda) linea=$(medir "$tmp/ventana_desnuda") ;;
        cifrabel) linea=$(medir "$programa") ;;
        anterior) linea=$(medir "$anterior") ;;
        esac
        read -r us kib w <<<"$linea"
        tiempos[$nombre]+="$us"$'\n'
        memorias[$nombre]+="$kib"$'\n'
        cantidad[$nombre]="$w"
    done
done

declare -A t m
for nombre in "${nombres[@]}"; do
    t[$nombre]=$(printf '%s' "${tiempos[$nombre]}" | mediana)
    m[$nombre]=$(printf '%s' "${memorias[$nombre]}" | mediana)
done

echo "Start-up, $pantalla, median of $corridas runs"
printf '%-22s %16s %16s %9s\n' "" "first paint (ms)" "peak RSS (MiB)" "widgets"
fila() { awk -v n="$1" -v us="$2" -v kib="$3" -v w="$4" 'BEGIN { printf "%-22s %16.1f %16.1f %9s\n", n, us / 1000, kib / 1024, w }'; }
fila "empty QApplication" "${t[vacia]}" "${m[vacia]}" "-"
fila "bare window" "${t[desnuda]}" "${m[desnuda]}" "${cantidad[desnuda]}"
fila "Cifrabel" "${t[cifrabel]}" "${m[cifrabel]}" "${cantidad[cifrabel]}"
[[ -n "$anterior" ]] && fila "the other build" "${t[anterior]}" "${m[anterior]}" "${cantidad[anterior]}"
awk -v a="${t[cifrabel]}" -v b="${t[desnuda]}" -v c="${m[cifrabel]}" -v d="${m[desnuda]}" \
    'BEGIN { printf "%-22s %16.2f %16.2f   (targets: 1.30, 1.30)\n", "Cifrabel / bare", a / b, c / d }'
if [[ -n "$anterior" ]]; then
    awk -v a="${t[anterior]}" -v b="${t[desnuda]}" -v c="${t[cifrabel]}" -v e="${m[cifrabel]}" -v f="${m[anterior]}" \
        'BEGIN { printf "%-22s %16.2f\n%-22s %16.2f %16.2f\n", "other build / bare", a / b, "Cifrabel / other build", c / a, e / f }'
fi
