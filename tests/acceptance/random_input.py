#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Random-input test: the whole program, driven by random but plausible input.

For each seed, a copy of the built program with a fresh datas folder runs in a private X
server (tests/acceptance/xsession.py) and receives a few hundred actions of a hurried
user, drawn from the seed: clicks that favour the controls of whichever screen is on top,
with the left, right or middle button; the keys of the number box (arrows, Home, End,
Page Up and Down, Enter, digits, letters, Escape, Tab); typing in the boxes; fast double
clicks; the search and message boxes; and presses on the controls that leave a screen
(retour, a close through the window frame, the help button) right inside the 25 ms press
effect and the 200 ms go-to flash. Before the seeds, a few fixed replays redo the faults
found so far.

After each seed: the program never died; it answered a ping of its window within 5 s
after every action; the help screen, when shown, was above every other window; it
printed no sanitizer report; it ended with status 0 through fin (or a close of the start
screen); and every stored file is valid: the marks files of an even length of at least
2N + 4 bytes, 8.bin two lines, 44.bin lines ended by CR LF.

Run it against the sanitizer build. The test command runs the fixed seeds (about two
minutes); by hand, --minutes goes on with further seeds until the time is up:

  random_input.py --program build-tests-sanitize/bin/farfelume --source .
  random_input.py --program build-tests-sanitize/bin/farfelume --source . --minutes 10
  random_input.py --program build-tests-sanitize/bin/farfelume --source . --seeds 17,42

