#!/usr/bin/python3
"""The browser game as its player sees it, each kind of check one table: partial repaints against
full ones, every button and key in every state, every answer to every dialog, the message boxes,
the timer's edges, the help dialog's layout and bevels at the pixel, and the cursor. Keys and
clicks are real input events; the page's tick timer runs on a clock the test holds, so each tick
comes when the test says. Arguments: the site folder, then the screenshot folder."""
import random
import sys
import time
import unittest

from selenium.common.exceptions import WebDriverException

from BrowserTest import (BUTTONS, CLOSE, HELP, MOVE_LEFT, MOVE_RIGHT, PAUSE, PUT, RESET, ROTATE,
                         ROWS, START, PageTest, glass_cells, preview_cells, shape_of, turned)
import engines
from engines import NAMED_KEYS
from page_basics import GRAY, WHITE, bevel_edges, wait_until

# The page's timer on the test's clock: every interval the page sets, and the live ones, whose
# ticks come only when fire() is called.
HOLD_THE_CLOCK = """
const done = arguments[arguments.length - 1];
import(document.querySelector('script[type=module]').src).then((page) => {
  const clock = {
    live: new Map(), next: 1, periods: [],
    setInterval(tick, milliseconds) {
      this.live.set(this.next, { tick, milliseconds });
      this.periods.push(milliseconds);
      return this.next++;
    },
    clearInterval(id) { this.live.delete(id); },
    fire() { for (const { tick } of [...this.live.values()]) tick(); },
  };
  page.useClock(clock);
  window.zelvorTest = { page, clock };
  done();
}, (error) => done(String(error)));"""

# Everything a player could tell apart, read in one step of the page.
STATE = """
const { page, clock } = window.zelvorTest;
page.showPending();
const canvas = document.querySelector('#window > canvas');
const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let hash = 0;
for (let i = 0; i < pixels.length; i += 1) hash = (Math.imul(hash, 31) + pixels[i]) | 0;
return {
  pixels: hash,
  enabled: [...document.querySelectorAll('#window .speed')].map((button) => !button.disabled),
  dialogs: [...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.id),
  timer: [...clock.live.values()].map(({ milliseconds }) => milliseconds),
  level: document.querySelector('#window .label.level').textContent,
  window: !document.getElementById('window').hidden,
};"""

# The partial repaint as the screen shows it, then a full one; the smallest rectangle holding
# every pixel in which they differ, or null.
REPAINT_ORACLE = """
const { page } = window.zelvorTest;
const canvas = document.querySelector('#window > canvas');
const read = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
page.showPending();
const partial = read();
page.repaintWindow();
const full = read();
let left = Infinity, top = Infinity, right = -1, bottom = -1;
for (let i = 0; i < full.length; i += 4) {
  if (full[i] === partial[i] && full[i + 1] === partial[i + 1] && full[i + 2] === partial[i + 2])
    continue;
  const x = (i / 4) % canvas.width, y = Math.floor(i / 4 / canvas.width);
  left = Math.min(left, x); right = Math.max(right, x);
  top = Math.min(top, y); bottom = Math.max(bottom, y);
}
return right < 0 ? null : [left, top, right - left + 1, bottom - top + 1];"""

# Drops figure after figure until the glass is full and the game-over message shows.
FILL_THE_GLASS = """
const { clock } = window.zelvorTest;
const over = document.getElementById('game-over');
for (let n = 0; n < 200 && !over.open; n += 1) {
  document.dispatchEvent(new KeyboardEvent('keydown', { key: ' ' }));
  clock.fire();
}
return over.open;"""

NOT_STARTED = [False, False, False, False, True, False, False, True, True]
RUNNING = [True, True, True, True, False, True, True, True, True]
PAUSED = [False, False, False, False, False, True, False, True, True]


def letter_keys():
    """Every letter plain, with Shift and with Alt, by name: 'p', 'P', 'Alt+p'."""
    for code in range(ord("a"), ord("z") + 1):
        small = chr(code)
        yield small
        yield small.upper()
        yield f"Alt+{small}"


ALL_KEYS = [*letter_keys(), *NAMED_KEYS]


