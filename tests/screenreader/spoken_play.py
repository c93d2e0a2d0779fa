# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's game, by keys alone, against what Orca says at each step.

Usage (under tests/with-screen-reader.sh): spoken_play.py PATH/TO/zenthar

Each row of STEPS is one step: the control the keys must go to (its
accessible name, checked before pressing), the keys, the utterances Orca
must say for it (each a part of one utterance, in order, a substring or a
compiled pattern; several parts may come from one utterance; a key's echo
reads "key: tab"), and the parts it must not say. Whatever the step, no
utterance may come twice in it, nor a run of words come again in a later one.

The player only knows what they heard: keys, utterances and the parts not
to say may be functions of the Player, worked out when the step comes, and a
row may be a function of the Player that gives steps as the game goes on.
"""
import re
import sys
from collections import namedtuple

import accessible_tree
from listening import Game, SpeechLog, echo_of, found_end, in_order, press, shown

# names_focus: the step must say the name of the control the focus lands on.
# learn: what the player keeps of the step's utterances, besides questions
# and answers, which they always take in.
Step = namedtuple("Step", "what focus keys say never names_focus learn",
                  defaults=((), False, None))


class Lost(Exception):
    """The player cannot tell from what they heard which key to press."""


# Some utterance after the key's echo.
SOMETHING = re.compile(r"\w")

OPTIONS = r"(?P<reading>.+?)\.? 1\. (?P<o1>.+?) 2\. (?P<o2>.+?) 3\. (?P<o3>.+?) 4\. (?P<o4>.+)"
# A word's question, or that of a part of a word, which earns nothing.
ASKED = (r"What is the (?:basic meaning of the following word which occurs atleast \d+ times in the "
         r"Quran\? \(Points=\d+\)|meaning of the following part of a word\? The count is already "
         r"included as part of other words)\. ")
# A new set says its number first.
QUESTION = re.compile(r"notification (?:SET # \d+\. )?(?P<number>\d+)\. " + ASKED + OPTIONS)
# The first practice word comes without its question, which Orca read with the panel.
PRACTICE_QUESTION = re.compile(r"notification (?:What is the basic meaning of this word\? )?"
                               + OPTIONS)
# A practice question the other way: the meaning given, four words by their readings.
GIVES_MEANING = (r"Which (?:Arabic word has the basic meaning|part of a word has the meaning) "
                 r"\"(?P<meaning>.+)\"\?")
WORD_QUESTION = re.compile(r"notification " + GIVES_MEANING
                           + r" 1\. (?P<o1>.+?) 2\. (?P<o2>.+?) 3\. (?P<o3>.+?) 4\. (?P<o4>.+)")
ANSWER = re.compile(r"notification [1-4]\. (?P<chosen>.+?) \((?P<verdict>Correct|Wrong)\)\."
                    r"(?: [1-4]\. (?P<right>.+?) \(Correct\)\.)?(?P<rest>.*)")

# number: None in practice; meaning: the one given, where the word is asked.
Asked = namedtuple("Asked", "number reading options meaning", defaults=(None,))
# The two ways a practice question asks: a word is learnt once both were right.
BOTH_WAYS = {"meaning", "word"}


def plain(text):
    """A text as the game shows it, without the full stop speech adds."""
    return text[:-1] if text.endswith(".") else text


def norm(text):
    return " ".join(plain(text).split()).casefold()


class Player:
    """What a blind player knows of the game: what they heard so far, and
    where the focus is."""

    def __init__(self, app):
        self.app = app
        self.keys = []  # the keys of the step under way
        self.asked = None  # the question last heard
        self.meanings = {}  # a word's reading: its right option, as the quiz said
        self.clues = {}  # a word's reading: its example, as the clue said
        self.wrong = []  # (reading, chosen, right) of the quiz's wrong answers
        self.right = 0  # the quiz's right answers
        self.score = 0
        self.to_practise = []  # the readings not yet answered right both ways in practice
        self.practised = {}  # a reading: the ways it was answered right in practice
        self.tries = 0

    def focus(self):
        return focused_name(self.app)

    def take(self, spoken):
        recent = []
        for line in spoken:
            # Orca now and then reads one change twice over (see said_twice):
            # the player hears one answer, not two.
            if line in recent:
                continue
            recent = (recent + [line])[-2:]
            word_question = WORD_QUESTION.match(line)
            question = not word_question and (QUESTION.match(line) or PRACTICE_QUESTION.match(line))
            answer = ANSWER.match(line)
            if word_question:
                self.asked = Asked(None, None, [plain(word_question[f"o{k}"]) for k in range(1, 5)],
                                   word_question["meaning"])
            elif question:
                number = question.groupdict().get("number")
                self.asked = Asked(number and int(number), question["reading"],
                                   [plain(question[f"o{k}"]) for k in range(1, 5)])
            elif answer and self.asked:
                self.answered(answer)

    def answered(self, answer):
        right = answer["verdict"] == "Correct"
        reading = self.asked.reading
        if self.asked.number is None:
            self.tries += 1
            way, reading = practice_way(self, answer["chosen"] if right else answer["right"])
            if right:
                self.practised.setdefault(reading, set()).add(way)
                if self.practised[reading] == BOTH_WAYS and reading in self.to_practise:
                    self.to_practise.remove(reading)
            return
        self.meanings[reading] = answer["chosen"] if right else answer["right"]
        if right:
            self.right += 1
            self.score = int(re.search(r"Your current score= (\d+)", answer["rest"])[1])
        else:
            self.wrong.append((reading, answer["chosen"], answer["right"]))


def focused_name(app):
    """The name of the focused control of the active window."""
    for window in accessible_tree.children(app):
        if "active" in accessible_tree.states(window):
            for node, _depth in accessible_tree.walk(window):
                # A message box's button row says focused with its button.
                if {"focused", "focusable"} <= accessible_tree.states(node):
                    return node.name
    return None


# How the player picks an option.

def guess(player, miss):
    """An option of the question asked: to miss it, one they heard as the
    meaning of another word; else one they know nothing against."""
    others = {norm(meaning) for reading, meaning in player.meanings.items()
              if reading != player.asked.reading}
    known = [k for k, option in enumerate(player.asked.options) if norm(option) in others]
    unknown = [k for k in range(4) if k not in known]
    return str(((known or unknown) if miss else (unknown or known))[0] + 1)


def overlaps(option, meaning):
    return norm(meaning) in norm(option) or norm(option) in norm(meaning)


def practice_way(player, picked):
    """Which way the practice question asked, and the reading of its word: the
    word shown, or where the meaning was given, the word `picked` as right."""
    if player.asked.meaning is None:
        return "meaning", player.asked.reading
    return "word", picked


def learned(player):
    """The key of the option that reads as the meaning the quiz gave the word
    asked; where none reads just so, the one that has it in it or is in it.
    Where the meaning is given, the word being practised that was learned
    with it."""
    if player.asked.meaning is not None:
        return word_learned(player)
    reading, options = player.asked.reading, player.asked.options
    meaning = player.meanings.get(reading)
    if meaning is None:
        raise Lost(f"nothing was learned for {reading!r}")
    for like in (lambda option: norm(option) == norm(meaning),
                 lambda option: overlaps(option, meaning)):
        found = [k for k, option in enumerate(options) if like(option)]
        if len(found) == 1:
            return [str(found[0] + 1)]
    raise Lost(f"no one of {options} reads as {meaning!r}, learned for {reading!r}")


def word_learned(player):
    given, options = player.asked.meaning, player.asked.options
    practised = {reading for reading, _chosen, _right in player.wrong}
    for like in (lambda meaning: norm(meaning) == norm(given),
                 lambda meaning: overlaps(meaning, given)):
        found = [k for k, reading in enumerate(options)
                 if reading in practised and like(player.meanings[reading])]
        if len(found) == 1:
            return [str(found[0] + 1)]
    raise Lost(f"no one of {options} was learned as {given!r}")


def unlearned(player):
    """The key of an option that is not the meaning learned for the word."""
    meaning = player.meanings[player.asked.reading]
    for k, option in enumerate(player.asked.options, 1):
        if not overlaps(option, meaning):
            return [str(k)]
    raise Lost(f"every one of {player.asked.options} reads as {meaning!r}")


def marked(verdicts, then=()):
    """What an answer says: the key's echo, the option pressed with its mark
    (one of `verdicts`), then `then`."""
    def say(player):
        key = player.keys[0]
        option = re.escape(player.asked.options[int(key) - 1])
        return [echo_of(key), re.compile(rf"notification {key}\. {option} \(({verdicts})\)\.")] + [
            part(player) if callable(part) else part for part in then]
    return say


def right_option(player):
    """After a wrong answer, the option with the learned meaning, marked right."""
    k = learned(player)[0]
    return re.compile(rf"{k}\. {re.escape(player.asked.options[int(k) - 1])} \(Correct\)\.")


def practice_progress(right):
    """The progress line after a practice answer: the words still to learn,
    one fewer when this right answer completes both ways of one, and the
    tries with this one."""
    def say(player):
        way, reading = practice_way(player, player.asked.options[int(player.keys[0]) - 1])
        ways = player.practised.get(reading, set()) | ({way} if right else set())
        left = len(player.to_practise) - (1 if ways == BOTH_WAYS else 0)
        return f"Words left to practise: {left} of {len(player.wrong)} Tries: {player.tries + 1}."
    return say


# What the game says.

def question(number):
    return re.compile(rf"notification (?:SET # \d+\. )?{number}\. {ASKED}.+\. 1\. .+ 2\. .+ 3\. .+ 4\. .+")


def practice_question():
    """A practice question either way: a word shown, or a meaning given."""
    return re.compile(r"notification (?:What is the basic meaning of this word\? .+\.|"
                      + GIVES_MEANING + r") 1\. .+ 2\. .+ 3\. .+ 4\. .+")


def practice_word(reading):
    """The first practice word: Orca read the question with the panel, so
    only the word and its options are announced."""
    return re.compile(rf"notification {re.escape(reading)}\. 1\. .+ 2\. .+ 3\. .+ 4\. .+")


def summary(player):
    """The summary as Orca reads it with its panel: its lines as sentences."""
    return re.compile(
        r"Mashallah!, you have completed Set # 1\. "
        rf"Your current score is {player.score} out of \d+ \([\d.]+ %\)\. "
        rf"Number of question\(s\) answered correct: {player.right}\. "
        r"Total number of questions attempted: 12\.")


def sentence(text):
    """A text as the game ends it for a screen reader: with a full stop unless
    it already ends a sentence (an answer such as "How?")."""
    return text if text[-1] in ".?!:" else text + "."


def review_page(player):
    """The first page of the wrong answers: three words to a page."""
    count = len(player.wrong)
    shown_rows = player.wrong[:3]
    if count == 1:
        line = "Word 1 of 1"
    else:
        line = f"Words 1 to {len(shown_rows)} of {count}"
        if count > 3:
            line += f", page 1 of {(count + 2) // 3}"
    # Orca reads the page's text with its panel; each answer names its word.
    said = [line]
    for reading, chosen, right in shown_rows:
        said += [sentence(f"{reading}. Correct answer: {right}"), f"You chose: {chosen}"]
        if reading in player.clues:
            said.append(plain(player.clues[reading]).rstrip("."))
    return said


def practice_end(player):
    words = len(player.wrong)
    return (f"notification Mashallah! You practised {words} {'word' if words == 1 else 'words'} "
            f"in {player.tries} tries.")


def keep_clue(player, spoken):
    for line in spoken:
        if line.startswith("notification "):
            player.clues[player.asked.reading] = line[len("notification "):]


# What lies beneath a panel, which a player on it must not hear: the
# question and its clue button; on the summary, also Next.
UNDER_PANELS = ["(Points=", "part of a word?", "Show Clue"]
UNDER_SUMMARY = UNDER_PANELS + ["Next push button"]
UNDER_REVIEW = UNDER_PANELS + ["Continue push button", "Motivational Tip"]
UNDER_PRACTICE = UNDER_REVIEW + ["Show Wrong Answers", "Wrong Answers panel"]


def tab_to(target, never=(), most=10):
    """Tab until the focus is on `target`; each Tab names where it went. A
    target never reached fails at the step after."""
    def steps(player):
        for _ in range(most):
            if player.focus() == target:
                return
            yield Step(f"Tab towards {target}", None, ["Tab"], ["key: tab", SOMETHING], never,
                       names_focus=True)
    return steps


# Questions where the player means to miss: they pick what they heard as
# another word's meaning. At the others they pick what they know nothing
# against, and may or may not be right.
MISSED = {1, 4, 7, 10}
CLUE_AT = 3


def first_set(player):
    """The twelve questions of set 1, each answered and left with n; the
    clue of one revealed."""
    for number in range(1, 13):
        if number == CLUE_AT:
            yield from tab_to("Show Clue")(player)
            yield Step("Show Clue: its example", "Show Clue", ["Return"],
                       ["key: return", re.compile(r"notification (?![1-4]\. )\w")], learn=keep_clue)
        miss = number in MISSED
        yield Step(f"question {number}: {'meant to miss' if miss else 'a guess'}", "Next",
                   lambda player, miss=miss: [guess(player, miss)], marked("Correct|Wrong"))
        if number < 12:
            yield Step(f"n: question {number + 1}", "Next", ["n"], ["key: n", question(number + 1)])
    yield Step("n: the summary of set 1", "Next", ["n"],
               lambda player: ["key: n", "Score Summary panel", summary(player),
                               "Continue push button"],
               lambda player: UNDER_SUMMARY + [f"{k}. {option}" for k, option in
                                               enumerate(player.asked.options, 1)])


def review(player):
    """The wrong answers, then practising their words until each is right both ways."""
    if not player.wrong:
        raise Lost("every answer of set 1 was right: there is nothing to review")
    yield from tab_to("Show Wrong Answers", UNDER_SUMMARY)(player)
    yield Step("Show Wrong Answers: the first page", "Show Wrong Answers", ["Return"],
               lambda player: ["key: return", "Wrong Answers panel"] + review_page(player)
               + ["Back to Score Summary push button"],
               UNDER_REVIEW)
    yield from tab_to("Practise These Words", UNDER_REVIEW)(player)
    player.to_practise = [reading for reading, _chosen, _right in player.wrong]
    player.practised = {}
    yield Step("Practise These Words: the first word", "Practise These Words", ["Return"],
               ["key: return", "Practice panel", "What is the basic meaning of this word?",
                "Next push button", practice_word(player.wrong[0][0])], UNDER_PRACTICE)
    yield Step("a practice answer missed on purpose", "Next", unlearned,
               marked("Wrong", [right_option, practice_progress(False)]), UNDER_PRACTICE)
    while player.to_practise:
        yield Step("n: the next question to practise", "Next", ["n"],
                   ["key: n", practice_question()], UNDER_PRACTICE)
        yield Step("the answer learned", "Next", learned, marked("Correct", [practice_progress(True)]),
                   UNDER_PRACTICE)
    yield Step("n: the end of the round", "Next", ["n"],
               lambda player: ["key: n", "Back to Score Summary push button", practice_end(player)],
               UNDER_PRACTICE)
    yield Step("Back to the summary", "Back to Score Summary", ["Return"],
               lambda player: ["key: return", "Score Summary panel", summary(player),
                               "Show Wrong Answers push button"],
               UNDER_SUMMARY + ["Practice panel"])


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
          "the keys 1 to 4 choose an answer and the N key goes on", question(1)]),
    first_set,
    review,
    tab_to("Continue", UNDER_SUMMARY),
    Step("Continue: set 2 begins", "Continue", ["Return"], ["key: return", question(1)]),
    tab_to("Word Lists"),
    Step("Word Lists: the box asks", "Word Lists", ["Return"],
         ["key: return", "alert", "If you are in the middle of the quiz", "No push button"]),
    Step("y, the box's Yes: the word lists on list 1", "No", ["y"],
         ["key: y", "Lessons frame", "Word List 1: negation, demonstratives and relative pronouns"]),
    tab_to("Next List"),
    Step("Next List: list 2", "Next List", ["Return"],
         ["key: return", "notification Word List 2: personal pronouns.",
          "huwa; he; masculine singular; 481 times"]),
    Step("Tab to the page: the list, no row yet", "Next List", ["Tab"],
         ["key: tab", "Word List 2: personal pronouns"], ["huwa; he"]),
    Step("Down: the page's first row", "Word List 2: personal pronouns", ["Down"],
         ["huwa; he; masculine singular; 481 times"]),
    Step("Down: the page's second row", "Word List 2: personal pronouns", ["Down"],
         ["hum; they; masculine plural; 444 times"]),
    Step("Up: its first row again", "Word List 2: personal pronouns", ["Up"],
         ["huwa; he; masculine singular; 481 times"]),
    tab_to("Quiz for this List"),
    Step("Quiz for this List: its first question", "Quiz for this List", ["Return"],
         ["key: return",
          re.compile(r"notification Quiz for Lesson 2\. 1\. What is the basic meaning of the following word "
                     r"which occurs atleast 481 times in the Quran\? \(Points=481\)\. huwa\. "
                     r"1\. .+ 2\. .+ 3\. .+ 4\. .+")]),
    Step("1 answers it", "Next", ["1"],
         ["key: 1", re.compile(r"notification 1\. .+ \((Correct|Wrong)\)\.")]),
]


def said_twice(spoken, run=8):
    """The utterances that come twice, and the runs of `run` words that come
    again in a later utterance: a text Orca reads and the game then announces
    is heard twice."""
    lines, runs, twice = set(), set(), []
    recent = []
    for line in spoken:
        if line.startswith("key: "):
            continue
        # Orca itself now and then presents one change twice over at once (a
        # focus from its focus and focused-state events; a notification read
        # again as it shows): the same words back to back are the screen
        # reader's. The game's own announcing once per change is held by
        # test_accessibility; here a repeat anywhere else still fails.
        if line in recent:
            continue
        recent = (recent + [line])[-2:]
        if line in lines:
            twice.append(line)
        words = re.findall(r"[\w'’]+", line.removeprefix("notification ").casefold())
        own = [" ".join(words[i:i + run]) for i in range(len(words) - run + 1)]
        again = [part for part in own if part in runs]
        if again and line not in lines:
            twice.append(f"... {again[0]} ...")
        lines.add(line)
        runs.update(own)
    return twice


def given(part, player):
    return part(player) if callable(part) else part


def play(game, log, player, step):
    """Runs one step; returns what was wrong with it, or None."""
    if step.focus is not None:
        focus = focused_name(game.app)
        if focus != step.focus:
            return f"the keys would go to {focus!r}, not {step.focus!r}"
    player.keys = given(step.keys, player)
    say, never = given(step.say, player), given(step.never, player)
    raw = []
    for key in player.keys:
        press(key)
        if echo_of(key):
            raw += log.listen(until=lambda spoken, echo=echo_of(key): echo in spoken, quiet=0, limit=5)
    raw += log.listen(until=lambda spoken: in_order(say, SpeechLog.spoken(raw) + spoken) is None)
    spoken = SpeechLog.spoken(raw)
    print(f"--- {step.what}: {' '.join(player.keys) or '(no key)'}")
    for kind, text in raw:
        print(f"    {kind}\t{text}")
    wrong = []
    missing = in_order(say, spoken)
    if missing is not None:
        wrong.append(f"not said: {shown(missing)!r}")
    wrong += [f"said: {shown(bad)!r}" for bad in never
              if any(found_end(bad, line) is not None for line in spoken)]
    wrong += [f"said twice: {line!r}" for line in said_twice(spoken)]
    if step.names_focus:
        focus = focused_name(game.app)
        if not any(focus and focus in line for line in spoken):
            wrong.append(f"the focus went to {focus!r} unnamed")
    player.take(spoken)
    if step.learn:
        step.learn(player, spoken)
    return "; ".join(wrong) or None


def steps(player):
    for row in STEPS:
        yield from row(player) if callable(row) else [row]


def main(program):
    log = SpeechLog()
    game = Game(program)
    player = Player(game.app)
    played, step = 0, None
    try:
        for step in steps(player):
            wrong = play(game, log, player, step)
            played += 1
            if wrong:
                print(f"FAIL at {step.what!r}: {wrong}")
                return 1
    except Lost as lost:
        print(f"FAIL after {step and step.what!r}: {lost}")
        return 1
    finally:
        game.close()
    print(f"all {played} steps spoken as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
