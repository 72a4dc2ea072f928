#!/usr/bin/env bash
# The results service under load, on loopback, beside its anchors, in one run:
#   - uploads stored per second, each answered only after its commit is on
#     the disk, against the storage floor: a bare loop of one-transaction
#     inserts in WAL mode with the same synchronous=FULL (SQLite, target
#     >= 1.00), and pgbench running the same single-row INSERT with the same
#     synchronous_commit=on on the same cluster (PostgreSQL, target >= 0.80);
#   - median latency of the pupil's page and of the table with 10,000 stored
#     sessions (target: under 50 ms);
#   - the HTTP layer alone (/salud) against nginx returning 204 (target: 50 %);
#   - resident memory over 1,000,000 uploads (target: flat within 10 %);
#   - upload and /salud p99 with 1,000,000 sessions (SESIONES_FRONTERA) in 50
#     schools while 16 clients refresh the table and 200 wrong sign-ins run
#     at once, each from a new address (target: under 100 ms), uploads at a
#     steady 200 a second, beside the same p99 on the idle service; and the
#     table's pages a second to those 16 clients with the sign-ins beside
#     the same without them (target: at least 50 %);
#   - the table with 200,000 sessions and a CSV of 1,000,000 (paginas_acotadas.sh).
# Needs the build (scripts/build.sh), wrk, nginx-light, sqlite3, and
# postgresql for its part. Timings never fail anything: this prints, it does
# not judge.
#   bench/servicio/servicio.sh            DURACION=10 SUBIDAS=1000000 by default
#   bench/servicio/servicio.sh --subidas  only the uploads against their anchors
#   bench/servicio/servicio.sh --frontera only the upload and /salud p99 under load
set -euo pipefail

aqui="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$aqui/../.." && pwd)"
build="${BUILD:-$raiz/build}"
servicio="$build/tools/cifrabel-servicio/cifrabel-servicio"
suelo="$build/bench/servicio/bench_suelo_sqlite"
duracion="${DURACION:-10}"
subidas="${SUBIDAS:-1000000}"
# Uploads wait for their commit on a server thread each: enough threads for
# the load's connections to share one commit.
hilos_subidas="${HILOS_SUBIDAS:-64}"
clientes_subidas="${CLIENTES_SUBIDAS:-64}"
# The memory run stops after this many seconds even if short of its uploads.
tope_memoria="${TOPE_MEMORIA:-600}"

for programa in "$servicio" "$suelo"; do
    [[ -x "$programa" ]] || { echo "missing $programa: build first (scripts/build.sh)" >&2; exit 1; }
done
for herramienta in wrk curl sqlite3 python3; do
    command -v "$herramienta" >/dev/null || { echo "missing $herramienta" >&2; exit 1; }
done

tmp="$(mktemp -d)"
disco=""
pids=()
limpiar() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$tmp" ${disco:+"$disco"}
}
trap limpiar EXIT

puerto_libre() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# arrancar PORT ARGS...: starts the service on 127.0.0.1:PORT, waits for /salud.
arrancar() {
    local puerto="$1"; shift
    "$servicio" --escuchar "127.0.0.1:$puerto" --sin-registro "$@" 2>>"$tmp/servicio.log" &
    pids+=($!)
    servicio_pid=$!
    for _ in $(seq 100); do
        curl -s -o /dev/null "http://127.0.0.1:$puerto/salud" && return 0
        sleep 0.1
    done
    echo "the service did not start" >&2; cat "$tmp/servicio.log" >&2; exit 1
}

parar() {
    kill "$1"; wait "$1" 2>/dev/null || true
}

