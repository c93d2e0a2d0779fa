# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech server for Orca that writes what it would say to a file.

Orca hands every utterance, key echo and spoken character to its speech
server; this one appends each to the file named by ZENTHAR_SPEECH_LOG, one
line each, so a test reads exactly what a listener would hear, with no
synthesizer and no sound card. A line is "<kind>\t<text>": kind is speak,
key or char; a "stop" line marks where Orca cut speech off, so what came just
before it may never be heard.
"""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._server is not None:
            SpeechServer._server.shutdown()

    def __init__(self):
        super().__init__()
        # Line-buffered: the test reads the file while Orca runs.
        self._log = open(os.environ["ZENTHAR_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")

    def _write(self, kind, text=""):
        flat = " ".join(str(text).split())
        self._log.write(f"{kind}\t{flat}\n")

    def getInfo(self):
        return ["Speech log", "log"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write("speak", text)

    def speakCharacter(self, character, acss=None):
        self._write("char", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", f"{event.getKeyName()} {event.getLockingStateString()}")

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write("speak", context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
        self._write("stop")

    def shutdown(self):
        if SpeechServer._server is self:
            SpeechServer._server = None
        self._log.close()
