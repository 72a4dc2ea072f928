#!/usr/bin/env bash
# Measures the converter tool on figures drawn like the quiz draws them:
#   - instructions per figure, counted by callgrind over 14,000 figures;
#   - wall time and peak memory for 1,000,000 figures from a file to /dev/null.
# Needs valgrind and GNU time (/usr/bin/time); uses the benchmark's draw, so
# build bench_numwords and cifrabel-letras first. Usage: medir_conversor.sh [build-folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build}"
sorteo="$build/bench/bench_numwords"
letras="$build/tools/cifrabel-letras"
for falta in valgrind /usr/bin/time "$sorteo" "$letras"; do
    command -v "$falta" >/dev/null || { echo "missing: $falta" >&2; exit 1; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

"$sorteo" --cifras=14000 >"$tmp/cifras-14000.txt"
"$sorteo" --cifras=1000000 >"$tmp/cifras-1000000.txt"

for idioma in es en; do
    valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind.$idioma" \
        "$letras" --lang "$idioma" <"$tmp/cifras-14000.txt" >/dev/null 2>"$tmp/valgrind.log"
    total=$(awk '/^summary:/ {print $2}' "$tmp/callgrind.$idioma")
    echo "$idioma: $total instructions for 14000 figures, $((total / 14000)) per figure"
    /usr/bin/time -f "%e %M" -o "$tmp/tiempo" \
        "$letras" --lang "$idioma" <"$tmp/cifras-1000000.txt" >/dev/null
    read -r segundos kib <"$tmp/tiempo"
    echo "$idioma: 1000000 figures to /dev/null in $segundos s, peak memory $kib KiB"
done
