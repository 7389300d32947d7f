#!/usr/bin/env bash
# Checks the stripped library. Usage: release.sh STRIP LIBRARY [MOST_BYTES]
set -euo pipefail

stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
"$1" -o "$stripped" "$2"

echo "The version record must be there whole."
LC_ALL=C grep -qaP 'KVIF02ff\x00\x01\x00\x0F0QXAPI0101004171322\x00' "$stripped"

if (($# > 2)); then
    bytes=$(size "$stripped" | awk 'NR == 2 { print $1 + $2 }')
    echo "Text and data are $bytes bytes, and may be $3."
    ((bytes <= $3))
fi
