#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when something is missing,
# and generates the regional formats the number-typing tests run under.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          poppler-utils qpdf fonts-dejavu-core dpkg-dev file
          qt6-translations-l10n
          locales cups printer-driver-cups-pdf)
locales=(de_DE.UTF-8 de_CH.UTF-8 fr_FR.UTF-8)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# locale -a spells them de_DE.utf8; compare without case and dashes.
have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-')
absent=()
for l in "${locales[@]}"; do
  want=$(echo "$l" | tr 'A-Z' 'a-z' | tr -d '-')
  grep -qx "${want}" <<<"$have" || absent+=("$l")
done
if [ ${#absent[@]} -gt 0 ]; then
  echo "Generating locales: ${absent[*]}"
  for l in "${absent[@]}"; do
    grep -q "^${l} UTF-8" /etc/locale.gen 2>/dev/null ||
      echo "${l} UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