def same_letter(letter):
    return [letter, letter.upper(), f"Alt+{letter}"]


class PlayerView(PageTest):
    def setUp(self):
        super().setUp()
        self.reached = None
        self.assertIsNone(self.browser.execute_async_script(HOLD_THE_CLOCK))
        box = self.browser.execute_script(
            "const box = document.getElementById('window').getBoundingClientRect();"
            "return [box.left, box.top];")
        self.origin = box

    # Input, as the player gives it.
    def press(self, name):
        self.browser.press(name)

    def click_button(self, index):
        (x, y, width, height), _, _ = BUTTONS[index]
        self.browser.click_at(self.origin[0] + x + width / 2, self.origin[1] + y + height / 2)

    def click_answer(self, dialog_id, caption):
        self.click(f"#{dialog_id} button|{caption}")

    def settled(self, read, expected, timeout=2.0):
        """What read() gives once it gives expected, or after the timeout: a dialog's answer
        reaches the game at the close event, a task after the dialog has closed."""
        end = time.monotonic() + timeout
        while True:
            seen = read()
            if seen == expected or time.monotonic() > end:
                return seen
            time.sleep(0.03)

    def tick(self):
        self.browser.execute_script("window.zelvorTest.clock.fire()")

    def state(self):
        return self.browser.execute_script(STATE)

    def button_enabled(self, index):
        return self.browser.execute_script(
            "return !document.querySelectorAll('#window .speed')[arguments[0]].disabled", index)

    def cells(self):
        self.browser.execute_script("window.zelvorTest.page.showPending()")
        return glass_cells(self.glass_image())

    # The states a player reaches.
    def running(self):
        """A game running with a figure that a turn changes, two rows down so that it has room."""
        self.click_button(START)
        for _ in range(10):
            for _ in range(3):
                self.tick()
            shape = shape_of(self.cells())[0]
            if turned(shape) != shape:
                return
            self.click_button(RESET)
        self.fail("only square figures came")

    def paused(self):
        self.running()
        self.click_button(PAUSE)

    def over(self):
        self.game_over_shown()
        self.answer_game_over()

    def answer_game_over(self):
        self.click_answer("game-over", "OK")
        wait_until(lambda: not self.open_dialogs() and not self.cells(),
                   what="the glass to empty after OK")

    def game_over_shown(self):
        self.running()
        self.assertTrue(self.browser.execute_script(FILL_THE_GLASS), "the glass never filled")
        wait_until(self.focus_in_dialog, what="the message to take the focus")

    def focus_in_dialog(self):
        return self.browser.execute_script(
            "return document.activeElement?.closest('dialog[open]') !== null")

    def with_dialog(self, reach, letter, dialog_id):
        def situation():
            reach()
            self.press(letter)
            self.open_dialog(dialog_id)
            wait_until(self.focus_in_dialog, what=f"{dialog_id} to take the focus")
        return situation

    def situations(self):
        return {
            "not started": lambda: None,
            "running": self.running,
            "paused": self.paused,
            "over": self.over,
            "help while running": self.with_dialog(self.running, "h", "help"),
            "help while paused": self.with_dialog(self.paused, "h", "help"),
            "exit question": self.with_dialog(self.running, "c", "exit-question"),
            "game-over message": self.game_over_shown,
        }

    def fresh(self, situation):
        """The situation reached anew, unless the page still shows it exactly as reached."""
        if getattr(self, "reached", None) == (situation, self.state()):
            return
        self.setUp()
        self.situations()[situation]()
        self.reached = (situation, self.state())

    def seen(self, before):
        state = self.state()
        return (self.effect(before, self.cells()), state["enabled"], bool(state["timer"]),
                state["dialogs"])

    def effect(self, before, after):
        """What became of the glass's figure: same, left, right, turned, down or empty."""
        if after == before:
            return "same"
        if not after:
            return "empty"
        if not before:
            return f"changed {sorted(after)}"
        shape, top, left = shape_of(before)
        shape_after, top_after, left_after = shape_of(after)
        if shape_after == shape and top_after == top and abs(left_after - left) == 1:
            return "left" if left_after < left else "right"
        if shape_after == shape and max(r for r, _ in after) == ROWS - 1:
            return "down"
        if shape_after == turned(shape):
            return "turned"
        return f"changed {sorted(after)}"


