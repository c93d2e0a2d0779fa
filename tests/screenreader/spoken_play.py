# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's game, by keys alone, against what Orca says at each step.

Usage (under tests/with-screen-reader.sh): spoken_play.py PATH/TO/zenthar

Each row of STEPS is one step: the control the keys must go to (its
accessible name, checked before pressing), the keys, the utterances Orca
must say for it (each a part of one utterance, in order; several parts may
come from one utterance; a key's echo reads "key: tab"), and the parts it
must not say. Whatever the step, no utterance may come twice in it.
"""
import sys
from collections import namedtuple

import accessible_tree
from listening import Game, SpeechLog, echo_of, in_order, press

Step = namedtuple("Step", "what focus keys say never", defaults=((),))

STEPS = [
    Step("the start window opens", None, [],
         ["Who Wants to Perlitane?", "Game push button"]),
    Step("Tab to Word Lists", "Game", ["Tab"], ["key: tab", "Word Lists push button"],
         never=["Who Wants to Perlitane?"]),
    Step("Tab to Exit", "Word Lists", ["Tab"], ["key: tab", "Exit push button"]),
    Step("Tab round to Game", "Exit", ["Tab"], ["key: tab", "Game push button"]),
    Step("Game opens the quiz window on its instructions", "Game", ["Return"],
         ["key: return", "Zenthar Game"]),
    Step("Tab to the instructions' text", "Continue", ["Tab"], ["key: tab"]),
    Step("Tab to Cancel", "Points to keep in mind before playing", ["Tab"], ["key: tab"]),
    Step("Tab back to Continue", "Cancel", ["Tab"], ["key: tab"]),
    Step("Continue: the message box on the keys", "Continue", ["Return"],
         ["key: return", "alert", "Who Wants to Perlitane?",
          "To answer please click on the option or press corresponding number.",
          "Press N to go to the next question.", "OK push button"]),
    Step("OK: the first question, focus on Next", "OK", ["Return"],
         ["key: return", "Zenthar Game", "Next push button",
          "the keys 1 to 4 choose an answer and the N key goes on"]),
    Step("1 answers the question", "Next", ["1"], ["key: 1"]),
    Step("n goes on to the next question", "Next", ["n"], ["key: n"]),
]


def focused_name(app):
    """The name of the focused control of the active window."""
    for window in accessible_tree.children(app):
        if "active" in accessible_tree.states(window):
            for node, _depth in accessible_tree.walk(window):
                # A message box's button row says focused with its button.
                if {"focused", "focusable"} <= accessible_tree.states(node):
                    return node.name
    return None


def said_twice(spoken):
    seen, twice = set(), []
    for line in spoken:
        if not line.startswith("key: ") and line in seen:
            twice.append(line)
        seen.add(line)
    return twice


def play(game, log, step):
    """Runs one step; returns what was wrong with it, or None."""
    if step.focus is not None:
        focus = focused_name(game.app)
        if focus != step.focus:
            return f"the keys would go to {focus!r}, not {step.focus!r}"
    raw = []
    for key in step.keys:
        press(key)
        raw += log.listen(until=lambda spoken, echo=echo_of(key): echo in spoken, quiet=0, limit=5)
    raw += log.listen(until=lambda spoken: in_order(step.say, SpeechLog.spoken(raw) + spoken) is None)
    spoken = SpeechLog.spoken(raw)
    print(f"--- {step.what}: {' '.join(step.keys) or '(no key)'}")
    for kind, text in raw:
        print(f"    {kind}\t{text}")
    wrong = []
    missing = in_order(step.say, spoken)
    if missing is not None:
        wrong.append(f"not said: {missing!r}")
    wrong += [f"said: {bad!r}" for bad in step.never if any(bad in line for line in spoken)]
    wrong += [f"said twice: {line!r}" for line in said_twice(spoken)]
    return "; ".join(wrong) or None


def main(program):
    log = SpeechLog()
    game = Game(program)
    try:
        for step in STEPS:
            wrong = play(game, log, step)
            if wrong:
                print(f"FAIL at {step.what!r}: {wrong}")
                return 1
    finally:
        game.close()
    print(f"all {len(STEPS)} steps spoken as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
