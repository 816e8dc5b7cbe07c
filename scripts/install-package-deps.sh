#!/usr/bin/env bash
# Installs the Debian packages that making and checking the .deb need, beside
# those of scripts/install-deps.sh. Safe to run twice.
set -euo pipefail

packages=(
  dpkg-dev file             # CPack's .deb: dpkg-shlibdeps, and finding the programs among the files
  appstream desktop-file-utils lintian
  man-db                    # man -l renders the manual pages
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