class RepaintTest(PlayerView):
    def test_partial_repaints_leave_what_a_full_repaint_draws(self):
        try:
            self.play_and_compare_repaints()
        except WebDriverException as error:
            # WebKitGTK's web process now and then ends on an assertion of its own during this
            # long run (the kernel logs a trap in libwebkit2gtk): played once more in a new
            # browser, and said.
            if not engines.page_ended(error):
                raise
            print(f"\n{self.browser.engine}'s page ended ({error.msg.strip()}): the random play "
                  "runs again in a new browser", file=sys.stderr)
            self.restart_browser()
            self.setUp()
            self.play_and_compare_repaints()

    def play_and_compare_repaints(self):
        moves = ["Left", "Right", "Up", "Space", "Down"]
        figure_buttons = [MOVE_LEFT, ROTATE, MOVE_RIGHT, PUT]
        random_play = random.Random(18)
        levels = set()
        for step in range(500):
            if self.button_enabled(START):
                self.click_button(START)
            pick = random_play.randrange(10)
            if pick < 4:
                self.tick()
            elif pick < 6:
                self.press(random_play.choice(moves))
            elif pick < 8:
                # A run to a wall, so that the edge columns change too.
                way = random_play.choice(["Left", "Right"])
                for _ in range(5):
                    self.press(way)
            else:
                self.click_button(random_play.choice(figure_buttons))
            # The window under the message is compared once it is answered.
            over, level = self.browser.execute_script(
                "return [document.getElementById('game-over').open,"
                " document.querySelector('#window .label.level').textContent]")
            if over:
                self.answer_game_over()
            levels.add(level)
            differing = self.browser.execute_script(REPAINT_ORACLE)
            self.assertIsNone(differing, f"step {step}: the partial repaint differs at "
                              f"x, y, width, height {differing}")
        # Random play reaches a few levels, each with its own tick length.
        self.assertGreaterEqual(len(levels), 3, levels)


class ButtonTest(PlayerView):
    # (state, button): the glass's figure, the buttons enabled after, whether the timer runs and
    # the dialog open.
    TABLE = {
        ("not started", START): ("same", RUNNING, True, []),
        ("not started", PAUSE): ("same", NOT_STARTED, False, []),
        ("not started", RESET): ("same", NOT_STARTED, False, []),
        ("not started", MOVE_LEFT): ("same", NOT_STARTED, False, []),
        ("not started", ROTATE): ("same", NOT_STARTED, False, []),
        ("not started", MOVE_RIGHT): ("same", NOT_STARTED, False, []),
        ("not started", PUT): ("same", NOT_STARTED, False, []),
        ("not started", CLOSE): ("same", NOT_STARTED, False, ["exit-question"]),
        ("not started", HELP): ("same", NOT_STARTED, False, ["help"]),
        ("running", START): ("same", RUNNING, True, []),
        ("running", PAUSE): ("same", PAUSED, False, []),
        ("running", RESET): ("empty", RUNNING, True, []),
        ("running", MOVE_LEFT): ("left", RUNNING, True, []),
        ("running", ROTATE): ("turned", RUNNING, True, []),
        ("running", MOVE_RIGHT): ("right", RUNNING, True, []),
        ("running", PUT): ("down", RUNNING, True, []),
        ("running", CLOSE): ("same", RUNNING, True, ["exit-question"]),
        ("running", HELP): ("same", RUNNING, False, ["help"]),
        ("paused", START): ("same", PAUSED, False, []),
        ("paused", PAUSE): ("same", RUNNING, True, []),
        ("paused", RESET): ("same", PAUSED, False, []),
        ("paused", MOVE_LEFT): ("same", PAUSED, False, []),
        ("paused", ROTATE): ("same", PAUSED, False, []),
        ("paused", MOVE_RIGHT): ("same", PAUSED, False, []),
        ("paused", PUT): ("same", PAUSED, False, []),
        ("paused", CLOSE): ("same", PAUSED, False, ["exit-question"]),
        ("paused", HELP): ("same", PAUSED, False, ["help"]),
        ("over", START): ("same", RUNNING, True, []),
        ("over", PAUSE): ("same", NOT_STARTED, False, []),
        ("over", RESET): ("same", NOT_STARTED, False, []),
        ("over", MOVE_LEFT): ("same", NOT_STARTED, False, []),
        ("over", ROTATE): ("same", NOT_STARTED, False, []),
        ("over", MOVE_RIGHT): ("same", NOT_STARTED, False, []),
        ("over", PUT): ("same", NOT_STARTED, False, []),
        ("over", CLOSE): ("same", NOT_STARTED, False, ["exit-question"]),
        ("over", HELP): ("same", NOT_STARTED, False, ["help"]),
    }

    def test_every_button_in_every_state(self):
        wrong = []
        for (situation, button), expected in self.TABLE.items():
            self.fresh(situation)
            before = self.cells()
            self.click_button(button)
            seen = self.settled(lambda: self.seen(before), expected)
            if seen != expected:
                wrong.append(f"{situation}, {BUTTONS[button][2]}: {seen}, not {expected}")
        self.assertEqual(wrong, [], "\n".join(wrong))