A seed that fails is printed with its last actions, and its folder (program, datas,
output) is kept. Add every seed that ever failed to REGRESSION_SEEDS, with what it found.
"""

import argparse
import json
import os
import random
import signal
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from visit import layout  # noqa: E402
from xsession import Program, StepFailed, XClient, XSession, wait_until  # noqa: E402

SCREEN = (1024, 768)

# Seeds that once found a fault, with what they found; they run first, every time. (Seeds
# 1 and 3 of the fixed list found the first of them too.)
REGRESSION_SEEDS = {
    6: "the help screen, opened from the start screen once, came up under the reader later",
    9: "a second close of the own-texts screen, which reached it once it was left, saved its "
       "emptied list: every own text was lost, 44.bin empty",
}
# The seeds of the test command.
FIXED_SEEDS = [1, 2, 3, 4]
ACTIONS_PER_SEED = 120
ANSWER_TIMEOUT = 5.0

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "AddressSanitizer:DEADLYSIGNAL", "SUMMARY: UndefinedBehaviorSanitizer")

# Places of the controls, client pixels (x, y, width, height), from the screens' layout
# tables.
START_SIZE, _start = layout("depart")
START = {
    "heads": [_start[f"bouton_farfelume_{i}"] for i in range(10)],
    "titles": [_start[f"image_farfelume_{i}"] for i in range(10)],
    "bouton_aide": _start["bouton_aide"], "couper_son": _start["couper_son"],
    "label_couper_son": _start["label_couper_son"], "betise_du_jour": _start["label_betise_du_jour"],
    "fin": _start["fin"], "background": (30, 40, 1, 1),
}
FONTS = ("fonte_moins", "fonte_plus", "nom_fonte", "label_fonte_moins", "fonte_normale", "Label_fonte_plus")
PANEL, READER = layout("affichage")
SELECTIONS = layout("selections")[1]
OWN = layout("ajout")[1]
HELP_SIZE, HELP = layout("aide")
NAVIGATION = ("premier", "precedent", "suivant", "dernier")

NUMBER_KEYS = ["Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next", "Return", "Escape", "Tab",
               "BackSpace", "Delete", "1", "5", "9", "0", "a", "z", "period", "minus", "space"]
TYPED_NUMBERS = ["1", "2", "7", "  12", "42", "2.5", "0.3", "-3", "0", "abc", "7abc", "999", "", ".", "1e3"]
WORDS = ["Le", "prof", "a", "dit", "que", "la", "girafe", "était", "absente", "œuvre", "à", "l'école", "€",
         "Noël", "façon", "  ", "\t", "ça", "déjà", "✓", "🙂"]
SEARCHES = ["journal", "prof", "e", "ornithorynque", "  ", "", "GIRAFE", "é"]


def inside(rng, rect):
    """A point of a rectangle, away from its edges when it is large enough."""
    x, y, w, h = rect
    mx, my = (2, 2) if w > 6 and h > 6 else (0, 0)
    return x + rng.randint(mx, max(mx, w - 1 - mx)), y + rng.randint(my, max(my, h - 1 - my))


def kind_of(window):
    size = (window.width, window.height)
    if size == START_SIZE and window.name == "Le Devov Farfelume":
        return "start"
    if size == PANEL:
        if window.name == "Form1":
            return "selections"
        # The own-texts screen has no title of its own; the reader bears the module's.
        if window.name in ("", "farfelume"):
            return "own"
        return "reader"
    if size == HELP_SIZE:
        return "help"
    if window.name == "Rechercher un mot ou une expression":
        return "search"
    return "message"


class Failure(Exception):
    """The program did something a user must never see."""


class Ended(Exception):
    """The start screen was closed while another screen was shown: the program ends."""


class Run:
    """One program, driven by one random generator."""

    def __init__(self, session, client, program, rng, counts):
        self.x = session
        self.client = client
        self.program = program
        self.rng = rng
        self.counts = counts
        self.start_window = None
        self.actions = []
        self.visited = {}
        self.seen = {}  # every window seen on top, by kind

    # -- what is on screen ---------------------------------------------------------------

    def top(self):
        windows = self.client.windows()
        return windows[-1] if windows else None

    def wait_start(self):
        self.start_window = wait_until(
            lambda: next((w for w in self.client.windows() if kind_of(w) == "start"), None),
            "the start screen", timeout=60)

    def check_alive(self, what):
        if not self.program.running():
            raise Failure(f"the program ended with status {self.program.process.returncode} {what}")
        if not self.client.ping(int(self.start_window.id, 16), ANSWER_TIMEOUT):
            if not self.program.running():
                raise Failure(f"the program ended with status {self.program.process.returncode} {what}")
            raise Failure(f"the program did not answer within {ANSWER_TIMEOUT:g} s {what}")

    def check_help_on_top(self, what):
        def fine():
            windows = self.client.windows()
            helps = [i for i, w in enumerate(windows) if kind_of(w) == "help"]
            return not helps or helps[-1] == len(windows) - 1
        try:
            wait_until(fine, "the help screen to be on top", timeout=2.0, interval=0.1)
        except StepFailed:
            raise Failure(f"the help screen is shown under another window {what}: "
                          f"{self.client.windows()}") from None

    # -- input ---------------------------------------------------------------------------

    def note(self, text):
        self.actions.append(text)

    def at(self, window, rect):
        px, py = inside(self.rng, rect)
        return window.x + px, window.y + py

    def click(self, window, rect, button=1, repeat=1, name=""):
        sx, sy = self.at(window, rect)
        args = ["mousemove", sx, sy, "click"]
        if repeat > 1:
            args += ["--repeat", repeat, "--delay", self.rng.choice([10, 30, 80])]
        self.note(f"{'double ' if repeat > 1 else ''}click {button} on {name or rect}")
        self.x.xdotool(*args, button)

    def keys(self, keys):
        self.note(f"keys {' '.join(keys)}")
        self.x.xdotool("key", "--delay", self.rng.choice([0, 10, 40]), *keys)

    def type(self, text):
        self.note(f"type {text!r}")
        if text:
            self.x.xdotool("type", "--delay", self.rng.choice([0, 12, 40]), "--", text)

    def close(self, window, name):
        self.note(f"close {name} through its frame")
        self.client.close_window(int(window.id, 16))

    # -- one action ----------------------------------------------------------------------

    def step(self):
        window = self.top()
        if window is None:
            raise Failure("no window of the program is shown")
        kind = kind_of(window)
        self.visited[kind] = self.visited.get(kind, 0) + 1
        self.seen[kind] = window
        getattr(self, "on_" + kind)(window)

    def close_another(self, top):
        """A close for a window of the program other than the one on top, shown under it
        or hidden since: as late as a window manager's can be."""
        others = [w for k, w in sorted(self.seen.items()) if w.id != top.id and k not in ("start", "message", "search")]
        if others:
            other = self.rng.choice(others)
            self.close(other, f"the {kind_of(other)} screen, not on top")

    def close_start(self):
        """The start screen closed through its frame while another screen is shown."""
        self.close(self.start_window, "the start screen, under another screen")
        raise Ended()

    def choose(self, weighted):
        total = sum(w for w, _ in weighted)
        pick = self.rng.uniform(0, total)
        for weight, action in weighted:
            pick -= weight
            if pick <= 0:
                return action()
        return weighted[-1][1]()

    def on_start(self, w):
        rng = self.rng

        def entry(chosen=None):
            entry = rng.choice([0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8, 9, 9, 9]) if chosen is None else chosen
            rect = START["titles"][entry] if rng.random() < 0.5 else START["heads"][entry]
            self.click(w, rect, name=f"entry {entry}")

        def hover():
            entry = rng.randrange(10)
            self.note(f"hover entry {entry}")
            self.x.xdotool("mousemove", *self.at(w, START["background"]), "mousemove",
                           *self.at(w, START["titles"][entry]))

        def double():
            entry = rng.randrange(10)
            self.click(w, START["titles"][entry], repeat=2, name=f"entry {entry}")

        self.choose([
            (10, entry), (2, hover), (1, double),
            (1.5, lambda: self.click(w, START["bouton_aide"], name="bouton_aide")),
            (0.5, lambda: self.click(w, rng.choice([START["couper_son"], START["label_couper_son"]]),
                                     name="couper_son")),
            (0.5, lambda: self.click(w, START["betise_du_jour"], rng.choice([1, 3]), name="betise_du_jour")),
        ])

    def on_message(self, w):
        self.choose([(4, lambda: self.keys([self.rng.choice(["Return", "space", "Escape"])])),
                     (1, lambda: self.close(w, "the message"))])

    def on_search(self, w):
        def answer():
            self.keys(["ctrl+a"])
            self.type(self.rng.choice(SEARCHES))
            self.keys([self.rng.choice(["Return", "Return", "Return", "Escape"])])
        self.choose([(6, answer), (1, lambda: self.close(w, "the search box"))])

    def on_help(self, w):
        rng = self.rng

        def sample():
            self.click(w, HELP["pp"], name="pp")
            self.type(rng.choice(TYPED_NUMBERS))
        self.choose([
            (5, lambda: self.click(w, HELP["retour"], name="retour")),
            (2, sample),
            (1, lambda: self.click(w, HELP["io"], name="io")),
            (1, lambda: self.click(w, HELP[rng.choice(NAVIGATION)], rng.choice([1, 3]), name="illustration")),
            (1, lambda: self.close(w, "the help screen")),
            (0.5, lambda: self.close_another(w)),
            (0.03, self.close_start),
            (1, lambda: self.click(w, (0, 0, w.width, w.height), rng.choice([1, 3]), name="anywhere")),
        ])

    def on_reader(self, w):
        self.on_panel(w, READER, "reader")

    def on_selections(self, w):
        self.on_panel(w, SELECTIONS, "selections")

    def on_own(self, w):
        self.on_panel(w, OWN, "own")

    def on_panel(self, w, places, kind):
        rng = self.rng

        def button():
            return rng.choice([1, 1, 1, 1, 1, 1, 3, 3, 3, 2])

        def navigate():
            name = rng.choice(NAVIGATION)
            self.click(w, places[name], button(), name=name)

        def double():
            name = rng.choice(NAVIGATION + ("atteindre",))
            self.click(w, places[name], button(), repeat=2, name=name)

        def key_burst():
            if rng.random() < 0.3:
                self.click(w, places["numero"], name="numero")
            self.keys([rng.choice(NUMBER_KEYS) for _ in range(rng.randint(1, 6))])

        def type_number():
            self.click(w, places["numero"], name="numero")
            self.keys(["ctrl+a"])
            self.type(rng.choice(TYPED_NUMBERS + [str(rng.randint(1, 450))]))
            if rng.random() < 0.5:
                self.keys(["Return"])
            else:
                self.click(w, places["atteindre"], name="atteindre")

        def leave_during_a_wait():
            """A press or a go-to, and at once a control that leaves or changes the screen."""
            leaves = ["retour", "retour", "frame", "frame twice"]
            if kind == "reader":
                leaves.append("bouton_aide")
            if kind == "own":
                leaves += ["nouveau", "effacer"]
            leave = rng.choice(leaves)
            if rng.random() < 0.5:
                name = rng.choice(NAVIGATION)
                # mousedown and mouseup follow each other at once; click waits between.
                b = button()
                args = ["mousemove", *self.at(w, places[name]), "mousedown", b, "mouseup", b]
                what = f"press {name}"
            else:
                # `type` would take the rest of the chain as text: digits go as keys.
                args = ["mousemove", *self.at(w, places["numero"]), "click", 1, "key", "ctrl+a",
                        *str(rng.randint(1, 40)), "Return"]
                what = "go-to"
            pause = rng.choice([None, None, "0.01", "0.1", "0.15"])
            if pause:
                args += ["sleep", pause]
            if not leave.startswith("frame"):
                args += ["mousemove", *self.at(w, places[leave]), "mousedown", 1, "mouseup", 1]
            self.note(f"{what}, then {leave} {('after ' + pause + ' s') if pause else 'at once'}")
            self.x.xdotool(*args)
            if leave.startswith("frame"):
                self.client.close_window(int(w.id, 16))
            if leave == "frame twice":
                time.sleep(0.05)
                self.client.close_window(int(w.id, 16))

        actions = [
            (10, navigate), (2, double), (8, key_burst), (6, type_number),
            (2, lambda: self.click(w, places["atteindre"], name="atteindre")),
            (1.5, lambda: self.click(w, places["retour"], name="retour")),
            (4, leave_during_a_wait),
            (0.7, lambda: self.close(w, f"the {kind} screen")),
            (0.5, lambda: self.close_another(w)),
            (0.03, self.close_start),
            (1, lambda: self.click(w, (0, 0, w.width, w.height), button(), name="anywhere")),
        ]
        if "fonte_plus" in places:
            actions.append((3, lambda: self.click(w, places[rng.choice(FONTS)], name="font control")))
        if kind == "reader":
            actions += [(3, lambda: self.click(w, places[rng.choice(["selection", "label_selection"])],
                                               name="mark")),
                        (1.5, lambda: self.click(w, places["bouton_aide"], name="bouton_aide"))]
        if kind == "own":
            def write():
                self.click(w, places["texte_farfelume"], name="texte_farfelume")
                for _ in range(rng.randint(1, 4)):
                    self.type(" ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 5))))
                    if rng.random() < 0.4:
                        self.keys([rng.choice(["Return", "Return", "Tab", "BackSpace", "ctrl+a"])])
            actions += [(3, lambda: self.click(w, places["nouveau"], name="nouveau")), (4, write),
                        (3, lambda: self.click(w, places["ajouter"], name="ajouter")),
                        (2, lambda: self.click(w, places["annuler"], name="annuler")),
                        (2, lambda: self.click(w, places["effacer"], name="effacer"))]
        self.choose(actions)

    # -- the end -------------------------------------------------------------------------

    def back_to_start(self):
        """Leaves whatever is shown, as a user would, until the start screen is on top."""
        for _ in range(30):
            window = self.top()
            kind = kind_of(window) if window else None
            if kind == "start":
                return
            if kind in ("message", "search"):
                self.keys(["Escape"])
            elif kind == "help":
                self.click(window, HELP["retour"], name="retour")
            elif kind == "own":
                self.click(window, OWN["annuler"], name="annuler")
                time.sleep(0.1)
                self.click(window, OWN["retour"], name="retour")
            elif kind in ("reader", "selections"):
                self.click(window, READER["retour"], name="retour")
            time.sleep(0.3)
            self.check_alive("while going back to the start screen")
        raise Failure(f"the start screen did not come back on top: {self.client.windows()}")

    def finish(self):
        """Ends the program through fin or a close of the start screen: status 0, in time."""
        if self.rng.random() < 0.7:
            self.click(self.start_window, START["fin"], name="fin")
        else:
            self.close(self.start_window, "the start screen")
        try:
            status = self.program.process.wait(timeout=30)
        except Exception:
            raise Failure("the program still ran 30 s after it was asked to end") from None
        if status != 0:
            raise Failure(f"the program ended with status {status}")


def check_files(datas, counts):
    """Every stored file as the program must leave it."""
    problems = []
    for module, count in enumerate(counts):
        path = os.path.join(datas, f"{module}.bin")
        if os.path.exists(path):
            size = os.path.getsize(path)
            if size % 2 or size < 2 * count + 4:
                problems.append(f"{module}.bin is {size} bytes (module of {count} texts)")
    with open(os.path.join(datas, "8.bin"), "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    if not (len(lines) == 3 and lines[2] == b"" and len(lines[0]) >= 2 and lines[0][:1] == b'"'
            and lines[0][-1:] == b'"' and lines[1].isdigit()):
        problems.append(f"8.bin is not a quoted name and a number on two lines: {data!r}")
    with open(os.path.join(datas, "44.bin"), "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n") or b"\r" in data.replace(b"\r\n", b"") or b"\n" in data.replace(b"\r\n", b""):
        problems.append(f"44.bin has lines not ended by CR LF: {data[-200:]!r}")
    if problems:
        raise Failure("; ".join(problems))


def sanitizer_report(output):
    for mark in SANITIZER_MARKS:
        at = output.find(mark)
        if at >= 0:
            return output[max(0, at - 200):at + 3000]
    return None


# ---------------------------------------------------------------------------------------
# Replays of the faults found so far, step by step


def replays(run):
    """Each fault found by hand or by a seed, redone on purpose, with what must hold."""
    x, client = run.x, run.client

    def panel(kind, what):
        return wait_until(lambda: next((w for w in client.windows() if kind_of(w) == kind), None), what, 20)

    def gone(window, what):
        wait_until(lambda: all(w.id != window.id for w in client.windows()), what, 20)

    def open_entry(entry, kind):
        run.click(run.start_window, START["titles"][entry], name=f"entry {entry}")
        return panel(kind, f"entry {entry} to open its screen")

    # The own-texts screen, a number typed, Enter and retour at once: retour emptied the
    # list while the go-to still waited, which then showed text 2 of an empty list.
    own = open_entry(9, "own")
    for text in ("Premier ajout", "Second ajout"):
        run.click(own, OWN["nouveau"], name="nouveau")
        run.type(text)
        run.click(own, OWN["ajouter"], name="ajouter")
    x.xdotool("mousemove", *run.at(own, OWN["numero"]), "click", 1, "key", "ctrl+a", "2", "Return",
              "mousemove", *run.at(own, OWN["retour"]), "mousedown", 1, "mouseup", 1)
    gone(own, "the own-texts screen to close")
    time.sleep(0.4)
    run.check_alive("after Enter and retour at once on the own-texts screen")

    # `nouveau` during the flash of a go-to: the text gone to came back into the box,
    # merged with what was being typed.
    own = open_entry(9, "own")
    x.xdotool("mousemove", *run.at(own, OWN["numero"]), "click", 1, "key", "ctrl+a", "3", "Return",
              "mousemove", *run.at(own, OWN["nouveau"]), "click", 1, "type", "Tout neuf")
    time.sleep(0.4)
    run.click(own, OWN["ajouter"], name="ajouter")
    time.sleep(0.2)
    run.click(own, OWN["retour"], name="retour")
    gone(own, "the own-texts screen to close")
    with open(os.path.join(run.program.datas, "44.bin"), "rb") as f:
        lines = f.read().split(b"\r\n")
    if lines[-2] != b"Tout neuf":
        raise Failure(f"nouveau during a go-to: the new text was stored as {lines[-2]!r}, not 'Tout neuf'")

    # The own-texts screen closed twice through its frame: the second close, reaching the
    # screen once left, ran its leaving sequence again and saved the emptied list.
    own = open_entry(9, "own")
    run.close(own, "the own-texts screen")
    time.sleep(0.1)
    run.close(own, "the own-texts screen, once more")
    gone(own, "the own-texts screen to close")
    time.sleep(0.3)
    with open(os.path.join(run.program.datas, "44.bin"), "rb") as f:
        kept = f.read().split(b"\r\n")
    if kept[-2:] != [b"Tout neuf", b""] or len(kept) != 5:
        raise Failure(f"two closes of the own-texts screen left 44.bin as {kept!r}")

    # The help screen opened from the start screen, then from the reader: it came back
    # under the reader.
    run.click(run.start_window, START["bouton_aide"], name="bouton_aide")
    helper = panel("help", "the help screen")
    run.check_help_on_top("opened from the start screen")
    run.click(helper, HELP["retour"], name="retour")
    gone(helper, "the help screen to close")
    reader = open_entry(2, "reader")
    run.click(reader, READER["bouton_aide"], name="bouton_aide")
    helper = panel("help", "the help screen over the reader")
    run.check_help_on_top("opened from the reader after the start screen")
    run.click(helper, HELP["retour"], name="retour")
    gone(helper, "the help screen to close")

    # A press on suivant and retour at once: the reader stores the text it showed when
    # retour came, text 1 inside the press effect, text 2 after it; nothing else.
    x.xdotool("mousemove", *run.at(reader, READER["suivant"]), "mousedown", 1, "mouseup", 1,
              "mousemove", *run.at(reader, READER["retour"]), "mousedown", 1, "mouseup", 1)
    gone(reader, "the reader to close")
    time.sleep(0.2)
    with open(os.path.join(run.program.datas, "2.bin"), "rb") as f:
        marks = f.read()
    position = int.from_bytes(marks[-2:], "little", signed=True)
    if len(marks) != 2 * run.counts[2] + 4 or position not in (1, 2):
        raise Failure(f"suivant then retour at once: 2.bin is {len(marks)} bytes with position {position}")
    run.check_alive("after the replays")


# ---------------------------------------------------------------------------------------


def run_one(session, args, counts, seed, replay=False):
    """One program from start to end. Returns None, or what went wrong."""
    client = XClient(session.display)
    program = Program(session, args.program, os.path.join(args.source, "datas"))
    rng = random.Random(seed)
    run = Run(session, client, program, rng, counts)
    started = time.monotonic()
    problem = None
    try:
        program.start()
        run.wait_start()
        if replay:
            replays(run)
        else:
            for number in range(ACTIONS_PER_SEED):
                run.step()
                if run.rng.random() < 0.6:
                    time.sleep(run.rng.choice([0.01, 0.03, 0.08, 0.2]))
                what = f"after action {number + 1}, {run.actions[-1] if run.actions else ''}"
                run.check_alive(what)
                run.check_help_on_top(what)
        run.back_to_start()
        run.finish()
        check_files(program.datas, counts)
    except Ended:
        try:
            status = program.process.wait(timeout=30)
            if status != 0:
                problem = f"closing the start screen under another screen ended the program with status {status}"
            else:
                check_files(program.datas, counts)
        except Failure as failure:
            problem = str(failure)
        except Exception:
            problem = "the program still ran 30 s after its start screen was closed"
    except (Failure, StepFailed) as failure:
        problem = str(failure)
    except Exception as error:  # a fault of the test itself is reported the same way
        problem = f"{type(error).__name__}: {error}\n{traceback.format_exc()}"
    finally:
        output = program.output()
        report = sanitizer_report(output)
        if report and not problem:
            problem = "sanitizer report"
        took = time.monotonic() - started
        name = "replays" if replay else f"seed {seed}"
        if problem:
            try:
                shot = os.path.join(program.folder, "failure.png")
                session.screenshot().save_png(shot)
            except Exception:
                pass
            program.keep_folder = True
            with open(os.path.join(program.folder, "actions.txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(run.actions) + "\n")
            print(f"{name}: FAILED after {took:.1f} s: {problem}")
            print("  last actions:\n    " + "\n    ".join(run.actions[-40:]))
            if report:
                print("  sanitizer report:\n" + report)
            elif output.strip():
                print("  program output (end):\n" + output[-3000:])
            print(f"  the program's folder is kept (every action in actions.txt): {program.folder}")
        else:
            seen = ", ".join(f"{k} {v}" for k, v in sorted(run.visited.items()))
            print(f"{name}: passed in {took:.1f} s ({len(run.actions)} actions; on top: {seen})", flush=True)
        program.close()
        client.close()
    return problem


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built farfelume executable (the sanitizer build)")
    parser.add_argument("--source", required=True, help="the source tree (datas/, collection/texts/)")
    parser.add_argument("--seeds", help="only these seeds, separated by commas")
    parser.add_argument("--minutes", type=float, default=0.0,
                        help="after the fixed seeds, go on with further seeds until this much time has passed")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))

    # Reports stop the program at once; what the system's own libraries keep on purpose
    # is no leak of ours.
    os.environ.setdefault("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1")
    suppressions = os.path.abspath(os.path.join(args.source, "tests", "lsan.supp"))
    os.environ.setdefault("LSAN_OPTIONS", f"suppressions={suppressions}:print_suppressions=0")
    os.environ.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")

    counts = []
    for module in range(7):
        with open(os.path.join(args.source, "collection", "texts", f"{module}.json"), encoding="utf-8") as f:
            counts.append(len(json.load(f)))

    began = time.monotonic()
    failed = []
    with XSession(*SCREEN) as session:
        print(f"X server on {session.display}; program {args.program}", flush=True)
        if args.seeds:
            plan = [int(s) for s in args.seeds.split(",") if s.strip()]
        else:
            if run_one(session, args, counts, 0, replay=True):
                failed.append("replays")
            plan = list(REGRESSION_SEEDS) + [s for s in FIXED_SEEDS if s not in REGRESSION_SEEDS]
        for seed in plan:
            if run_one(session, args, counts, seed):
                failed.append(seed)
        seed = max(plan + [0]) + 1
        while not args.seeds and time.monotonic() - began < args.minutes * 60:
            if run_one(session, args, counts, seed):
                failed.append(seed)
            seed += 1
    took = time.monotonic() - began
    if failed:
        print(f"FAILED in {took:.0f} s: {', '.join(map(str, failed))}")
        return 1
    print(f"PASSED in {took:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
