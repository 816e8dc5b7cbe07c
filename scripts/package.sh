#!/usr/bin/env bash
# Builds the Debian package of Csavarlabda with CPack, from the build in build/
# (made first when missing), and writes it to build/package/.
#   scripts/package.sh            build the .deb
#   scripts/package.sh --check    and check it: the metainfo, the desktop entry,
#                                 lintian, then install it with apt-get, fly an
#                                 example, start the window, render the manual
#                                 pages, purge it and see that nothing is left
#   --dir DIR                     another build folder
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
check=no
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=yes ;;
    --dir) dir="$2"; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh
scripts/install-package-deps.sh
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake --build "$dir" -j "$(nproc)"
else
  scripts/build.sh --dir "$dir"
fi
rm -rf "$dir/package"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/package/csavarlabda_*.deb)
echo "built $deb ($(du -k "$deb" | cut -f1) KiB)"
[ "$check" = yes ] || exit 0

exec scripts/check-package.sh "$deb"