ahora() { date +%s.%N; }
dividir() { python3 -c "import sys; a,b=float(sys.argv[1]),float(sys.argv[2]); print(f'{a/b:.{int(sys.argv[3])}f}')" "$@"; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
# The median of wrk --latency, in milliseconds.
mediana_ms() {
    awk '$1 == "50%" { v=$2; if (v ~ /us$/) { sub(/us/,"",v); v/=1000 } else if (v ~ /ms$/) { sub(/ms/,"",v) } else if (v ~ /s$/) { sub(/s/,"",v); v*=1000 } print v }'
}
req_s() { awk '/^Requests\/sec/ {print $2}'; }
# The 99th percentile of wrk --latency, in milliseconds.
p99_ms() { awk '$1 == "99%" { v=$2; if (v ~ /us$/) { sub(/us/,"",v); v/=1000 } else if (v ~ /ms$/) { sub(/ms/,"",v) } else if (v ~ /s$/) { sub(/s/,"",v); v*=1000 } print v }'; }
# medir_subidas PORT: uploads for the set time, then a page (which waits for
# every upload already answered to be stored); prints the seconds it all took.
medir_subidas() {
    local inicio fin
    inicio="$(ahora)"
    wrk -t2 -c"$clientes_subidas" -d"${duracion}s" -s "$aqui/subida.lua" "http://127.0.0.1:$1" >/dev/null
    curl -s -o /dev/null "http://127.0.0.1:$1/prac/resultado.php?USUARIO=nadie"
    fin="$(ahora)"
    python3 -c "print($fin - $inicio)"
}

# frontera: upload and /salud p99 on the idle service, then under the
# table's visitors and a crowd of wrong sign-ins; prints one line per figure.
frontera() {
    mkdir -p "$tmp/frontera"
    local puerto
    puerto="$(puerto_libre)"
    arrancar "$puerto" --datos "$tmp/frontera"
    parar "$servicio_pid"
    sqlite3 "$tmp/frontera/cifrabel-servicio.sqlite" <<SQL
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ${SESIONES_FRONTERA:-1000000} - 1)
INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas,
                     erradas, colegio, curso, comentario)
SELECT 1765000000000 + i * 1000, '127.0.0.1', 'alumno' || (i % 10000) || '@colegio.edu', 'ES', 0, 0,
       (i * 37) % 1000, 50, (i * 7) % 11, 10 - (i * 7) % 11, 'Colegio ' || (i % 10000) % 50,
       'Curso ' || (i % 10000) / 50 % 4, 'Bien' FROM n;
SQL
    arrancar "$puerto" --datos "$tmp/frontera" --proxy-de-confianza 127.0.0.1/32 ${OPCIONES_FRONTERA:-}
    local url="http://127.0.0.1:$puerto"
    # Uploads at a steady 200 a second (4 connections, 20 ms apart), health
    # checks at 40 a second: what a district's busiest moment sends.
    subidas_fijas() { GUION="$aqui/subida.lua" PAUSA_MS=20 wrk -t1 -c4 -d"${duracion}s" --latency -s "$aqui/pausa.lua" "$url"; }
    salud_fija() { GUION="" PAUSA_MS=50 wrk -t1 -c2 -d"${duracion}s" --latency -s "$aqui/pausa.lua" "$url/salud"; }
    subidas_fijas > "$tmp/subida_sola.txt"
    salud_fija > "$tmp/salud_sola.txt"
    # The table's visitors beside the steady uploads, without sign-ins.
    subidas_fijas > /dev/null &
    local solas=$!
    wrk -t1 -c16 -d"${duracion}s" --timeout 30s "$url/portal/tabla-de-posiciones/" > "$tmp/tabla_sola.txt"
    wait "$solas"
    # The crowd starts first and keeps going past the measured uploads.
    local carga=$((duracion + 6))
    wrk -t2 -c200 -d"${carga}s" --timeout 10s -s "$aqui/entrada.lua" "$url" -- "$url" > "$tmp/entradas.txt" &
    local entradas=$!
    wrk -t1 -c16 -d"${carga}s" --timeout 30s "$url/portal/tabla-de-posiciones/" > "$tmp/tabla.txt" &
    local tabla=$!
    sleep 3
    subidas_fijas > "$tmp/subida_carga.txt" &
    local subidas=$!
    salud_fija > "$tmp/salud_carga.txt"
    wait "$subidas" "$entradas" "$tabla"
    parar "$servicio_pid"
    echo "frontera $(p99_ms < "$tmp/subida_carga.txt") $(p99_ms < "$tmp/subida_sola.txt")" \
         "$(p99_ms < "$tmp/salud_carga.txt") $(p99_ms < "$tmp/salud_sola.txt")" \
         "$(req_s < "$tmp/tabla.txt") $(req_s < "$tmp/entradas.txt") $(req_s < "$tmp/tabla_sola.txt")"
}