class ReleaseOffTest(PlayerView):
    def test_a_press_released_off_a_button_clicks_nothing(self):
        """The player presses a button, thinks better of it and lets go over the glass: nothing
        is clicked, and the window looks as it did before the press."""
        # A press moved off its button before the release is sent as the page's own pointer
        # events, which only Chromium's protocol places apart.
        self.browser.require("devtools")
        off = (self.origin[0] + 100, self.origin[1] + 100)
        wrong = []
        for situation, buttons in (("not started", [START, CLOSE, HELP]),
                                   ("running", [MOVE_LEFT, ROTATE, MOVE_RIGHT, PUT, PAUSE, RESET,
                                                CLOSE, HELP])):
            self.fresh(situation)
            for button in buttons:
                before = self.state()
                (x, y, width, height), _, name = BUTTONS[button]
                inside = (self.origin[0] + x + width / 2, self.origin[1] + y + height / 2)
                for kind, (at_x, at_y) in (("mousePressed", inside), ("mouseMoved", off),
                                           ("mouseReleased", off)):
                    self.browser.cdp("Input.dispatchMouseEvent", {
                        "type": kind, "x": at_x, "y": at_y, "button": "left",
                        "buttons": 1 if kind != "mouseReleased" else 0, "clickCount": 1})
                seen = self.settled(self.state, before, timeout=0.5)
                if seen != before:
                    wrong.append(f"{situation}, {name}: {seen}, not {before}")
                    self.fresh(situation)
        self.assertEqual(wrong, [], "\n".join(wrong))


# The next figure in words, by the preview's picture as each figure comes in: its cells and
# their colour code.
SHAPE_WORDS = {
    frozenset({(0, 1), (1, 0), (1, 1), (1, 2)}): "three in a row, one above the middle",
    frozenset({(0, 0), (0, 1), (0, 2), (1, 0)}): "three in a row, one below the left end",
    frozenset({(0, 0), (0, 1), (0, 2), (1, 2)}): "three in a row, one below the right end",
    frozenset({(0, 0), (0, 1), (1, 1), (1, 2)}): "two over two, shifted right",
    frozenset({(0, 1), (0, 2), (1, 0), (1, 1)}): "two over two, shifted left",
    frozenset({(0, 0), (0, 1), (0, 2), (0, 3)}): "four in a row",
    frozenset({(0, 0), (0, 1), (1, 0), (1, 1)}): "a square",
}
COLOUR_WORDS = {1: "silver", 2: "red", 3: "lime", 4: "blue", 5: "fuchsia", 6: "aqua", 7: "yellow"}


