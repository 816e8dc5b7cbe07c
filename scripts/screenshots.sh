#!/usr/bin/env bash
# Takes the README's screenshots on a virtual 1600x900 X display, in both
# languages: docs/screenshot.png (Hungarian) and docs/screenshot-en.png, two
# kept kicks with the legend; docs/screenshot-hint.png and
# docs/screenshot-hint-en.png, the window at a first start; and a measured
# flight with its fit: docs/measured.png and docs/measured-en.png; the
# outcome map of Foci 1, which the manuals show too: docs/manual/outcome-map.png
# and docs/manual/outcome-map-en.png.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
cmake --build build --target csavarlabda-screenshot csavarlabda-screenshot-measured
for lang in hu en; do
  out=docs/screenshot.png
  [ "$lang" = en ] && out=docs/screenshot-en.png
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
    build/src/panel/csavarlabda-screenshot "$lang" "$out"
  echo "$out"
  hint=docs/screenshot-hint.png
  [ "$lang" = en ] && hint=docs/screenshot-hint-en.png
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
    build/src/panel/csavarlabda-screenshot "$lang" "$hint" hint
  echo "$hint"
  map=docs/manual/outcome-map.png
  [ "$lang" = en ] && map=docs/manual/outcome-map-en.png
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
    build/src/panel/csavarlabda-screenshot "$lang" "$map" map
  echo "$map"
done
for lang in hu en; do
  out=docs/measured.png
  [ "$lang" = en ] && out=docs/measured-en.png
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
    build/src/panel/csavarlabda-screenshot-measured "$lang" "$out"
  echo "$out"
done
