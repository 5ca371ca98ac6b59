#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Acceptance test: a visit of Le Devov Farfelume with the keyboard alone, in a real X server.

The built program is copied with a fresh datas folder into a folder of its own and started
there, as for the pointer's visit. Once it has started, the visit sends no pointer event at
all: it opens every module and every other screen, moves, marks, changes the typeface,
searches, writes, adds and deletes an own text, mutes the sounds, leaves every screen and
ends the program, with keys only. It looks at the program as the pointer's visit does
(screenshots, window names and places, the pointer's position, the files of the datas
folder) and checks the same files.

Usage: keyboard.py --program build/bin/farfelume --source . --shots build/acceptance-shots-keyboard
"""

import argparse
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from visit import (COUPER_SON, MODULE, MODULE_TITLE, NO_MATCH_TYPED, OWN, OWN_DISCARDED, OWN_LINES,  # noqa: E402
                   PANEL, PANEL_CENTRE, READER, RETURN_POINT, SCREEN, SEARCH_TYPED, SELECTIONS, START_SIZE, Visit,
                   run_visit)
from xsession import Program, StepFailed, XSession, wait_until  # noqa: E402

MODULE_TITLES = ["Le Farfelume des Elèves", "Le Farfelume des Enseignants", "Le Farfelume de l'Uniforme",
                 "Le Farfelume des Blouses Blanches", "Le Farfelume de l'Administration", MODULE_TITLE,
                 "Le Farfelume Divers"]
OWN_CANCELLED = "Un texte abandonne"
HELP_SIZE = (497, 372)


class KeyboardVisit(Visit):
    """The visit's steps with keys only. Every pointer event is refused once the program has
    started: the pointer moves only when the program moves it."""

    def forbid_pointer(self):
        def refused(*_args, **_kwargs):
            raise StepFailed("the keyboard-only visit tried to use the pointer")
        self.x.move = refused
        self.x.click = refused

    # -- screens ------------------------------------------------------------------------

    def has_keyboard(self, window, what):
        self.x.wait_focus(window, what)

    def entered_by_key(self, key, what, match):
        """Presses a key on the start screen and checks the panel it shows: centred, with
        the keyboard, the pointer put at its centre by the program."""
        self.x.key(key)
        panel = self.x.wait_window(what, match)
        self.say(f"shown with the key {key}: {what}, {panel}")
        self.has_keyboard(panel, what)
        expected = ((SCREEN[0] - PANEL[0]) // 2, (SCREEN[1] - PANEL[1]) // 2)
        self.check(abs(panel.x - expected[0]) <= 1 and abs(panel.y - expected[1]) <= 1,
                   f"{what} is not centred on the screen: at {panel.x},{panel.y}, expected about {expected}")
        centre_point = panel.to_screen(*PANEL_CENTRE)
        wait_until(lambda: self.x.pointer() == centre_point,
                   f"the pointer to stand at the centre of {what}, {centre_point} (it is at {self.x.pointer()})", 5)
        return panel

    def open_module(self, module):
        return self.entered_by_key(str(module), f"the reader of module {module}",
                                   lambda w: (w.width, w.height) == PANEL and w.name == MODULE_TITLES[module])

    def leave_by_escape(self, panel, what):
        """Escape leaves as `retour` does: the panel hidden, the pointer at 400,400, the
        start screen with the keyboard again."""
        self.x.key("Escape")
        self.x.wait_no_window(f"{what} to be hidden after Escape", lambda w: w.id == panel.id)
        wait_until(lambda: self.x.pointer() == RETURN_POINT,
                   f"the pointer to stand at {RETURN_POINT} after leaving {what} (it is at {self.x.pointer()})", 5)
        self.has_keyboard(self.start, f"the start screen, after leaving {what}")

    def replace_number(self, number):
        """The number box has the keyboard: its text replaced by `number`."""
        self.x.key("ctrl+a")
        self.x.type(str(number))

    # -- the visit ----------------------------------------------------------------------

    def run(self):
        self.start_screen()
        self.forbid_pointer()
        self.has_keyboard(self.start, "the start screen as it opens")
        self.stray_escape()
        self.no_selection_by_key()
        self.reader_by_keys()
        self.other_modules()
        self.selection_by_keys()
        self.search_by_keys()
        self.own_texts_by_keys()
        self.help_by_keys()
        self.mute_by_key()
        self.quit_by_key()

    def stray_escape(self):
        before = self.settled(self.start, [(0, 0) + START_SIZE])
        files = self.program.datas_state()
        self.x.key("Escape")
        time.sleep(0.3)
        self.same_as(self.start, [(0, 0) + START_SIZE], before, "the start screen to stay as it was after Escape")
        self.check(self.program.running(), "Escape on the start screen ended the program")
        self.check([w.id for w in self.x.windows()] == [self.start.id], "Escape on the start screen opened a window")
        self.check(self.program.datas_state() == files, "Escape on the start screen wrote a file")
        self.say("Escape on the start screen does nothing")

    def no_selection_by_key(self):
        self.x.key("7")
        box = self.x.wait_window("the message \"Aucune sélection\"", lambda w: w.name == "Aucune sélection")
        self.x.wait_focus(box, "the message \"Aucune sélection\"")
        self.x.key("Return")
        self.x.wait_no_window("the message \"Aucune sélection\" to close with Enter", lambda w: w.id == box.id)
        self.has_keyboard(self.start, "the start screen after the message")
        self.say("7 with nothing marked says \"Aucune sélection\"")

    def reader_by_keys(self):
        count = len(self.modules[MODULE])
        hits = self.search_hits(SEARCH_TYPED.strip().lower())
        self.marked = next(k for m, k in hits if m == MODULE)
        reader = self.open_module(MODULE)
        p = READER
        view = [p["texte_farfelume"], p["numero_betise"], p["selection"]]
        opening = self.settled(reader, view)
        self.shot("clavier-lecteur")

        def moved(before, what):
            return self.changed(reader, view, before, what)

        def back_to(expected, what):
            return self.same_as(reader, view, expected, what)

        # The number box has the keyboard as the reader opens.
        self.replace_number(100)
        self.x.key("Return")
        at100 = moved(opening, "text 100 after typing 100 and Enter")
        self.check_bar(reader, p["barre"], 100, count)
        self.x.key("Right")
        moved(at100, "text 101 after the Right key")
        self.x.key("Left")
        back_to(at100, "text 100 again after the Left key")
        self.x.key("Down")
        at110 = moved(at100, "text 110 after the Down key")
        self.x.key("Up")
        back_to(at100, "text 100 again after the Up key")
        self.x.key("End")
        last = moved(at100, "the last text after End")
        self.check_bar(reader, p["barre"], count, count)
        self.x.key("Home")
        moved(last, "the first text after Home")
        self.check(at110 != at100, "Down did not move")
        self.say("Enter, the arrows, Home and End move through the texts")

        # The typefaces: one on, back to the readable one, three on, one back: the cursor
        # ends on 2.
        looks = [p["nom_fonte"], p["texte_farfelume"]]
        now = self.settled(reader, looks)
        for key, what in (("ctrl+Next", "the next typeface"), ("ctrl+0", "the readable typeface"),
                          ("ctrl+Next", "the next typeface"),
                          ("ctrl+Next", "the next typeface"), ("ctrl+Next", "the next typeface"),
                          ("ctrl+Prior", "the previous typeface")):
            self.x.key(key)
            now = self.changed(reader, looks, now, f"{what} after {key}")
        self.font_clicks = 2
        self.shot("clavier-lecteur-fonte")
        self.say("Ctrl+0, Ctrl+Page Down and Ctrl+Page Up change the typeface")

        # The text to mark, by its number; Ctrl+M ticks the box.
        self.replace_number(self.marked)
        before = self.settled(reader, view)
        self.x.key("Return")
        at_marked = moved(before, f"text {self.marked} after Enter")
        self.x.key("ctrl+m")
        ticked = self.changed(reader, [p["selection"]], at_marked[2:], "the mark box to be ticked by Ctrl+M")
        self.marked_in_reader = self.region(reader, p["texte_farfelume"])
        self.shot("clavier-lecteur-marque")
        # The number box kept the keyboard: on to the next text.
        self.x.key("Right")
        after = moved(at_marked[:2] + ticked, f"text {self.marked + 1} after the Right key")
        self.check(after[2] == at_marked[2], "the mark box stayed ticked on the next text")
        self.say(f"Ctrl+M marked text {self.marked}")

        # The help from the reader, and back to it with Escape.
        self.x.key("F1")
        helper = self.x.wait_window("the help page", lambda w: (w.width, w.height) == HELP_SIZE)
        self.has_keyboard(helper, "the help page")
        self.shot("clavier-aide-lecteur")
        self.x.key("Escape")
        self.x.wait_no_window("the help page to close with Escape", lambda w: w.id == helper.id)
        self.has_keyboard(reader, "the reader after the help page")
        self.same_as(reader, view, after, "the reader to show the same text after the help page")
        self.say("F1 opened the help page, Escape brought the reader back")

        before_files = self.program.datas_state()
        self.leave_by_escape(reader, "the reader")
        self.check_marks_file(count, self.marked, self.marked + 1)
        self.check_preferences_file()
        after_files = self.program.datas_state()
        written = sorted(n for n in after_files if after_files[n] != before_files.get(n))
        self.check(written == sorted([f"{MODULE}.bin", "8.bin"]),
                   f"leaving the reader with Escape wrote {written}, expected 5.bin and 8.bin")
        self.say("Escape left the reader, saving its marks and its typeface")

    def other_modules(self):
        for module in range(7):
            if module == MODULE:
                continue
            reader = self.open_module(module)
            self.x.key("Right")
            self.settled(reader, [READER["numero_betise"]])
            self.leave_by_escape(reader, f"the reader of module {module}")
            data = self.program.read(f"{module}.bin")
            entries = [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data), 2)]
            self.check(len(entries) > 3 and entries[-1] == 2 and not any(entries[1:-1]),
                       f"{module}.bin does not hold position 2 and no mark: {entries[:4]}...{entries[-2:]}")
        self.say("every other module opened with its digit and was left with Escape at text 2")

    def selection_by_keys(self):
        p = SELECTIONS
        panel = self.entered_by_key("7", "the selections screen with the marked texts",
                                    lambda w: (w.width, w.height) == PANEL)
        self.marked_text = self.settled(panel, [p["texte_farfelume"], p["commentaire"]])
        self.check_bar(panel, p["barre"], 1, 1)
        self.shot("clavier-ma-selection")
        reader = self.marked_in_reader.mask(lambda px: max(px) < 100)
        here = self.region(panel, p["texte_farfelume"]).mask(lambda px: max(px) < 100)
        overlap = len(reader & here) / max(1, len(reader | here))
        self.check(len(reader) > 200 and overlap > 0.8,
                   f"the selections screen does not show the marked text (letters agree at {overlap:.0%})")
        looks = [p["texte_farfelume"]]
        before = self.settled(panel, looks)
        self.x.key("ctrl+Next")
        self.changed(panel, looks, before, "the typeface of the selections screen to change after Ctrl+Page Down")
        self.leave_by_escape(panel, "the selections screen")
        self.say("7 showed the marked text; Ctrl+Page Down changed its typeface; Escape left")

    def search_by_keys(self):
        hits = self.search_hits(SEARCH_TYPED.strip().lower())
        self.x.key("8")
        dialog = self.x.wait_window("the search dialog", lambda w: w.name == "Rechercher un mot ou une expression")
        self.x.wait_focus(dialog, "the search dialog")
        self.x.key("ctrl+a")
        self.x.type(SEARCH_TYPED)
        self.x.key("Return")
        self.x.wait_no_window("the search dialog to close with Enter", lambda w: w.id == dialog.id)
        p = SELECTIONS
        panel = self.x.wait_window("the search results", lambda w: (w.width, w.height) == PANEL)
        self.has_keyboard(panel, "the search results")
        self.check_bar(panel, p["barre"], 1, len(hits))
        position = hits.index((MODULE, self.marked)) + 1
        first = self.settled(panel, [p["texte_farfelume"]])
        self.replace_number(position)
        self.x.key("Return")
        self.changed(panel, [p["texte_farfelume"]], first, f"result {position} after typing its number and Enter")
        self.check_bar(panel, p["barre"], position, len(hits))
        self.shot("clavier-resultat")
        self.leave_by_escape(panel, "the search results")

        self.x.key("8")
        dialog = self.x.wait_window("the search dialog", lambda w: w.name == "Rechercher un mot ou une expression")
        self.x.wait_focus(dialog, "the search dialog")
        self.x.key("ctrl+a")
        self.x.type(NO_MATCH_TYPED)
        self.x.key("Return")
        box = self.x.wait_window("the message \"Recherche infructueuse\"", lambda w: w.name == "Recherche infructueuse")
        self.x.wait_focus(box, "the message \"Recherche infructueuse\"")
        self.x.key("Return")
        self.x.wait_no_window("\"Recherche infructueuse\" to close with Enter", lambda w: w.id == box.id)
        self.has_keyboard(self.start, "the start screen after the search")
        self.say(f"8 searched {SEARCH_TYPED.strip()!r} (result {position} of {len(hits)}) and "
                 f"{NO_MATCH_TYPED.strip()!r} (no match)")

    def own_texts_by_keys(self):
        p = OWN
        before_file = self.program.read("44.bin")
        permanent = before_file.split(b"\r\n")[0]
        panel = self.entered_by_key("9", "the own-texts screen", lambda w: (w.width, w.height) == PANEL)
        view = [p["texte_farfelume"], p["numero_betise"]]
        self.settled(panel, view)

        def write(lines, end, what):
            before = self.settled(panel, view)
            self.x.key("ctrl+n")
            editing = self.changed(panel, view[:1], before[:1], "the text box to empty after Ctrl+N")
            for i, line in enumerate(lines):
                if i:
                    self.x.key("Return")  # a line break inside the box, not an addition
                self.x.type(line)
            self.changed(panel, view[:1], editing, "the typed text to show")
            self.shot(what)
            self.x.key(end)
            return before

        before = write(OWN_LINES, "ctrl+Return", "clavier-propres-betises-saisie")
        after = self.changed(panel, view, before, "the count to grow after Ctrl+Enter")
        self.check(after[0] == before[0], "after Ctrl+Enter the box does not show the text shown before")
        before = write((OWN_CANCELLED,), "Escape", "clavier-propres-betises-annulee")
        self.same_as(panel, view, before, "Escape to drop the text written and show the text shown before")
        self.check(any(w.id == panel.id for w in self.x.windows()), "Escape while writing left the screen")
        before = write((OWN_DISCARDED,), "ctrl+KP_Enter", "clavier-propres-betises-saisie-2")
        at_first = self.changed(panel, view, before, "the count to grow after Ctrl+Enter of the keypad")
        self.x.key("End")
        at_last = self.changed(panel, view, at_first, "the last own text after End")
        self.x.key("ctrl+Delete")
        self.changed(panel, view, at_last, "the text before it after Ctrl+Delete")
        self.shot("clavier-propres-betises-effacee")
        self.check(self.program.read("44.bin") == before_file, "44.bin changed before the screen was left")
        self.leave_by_escape(panel, "the own-texts screen")
        data = self.program.read("44.bin")
        expected = permanent + b"\r\n" + " ".join(OWN_LINES).encode("cp1252") + b"\r\n"
        self.check(data == expected, f"44.bin is {data!r}, expected {expected!r}")
        self.say("Ctrl+N, Ctrl+Enter, Escape and Ctrl+Delete wrote, added, dropped and deleted own texts; "
                 "44.bin holds what was kept")

    def help_by_keys(self):
        self.x.key("F1")
        helper = self.x.wait_window("the help page", lambda w: (w.width, w.height) == HELP_SIZE)
        self.has_keyboard(helper, "the help page")
        self.x.key("Escape")
        self.x.wait_no_window("the help page to close with Escape", lambda w: w.id == helper.id)
        wait_until(lambda: self.x.pointer() == RETURN_POINT, "the pointer at 400,400 after the help page", 5)
        self.has_keyboard(self.start, "the start screen after the help page")
        self.say("F1 opened the help page from the start screen, Escape closed it")

    def mute_by_key(self):
        before = self.settled(self.start, [COUPER_SON])
        self.x.key("space")
        self.changed(self.start, [COUPER_SON], before, "the mute box to be ticked by Space")
        self.shot("clavier-sons-coupes")
        self.say("Space ticked the mute box")

    def quit_by_key(self):
        before = self.program.datas_state()
        pressed = time.monotonic()
        self.x.key("ctrl+q")
        took = self.program.ends_cleanly(before, pressed, "Ctrl+Q")
        self.say(f"Ctrl+Q: the program ended with status 0 after {took:.2f} s; nothing was written")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built farfelume executable")
    parser.add_argument("--source", required=True, help="the source tree (datas/, collection/texts/)")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))

    with XSession(*SCREEN) as session:
        program = Program(session, args.program, os.path.join(args.source, "datas"))
        return run_visit(KeyboardVisit, session, program, args.source, args.shots)


if __name__ == "__main__":
    sys.exit(main())