class PreviewWordsTest(PlayerView):
    def test_the_preview_s_words_say_what_it_shows(self):
        """What a screen reader hears of the glass ends with the figure the preview shows, after
        every new figure, a change of colour alone included."""
        self.click_button(START)
        wrong, colour_only, last = [], 0, None
        for figure in range(40):
            self.click_button(RESET)
            self.tick()
            self.browser.execute_script("window.zelvorTest.page.showPending()")
            preview = preview_cells(self.glass_image())
            shape, _, _ = shape_of(preview)
            colour = set(preview.values()).pop()
            if last and last[0] == shape and last[1] != colour:
                colour_only += 1
            last = (shape, colour)
            expected = f"Next figure: {SHAPE_WORDS[shape]}, {COLOUR_WORDS[colour]}"
            said = self.browser.execute_script(
                "return document.querySelector('#window > canvas').getAttribute("
                "'aria-description')")
            if not said.endswith(". " + expected):
                wrong.append(f"figure {figure}: {said!r}, not ending {expected!r}")
        self.assertEqual(wrong, [], "\n".join(wrong))
        self.assertGreater(colour_only, 0, "no figure changed its colour alone")


class KeyTest(PlayerView):
    # What a key does beyond nothing at all, by situation; every other key, letters plain, with
    # Shift and with Alt and the named keys, must leave everything as it was. The answers that
    # close a dialog are AnswerTest's.
    ACTS = {
        "not started": {**{k: ("same", RUNNING, True, []) for k in same_letter("s")},
                        **{k: ("same", NOT_STARTED, False, ["exit-question"])
                           for k in same_letter("c")},
                        **{k: ("same", NOT_STARTED, False, ["help"]) for k in same_letter("h")}},
        "running": {"Left": ("left", RUNNING, True, []),
                    "Right": ("right", RUNNING, True, []),
                    "Up": ("turned", RUNNING, True, []),
                    "Down": ("down", RUNNING, True, []),
                    "Space": ("down", RUNNING, True, []),
                    **{k: ("same", PAUSED, False, []) for k in same_letter("p")},
                    **{k: ("empty", RUNNING, True, []) for k in same_letter("r")},
                    **{k: ("same", RUNNING, True, ["exit-question"]) for k in same_letter("c")},
                    **{k: ("same", RUNNING, False, ["help"]) for k in same_letter("h")}},
        "paused": {**{k: ("same", RUNNING, True, []) for k in same_letter("p")},
                   **{k: ("same", PAUSED, False, ["exit-question"]) for k in same_letter("c")},
                   **{k: ("same", PAUSED, False, ["help"]) for k in same_letter("h")}},
        "over": {**{k: ("same", RUNNING, True, []) for k in same_letter("s")},
                 **{k: ("same", NOT_STARTED, False, ["exit-question"]) for k in same_letter("c")},
                 **{k: ("same", NOT_STARTED, False, ["help"]) for k in same_letter("h")}},
        "help while running": {k: None for k in [*same_letter("c"), "Escape", "Enter", "Space"]},
        "help while paused": {k: None for k in [*same_letter("c"), "Escape", "Enter", "Space"]},
        "exit question": {k: None for k in [*same_letter("y"), *same_letter("n"), "Escape",
                                            "Enter", "Space"]},
        "game-over message": {k: None for k in ["Escape", "Enter", "Space"]},
    }

    def test_every_key_in_every_state_and_dialog(self):
        wrong = []
        for situation, acts in self.ACTS.items():
            self.fresh(situation)
            for key in ALL_KEYS:
                if key in acts:
                    continue
                before = self.state()
                self.press(key)
                if self.state() != before:
                    wrong.append(f"{situation}, {key}: changed {self.state()} from {before}")
                    self.fresh(situation)
            for key, expected in acts.items():
                if expected is None:
                    continue
                self.fresh(situation)
                before = self.cells()
                self.press(key)
                seen = self.settled(lambda: self.seen(before), expected)
                if seen != expected:
                    wrong.append(f"{situation}, {key}: {seen}, not {expected}")
        self.assertEqual(wrong, [], "\n".join(wrong))


