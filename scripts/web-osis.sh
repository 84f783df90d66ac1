#!/usr/bin/env bash
# Exports the World English Bible of Debian's sword-text-web to OSIS XML in folder $1, once.
set -euo pipefail
out="$1"
mkdir -p "$out"
[ -s "$out/web.osis.xml" ] && exit 0
mod2osis engWEB2015eb > "$out/web.osis.xml.part" 2>/dev/null
mv "$out/web.osis.xml.part" "$out/web.osis.xml"
