#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command in a Wayland session of its own: weston with no screen but
# a virtual one, and its X server for X clients, as a desktop offers both.
# WAYLAND_DISPLAY and DISPLAY name them; QT_QPA_PLATFORM is left unset.
# ZENTHAR_WM=weston tells the tests whose window manager the X windows get.
set -euo pipefail

runtime="$(mktemp -d)"
chmod 700 "$runtime"
weston=""
cleanup() {
  [ -n "$weston" ] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
socket=wayland-zenthar
weston --backend=headless-backend.so --width=1280 --height=1024 --xwayland \
  --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
# The X server starts at its first client; the compositor names its display at once.
for _ in $(seq 200); do
  grep -q "xserver listening on display" "$runtime/weston.log" && break
  sleep 0.05
done
display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")"
[ -S "$runtime/$socket" ] && [ -n "$display" ] || { cat "$runtime/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY="$socket" DISPLAY="$display" ZENTHAR_WM=weston
"$@"
