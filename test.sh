#!/usr/bin/env bash
# Builds Tramel and runs every test; ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
dir="${TRAMEL_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps"
"$root/scripts/build" "$dir" "$@"
cd "$dir"
ctest --output-on-failure -j"$(nproc)"
