#!/usr/bin/env bash
# Starts Tramel in the data folder given (default ~/Tramel), building it first.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
data="${1:-$HOME/Tramel}"
"$root/scripts/install-deps"
"$root/scripts/build" "$root/build" -DTRAMEL_BENCH=OFF
mkdir -p "$data"
cd "$data"
exec "$root/build/tramel"
