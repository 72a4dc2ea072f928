#!/usr/bin/env bash
# The results service's public table and the teacher's export at scale, on
# loopback, each beside its anchor:
#   - the table of positions with 200,000 sessions of 10,000 pupils in 50
#     schools: median of a page under wrk (target: under 20 ms), beside the
#     first visit, which builds the table the others are served from;
#   - a CSV export of 1,000,000 sessions of one course: peak resident memory
#     above the idle service (target: within 20 MiB).
# Prints lines of "measurement value anchor ratio"; servicio.sh runs it as
# one of its sections. Timings fail nothing.
#   bench/servicio/paginas_acotadas.sh   DURACION=10 PUERTO=18301 by default
set -euo pipefail

aqui="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$aqui/../.." && pwd)"
build="${BUILD:-$raiz/build}"
servicio="$build/tools/cifrabel-servicio/cifrabel-servicio"
duracion="${DURACION:-10}"
puerto="${PUERTO:-18301}"

[[ -x "$servicio" ]] || { echo "missing $servicio: build first (scripts/build.sh)" >&2; exit 1; }
for herramienta in wrk curl sqlite3 python3; do
    command -v "$herramienta" >/dev/null || { echo "missing $herramienta" >&2; exit 1; }
done

tmp="$(mktemp -d)"
pid=""
limpiar() {
    [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
    rm -rf "$tmp"
}
trap limpiar EXIT

arrancar() {
    "$servicio" --escuchar "127.0.0.1:$puerto" --sin-registro --datos "$1" 2>>"$tmp/servicio.log" &
    pid=$!
    for _ in $(seq 100); do
        curl -s -o /dev/null "http://127.0.0.1:$puerto/salud" && return 0
        sleep 0.1
    done
    echo "the service did not start" >&2; cat "$tmp/servicio.log" >&2; exit 1
}
parar() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }
# A store with its schema, made by the service itself, then filled by sqlite3.
almacen() {
    arrancar "$1"; parar
    sqlite3 "$1/cifrabel-servicio.sqlite"
}
kib() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
mediana_ms() {
    awk '$1 == "50%" { v=$2; if (v ~ /us$/) { sub(/us/,"",v); v/=1000 } else if (v ~ /ms$/) { sub(/ms/,"",v) } else if (v ~ /s$/) { sub(/s/,"",v); v*=1000 } print v }'
}
dividir() { python3 -c "import sys; a,b=float(sys.argv[1]),float(sys.argv[2]); print(f'{a/b:.{int(sys.argv[3])}f}')" "$@"; }
fila() { printf '%-62s %12s %12s %8s\n' "$@"; }

# 1. The table.
almacen "$tmp/tabla" <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999)
INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas,
                     erradas, colegio, curso, comentario)
SELECT 1765000000000 + i * 1000, '10.0.0.1', 'alumno' || (i % 10000) || '@colegio.edu', 'ES', 0, 0,
       (i * 7919) % 10001, 50, (i * 7) % 11, 10 - (i * 7) % 11, 'Colegio ' || ((i % 10000) / 200),
       'Curso ' || ((i % 10000) % 4), 'Bien' FROM n;
SQL
arrancar "$tmp/tabla"
tabla="http://127.0.0.1:$puerto/portal/tabla-de-posiciones/"
primera_ms="$(curl -s -o /dev/null -w '%{time_total}' "$tabla" | awk '{print $1 * 1000}')"
pagina_ms="$(wrk -t1 -c4 -d"${duracion}s" --latency "$tabla?PAGINA=100" | mediana_ms)"
parar

# 2. The export.
almacen "$tmp/csv" <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)
INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas,
                     erradas, colegio, curso, comentario)
SELECT 1765000000000 + i * 1000, '10.0.0.1', 'alumno' || (i % 700) || '@colegio.edu', 'ES', 0, 0,
       (i * 7919) % 10001, 50, (i * 7) % 11, 10 - (i * 7) % 11, 'Colegio Andes', '5B',
       'Practiqué los millones, con calma' FROM n;
SQL
echo 'clave-de-banco' | "$servicio" --datos "$tmp/csv" --nuevo-docente marta --todos-los-colegios 2>/dev/null
arrancar "$tmp/csv"
curl -s -o /dev/null -c "$tmp/galletas" -H "Origin: http://127.0.0.1:$puerto" \
    --data 'nombre=marta&contrasena=clave-de-banco' "http://127.0.0.1:$puerto/docente/entrar"
curl -s -o /dev/null -b "$tmp/galletas" "http://127.0.0.1:$puerto/docente/exportar.csv?COLEGIO=Otro&CURSO=1"
reposo_kib="$(kib "$pid" VmRSS)"
echo 5 > "/proc/$pid/clear_refs"
inicio="$(date +%s.%N)"
bytes="$(curl -s -o /dev/null -w '%{size_download}' -b "$tmp/galletas" \
    "http://127.0.0.1:$puerto/docente/exportar.csv?COLEGIO=Colegio%20Andes&CURSO=5B")"
segundos="$(python3 -c "import time; print(time.time() - $inicio)")"
pico_kib="$(kib "$pid" VmHWM)"
parar
crecimiento_mib="$(dividir "$((pico_kib - reposo_kib))" 1024 1)"

fila "table page (PAGINA=100), 200,000 sessions: median ms (< 20)" "$pagina_ms" "20" "$(dividir "$pagina_ms" 20 2)"
fila "  first visit, which builds the table: ms (anchor)" "$primera_ms" "$pagina_ms" \
    "$(dividir "$primera_ms" "$pagina_ms" 0)"
fila "CSV of 1,000,000 sessions: peak RSS above idle, MiB (<= 20)" "$crecimiento_mib" "20" \
    "$(dividir "$crecimiento_mib" 20 2)"
fila "  idle RSS MiB; export MB, MB/s" "$(dividir "$reposo_kib" 1024 1)" "$(dividir "$bytes" 1000000 0)" \
    "$(dividir "$bytes" "$(python3 -c "print($segundos * 1000000)")" 0)"