class AnswerTest(PlayerView):
    # Each way of answering: by click on a caption, by a letter or Escape, or by Enter and Space
    # on the focused button: the one the dialog focuses, or the caption FOCUSED names, focused as
    # a player's Tab would. What the game is after: ended, or the state it was in before the
    # dialog opened.
    WAYS = {
        "exit question": (["Yes"], same_letter("y"), ["Enter", "Space"]),
        "exit question, no": (["No"], [*same_letter("n"), "Escape"], ["Enter", "Space"]),
        "game-over message": (["OK"], ["Escape"], ["Enter", "Space"]),
        "help while running": (["Cancel"], [*same_letter("c"), "Escape"], ["Enter", "Space"]),
        "help while paused": (["Cancel"], [*same_letter("c"), "Escape"], ["Enter", "Space"]),
    }
    FOCUSED = {"exit question, no": "No"}
    # Enter and Space once Tab has moved the focus, to the other button or round to the only one:
    # the focused button answers, not a fixed one.
    TABBED = {
        "exit question": "Yes",
        "exit question, no": "No",
        "game-over message": "OK",
        "help while running": "Cancel",
        "help while paused": "Cancel",
    }
    # The one Tab that reaches its button without going round: from Yes to No.
    TABBED_INSIDE = {"exit question, no"}

    def test_every_answer_every_way(self):
        wrong = []
        for case, (captions, letters, focused) in self.WAYS.items():
            situation = case.split(",")[0]
            ways = [(f"click {caption}", lambda c=caption: self.click_answer(self.dialog_id, c))
                    for caption in captions]
            ways += [(key, lambda k=key: self.press(k)) for key in letters]
            ways += [(f"{key} on {self.FOCUSED.get(case, 'the focused button')}",
                      lambda k=key: self.press_on(self.FOCUSED.get(case), k)) for key in focused]
            # Firefox's focus leaves the page when Tab goes round past a dialog's last button,
            # to the browser's own bar, and Enter or Space then reach no page at all: there only
            # the Tab that stays inside the dialog is pressed.
            if self.browser.engine != "firefox" or case in self.TABBED_INSIDE:
                ways += [(f"Tab to {self.TABBED[case]}, {key}",
                          lambda c=self.TABBED[case], k=key: self.tab_to_and_press(c, k))
                         for key in ("Enter", "Space")]
            for name, give in ways:
                found = self.found_before(situation)
                give()
                try:
                    wait_until(lambda: not self.open_dialogs(), timeout=3,
                               what="the dialog to close")
                except AssertionError:
                    wrong.append(f"{case}, {name}: the dialog stayed open")
                    continue
                expected = self.expected_after(case, found)
                seen = self.settled(self.answered, expected)
                if seen != expected:
                    wrong.append(f"{case}, {name}: {seen}, not {expected}")
        self.assertEqual(wrong, [], "\n".join(wrong))

    def press_on(self, caption, key):
        if caption:
            self.browser.execute_script("""
                [...document.querySelectorAll(`#${arguments[0]} button`)].find(
                    (button) => button.textContent === arguments[1]).focus();""",
                self.dialog_id, caption)
        self.press(key)

    def focused_caption(self):
        return self.browser.execute_script(
            "return document.activeElement.closest('dialog[open]') &&"
            " document.activeElement.textContent")

    def tab_to_and_press(self, caption, key):
        """Tab at least once and on until the button is focused, then the key; the focus goes
        round the dialog's controls, and out of it between rounds."""
        for _ in range(6):
            self.press("Tab")
            if self.focused_caption() == caption:
                break
        self.assertEqual(self.focused_caption(), caption, "Tab never reached the button")
        self.press(key)

    def answered(self):
        after = self.state()
        return (after["window"], after["enabled"], after["timer"], self.cells())

    def found_before(self, situation):
        """Reaches the situation; returns the state and glass the dialog found when it opened."""
        reach = {"exit question": (self.running, "c", "exit-question"),
                 "help while running": (self.running, "h", "help"),
                 "help while paused": (self.paused, "h", "help")}
        self.setUp()
        if situation == "game-over message":
            self.dialog_id = "game-over"
            self.game_over_shown()
            return None
        before_dialog, letter, self.dialog_id = reach[situation]
        before_dialog()
        found = (self.state(), self.cells())
        self.press(letter)
        self.open_dialog(self.dialog_id)
        wait_until(self.focus_in_dialog, what="the dialog to take the focus")
        return found

    def expected_after(self, case, found):
        if case == "exit question":
            return (False, found[0]["enabled"], [], found[1])
        if case == "game-over message":
            return (True, NOT_STARTED, [], {})
        state, cells = found
        return (True, state["enabled"], state["timer"], cells)


