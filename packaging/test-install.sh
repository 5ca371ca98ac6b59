#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a build folder, unpacks it into a temporary root with
# dpkg -x, checks its menu entry, AppStream description, icons and files, and starts the
# program through its launcher under a virtual X server, as a user who cannot write into
# the installed folder: the start window must appear and the per-user copy of the stored
# files must be made in that user's home.
#
#   packaging/test-install.sh BUILD_DIR
#
# Needs dpkg-dev, file, desktop-file-utils, appstream, lintian, xvfb and xdotool
# (scripts/setup.sh).
set -euo pipefail

build=$(cd "${1:?usage: test-install.sh BUILD_DIR}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
title="Le Devov Farfelume"
app_id="fr.devov.Farfelume"

work=$(mktemp -d "${TMPDIR:-/tmp}/farfelume-install.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# The package.
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/pkg/farfelume_*.deb)
echo "package: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libqt6multimedia6 libc6; do
  [[ ",$depends," == *[\ ,]"$need"[\ ,\(]* ]] && pass "depends on $need" || fail "no dependency on $need"
done

# Debian's own checks at their default level. The only findings allowed are those of a
# build that names no maintainer (FARFELUME_MAINTAINER left at its default).
maintainer=$(dpkg-deb -f "$deb" Maintainer)
allowed='^$'
[[ "$maintainer" == *"@invalid>" ]] && allowed='^E: farfelume: bogus-mail-host(-in-debian-changelog)? '
lintian_out=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep -v 'running with root privileges' || true)
findings=$(grep -E '^[EW]: ' <<<"$lintian_out" | grep -Ev "$allowed" || true)
if [[ -z "$findings" ]]; then
  pass "lintian: no error or warning beyond an unset maintainer"
else
  fail "lintian:"$'\n'"$findings"
fi

root="$work/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
appdir="$usr/lib/games/farfelume"

# Menu entry and AppStream description.
desktop="$usr/share/applications/$app_id.desktop"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
if [[ -f "$desktop" ]]; then
  desktop-file-validate "$desktop" && pass "desktop-file-validate" || fail "desktop-file-validate"
else
  fail "missing ${desktop#"$root"}"
fi
if [[ -f "$metainfo" ]]; then
  appstreamcli validate --no-net "$metainfo" && pass "appstreamcli validate" || fail "appstreamcli validate"
else
  fail "missing ${metainfo#"$root"}"
fi

# The files: launcher, executable, datas, icons.
[[ -x "$usr/games/farfelume" ]] && pass "launcher in /usr/games" || fail "no launcher /usr/games/farfelume"
for f in "doc/farfelume/copyright" "doc/farfelume/changelog.gz" "man/man6/farfelume.6.gz"; do
  [[ -s "$usr/share/$f" ]] && pass "/usr/share/$f" || fail "no /usr/share/$f"
done
[[ "$(file -b "$appdir/farfelume" 2>/dev/null)" == "ELF "*executable* ]] && pass "executable in /usr/lib/games/farfelume" ||
  fail "no executable /usr/lib/games/farfelume/farfelume"
[[ "$(file -b "$appdir/farfelume_sound.so" 2>/dev/null)" == "ELF "*shared\ object* ]] &&
  pass "sound library in /usr/lib/games/farfelume" || fail "no sound library /usr/lib/games/farfelume/farfelume_sound.so"
sounds=0
for n in $(seq 1 42); do [[ -s "$appdir/datas/$n.fmu" ]] && sounds=$((sounds + 1)); done
[[ $sounds -eq 42 ]] && pass "42 sounds" || fail "$sounds of the 42 sounds in datas"
for f in 8.bin 44.bin; do [[ -f "$appdir/datas/$f" ]] && pass "datas/$f" || fail "no datas/$f"; done
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" 2>/dev/null)
[[ -n "$exec_name" && -x "$usr/games/$exec_name" ]] && pass "Exec=$exec_name is the launcher" || fail "Exec= names no launcher"
icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)
for f in "scalable/apps/$icon.svg" "48x48/apps/$icon.png"; do
  [[ -n "$icon" && -s "$usr/share/icons/hicolor/$f" ]] && pass "icon hicolor/$f" || fail "no icon hicolor/$f"
