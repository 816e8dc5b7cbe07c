#!/usr/bin/env bash
# Takes the README's and the manual's screenshots on a virtual X display, in
# both languages (the kicks are flown at once, so the playback speed's readout,
# which would tell that pace, stays empty):
# - docs/screenshot.png (Hungarian) and docs/screenshot-en.png, two kept kicks
#   with the legend; docs/screenshot-hint.png and docs/screenshot-hint-en.png,
#   the window at a first start; docs/measured.png and docs/measured-en.png, a
#   measured flight with its fit (all at 1600x900);
# - docs/manual/aim.png, fit.png, plots.png, outcome-map.png, weather.png and
#   their -en.png pairs: the aim dialog, the fit dialog, the plots panel, the
#   outcome map of Foci 1 and the real ball's weather dialog, for the manual.
# With a folder as its argument it also takes, into that folder, the shots a
# review of the window in a classroom looks at: the window at 1024x768 with the
# plots open, the first start, the plots' legend with ten kicks and the three
# comparisons, and the settings panel scrolled to its end at scale factor 3.
set -euo pipefail
cd "$(dirname "$0")/.."
review="${1:-}"

scripts/build.sh
cmake --build build --target csavarlabda-screenshot csavarlabda-screenshot-measured
shot() { # SCREEN LANG FILE [MODE] [SCALE]
  QT_SCALE_FACTOR="${5:-1}" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${1}x24" \
    build/src/panel/csavarlabda-screenshot "$2" "$3" ${4:-}
  echo "$3"
}
for lang in hu en; do
  suffix=""
  [ "$lang" = en ] && suffix="-en"
  shot 1600x900 "$lang" "docs/screenshot$suffix.png"
  shot 1600x900 "$lang" "docs/screenshot-hint$suffix.png" hint
  shot 1600x900 "$lang" "docs/manual/plots$suffix.png" plots-panel
  shot 1600x900 "$lang" "docs/manual/aim$suffix.png" aim
  shot 1600x900 "$lang" "docs/manual/outcome-map$suffix.png" map
  shot 1600x900 "$lang" "docs/manual/weather$suffix.png" weather
  for what in window dialog; do
    out="docs/measured$suffix.png"
    [ "$what" = dialog ] && out="docs/manual/fit$suffix.png"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x900x24" \
      build/src/panel/csavarlabda-screenshot-measured "$lang" "$out" \
      $([ "$what" = dialog ] && echo dialog)
    echo "$out"
  done
  if [ -n "$review" ]; then
    mkdir -p "$review"
    shot 1024x768 "$lang" "$review/window-1024x768-plots-$lang.png" plots
    shot 1024x768 "$lang" "$review/first-start-$lang.png" hint
    shot 1600x900 "$lang" "$review/plots-legend-ten-kicks-$lang.png" plots-panel
    shot 1920x1080 "$lang" "$review/settings-end-scale3-$lang.png" settings-end 3
  fi
done
