#!/usr/bin/env bash
# Starts Tramel in the data folder given (default ~/Tramel), building it first.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
data="${1:-$HOME/Tramel}"
"$root/scripts/install-deps"
TRAMEL_TARGET=tramel "$root/scripts/build" "$root/build"
mkdir -p "$data"
cd "$data"
exec "$root/build/tramel"