done

# A start through the launcher. The installed tree is made read-only and, when this runs
# as root (whom no permission stops), the program runs as the unprivileged user nobody.
home="$work/home"
runtime="$work/runtime"
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
chmod 755 "$work"
chmod -R a-w "$root"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody "$home" "$runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
before=$(cd "$appdir" && ls -lR)

# -noreset: the server stays as it is when the first start's program ends, as a desktop's
# does, rather than resetting while the second start connects.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -ac >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"
[[ "$display" != ":" ]] || { cat "$work/xvfb.log" >&2; exit 1; }

# Starts the program through its launcher and waits for its start window ($window).
# The unpacked /usr/share comes first among the data folders, where an installed
# package's icons would be found.
start_program() {
  env -i PATH=/usr/bin:/bin:/usr/games HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_DATA_DIRS="$usr/share:/usr/share" \
    DISPLAY="$display" LANG=C.UTF-8 \
    "${as_user[@]}" "$usr/games/farfelume" >>"$work/program.log" 2>&1 &
  program=$!
  pids+=("$program")
  window=
  for _ in $(seq 100); do
    window=$(DISPLAY="$display" xdotool search --name "^$title\$" 2>/dev/null | head -n1) && [[ -n "$window" ]] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
}
stop_program() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}

start_program
if [[ -n "$window" ]]; then
  pass "start window \"$title\" shown"
  sleep 2
  kill -0 "$program" 2>/dev/null && pass "still running after 2 s" || fail "the program ended by itself"
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  # Properties are read whole: grep -q would stop reading early and, under pipefail, fail.
  class_property=$(DISPLAY="$display" xprop -id "$window" WM_CLASS 2>&1 || true)
  [[ "$class_property" == *"\"$wm_class\""* ]] && pass "window class $wm_class" ||
    fail "window class is not $wm_class: $class_property"
  icon_property=$(DISPLAY="$display" xprop -id "$window" _NET_WM_ICON 2>&1 || true)
  [[ "$icon_property" == *"Icon ("* ]] && pass "title bar icon" || fail "the start window has no icon"
else
  fail "no window named \"$title\" within 10 s"
fi
stop_program

peruser="$home/.local/share/farfelume"
for f in 8.bin 44.bin; do [[ -f "$peruser/$f" ]] && pass "per-user copy of $f" || fail "no per-user copy of $f"; done
[[ "$before" == "$(cd "$appdir" && ls -lR)" ]] && pass "nothing written beside the executable" ||
  fail "the installed folder changed"

# A second start keeps what the user has saved since: own texts and marks are never
# replaced by the installed files.
if [[ -d "$peruser" ]]; then
  printf 'Ma propre b\xeatise\r\n' >"$peruser/44.bin"
  printf '\x00\x00\x01\x00' >"$peruser/0.bin"
  [[ ${#as_user[@]} -eq 0 ]] || chown nobody "$peruser/44.bin" "$peruser/0.bin"
  saved=$(cd "$peruser" && sha256sum 0.bin 44.bin)
  start_program
  [[ -n "$window" ]] && pass "second start" || fail "no start window at the second start"
  stop_program
  [[ "$saved" == "$(cd "$peruser" && sha256sum 0.bin 44.bin)" ]] && pass "the user's files are kept" ||
    fail "the second start changed the user's files"
fi
sed 's/^/  program: /' "$work/program.log"

# The whole visit of the acceptance test, through the installed launcher, in a tree that
# can be written again, so the program keeps its files beside the installed executable.
chmod -R u+w "$root"
rm -f "$appdir"/datas/[0-6].bin
cp "$source/datas/8.bin" "$source/datas/44.bin" "$appdir/datas/"
if /usr/bin/python3 "$source/tests/acceptance/visit.py" --launcher "$usr/games/farfelume" \
     --datas "$appdir/datas" --source "$source" --shots "$build/acceptance-shots-installed"; then
  pass "the acceptance visit through the launcher"
else
  fail "the acceptance visit through the launcher"
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all install checks passed"
