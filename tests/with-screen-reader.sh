#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command with a screen reader listening, as a blind player's desktop
# has it: a D-Bus session of its own, the accessibility bus and its registry,
# an X server with a window manager (tests/on-desktop.sh) and Orca with a fresh
# user's settings. Orca speaks into the file named by ZENTHAR_SPEECH_LOG (one
# utterance a line, see screenreader/speech_log.py), not to a sound card; the
# command reads that variable. All of it stops when the command ends.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3 # Debian's, which has Orca's modules and pyatspi

if [ -z "${ZENTHAR_SCREEN_READER_HOME:-}" ]; then
  # Outside: a home of its own for Orca's settings, then a session bus.
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  status=0
  ZENTHAR_SCREEN_READER_HOME="$home" HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    ZENTHAR_SPEECH_LOG="${ZENTHAR_SPEECH_LOG:-$home/speech.log}" \
    dbus-run-session -- bash "$here/on-desktop.sh" bash "$0" "$@" || status=$?
  exit "$status"
fi

# Inside the session bus and the desktop.
home="$ZENTHAR_SCREEN_READER_HOME"
launcher=""
orca=""
cleanup() {
  # Orca waits in a main loop that runs no Python signal handler until an
  # event arrives, so it is killed outright, as its own --replace does.
  if [ -n "$orca" ]; then kill -KILL "$orca" 2>/dev/null; wait "$orca" 2>/dev/null || true; fi
  if [ -n "$launcher" ]; then kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null || true; fi
}
trap cleanup EXIT

bus() { dbus-send --session --print-reply --dest="$1" "${@:2}"; }

GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher 2>"$home/bus.log" &
launcher=$!
for _ in $(seq 200); do
  bus org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
  sleep 0.05
done
# What a desktop does when its screen reader is switched on. Qt reads this
# once, when an application starts, to decide whether to serve the bus.
bus org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null \
  || { cat "$home/bus.log" >&2; exit 1; }

: >"$ZENTHAR_SPEECH_LOG"
GSETTINGS_BACKEND=memory PYTHONPATH="$here/screenreader" \
  "$python" "$here/screenreader/orca_logged.py" >"$home/orca.log" 2>&1 &
orca=$!
# Orca greets once it listens to the accessibility bus.
for _ in $(seq 300); do
  grep -q "Screen reader on" "$ZENTHAR_SPEECH_LOG" && break
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
grep -q "Screen reader on" "$ZENTHAR_SPEECH_LOG" || { cat "$home/orca.log" >&2; exit 1; }

"$@"
