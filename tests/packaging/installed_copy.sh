#!/usr/bin/env bash
# An installed copy has every file in its place, and its programs work from there:
# the quick runner hands over to the full runner in libexec, the window starts and
# quits, and the manual pages describe every option the programs offer.
#   installed_copy.sh BUILD_DIR BUILT_RUNNER SOURCE_DIR
set -euo pipefail
build=$1
built_runner=$2
source=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; status=1; }
status=0

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for f in bin/csavarlabda bin/csavarlabda-batch libexec/csavarlabda/csavarlabda-batch-full; do
  [ -x "$usr/$f" ] || fail "$f is not installed as a program"
done
for f in share/applications/csavarlabda.desktop \
         share/metainfo/io.github.csavarlabda.csavarlabda.metainfo.xml \
         share/icons/hicolor/scalable/apps/csavarlabda.svg \
         share/doc/csavarlabda/kezikonyv.md share/doc/csavarlabda/manual.en.md \
         share/doc/csavarlabda/copyright share/doc/csavarlabda/changelog.gz \
         share/man/man1/csavarlabda.1.gz share/man/man1/csavarlabda-batch.1.gz \
         share/man/hu/man1/csavarlabda.1.gz share/man/hu/man1/csavarlabda-batch.1.gz; do
  [ -s "$usr/$f" ] || fail "$f is not installed"
done
grep -qx 'Icon=csavarlabda' "$usr/share/applications/csavarlabda.desktop" \
  || fail "the desktop entry does not name the installed icon"

# The metainfo's screenshots are the repository's pictures, by their paths there.
shots=$(grep -o '<image>[^<]*</image>' "$usr/share/metainfo/io.github.csavarlabda.csavarlabda.metainfo.xml" \
  | sed 's|<image>[^<]*/raw/HEAD/||; s|</image>||')
[ -n "$shots" ] || fail "the metainfo shows no screenshot"
for shot in $shots; do
  [ -s "$source/$shot" ] || fail "the metainfo's screenshot $shot is not in the repository"
done

# Each PNG icon is a PNG of its folder's size (the width and height in its header).
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/csavarlabda.png
  if [ ! -s "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  header=$(od -An -tx1 -j0 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "${size}x${size} icon is no PNG"
  [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] \
    || fail "${size}x${size} icon is $((16#${header:32:8}))x$((16#${header:40:8}))"
done

# A run with the legend needs the full runner: the installed quick runner finds
# it in libexec, as nothing else lies beside it in bin/.
run=$root/run
mkdir "$run"
report=$(cd "$run" && "$usr/bin/csavarlabda-batch" --example "Foci 1" --legend --bmp f.png --size 64x48) \
  || fail "the installed runner failed a handed-over run"
case "$report" in "48 points, 1.1750 s, ended: goal line"*"outcome: goal") ;;
  *) fail "the installed runner reported: $report" ;; esac
[ -s "$run/f.png" ] || fail "the handed-over run drew no picture"

HOME=$run timeout 120 "$usr/bin/csavarlabda" --quit-after 300 || fail "the window did not start and quit"
set +e
HOME=$run timeout 120 "$usr/bin/csavarlabda" --quit-after soon >/dev/null 2>&1
bad=$?
set -e
[ "$bad" -eq 2 ] || fail "a wrong --quit-after gave status $bad, not 2"

# Every option of the programs' --help is in both languages' manual pages.
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
runner_options=$("$built_runner" --help | options)
window_options=$(HOME=$run "$usr/bin/csavarlabda" --help | options)
[ -n "$runner_options" ] && [ -n "$window_options" ] || fail "no options in --help"
for lang in . hu; do
  for pair in "csavarlabda-batch:$runner_options" "csavarlabda:$window_options"; do
    page=${pair%%:*}
    text=$(gzip -dc "$usr/share/man/$lang/man1/$page.1.gz" | sed 's/\\-/-/g')
    for option in ${pair#*:}; do
      grep -qE -- "$option([^a-z-]|$)" <<<"$text" || fail "$lang/$page.1 does not describe $option"
    done
  done
done
exit $status
