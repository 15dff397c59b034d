#!/usr/bin/python3
"""The game as a screen reader meets it: the built program in an X server of its own, read
through AT-SPI on a private session bus (run under dbus-run-session and xvfb-run) while it is
played with real key presses. Arguments: the program, the website address the help link opens;
unittest's own arguments may follow."""
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
WEBSITE = sys.argv[2]

WINDOW_TITLE = "Zelvor 2.0"
# Level 1 ticks every 610 ms at most; a figure dropped lands at the next tick, and the one after
# brings in the next figure.
TICK_MS = 610
DROP_POINTS = 5
GAME_OVER_TIMEOUT_S = 90


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def pump_until(condition, seconds):
    """What the condition found, or None once the time is up."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.05)
        found = condition()
        if found:
            return found
    return None


def wait_until(condition, seconds, what):
    found = pump_until(condition, seconds)
    if not found:
        raise AssertionError(f"no {what} within {seconds} s")
    return found


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True, timeout=30)


class Heard:
    """Every description change and text change the bus brings, in order."""

    KINDS = ("object:property-change:accessible-description", "object:text-changed")

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.hear, *self.KINDS)

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.hear, *self.KINDS)

    def hear(self, event):
        source = event.source
        self.events.append((event.type, source.getRole(), source.name, source.description,
                            event.detail1, event.detail2, event.any_data))

    def preview_descriptions(self):
        return [event[3] for event in self.events
                if event[0].endswith("accessible-description") and event[2] == "Next figure"]

    def window_descriptions(self):
        return [event[3] for event in self.events
                if event[0].endswith("accessible-description") and event[1] == pyatspi.ROLE_FRAME]

    def counter_changes(self, counter):
        """The counter's text changes as (kind, offset, length, text)."""
        return [(event[0].rsplit(":", 1)[1], event[4], event[5], event[6])
                for event in self.events
                if event[0].startswith("object:text-changed") and event[3] == counter]

    def inserted(self, counter):
        return [text for kind, _, _, text in self.counter_changes(counter) if kind == "insert"]


class ScreenReader(unittest.TestCase):
    def setUp(self):
        # pyatspi calls the parts of Atspi that it has itself deprecated.
        warnings.filterwarnings("ignore", message=r"Atspi\..* is deprecated")
        # The registry comes up with the bus's first client, before the game asks for it.
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.heard = Heard()
        self.scratch = tempfile.TemporaryDirectory()
        scratch = pathlib.Path(self.scratch.name)
        # The desktop's opener, standing in for a browser: it writes down what it was given.
        self.opened = scratch / "opened"
        opener = scratch / "xdg-open"
        opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" >>"{self.opened}"\n')
        opener.chmod(0o755)
        # Qt speaks AT-SPI without a desktop that asks for it; its runtime files stay here.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", PATH=f"{scratch}:{os.environ['PATH']}",
                           XDG_RUNTIME_DIR=str(scratch))
        environment.pop("BROWSER", None)
        self.game = subprocess.Popen([PROGRAM], env=environment)
        self.addCleanup(self.end_game)
        self.window = wait_until(self.find_window, 20, "game window on the bus")
        window_id = subprocess.run(
            ["xdotool", "search", "--sync", "--name", f"^{WINDOW_TITLE}$"], check=True,
            capture_output=True, text=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=30)

    def end_game(self):
        self.heard.stop()
        self.game.kill()
        self.game.wait()
        self.scratch.cleanup()

    def application(self):
        for application in self.desktop:
            if application is not None and application.get_process_id() == self.game.pid:
                return application
        return None

    def find_window(self):
        application = self.application()
        if application is None:
            return None
        return next((child for child in application if child.name == WINDOW_TITLE), None)

    def counter(self, description):
        return next(node for node in descendants(self.window) if node.description == description)

    def counter_text(self, description):
        text = self.counter(description).queryText()
        return text.getText(0, text.characterCount)

    def test_the_window_is_a_frame_that_says_the_game_is_not_started(self):
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.window.description, "Game not started")
        self.assertEqual(self.counter_text("Level"), "1")
        self.assertEqual(self.counter_text("Score"), "0")
        # A reader's review finds the digit on the screen, inside its label.
        score = self.counter("Score")
        lx, ly, lw, lh = score.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        dx, dy, dw, dh = score.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        self.assertGreater(dw * dh, 0)
        self.assertTrue(lx <= dx and dx + dw <= lx + lw and ly <= dy and dy + dh <= ly + lh,
                        f"the digit at {(dx, dy, dw, dh)} lies outside its label at "
                        f"{(lx, ly, lw, lh)}")
        centre = (dx + dw // 2, dy + dh // 2)
        self.assertEqual(score.queryText().getOffsetAtPoint(*centre, pyatspi.DESKTOP_COORDS), 0)

    def test_a_game_started_paused_resumed_and_ended_is_heard(self):
        previewed = len(self.heard.preview_descriptions())
        press("s")
        wait_until(lambda: "Game running" in self.heard.window_descriptions(), 5, "start")
        self.assertEqual(self.window.description, "Game running")

        # The first figure comes in with the first tick, and the preview shows the next one
        # (the same figure again, one time in 49, says nothing new). Dropped, the figure earns
        # the drop's points, which the next tick shows.
        pump_until(lambda: len(self.heard.preview_descriptions()) > previewed,
                   3 * TICK_MS / 1000)
        press("space")
        wait_until(lambda: self.heard.inserted("Score"), 3, "score change")
        self.assertEqual(self.heard.counter_changes("Score")[:2],
                         [("delete", 0, 1, "0"), ("insert", 0, 1, str(DROP_POINTS))])

        press("p")
        wait_until(lambda: "Game paused" in self.heard.window_descriptions(), 5, "pause")
        press("p")
        wait_until(lambda: self.heard.window_descriptions().count("Game running") == 2, 5,
                   "resume")

        # Figures dropped across the glass, so that it takes a while to fill: the score passes
        # 300 and the level becomes 2.
        for figure in range(40):
            if "2" in self.heard.inserted("Level"):
                break
            pump(2 * TICK_MS / 1000 + 0.2)
            shift = (figure % 5 - 2) * 4
            press(*(["Left"] * -shift + ["Right"] * shift + ["space"]))
        self.assertIn("2", self.heard.inserted("Level"))
        self.assertEqual(self.counter_text("Level"), "2")
        self.assertEqual(self.counter_text("Score"), self.heard.inserted("Score")[-1])

        # Dropped in the middle the figures pile up to the top; the game-over message is
        # answered by Return.
        def over():
            if "Game over" in self.heard.window_descriptions():
                return True
            if any(node.getRole() == pyatspi.ROLE_ALERT for node in self.application()):
                press("Return")
            else:
                press("space")
            return False
        wait_until(over, GAME_OVER_TIMEOUT_S, "game over")
        self.assertEqual(self.window.description, "Game over")
        self.assertEqual(self.heard.window_descriptions(),
                         ["Game running", "Game paused", "Game running", "Game over"])

    def test_the_help_link_is_a_link_that_opens_the_website_when_pressed(self):
        press("h")
        dialog = wait_until(
            lambda: next((child for child in self.application() if child.name == "Help"), None),
            5, "help dialog")
        links = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_LINK]
        self.assertEqual([link.name for link in links], ["Ravik Software Website"])
        action = links[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names)
        action.doAction(names.index("Press"))
        wait_until(self.opened.exists, 5, "address opened")
        self.assertEqual(self.opened.read_text(), WEBSITE + "\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
