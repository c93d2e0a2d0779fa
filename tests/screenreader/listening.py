# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: the game as a blind player runs it,
the keys they press, and what Orca said in answer.

Run under tests/with-screen-reader.sh, which starts Orca and names its speech
log in ZENTHAR_SPEECH_LOG.
"""
import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402


class SpeechLog:
    """Orca's utterances from a mark on, as lines of text: what it spoke as
    is, a key it echoed as "key: <name>", a spoken character as "char: <c>".
    Where Orca cut its speech off, the raw lines keep a "stop"."""

    def __init__(self):
        self.path = os.environ["ZENTHAR_SPEECH_LOG"]
        self.offset = os.path.getsize(self.path)

    def _raw(self):
        with open(self.path, encoding="utf-8") as log:
            log.seek(self.offset)
            return [line.rstrip("\n").split("\t", 1) for line in log if line.endswith("\n")]

    @staticmethod
    def spoken(raw):
        shown = {"speak": "{}", "key": "key: {}", "char": "char: {}"}
        return [shown[kind].format(text.strip()) for kind, text in raw if kind in shown]

    def listen(self, until=lambda spoken: False, quiet=1.0, limit=10.0):
        """Waits until `until(spoken)` holds and nothing more came for `quiet`
        seconds, or `limit` seconds passed; returns the raw lines since the
        last call and moves the mark past them."""
        start = last = time.monotonic()
        size = os.path.getsize(self.path)
        while time.monotonic() - start < limit:
            time.sleep(0.05)
            now_size = os.path.getsize(self.path)
            if now_size != size:
                size, last = now_size, time.monotonic()
            elif until(self.spoken(self._raw())) and time.monotonic() - last >= quiet:
                break
        raw = self._raw()
        self.offset = size
        return raw


def press(key):
    """One key, as a player types it on the focused window."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


# Orca's names for the keys the tests press, as it echoes them.
ECHOED = {"Tab": "tab", "Return": "return", "space": "space", "Escape": "escape"}
# Keys that move within a control, which Orca does not echo.
UNECHOED = {"Up", "Down", "Left", "Right", "Home", "End"}


def echo_of(key):
    """What Orca says for the key itself, or None."""
    return None if key in UNECHOED else "key: " + ECHOED.get(key, key.lower())


class Game:
    """The game's process and its accessible application."""

    def __init__(self, program):
        self.process = subprocess.Popen([program])
        self.app = self._application()

    def _application(self, limit=20.0):
        start = time.monotonic()
        while time.monotonic() - start < limit:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.get_process_id() == self.process.pid and app.childCount:
                    # No main loop here updates a cache: read the tree afresh.
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            time.sleep(0.1)
        raise RuntimeError("the game never appeared on the accessibility bus")

    def close(self):
        self.process.kill()
        self.process.wait()


def in_order(expected, spoken):
    """The first of `expected` not found in `spoken` in that order (each a
    part of one utterance, several may share one), or None when all are.
    A part is a substring or a compiled pattern."""
    line, at = 0, 0
    for want in expected:
        while line < len(spoken):
            end = found_end(want, spoken[line], at)
            if end is not None:
                at = end
                break
            line, at = line + 1, 0
        else:
            return want
    return None


def found_end(want, text, at=0):
    """Where `want`, a substring or a compiled pattern, ends in `text` from
    `at` on, or None."""
    if isinstance(want, str):
        found = text.find(want, at)
        return found + len(want) if found >= 0 else None
    match = want.search(text, at)
    return match.end() if match else None


def shown(want):
    return want if isinstance(want, str) else f"/{want.pattern}/"