# imprimir_frontera LINE: the figures of frontera as rows of the table.
imprimir_frontera() {
    local sub_c sub_s sal_c sal_s tabla_s entradas_s tabla_sola_s
    read -r _ sub_c sub_s sal_c sal_s tabla_s entradas_s tabla_sola_s <<<"$1"
    printf '%-58s %12s %12s %8s\n' "upload p99 ms, $((${SESIONES_FRONTERA:-1000000} / 1000))k sessions, 16 tables, 200 sign-ins" \
        "$sub_c" "100" \
        "$(dividir "$sub_c" 100 2)"
    printf '%-58s %12s %12s %8s\n' "  the same upload p99 ms beside the idle service's" "$sub_c" "$sub_s" \
        "$(dividir "$sub_c" "$sub_s" 2)"
    printf '%-58s %12s %12s %8s\n' "/salud p99 ms, the same load (target < 100)" "$sal_c" "100" \
        "$(dividir "$sal_c" 100 2)"
    printf '%-58s %12s %12s %8s\n' "  the same /salud p99 ms beside the idle service's" "$sal_c" "$sal_s" \
        "$(dividir "$sal_c" "$sal_s" 2)"
    printf '%-58s %12s %12s %8s\n' "table pages/s to 16 clients, 200 sign-ins vs none (>= 0.50)" "$tabla_s" \
        "$tabla_sola_s" "$(dividir "$tabla_s" "$tabla_sola_s" 2)"
    echo "  meanwhile: $entradas_s sign-in answers/s to 200 (401 or 429)"
}

if [[ "${1:-}" == "--frontera" ]]; then
    printf '%-58s %12s %12s %8s\n' "measurement" "service" "anchor" "ratio"
    imprimir_frontera "$(frontera)"
    exit 0
fi

if [[ "${1:-}" == "--postgres" ]]; then
    # Inside pg_virtualenv: PGHOST, PGUSER, PGPASSWORD... name the cluster.
    puerto="$(puerto_libre)"
    arrancar "$puerto" --postgres "" --datos "$tmp/espera-pg" --hilos "$hilos_subidas"
    segundos="$(medir_subidas "$puerto")"
    filas="$(psql -Atc 'SELECT COUNT(*) FROM subidas')"
    parar "$servicio_pid"
    servicio_s="$(dividir "$filas" "$segundos" 0)"
    cat > "$tmp/insert.sql" <<'SQL'
\set n random(0, 499)
\set r random(0, 9223372036854775806)
INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas, erradas, colegio, curso, comentario, recibo) VALUES (1765000000000, '127.0.0.1', 'alumno' || :n || '@colegio.edu', 'ES', 0, 0, 300, 50, 4, 1, 'Colegio Peña Blanca', '5B', 'Bien', 'pgbench' || :client_id || '-' || :r) ON CONFLICT DO NOTHING;
SQL
    pgbench_s="$(pgbench -n -M prepared -c "$clientes_subidas" -j 2 -T "$duracion" -f "$tmp/insert.sql" 2>/dev/null \
                 | awk '/^tps/ {print int($3)}' | tail -1)"
    echo "postgres $servicio_s $pgbench_s $(psql -Atc 'SHOW synchronous_commit')"
    exit 0
fi

echo "Results service on loopback, ${duracion}s per measurement, $(nproc) cores"

