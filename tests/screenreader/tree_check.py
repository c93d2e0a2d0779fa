# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's accessibility tree, read out of process as a screen reader
reads it, against a table: per place in the game, the role, states and
actions of its controls.

Usage (under tests/with-screen-reader.sh): tree_check.py PATH/TO/zenthar

A place is reached from the one before by its keys. A row names a control
by the accessible names on its path from the application, one per level
("Zenthar Game/Instructions/Continue"; a part may be a pattern, "1. *"),
then its role, the states it must hold, those it must lack, and its actions.
After each place the script lists everything a player can reach there and,
where a panel is named, what lies beside it.
"""
import sys
import time
from collections import namedtuple

import accessible_tree
from listening import Game, SpeechLog, echo_of, press

Row = namedtuple("Row", "path role held lacking actions")
Place = namedtuple("Place", "what keys rows panel", defaults=(None,))

PLAIN = {"showing", "visible", "sensitive"}
BUTTON = ["Press", "SetFocus"]
OPTION = ["Toggle", "SetFocus"]
ABSENT = None  # a row whose control must not be in the tree at all
START = "Who Wants to Perlitane?"
QUIZ = "Zenthar Game"
# Twelve answers, each followed by n, end the first set.
A_SET = ["1", "n"] * 12

PLACES = [
    Place("the start window", [], [
        Row(START, "frame", PLAIN | {"active"}, set(), []),
        Row(START + "/Game", "push button", PLAIN | {"focusable", "focused"}, set(), BUTTON),
        Row(START + "/Word Lists", "push button", PLAIN | {"focusable"}, {"focused"}, BUTTON),
        Row(START + "/Exit", "push button", PLAIN | {"focusable"}, {"focused"}, BUTTON),
        Row(START + "/Version *", "label", PLAIN, {"focusable"}, []),
        Row(START + "/Course website", "text", PLAIN | {"focusable"}, {"focused"}, ["SetFocus"]),
    ]),
    Place("the quiz window on its instructions", ["Return"], [
        Row(QUIZ, "frame", PLAIN | {"active"}, set(), []),
        Row(QUIZ + "/Instructions", "panel", PLAIN, set(), []),
        Row(QUIZ + "/Instructions/Instructions", "label", PLAIN, set(), []),
        Row(QUIZ + "/Instructions/Points to keep in mind before playing", "text",
            PLAIN | {"focusable"}, {"focused"}, ["SetFocus"]),
        Row(QUIZ + "/Instructions/Cancel", "push button", PLAIN | {"focusable"}, {"focused"}, BUTTON),
        Row(QUIZ + "/Instructions/Continue", "push button", PLAIN | {"focusable", "focused"}, set(),
            BUTTON),
        # Hidden panels, and what the shown one covers, are out of the tree.
        Row(QUIZ + "/Score Summary", ABSENT, set(), set(), []),
        Row(QUIZ + "/Practice", ABSENT, set(), set(), []),
        Row(QUIZ + "/1. *", ABSENT, set(), set(), []),
        Row(QUIZ + "/Next", ABSENT, set(), set(), []),
    ], panel=QUIZ + "/Instructions"),
    Place("a question, after Continue and the box's OK", ["Return", "Return"], [
        Row(QUIZ + "/Next", "push button", PLAIN | {"focusable", "focused"}, set(), BUTTON),
        Row(QUIZ + "/1. *", "radio button", PLAIN | {"focusable"}, {"checked"}, OPTION),
        Row(QUIZ + "/4. *", "radio button", PLAIN | {"focusable"}, {"checked"}, OPTION),
        Row(QUIZ + "/Instructions", ABSENT, set(), set(), []),
    ]),
    Place("the first set's summary", A_SET, [
        Row(QUIZ + "/Score Summary", "panel", PLAIN, set(), []),
        Row(QUIZ + "/Score Summary/Continue", "push button", PLAIN | {"focusable", "focused"}, set(),
            BUTTON),
        Row(QUIZ + "/Score Summary/Mashallah!, you have completed Set # 1*", "label", PLAIN, set(),
            []),
        Row(QUIZ + "/1. *", ABSENT, set(), set(), []),
        Row(QUIZ + "/Next", ABSENT, set(), set(), []),
    ], panel=QUIZ + "/Score Summary"),
]


def check(root, row):
    # What was last announced may read like a control; it is no control.
    nodes = [node for node in accessible_tree.find_all(root, row.path)
             if node.getRoleName() != "notification"]
    if row.role is ABSENT:
        return f"{row.path}: in the tree, {len(nodes)} nodes" if nodes else None
    if len(nodes) != 1:
        return f"{row.path}: {len(nodes)} nodes"
    node = nodes[0]
    held = accessible_tree.states(node)
    wrong = []
    if node.getRoleName() != row.role:
        wrong.append(f"role {node.getRoleName()!r}, not {row.role!r}")
    if row.held - held:
        wrong.append(f"lacks {sorted(row.held - held)}")
    if row.lacking & held:
        wrong.append(f"holds {sorted(row.lacking & held)}")
    if accessible_tree.actions(node) != row.actions:
        wrong.append(f"actions {accessible_tree.actions(node)}, not {row.actions}")
    return f"{row.path}: {', '.join(wrong)}" if wrong else None


def arrive(game, log, place, limit=10.0):
    """Presses the place's keys, then waits until its first row is there."""
    for key in place.keys:
        press(key)
        log.listen(until=lambda spoken, echo=echo_of(key): echo in spoken, quiet=0, limit=5)
    start = time.monotonic()
    while time.monotonic() - start < limit and len(accessible_tree.find_all(game.app, place.rows[0].path)) != 1:
        time.sleep(0.1)
    log.listen(quiet=0.5, limit=3)  # let the window settle


def main(program):
    log = SpeechLog()
    game = Game(program)
    failed = False
    try:
        for place in PLACES:
            arrive(game, log, place)
            print(f"--- {place.what}: reachable")
            print(accessible_tree.listing(accessible_tree.reachable(game.app)))
            beside = place.panel and accessible_tree.reachable_outside(game.app, place.panel)
            if place.panel:
                print(f"--- {place.what}: reachable beside {place.panel}")
                print(accessible_tree.listing(beside))
            for wrong in filter(None, (check(game.app, row) for row in place.rows)):
                print(f"FAIL at {place.what!r}: {wrong}")
                failed = True
            if beside:
                print(f"FAIL at {place.what!r}: reachable beside {place.panel}")
                failed = True
            if failed:
                return 1
    finally:
        game.close()
    print(f"all {len(PLACES)} places as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