class MessageBoxTest(PlayerView):
    # Title, text, buttons, the focused one and the icon, as the player reads them.
    BOXES = {
        "game-over": ("Information", "Glass is full... Game over!", ["OK"], "OK",
                      ["information", "i"]),
        "exit-question": ("Confirm", "Exit programm?", ["Yes", "No"], "Yes", ["question", "?"]),
    }
    READ = """
        const box = document.getElementById(arguments[0]);
        const icon = box.querySelector('.icon');
        return [box.querySelector('.title-bar').textContent, box.querySelector('.text').textContent,
                [...box.querySelectorAll('button')].map((button) => button.textContent),
                document.activeElement.textContent,
                [[...icon.classList].filter((name) => name !== 'icon')[0], icon.textContent]];"""

    def test_message_boxes_as_the_player_sees_them(self):
        wrong = []
        for dialog_id, expected in self.BOXES.items():
            self.setUp()
            if dialog_id == "game-over":
                self.game_over_shown()
            else:
                self.click_button(CLOSE)
                self.open_dialog(dialog_id)
                wait_until(self.focus_in_dialog, what="the question to take the focus")
            seen = tuple(self.browser.execute_script(self.READ, dialog_id))
            if seen != expected:
                wrong.append(f"{dialog_id}: {seen}, not {expected}")
        self.assertEqual(wrong, [], "\n".join(wrong))


class TimerTest(PlayerView):
    def test_a_tick_queued_as_the_timer_stops_is_dropped(self):
        stopping = {"Pause": lambda: self.click_button(PAUSE),
                    "Help": lambda: self.press("h")}
        for name, stop in stopping.items():
            self.setUp()
            self.running()
            self.browser.execute_script(
                "window.queued = [...window.zelvorTest.clock.live.values()][0].tick")
            cells = self.cells()
            stop()
            self.assertEqual(self.state()["timer"], [], name)
            self.browser.execute_script("window.queued()")
            self.assertEqual(self.cells(), cells, name)

    def test_a_new_tick_length_takes_effect_while_running(self):
        self.click_button(START)
        self.tick()
        # Sixty-one drops of 5 and the landing's points: above 300, level 2.
        for _ in range(61):
            self.press("Space")
        self.tick()
        periods = self.browser.execute_script("return window.zelvorTest.clock.periods")
        self.assertEqual(self.state()["timer"], [510])
        # Start, the figure's coming in, which restarts the period, and the landing.
        self.assertEqual(periods, [550, 550, 510])

    def test_a_modal_dialog_and_the_ticks(self):
        # Help holds the game; the exit question lets it go on; the game-over message waits.
        cases = {"help": (lambda: self.press("h"), False),
                 "exit-question": (lambda: self.press("c"), True),
                 "game-over": (lambda: self.browser.execute_script(FILL_THE_GLASS), False)}
        for dialog_id, (open_it, ticks) in cases.items():
            self.setUp()
            self.running()
            open_it()
            self.open_dialog(dialog_id)
            cells = self.cells()
            for _ in range(3):
                self.tick()
            self.assertEqual(self.cells() != cells, ticks, dialog_id)


# The help dialog's controls and bevels, as the desktop dialog lays them out in its client area.
HELP_BEVELS = {
    "Bevel1": ((2, 2, 279, 64), "lowered"), "Bevel2": ((2, 69, 279, 23), "lowered"),
    "Bevel3": ((10, 13, 40, 41), "raised"), "Bevel4": ((0, 96, 281, 33), "lowered"),
    "Bevel5": ((0, 136, 281, 33), "lowered"),
}
HELP_CONTROLS = {
    "Left Arrow": (60, 8), "Right Arrow": (60, 21), "Down Arrow or Space": (60, 34),
    "Up Arrow": (60, 48), "move figure left": (189, 8), "move figure right": (189, 21),
    "put figure": (189, 34), "rotate figure": (189, 48), "Ravik Software Website": (80, 144),
}
PEACH = (255, 211, 168)


