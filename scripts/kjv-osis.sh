#!/usr/bin/env bash
# Exports the King James Version of Debian's sword-text-kjv to OSIS XML in folder $1, once.
set -euo pipefail
out="$1"
mkdir -p "$out"
[ -s "$out/kjv.osis.xml" ] && exit 0
mod2osis engKJV2006eb > "$out/kjv.osis.xml.part" 2>/dev/null
mv "$out/kjv.osis.xml.part" "$out/kjv.osis.xml"
