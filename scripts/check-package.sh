#!/usr/bin/env bash
# Checks a built csavarlabda .deb on this machine (root or sudo): its metainfo
# and desktop entry, lintian, then installs it with apt-get, flies an example
# with the installed runner, starts the installed window and lets it quit,
# renders the four manual pages, purges the package and compares the machine's
# file list with the one before.   scripts/check-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
repo=$(realpath "$(dirname "$0")/..")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

echo "== contents"
dpkg-deb --field "$deb"
dpkg-deb -x "$deb" "$work/tree"

echo "== metainfo and desktop entry"
appstreamcli validate --no-net --explain "$work"/tree/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$work/tree/usr/share/applications/csavarlabda.desktop"

echo "== lintian"
lintian --fail-on error --display-info --info "$deb" || fail "lintian reports an error"

# Every file where a package may put one, but the package manager's records,
# caches and logs.
filelist() {
  find /usr /etc /opt /srv /var \( -path /var/tmp -o -path /var/log -o -path /var/cache \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/lib/systemd -o -path /var/spool \
    -o -path /var/backups -o -path /var/mail -o -path "$repo" -o -path "$work" \) \
    -prune -o -print 2>/dev/null | sort
}
dpkg-query -W -f='${Package}\n' | sort >"$work/packages.before"
filelist >"$work/files.before"

echo "== install"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "$deb"
dpkg-query -W -f='${Status}' csavarlabda | grep -q 'install ok installed' || fail "not installed"

echo "== the installed runner"
mkdir "$work/run"
(cd "$work/run" && csavarlabda-batch --example "Foci 1" --csv foci1.csv --bmp foci1.png --size 320x240) \
  | tee "$work/run/report"
grep -q '^48 points, 1.1549 s, ended: goal line.*outcome: goal$' "$work/run/report" \
  || fail "the installed runner did not fly \"Foci 1\" into the goal"
[ -s "$work/run/foci1.csv" ] && [ -s "$work/run/foci1.png" ] || fail "the runner's files are missing"
# A run with the legend is handed to the full runner in libexec.
(cd "$work/run" && csavarlabda-batch --example "Foci 1" --legend --bmp legend.png --size 320x240 >/dev/null)
[ -s "$work/run/legend.png" ] || fail "the full runner did not draw"

echo "== the installed window"
HOME="$work/run" QT_QPA_PLATFORM=offscreen timeout 120 csavarlabda --quit-after 2000 \
  || fail "the installed window did not start and quit (status $?)"

echo "== manual pages"
for page in /usr/share/man/man1/csavarlabda.1.gz /usr/share/man/man1/csavarlabda-batch.1.gz \
            /usr/share/man/hu/man1/csavarlabda.1.gz /usr/share/man/hu/man1/csavarlabda-batch.1.gz; do
  [ -f "$page" ] || fail "$page is not installed"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/page.err"
  [ ! -s "$work/page.err" ] || { cat "$work/page.err"; fail "$page renders with warnings"; }
  head -n 4 "$work/page"
  grep -q csavarlabda "$work/page" || fail "$page renders empty"
done

echo "== purge"
dpkg-query -L csavarlabda | sort >"$work/owned"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y csavarlabda
dpkg-query -W -f='${Package}\n' | sort >"$work/packages.after"
filelist >"$work/files.after"
# Files of packages the install pulled in stay; nothing else may differ.
comm -13 "$work/packages.before" "$work/packages.after" >"$work/pulled"
: >"$work/theirs"
while read -r p; do dpkg-query -L "$p" >>"$work/theirs" || true; done <"$work/pulled"
sort -u -o "$work/theirs" "$work/theirs"
comm -13 "$work/files.before" "$work/files.after" | comm -23 - "$work/theirs" >"$work/left"
comm -23 "$work/files.before" "$work/files.after" >"$work/gone"
if [ -s "$work/pulled" ]; then echo "pulled in and kept: $(tr '\n' ' ' <"$work/pulled")"; fi
[ ! -s "$work/left" ] || { cat "$work/left"; fail "the purge left these behind"; }
[ ! -s "$work/gone" ] || { cat "$work/gone"; fail "these were there before and are gone"; }
echo "package checked: $(wc -l <"$work/owned") paths installed and purged"