# 1. Uploads on SQLite against the bare loop, in a folder on the disk (not
#    a tmpfs, where a sync costs nothing).
disco="$(mktemp -d "${DISCO:-$raiz/build}/bench-servicio.XXXXXX")"
suelo_s="$("$suelo" "$disco/suelo" "${FILAS_SUELO:-20000}" | awk '{print int($(NF-1))}')"
puerto="$(puerto_libre)"
arrancar "$puerto" --datos "$disco/sqlite" --hilos "$hilos_subidas"
segundos="$(medir_subidas "$puerto")"
parar "$servicio_pid"
filas="$(sqlite3 "$disco/sqlite/cifrabel-servicio.sqlite" 'SELECT COUNT(*) FROM subidas')"
sqlite_s="$(dividir "$filas" "$segundos" 0)"
rm -rf "$disco"

# 4. PostgreSQL, on a throw-away cluster (its own folder: -t) that syncs its
#    log as a real one does (pg_virtualenv turns fsync off by default).
pg_linea=""
if command -v pg_virtualenv >/dev/null && command -v pgbench >/dev/null; then
    pg_linea="$(DURACION="$duracion" BUILD="$build" HILOS_SUBIDAS="$hilos_subidas" CLIENTES_SUBIDAS="$clientes_subidas" \
                pg_virtualenv -t -o fsync=on "$0" --postgres 2>/dev/null | grep '^postgres ' || true)"
fi

linea_subidas() {
    printf '%-58s %12s %12s %8s\n' "durable uploads/s, SQLite vs bare FULL loop (>= 1.00)" "$sqlite_s" "$suelo_s" \
        "$(dividir "$sqlite_s" "$suelo_s" 2)"
    if [[ -n "$pg_linea" ]]; then
        read -r _ pg_servicio pg_bench pg_sync <<<"$pg_linea"
        printf '%-58s %12s %12s %8s\n' "durable uploads/s, PG vs pgbench, sync_commit=$pg_sync (>= 0.80)" \
            "$pg_servicio" "$pg_bench" "$(dividir "$pg_servicio" "$pg_bench" 2)"
    else
        echo "PostgreSQL: not measured (pg_virtualenv or pgbench missing)"
    fi
}
if [[ "${1:-}" == "--subidas" ]]; then
    echo
    printf '%-58s %12s %12s %8s\n' "measurement" "service" "anchor" "ratio"
    linea_subidas
    exit 0
fi

# 2. Pages with 10,000 stored sessions: one pupil's, and a table of 500
#    pupils in 20 courses.
mkdir -p "$tmp/paginas"
puerto="$(puerto_libre)"
arrancar "$puerto" --datos "$tmp/paginas"
parar "$servicio_pid"
sqlite3 "$tmp/paginas/cifrabel-servicio.sqlite" <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)
INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas,
                     erradas, colegio, curso, comentario)
SELECT 1765000000000 + i * 60000, '127.0.0.1', 'ana.perez@colegio.edu', 'ES', 0, 0, (i * 37) % 1000, 50,
       (i * 7) % 11, 10 - (i * 7) % 11, 'Colegio Peña Blanca', '5B', 'Bien' FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)
INSERT INTO subidas (recibida, direccion, usuario, idioma, letras, teclas, puntuacion, tiempo, correctas,
                     erradas, colegio, curso, comentario)
SELECT 1765000000000 + i * 60000, '127.0.0.1', 'alumno' || (i % 500) || '@colegio.edu', 'ES', 0, 0,
       (i * 37) % 1000, 50, (i * 7) % 11, 10 - (i * 7) % 11, 'Colegio ' || (i % 500) / 100, 'Curso ' || (i % 500) % 4,
       'Bien' FROM n;
SQL
arrancar "$puerto" --datos "$tmp/paginas"
alumno_ms="$(wrk -t1 -c1 -d"${duracion}s" --latency \
    "http://127.0.0.1:$puerto/prac/resultado.php?USUARIO=ana.perez%40colegio.edu" | mediana_ms)"
tabla_ms="$(wrk -t1 -c1 -d"${duracion}s" --latency "http://127.0.0.1:$puerto/portal/tabla-de-posiciones/" | mediana_ms)"
parar "$servicio_pid"

