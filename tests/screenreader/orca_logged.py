# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca with a fresh user's settings, speaking into speech_log.py.

Orca's own launcher refuses to start while any other Orca of the same user
runs, anywhere; this starts the same Orca without that check, so that a test
on a bus of its own neither waits for nor stops a screen reader outside it.
ZENTHAR_ORCA_DEBUG, when set, names a file for Orca's full debug output.
"""
import os
import sys

from orca import debug, orca

if os.environ.get("ZENTHAR_ORCA_DEBUG"):
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(os.environ["ZENTHAR_ORCA_DEBUG"], "w", buffering=1)

# No braille display and no sound card here: only speech, into the log.
orca.getSettingsManager().activate(None, {
    "enableSpeech": True,
    "speechServerFactory": "speech_log",
    "speechServerInfo": None,
    "enableBraille": False,
    "enableSound": False,
})
sys.exit(orca.main())
