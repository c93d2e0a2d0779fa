#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command on a desktop of its own: an X server on a free display with
# a window manager, both stopped when the command ends. Window placement,
# frames, focus and screen changes only exist there.
# ZENTHAR_WM names the manager (openbox, or mutter as GNOME has it on X11);
# ZENTHAR_SCREEN the screen's size (1280x1024 unless set).
set -euo pipefail

workdir="$(mktemp -d)"
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

# The server writes the display it found free once it accepts clients.
# -noreset keeps screen modes added by a test when its last client leaves.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${ZENTHAR_SCREEN:-1280x1024}x24" \
  3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb=$!
read -r -t 20 display <"$workdir/display" || { cat "$workdir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

case "${ZENTHAR_WM:-openbox}" in
  openbox) openbox --sm-disable 2>"$workdir/wm.log" & ;;
  mutter) mutter --x11 --replace --sm-disable >"$workdir/wm.log" 2>&1 & ;;
  *) echo "unknown window manager: $ZENTHAR_WM" >&2; exit 1 ;;
esac
wm=$!
# The manager announces itself on the root window when it is ready.
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { cat "$workdir/wm.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