# 3. The HTTP layer: /salud against nginx's 204.
puerto="$(puerto_libre)"
arrancar "$puerto" --datos "$tmp/salud"
salud_s="$(wrk -t1 -c64 -d"${duracion}s" "http://127.0.0.1:$puerto/salud" | req_s)"
parar "$servicio_pid"
nginx_s=""
if command -v nginx >/dev/null || [[ -x /usr/sbin/nginx ]]; then
    nginx_bin="$(command -v nginx || echo /usr/sbin/nginx)"
    puerto="$(puerto_libre)"
    mkdir -p "$tmp/nginx/logs"
    cat > "$tmp/nginx/nginx.conf" <<CONF
worker_processes auto;
daemon off;
pid $tmp/nginx/nginx.pid;
error_log $tmp/nginx/error.log;
events { worker_connections 1024; }
http {
    access_log off;
    server { listen 127.0.0.1:$puerto; location / { return 204; } }
}
CONF
    "$nginx_bin" -p "$tmp/nginx" -c "$tmp/nginx/nginx.conf" &
    pids+=($!)
    nginx_pid=$!
    for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$puerto/" && break; sleep 0.1; done
    nginx_s="$(wrk -t1 -c64 -d"${duracion}s" "http://127.0.0.1:$puerto/" | req_s)"
    kill -QUIT "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true
fi

# 5. Memory over the uploads: resident size after a warm-up of a fifth of
#    them (caches full, queue grown), and again after all of them more.
puerto="$(puerto_libre)"
arrancar "$puerto" --datos "$tmp/memoria"
memoria_pid="$servicio_pid"
contar() {
    curl -s -o /dev/null "http://127.0.0.1:$puerto/prac/resultado.php?USUARIO=nadie"
    sqlite3 "$tmp/memoria/cifrabel-servicio.sqlite" 'SELECT COUNT(*) FROM subidas'
}
limite=$((SECONDS + tope_memoria))
rss_inicio=""
hechas=0
objetivo=$((subidas / 5))
while ((hechas < objetivo && SECONDS < limite)); do
    wrk -t1 -c16 -d5s -s "$aqui/subida.lua" "http://127.0.0.1:$puerto" >/dev/null
    hechas="$(contar)"
    if [[ -z "$rss_inicio" && "$hechas" -ge "$objetivo" ]]; then
        rss_inicio="$(rss_kb "$memoria_pid")"
        hechas_inicio="$hechas"
        objetivo=$((hechas + subidas))
    fi
done
rss_fin="$(rss_kb "$memoria_pid")"
parar "$memoria_pid"

# 6. Uploads and /salud beside busy pages and a crowd of sign-ins.
frontera_linea="$(frontera)"

echo
printf '%-58s %12s %12s %8s\n' "measurement" "service" "anchor" "ratio"
linea_subidas
printf '%-58s %12s %12s %8s\n' "pupil's page, 10,000 sessions: median ms (target < 50)" "$alumno_ms" "50" \
    "$(dividir "$alumno_ms" 50 2)"
printf '%-58s %12s %12s %8s\n' "table of positions, 10,000 sessions: median ms" "$tabla_ms" "50" \
    "$(dividir "$tabla_ms" 50 2)"
if [[ -n "$nginx_s" ]]; then
    printf '%-58s %12s %12s %8s\n' "health requests/s vs nginx 204 (target >= 0.50)" "$salud_s" "$nginx_s" \
        "$(dividir "$salud_s" "$nginx_s" 2)"
else
    echo "nginx: not measured (nginx-light missing)"
fi
if [[ -n "$rss_inicio" ]]; then
    printf '%-58s %12s %12s %8s\n' "RSS kB, $((hechas - hechas_inicio)) more uploads after $hechas_inicio (<= 1.10)" \
        "$rss_fin" "$rss_inicio" "$(dividir "$rss_fin" "$rss_inicio" 2)"
fi
imprimir_frontera "$frontera_linea"

# 6. The table of positions and the teacher's export at scale.
BUILD="$build" DURACION="$duracion" "$aqui/paginas_acotadas.sh" || echo "table and export at scale: not measured"