def bevel_pixels(x, y, width, height, style):
    """A one-pixel box: lowered is grey above and left, white below and right; raised the other
    way round. The lower-right line runs the whole length."""
    upper, lower = (GRAY, WHITE) if style == "lowered" else (WHITE, GRAY)
    pixels = bevel_edges(x, y, width, height, upper, lower)
    right, bottom = x + width - 1, y + height - 1
    # Just inside the corners, the dialog's colour.
    pixels[(x + 1, y + 1)] = PEACH
    pixels[(right - 1, bottom - 1)] = PEACH
    return pixels


class HelpLookTest(PlayerView):
    def help_client(self):
        self.press("h")
        self.open_dialog("help")
        return self.browser.execute_script(
            "const box = document.querySelector('#help > .client').getBoundingClientRect();"
            "return [box.left, box.top, box.width, box.height];")

    def test_help_layout_and_bevels_at_the_pixel(self):
        left, top, width, height = self.help_client()
        self.assertEqual((width, height), (289, 206))
        box = (round(left), round(top), round(left) + 289, round(top) + 206)
        # WebKit's screenshot can come a frame before the dialog's first.
        client = wait_until(lambda: (lambda client: client.getpixel((3, 3)) == PEACH and client)(
            self.browser.screenshot().crop(box)), what="the dialog on the screen")
        wrong = []
        for name, ((x, y, w, h), style) in HELP_BEVELS.items():
            for at, colour in bevel_pixels(x, y, w, h, style).items():
                if client.getpixel(at) != colour:
                    wrong.append(f"{name} at {at}: {client.getpixel(at)}, not {colour}")
        placed = self.browser.execute_script("""
            const client = document.querySelector('#help > .client').getBoundingClientRect();
            const at = (element) => { const box = element.getBoundingClientRect();
              return [box.left - client.left, box.top - client.top, box.width, box.height]; };
            const placed = {};
            for (const element of document.querySelectorAll('#help .label, #help a'))
              placed[element.textContent] = at(element);
            placed['Cancel'] = at(document.querySelector('#help .cancel'));
            return placed;""")
        for text, (x, y) in HELP_CONTROLS.items():
            if placed[text][:2] != [x, y]:
                wrong.append(f"{text} at {placed[text][:2]}, not {[x, y]}")
        if placed["Cancel"] != [104, 178, 69, 23]:
            wrong.append(f"Cancel at {placed['Cancel']}, not [104, 178, 69, 23]")
        self.assertEqual(wrong, [], "\n".join(wrong))

    def test_the_cursor_over_the_window_its_controls_and_the_link(self):
        # The hand over the whole window, buttons enabled or not; the ordinary arrow over the
        # help dialog's link.
        points = {"glass": (100, 100), "glass frame": (1, 100), "margin": (277, 100),
                  "title": (290, 10), "level": (290, 230), "score frame": (282, 270)}
        for index, ((x, y, width, height), _, name) in enumerate(BUTTONS):
            points[name] = (x + width // 2, y + height // 2)
        cursor_at = """
            const element = document.elementFromPoint(arguments[0], arguments[1]);
            return getComputedStyle(element).cursor;"""
        wrong = []
        for reach in ("not started", "running"):
            if reach == "running":
                self.running()
            for name, (x, y) in points.items():
                cursor = self.browser.execute_script(cursor_at, self.origin[0] + x + 0.5,
                                                    self.origin[1] + y + 0.5)
                if cursor != "pointer":
                    wrong.append(f"{reach}, {name}: {cursor}")
        self.press("h")
        self.open_dialog("help")
        link = self.browser.execute_script("""
            const box = document.querySelector('#help a').getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""")
        cursor = self.browser.execute_script(cursor_at, *link)
        if cursor != "default":
            wrong.append(f"help link: {cursor}")
        self.assertEqual(wrong, [], "\n".join(wrong))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
