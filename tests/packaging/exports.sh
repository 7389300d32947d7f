#!/usr/bin/env bash
# Compares what the library exports with exports.txt. Usage: exports.sh NM LIBRARY
set -euo pipefail

# PcmControl takes intptr_t, which is the only difference between 32 and 64 bits.
"$1" --dynamic --defined-only --demangle --format=just-symbols "$2" |
    sed 's/PcmControl(int, long, long, long)/PcmControl(int, int, int, int)/' | LC_ALL=C sort -u |
    diff -u "$(dirname "$0")/exports.txt" -
