# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's accessibility tree as a screen reader reads it over AT-SPI.

Qt 6.4 puts no object name on the bus (no accessible id, no attributes), so
a control is found by the accessible names on its way down from the
application, one a level: "Zenthar Game/Instructions/Continue"; each part
may be a shell pattern ("1. *").
"""
import fnmatch

import pyatspi

# The states a player's reach depends on; the others are left out of reports.
STATES = ("active", "showing", "visible", "sensitive", "focusable", "focused", "checked")


def children(node):
    return [child for child in node if child is not None]


def states(node):
    held = node.getState()
    return {name for name in STATES if held.contains(getattr(pyatspi, "STATE_" + name.upper()))}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(node):
    """One line: role, name, the states of STATES it holds, its actions."""
    return "{} {!r} [{}] ({})".format(node.getRoleName(), node.name,
                                      " ".join(sorted(states(node))), ", ".join(actions(node)))


def walk(node, depth=0):
    """Every node under `node`, with its depth, in tree order."""
    for child in children(node):
        yield child, depth
        yield from walk(child, depth + 1)


def find_all(root, path):
    """The nodes at `path` under root: accessible names, one a level,
    joined by "/"."""
    nodes = [root]
    for part in path.split("/"):
        nodes = [child for node in nodes for child in children(node)
                 if fnmatch.fnmatchcase(child.name, part)]
    return nodes


def find(root, path):
    found = find_all(root, path)
    if len(found) != 1:
        raise LookupError(f"{len(found)} nodes at {path!r}")
    return found[0]


def reachable(root):
    """Every node a player reaches by review or by walking the tree: showing
    and visible, with all its ancestors so, as (node, depth). As Orca's
    review does, a node of no size and no children is not on screen."""
    def on_screen(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.width or extents.height or node.childCount

    def visit(node, depth):
        for child in children(node):
            if {"showing", "visible"} <= states(child) and on_screen(child):
                yield child, depth
                yield from visit(child, depth + 1)
    return list(visit(root, 0))


def reachable_outside(root, path):
    """The reachable nodes that are neither the node at `path`, nor inside it,
    nor an ancestor of it: what a player would reach beside a panel."""
    panel = find(root, path)
    # Each walk makes new proxies for the same nodes: compare their places.
    excluded = {_place(panel)} | {_place(node) for node, _depth in walk(panel)}
    node = panel.parent
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        excluded.add(_place(node))
        node = node.parent
    return [(n, d) for n, d in reachable(root) if _place(n) not in excluded]


def _place(node):
    """Where a node sits: its indices from the application down."""
    place = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        place.append(node.getIndexInParent())
        node = node.parent
    return tuple(reversed(place))


def listing(nodes):
    return "\n".join("  " * depth + describe(node) for node, depth in nodes)
