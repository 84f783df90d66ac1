#!/usr/bin/env bash
# Installs the Debian 12 packages Quorel needs to build, run and test. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format-14
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev libqt6svg6
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite
  libcurl4-openssl-dev zlib1g-dev libpcre2-dev libx11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libxml2-utils dbus dbus-x11 xvfb xauth fonts-dejavu-core fonts-sil-ezra fonts-sil-gentiumplus adwaita-icon-theme
  # Times New Roman, Arial and Courier New in their own widths, as LibreOffice brings them: the window
  # tests run with these and without them (tests/support/senzaliberation.conf).
  fonts-liberation2
  sword-text-kjv sword-text-web libsword-utils libsword-dev xdg-utils qt6-translations-l10n qt6-l10n-tools
  libx11-dev libxtst-dev libxext-dev openbox
)

# One query for the whole list: a start with nothing to install stays quick.
declare -A installed=()
while read -r status package; do
  [ "$status" = ii ] && installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
