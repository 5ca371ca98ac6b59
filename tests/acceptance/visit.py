#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Acceptance test: a typical visit of Le Devov Farfelume, in a real X server.

The built program is copied with a fresh datas folder into a folder of its own and started
there. The visit then moves and clicks the real pointer and types real keys, and looks
at the program only as a user does: screenshots, pixels at the places of the controls,
window names and geometry, the pointer's position, and the files of its datas folder.

Usage: visit.py --program build/bin/farfelume --source . --shots build/acceptance-shots
"""

import argparse
import glob
import json
import os
import re
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import SOUND_LIBRARY, Program, StepFailed, XSession, wait_until  # noqa: E402

SCREEN = (1024, 768)

TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)


def layout(screen):
    """A screen's layout table (ui/layouts/<screen>.json): its size, and the place of each
    of its controls by name (client pixels)."""
    with open(os.path.join(TREE, "ui", "layouts", f"{screen}.json"), encoding="utf-8") as f:
        table = json.load(f)
    return tuple(table["size"]), {c["name"]: tuple(c["rect"]) for c in table["controls"]}


def half_to_even(length):
    half = length // 2
    return half + 1 if length % 2 and half % 2 else half


# Places on the start screen.
START_SIZE, START = layout("depart")
START_BACKGROUND = (30, 40)  # covered by no control
HEADS = {i: START[f"bouton_farfelume_{i}"] for i in range(10)}
TITLES = {i: START[f"image_farfelume_{i}"] for i in range(10)}
COMMENTS = {i: START[f"commentaire_{i}"] for i in range(10)}
COUPER_SON = START["couper_son"]
FIN = START["fin"]

# The reading screens are panels of one size; a point of each that no control covers.
PANEL, READER = layout("affichage")
PANEL_CENTRE = (half_to_even(PANEL[0]), half_to_even(PANEL[1]))
RETURN_POINT = (400, 400)
READER["neutral"] = (40, 90)
SELECTIONS = layout("selections")[1] | {"neutral": (40, 90)}
OWN = layout("ajout")[1] | {"neutral": (20, 240)}

MODULE = 5
MODULE_TITLE = "Le Farfelume de la Presse"
SEARCH_TYPED = "  Journal  "          # found after trimming and lower-casing
NO_MATCH_TYPED = "  Ornithorynque Volant  "
OWN_LINES = ("Ma première ligne", "et la seconde, à la suite.")
OWN_DISCARDED = "Un texte à effacer"


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def dark(p):
    return max(p) < 100


class Visit:
    """The steps of the visit, in the order a user takes them, and what each must show."""

    def __init__(self, session, program, source, shots):
        self.x = session
        self.wm = session.window_manager
        self.program = program
        self.shots = shots
        self.started = time.monotonic()
        self.shot_number = 0
        self.modules = []
        for m in range(7):
            with open(os.path.join(source, "collection", "texts", f"{m}.json"), encoding="utf-8") as f:
                self.modules.append(json.load(f))
        self.start = None              # the start screen's window
        self.marked = None             # the number of the text marked in module 5
        self.marked_in_reader = None   # how the reader showed it
        self.marked_text = None        # how "Ma Sélection" showed it, with its module line
        self.font_clicks = 0

    # -- reporting ----------------------------------------------------------------------

    def say(self, message):
        print(f"[{time.monotonic() - self.started:6.1f} s] {message}", flush=True)

    def shot(self, name):
        self.shot_number += 1
        image = self.x.screenshot()
        image.save_png(os.path.join(self.shots, f"{self.shot_number:02d}-{name}.png"))
        return image

    def check(self, condition, message):
        if not condition:
            raise StepFailed(message)

    # -- looking at a window ------------------------------------------------------------

    def region(self, window, rect, image=None):
        image = image or self.x.screenshot()
        return image.crop(window.x + rect[0], window.y + rect[1], rect[2], rect[3])

    def settled(self, window, rects, timeout=10.0):
        """The pixels of some regions once two screenshots in a row agree on them."""
        last = [None]

        def steady():
            image = self.x.screenshot()
            now = tuple(self.region(window, r, image).rgb for r in rects)
            same = now == last[0]
            last[0] = now
            return now if same else None
        return wait_until(steady, f"the regions {rects} of {window} to settle", timeout, interval=0.08)

    def changed(self, window, rects, before, what, timeout=10.0):
        def differs():
            now = self.settled(window, rects)
            return now if now != before else None
        return wait_until(differs, what, timeout, interval=0.05)

    def same_as(self, window, rects, expected, what, timeout=10.0):
        seen = [None]

        def equal():
            image = self.x.screenshot()
            seen[0] = tuple(self.region(window, r, image) for r in rects)
            return tuple(c.rgb for c in seen[0]) == expected
        try:
            wait_until(equal, what, timeout, interval=0.08)
        except StepFailed as failure:
            raise StepFailed(f"{failure}; {self.differences(rects, seen[0], expected)}") from None
        return expected

    @staticmethod
    def differences(rects, crops, expected):
        """Where the regions differ from what was expected, to tell what went wrong."""
        notes = []
        for rect, crop, want in zip(rects, crops, expected):
            if crop.rgb == want:
                continue
            spots = [i // 3 for i in range(0, len(want), 3) if crop.rgb[i:i + 3] != want[i:i + 3]]
            xs = [i % crop.width for i in spots]
            ys = [i // crop.width for i in spots]
            notes.append(f"region {rect}: {len(spots)} pixels differ, between client points "
                         f"{rect[0] + min(xs)},{rect[1] + min(ys)} and {rect[0] + max(xs)},{rect[1] + max(ys)}")
        return "; ".join(notes) or "no difference at the last look"

    # -- moving around ------------------------------------------------------------------

    def click(self, window, rect_or_point, button=1, then=None):
        point = centre(rect_or_point) if len(rect_or_point) == 4 else rect_or_point
        after = window.to_screen(*then) if then else None
        self.x.click(*window.to_screen(*point), button=button, then=after)

    def open_panel(self, entry, what, name=None):
        """Clicks a start-menu entry and waits for the panel it shows, held by the pointer."""
        self.click(self.start, HEADS[entry])
        panel = self.x.wait_window(
            what, lambda w: (w.width, w.height) == PANEL and (name is None or w.name == name))
        return self.entered(panel, what)

    def entered(self, panel, what):
        """Checks what the entry of a panel does: centred, active, the pointer held."""
        self.say(f"shown: {what}, {panel}")
        if self.wm:
            self.check(self.x.frame(panel) == (0, 0, 0, 0), f"{what} has a frame: {self.x.frame(panel)}")
            order = [w.id for w in self.x.windows()]
            self.check(order and order[-1] == panel.id, f"{what} is not above the other windows: {order}")
        # Becoming the active window runs the screen's entry sequence.
        self.x.wait_focus(panel, what)
        expected = ((SCREEN[0] - PANEL[0]) // 2, (SCREEN[1] - PANEL[1]) // 2)
        self.check(abs(panel.x - expected[0]) <= 1 and abs(panel.y - expected[1]) <= 1,
                   f"{what} is not centred on the screen: at {panel.x},{panel.y}, expected about {expected}")
        centre_point = panel.to_screen(*PANEL_CENTRE)
        wait_until(lambda: self.x.pointer() == centre_point,
                   f"the pointer to stand at the centre of {what}, {centre_point} (it is at {self.x.pointer()})", 5)
        # Held: a move to the corner of the screen stops at the panel's edge. The hold may
        # take a moment to start after the pointer is centred; give it one second.
        seen = []

        def held():
            self.x.move(*centre_point)
            self.x.move(0, 0)
            seen.append(self.x.pointer())
            return panel.contains(*seen[-1])
        try:
            wait_until(held, f"the pointer to be held inside {what}", timeout=1.0, interval=0.1)
        except StepFailed:
            raise StepFailed(f"the pointer is not held inside {what}: moved to 0,0 it stands at {seen[-1]}, "
                             f"outside {panel}") from None
        self.x.move(*centre_point)
        return panel

    def leave_panel(self, panel, retour, what):
        """Clicks `retour` and checks that the pointer is back at 400,400 and free."""
        self.click(panel, retour)
        self.x.wait_no_window(f"{what} to be hidden", lambda w: w.id == panel.id)
        wait_until(lambda: self.x.pointer() == RETURN_POINT,
                   f"the pointer to stand at {RETURN_POINT} after leaving {what} (it is at {self.x.pointer()})", 5)
        self.x.move(0, 0)
        wait_until(lambda: self.x.pointer() == (0, 0), f"the pointer to move freely after leaving {what}", 5)
        self.x.move(*self.start.to_screen(*START_BACKGROUND))

    def type_number(self, panel, places, number):
        """Clicks into the number box, replaces what it holds by `number`."""
        self.click(panel, places["numero"], then=places["neutral"])
        self.x.key("ctrl+a")
        self.x.type(str(number))

    # -- the visit ----------------------------------------------------------------------

    def run(self):
        self.start_screen()
        self.hover()
        self.no_selection_yet()
        self.reader()
        self.my_selection()
        self.search_found()
        self.search_not_found()
        self.own_texts()
        self.mute()
        if self.wm:
            self.close_requests()
        self.finish()

    def start_screen(self):
        self.start = self.x.wait_window("the start screen", lambda w: w.name == "Le Devov Farfelume", timeout=30)
        self.say(f"start screen: {self.start}")
        self.check((self.start.width, self.start.height) == START_SIZE,
                   f"the start screen is {self.start.width}x{self.start.height}, not 800x600")
        # Centred with the frame the window manager drew around it, if any.
        left, right, top, bottom = (0, 0, 0, 0)
        if self.wm:
            left, right, top, bottom = wait_until(lambda: any(self.x.frame(self.start)) and self.x.frame(self.start),
                                                  "the window manager to frame the start screen")
        expected = ((SCREEN[0] - START_SIZE[0] - left - right) // 2 + left,
                    (SCREEN[1] - START_SIZE[1] - top - bottom) // 2 + top)

        def placed():
            w = next((w for w in self.x.windows() if w.id == self.start.id), None)
            return w if w and abs(w.x - expected[0]) <= 1 and abs(w.y - expected[1]) <= 1 else None
        self.start = wait_until(placed, f"the start screen to be centred with its frame {left, right, top, bottom}: "
                                        f"at {self.start.x},{self.start.y}, expected about {expected}", 5)
        if self.wm:
            self.window_manager_hints()
        self.settled(self.start, [(0, 0) + START_SIZE])
        self.shot("depart")
        # The first background sound starts once the start screen is on screen, and opens
        # the sound library beside the executable then.
        wait_until(lambda: self.program.has_loaded(SOUND_LIBRARY), f"the program to open {SOUND_LIBRARY}", 5)
        self.say(f"the program opened {SOUND_LIBRARY} after its first paint")

    def window_manager_hints(self):
        """What the start window asks of a window manager: a close box, nothing to resize or
        maximise it with; and what openbox then offers."""
        motif = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", self.x.property(self.start, "_MOTIF_WM_HINTS"))]
        functions = motif[1] if len(motif) > 1 and motif[0] & 1 else None
        self.check(functions is not None and functions & 0x20 and not functions & (0x01 | 0x08 | 0x10),
                   f"the start window's hints ask for more than a close box: _MOTIF_WM_HINTS {motif}")
        actions = self.x.property(self.start, "_NET_WM_ALLOWED_ACTIONS")
        self.check("_NET_WM_ACTION_CLOSE" in actions and "RESIZE" not in actions and "MAXIMIZE" not in actions,
                   f"openbox offers {actions}")
        self.say(f"the start window asks for a close box only; openbox offers {actions}")

    def hover(self):
        # The menu reacts to an entry only after the pointer has crossed the background.
        comment = COMMENTS[MODULE]
        self.x.move(*self.start.to_screen(*START_BACKGROUND))
        at_rest = self.settled(self.start, [comment])
        head = HEADS[MODULE]
        head_at_rest = self.settled(self.start, [head])
        self.x.move(*self.start.to_screen(*centre(TITLES[MODULE])))
        self.changed(self.start, [comment], at_rest, "the comment of entry 5 to show under the pointer")
        self.shot("depart-survol-presse")
        # The head moves on every 100 ms, so it never settles: any look that differs will do.
        wait_until(lambda: (self.region(self.start, head).rgb,) != head_at_rest,
                   "the head of entry 5 to move while hovered", 5)
        self.say("the head of entry 5 moves while hovered")
        self.x.move(*self.start.to_screen(*START_BACKGROUND))
        self.same_as(self.start, [comment], at_rest, "the comment of entry 5 to hide over the background")
        self.say("hovering entry 5 shows its comment, the background hides it")

    def no_selection_yet(self):
        self.click(self.start, TITLES[7])
        box = self.x.wait_window("the message \"Aucune sélection\"", lambda w: w.name == "Aucune sélection")
        self.shot("aucune-selection")
        self.x.wait_focus(box, "the message \"Aucune sélection\"")
        self.x.key("Return")
        self.x.wait_no_window("the message \"Aucune sélection\" to close with Enter", lambda w: w.id == box.id)
        self.say("\"Ma Sélection\" with nothing marked says \"Aucune sélection\"")

    # -- reader -------------------------------------------------------------------------

    def search_hits(self, word):
        return [(m, k + 1) for m in range(7) for k, t in enumerate(self.modules[m]) if word in t.lower()]

    def reader(self):
        count = len(self.modules[MODULE])
        hits = self.search_hits(SEARCH_TYPED.strip().lower())
        # The text to mark is the first hit of the search in this module, so that the
        # search results later show it again.
        self.marked = next(k for m, k in hits if m == MODULE)
        self.check(len(self.modules[MODULE][self.marked - 1]) < 210 and self.marked not in (1, 100, 101, count),
                   "choose another search word: its first text in module 5 does not suit the visit")

        reader = self.open_panel(MODULE, "the reader of module 5", name=MODULE_TITLE)
        self.say(f"the reader's caption is the module title {MODULE_TITLE!r}; the pointer is held inside it")
        p = READER
        # The progress bar stays out of the exact comparisons: it skips repainting changes
        # narrower than its chunk, so one step can leave it a pixel behind. It is read on
        # its own, where a move is wide enough.
        view = [p["texte_farfelume"], p["numero_betise"], p["selection"]]
        opening = self.settled(reader, view)
        self.shot("lecteur-presse")

        def moved(before, what):
            return self.changed(reader, view, before, what)

        def back_to(expected, what):
            return self.same_as(reader, view, expected, what)

        # Go to 100 with the number box and Enter.
        self.type_number(reader, p, 100)
        self.x.key("Return")
        at100 = moved(opening, "text 100 after typing 100 and Enter")
        self.check_bar(reader, p["barre"], 100, count)
        self.x.key("Right")
        at101 = moved(at100, "text 101 after the Right key")
        self.x.key("Left")
        back_to(at100, "text 100 again after the Left key")
        self.x.key("Down")
        at110 = moved(at100, "text 110 after the Down key")
        self.x.key("Up")
        back_to(at100, "text 100 again after the Up key")
        self.say("the arrow keys move one and ten texts")

        self.click(reader, p["suivant"], 1, then=p["neutral"])
        back_to(at101, "text 101 after a left press on suivant")
        self.click(reader, p["suivant"], 3, then=p["neutral"])
        at111 = moved(at101, "text 111 after a right press on suivant")
        self.check(at111 not in (at100, at110), "a right press on suivant did not move ten texts on")
        self.click(reader, p["precedent"], 1, then=p["neutral"])
        back_to(at110, "text 110 after a left press on precedent")
        self.click(reader, p["precedent"], 3, then=p["neutral"])
        back_to(at100, "text 100 after a right press on precedent")
        self.say("left and right presses on precedent and suivant move one and ten texts")

        self.x.key("End")
        last = moved(at100, "the last text after End")
        self.check_bar(reader, p["barre"], count, count)
        self.x.key("Home")
        first = moved(last, "the first text after Home")
        self.check(first != at100, "Home did not leave text 100")
        self.check_bar(reader, p["barre"], 1, count)

        # Two steps on through the installed typefaces.
        for _ in range(2):
            looks = [p["nom_fonte"], p["texte_farfelume"]]
            before = self.settled(reader, looks)
            self.click(reader, p["fonte_plus"], then=p["neutral"])
            after = self.changed(reader, looks, before, "the typeface to change after fonte_plus")
            self.check(after[0] != before[0] and after[1] != before[1],
                       "fonte_plus did not change both the typeface name and the text")
            self.font_clicks += 1
        self.say("fonte_plus changed the typeface twice")

        # Go to the text to mark with the Atteindre label, and mark it.
        self.type_number(reader, p, self.marked)
        before = self.settled(reader, view)
        self.click(reader, p["atteindre"], then=p["neutral"])
        at_marked = moved(before, f"text {self.marked} after Atteindre")
        self.click(reader, p["selection"], then=p["neutral"])
        ticked = self.changed(reader, [p["selection"]], at_marked[2:], "the mark box to be ticked")
        self.shot("lecteur-marque")
        self.marked_in_reader = self.region(reader, p["texte_farfelume"])
        # The mark box hands the keyboard back to the number box: on to the next text.
        self.x.key("Right")
        after = moved(at_marked[:2] + ticked, f"text {self.marked + 1} after the Right key")
        self.check(after[2] == at_marked[2], "the mark box stayed ticked on the next text")
        self.shot("lecteur-suivant")

        before_files = self.program.datas_state()
        self.leave_panel(reader, p["retour"], "the reader")
        self.say("retour put the pointer at 400,400 and let it go")
        self.check_marks_file(count, self.marked, self.marked + 1)
        self.check_preferences_file()
        after_files = self.program.datas_state()
        written = sorted(n for n in after_files if after_files[n] != before_files.get(n))
        self.check(written == sorted([f"{MODULE}.bin", "8.bin"]),
                   f"leaving the reader wrote {written}, expected 5.bin and 8.bin")

    def check_bar(self, window, rect, value, maximum):
        """The filled part of a progress bar, in its middle row, against value / maximum."""
        row = self.region(window, (rect[0], rect[1] + rect[3] // 2, rect[2], 1))
        filled = row.count(lambda px: px[2] > px[0] + 40)
        expected = rect[2] * value / maximum
        self.check(abs(filled - expected) <= 4,
                   f"the progress bar is filled {filled} pixels of {rect[2]}, expected about {expected:.0f} "
                   f"for {value} of {maximum}")

    def check_marks_file(self, count, marked, position):
        data = self.program.read(f"{MODULE}.bin")
        self.check(len(data) == 2 * count + 4, f"5.bin is {len(data)} bytes, expected {2 * count + 4}")
        entries = [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data), 2)]
        self.check(entries[marked] == 1, f"5.bin: entry {marked} (offset {2 * marked}) is {entries[marked]}, not 1")
        others = [k for k in range(0, count + 1) if k != marked and entries[k] != 0]
        self.check(not others, f"5.bin: entries {others} are marked too")
        self.check(entries[count + 1] == position,
                   f"5.bin: the saved position (offset {2 * count + 2}) is {entries[count + 1]}, not {position}")
        self.say(f"5.bin: {len(data)} bytes, text {marked} marked at offset {2 * marked}, "
                 f"position {position} at offset {2 * count + 2}")

    def check_preferences_file(self):
        data = self.program.read("8.bin")
        lines = data.split(b"\r\n")
        self.check(len(lines) == 3 and lines[2] == b"" and lines[0][:1] == b'"' and lines[0][-1:] == b'"',
                   f"8.bin is not two lines, a quoted name and a number: {data!r}")
        name = lines[0][1:-1].decode("cp1252")
        self.check(lines[1] == str(self.font_clicks).encode(),
                   f"8.bin: the font cursor is {lines[1]!r}, expected {self.font_clicks}")
        families = set()
        out = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True).stdout
        for line in out.splitlines():
            families.update(f.strip() for f in line.split(","))
        bare = name.split(" [")[0]
        self.check(name != "MS Sans Serif" and bare in families,
                   f"8.bin: {name!r} is not an installed typeface other than the readable one")
        self.say(f"8.bin holds the typeface {name!r} and the cursor {self.font_clicks}")

    # -- selections ---------------------------------------------------------------------

    def my_selection(self):
        p = SELECTIONS
        panel = self.open_panel(7, "the selections screen with the marked texts")
        # Its module line is checked later, against the search result of the same text.
        self.marked_text = self.settled(panel, [p["texte_farfelume"], p["commentaire"]])
        self.check_bar(panel, p["barre"], 1, 1)
        self.shot("ma-selection")
        # The same text as the reader showed, in the same typeface: the dark pixels of the
        # letters agree (the two screens' backgrounds may differ).
        reader = self.marked_in_reader.mask(dark)
        here = self.region(panel, p["texte_farfelume"]).mask(dark)
        overlap = len(reader & here) / max(1, len(reader | here))
        self.check(len(reader) > 200 and overlap > 0.8,
                   f"the selections screen does not show the marked text (letters agree at {overlap:.0%})")
        self.say(f"\"Ma Sélection\" shows the marked text (letters agree at {overlap:.0%})")
        self.leave_panel(panel, p["retour"], "the selections screen")

    def search_found(self):
        word = SEARCH_TYPED.strip().lower()
        hits = self.search_hits(word)
        self.check(len(hits) > 1 and hits[0][0] != MODULE, f"choose another search word than {word!r}")
        self.click(self.start, TITLES[8])
        dialog = self.x.wait_window("the search dialog",
                                    lambda w: w.name == "Rechercher un mot ou une expression")
        self.x.wait_focus(dialog, "the search dialog")
        self.x.key("ctrl+a")
        self.x.type(SEARCH_TYPED)
        self.shot("recherche")
        self.x.key("Return")
        self.x.wait_no_window("the search dialog to close with Enter", lambda w: w.id == dialog.id)
        p = SELECTIONS
        panel = self.entered(self.x.wait_window("the search results", lambda w: (w.width, w.height) == PANEL),
                             "the search results")
        first = self.settled(panel, [p["texte_farfelume"], p["commentaire"]])
        self.check_bar(panel, p["barre"], 1, len(hits))
        self.shot("resultats-recherche")
        self.say(f"searching {SEARCH_TYPED!r} shows the first of {len(hits)} results")
        self.check(first[1] != self.marked_text[1],
                   "the first result, from another module, shows the same module line as the marked text")
        position = hits.index((MODULE, self.marked)) + 1
        self.type_number(panel, p, position)
        self.x.key("Return")
        self.same_as(panel, [p["texte_farfelume"], p["commentaire"]], self.marked_text,
                     f"result {position} to show the marked text with its module line as \"Ma Sélection\" did")
        self.check_bar(panel, p["barre"], position, len(hits))
        self.shot("resultat-marque")
        self.say(f"result {position} is the marked text with the module line of module 5")
        self.leave_panel(panel, p["retour"], "the search results")

    def search_not_found(self):
        word = NO_MATCH_TYPED.strip().lower()
        self.check(not self.search_hits(word), f"some text holds {word!r}")
        self.click(self.start, TITLES[8])
        dialog = self.x.wait_window("the search dialog",
                                    lambda w: w.name == "Rechercher un mot ou une expression")
        self.x.wait_focus(dialog, "the search dialog")
        self.x.key("ctrl+a")
        self.x.type(NO_MATCH_TYPED)
        self.x.key("Return")
        self.x.wait_no_window("the search dialog to close", lambda w: w.id == dialog.id)
        box = self.x.wait_window("the message \"Recherche infructueuse\"",
                                 lambda w: w.name == "Recherche infructueuse")
        self.shot("recherche-infructueuse")
        self.x.wait_focus(box, "the message \"Recherche infructueuse\"")
        self.x.key("Return")
        self.x.wait_no_window("\"Recherche infructueuse\" to close with Enter", lambda w: w.id == box.id)
        self.say(f"searching {word!r} says \"Recherche infructueuse\", closed with Enter")

    # -- own texts ----------------------------------------------------------------------

    def own_texts(self):
        p = OWN
        before_file = self.program.read("44.bin")
        permanent = before_file.split(b"\r\n")[0]
        panel = self.open_panel(9, "the own-texts screen")
        view = [p["texte_farfelume"], p["numero_betise"]]
        opening = self.settled(panel, view)
        self.shot("propres-betises")

        def add(lines, what):
            before = self.settled(panel, view)
            self.click(panel, p["nouveau"], then=p["neutral"])
            editing = self.changed(panel, view[:1], before[:1], "the text box to empty for a new text")
            for i, line in enumerate(lines):
                if i:
                    self.x.key("Return")
                self.x.type(line)
            self.changed(panel, view[:1], editing, "the typed text to show")
            self.shot(what)
            self.click(panel, p["ajouter"], then=p["neutral"])
            # Back on the text shown before, with one more in the count.
            after = self.changed(panel, view, before, "the count to grow after ajouter")
            self.check(after[0] == before[0], "after ajouter the box does not show the text shown before")
            return after

        add(OWN_LINES, "propres-betises-saisie")
        with_two = self.settled(panel, view)
        add((OWN_DISCARDED,), "propres-betises-saisie-2")
        at_first = self.settled(panel, view)
        self.click(panel, p["dernier"], then=p["neutral"])
        at_last = self.changed(panel, view, at_first, "the last own text after dernier")
        self.shot("propres-betises-derniere")
        self.click(panel, p["effacer"], then=p["neutral"])
        self.changed(panel, view, at_last, "the text before it after effacer")
        self.shot("propres-betises-effacee")
        self.check(opening != with_two, "adding a text did not change the count")
        self.check(self.program.read("44.bin") == before_file, "44.bin changed before the screen was left")
        self.leave_panel(panel, p["retour"], "the own-texts screen")

        data = self.program.read("44.bin")
        expected = permanent + b"\r\n" + " ".join(OWN_LINES).encode("cp1252") + b"\r\n"
        self.check(data == expected, f"44.bin is {data!r}, expected {expected!r}")
        self.say("44.bin holds the permanent text and the new one on one line, without the deleted one")

    # -- mute and end -------------------------------------------------------------------

    def mute(self):
        before = self.settled(self.start, [COUPER_SON])
        self.click(self.start, COUPER_SON, then=START_BACKGROUND)
        self.changed(self.start, [COUPER_SON], before, "the mute box to be ticked")
        self.shot("sons-coupes")
        self.say("the mute box is ticked")

    def close_requests(self):
        """Under a window manager, its close key (Alt+F4) leaves a screen as its retour does,
        saving included, and hands the pointer back the same way."""
        count = len(self.modules[0])
        reader = self.open_panel(0, "the reader of module 0")
        p = READER
        view = [p["texte_farfelume"], p["numero_betise"]]
        first = self.settled(reader, view)
        self.x.key("Right")
        self.changed(reader, view, first, "text 2 of module 0 after the Right key")
        self.x.key("alt+F4")
        self.x.wait_no_window("the reader to be hidden by Alt+F4", lambda w: w.id == reader.id)
        wait_until(lambda: self.x.pointer() == RETURN_POINT,
                   f"the pointer to stand at {RETURN_POINT} after Alt+F4 (it is at {self.x.pointer()})", 5)
        self.x.move(0, 0)
        wait_until(lambda: self.x.pointer() == (0, 0), "the pointer to move freely after Alt+F4", 5)
        saved = os.path.join(self.program.datas, "0.bin")
        wait_until(lambda: os.path.exists(saved), "Alt+F4 on the reader to save 0.bin", 5)
        data = self.program.read("0.bin")
        self.check(len(data) == 2 * count + 4 and int.from_bytes(data[-2:], "little") == 2,
                   f"0.bin after Alt+F4: {len(data)} bytes, saved position {int.from_bytes(data[-2:], 'little')}")
        self.say("Alt+F4 left the reader as retour does: 0.bin keeps position 2, the pointer is free")
        self.x.move(*self.start.to_screen(*START_BACKGROUND))

    def finish(self):
        before = self.program.datas_state()
        clicked = time.monotonic()
        if self.wm:
            # Closing the start window through the window manager ends the program as fin does.
            self.x.xdotool("windowactivate", "--sync", str(int(self.start.id, 16)))
            self.x.wait_focus(self.start, "the start screen")
            self.x.key("alt+F4")
        else:
            self.click(self.start, FIN)
        took = self.program.ends_cleanly(before, clicked, "Alt+F4 on the start window" if self.wm else "the click on fin")
        self.say(f"{'Alt+F4' if self.wm else 'fin'}: the program ended with status 0 after {took:.2f} s; "
                 "nothing was written")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", help="the built farfelume executable")
    parser.add_argument("--launcher", help="instead of --program: the launcher of an installed program")
    parser.add_argument("--datas", help="with --launcher: the folder where the installed program keeps its files")
    parser.add_argument("--source", required=True, help="the source tree (datas/, collection/texts/)")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    parser.add_argument("--window-manager", action="store_true", help="run the visit under openbox")
    args = parser.parse_args()
    if bool(args.program) == bool(args.launcher) or bool(args.launcher) != bool(args.datas):
        parser.error("give --program, or --launcher with --datas")
    # Ended from outside (a test timeout): unwind, so that the server and the program end too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))

    with XSession(*SCREEN, window_manager=args.window_manager) as session:
        if args.launcher:
            program = Program(session, None, args.datas, launcher=args.launcher)
        else:
            program = Program(session, args.program, os.path.join(args.source, "datas"))
        return run_visit(Visit, session, program, args.source, args.shots)


def run_visit(visit_class, session, program, source, shots):
    """Starts the program, runs a visit of `visit_class` through it, and reports the way
    every visit does: on a failure a screenshot, the windows and the pointer, and the
    program's folder kept. Returns the exit status of the test."""
    os.makedirs(shots, exist_ok=True)
    for old in glob.glob(os.path.join(shots, "*.png")):
        os.remove(old)
    failed = False
    visit = visit_class(session, program, source, shots)
    try:
        visit.say(f"X server on {session.display}; program {program.executable}, files in {program.datas}")
        program.start()
        visit.run()
    except Exception as error:  # report every failure the same way, then clean up
        failed = True
        visit.say(f"FAILED: {error}")
        if not isinstance(error, StepFailed):
            traceback.print_exc()
        try:
            visit.x.screenshot().save_png(os.path.join(shots, "failure.png"))
            visit.say("windows: " + ", ".join(map(repr, session.windows())))
            visit.say(f"pointer: {session.pointer()}")
        except Exception as more:
            visit.say(f"(no failure screenshot: {more})")
        program.keep_folder = True
        visit.say(f"the program's folder is kept: {program.folder}")
    finally:
        output = program.output().strip()
        program.close()
        if output:
            print("program output:\n" + output)
    print(f"screenshots in {shots}")
    print("FAILED" if failed else "PASSED", f"in {time.monotonic() - visit.started:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
