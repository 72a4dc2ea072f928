#!/bin/sh
# Runs a test with a fresh, empty home folder: hogar_limpio.sh <home> <test> [args...]
hogar="$1"; shift
rm -rf "$hogar" && mkdir -p "$hogar/data" "$hogar/config" "$hogar/cache" && exec "$@"
