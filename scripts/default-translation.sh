#!/usr/bin/env bash
# Prepares the default translation once: the King James Version of Debian's sword-text-kjv,
# exported to OSIS with mod2osis and imported with quorel-import into the user's data folder.
# $1 is the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build="$1"
target="${XDG_DATA_HOME:-$HOME/.local/share}/Quorel/Datikjv"
[ -s "$target/nocc.ind" ] && exit 0

scripts/kjv-osis.sh "$build/kjv"
mkdir -p "$(dirname "$target")"
"$build/tools/quorel-import" --osis "$build/kjv/kjv.osis.xml" --out "$target" >/dev/null
echo "Quorel: the King James Version is in $target"
