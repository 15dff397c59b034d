#!/usr/bin/python3
"""The browser game in a real browser of the engine ZELVOR_ENGINE names, driven with real key
events and clicks, read back from the screen's pixels. Arguments: the site folder, then the
folder the screenshot goes to; unittest's own arguments may follow."""
import base64
import io
import pathlib
import sys
import time
import unittest

from PIL import Image
from selenium.common.exceptions import WebDriverException

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

import engines  # noqa: E402
from page_basics import (GRAY, NAVY, SILVER, WHITE, bevel_edges, fill_the_glass,  # noqa: E402
                         wait_for_answers, wait_until, watch_dialog_closes)

SITE = pathlib.Path(sys.argv[1])
SCREENSHOTS = pathlib.Path(sys.argv[2])

CELL_COLOURS = {
    (192, 192, 192): 1, (255, 0, 0): 2, (0, 255, 0): 3, (0, 0, 255): 4,
    (255, 0, 255): 5, (0, 255, 255): 6, (255, 255, 0): 7,
}
ROWS, COLS = 23, 19
# The buttons in the order Move left, Rotate, Move right, Put, Start, Pause, Reset, Close, Help,
# where the window puts them, with their hints and names.
BUTTONS = [
    ((280, 166, 21, 21), "Move left", "Move left"),
    ((302, 166, 21, 21), "Rotate", "Rotate"),
    ((324, 166, 21, 21), "Move right", "Move right"),
    ((302, 188, 21, 21), "Put", "Put"),
    ((282, 44, 62, 20), "Start game", "Start"),
    ((282, 66, 62, 21), "Pause game", "Pause"),
    ((282, 89, 62, 20), "Reset game", "Reset"),
    ((282, 287, 62, 21), "Exit program", "Close"),
    ((282, 112, 62, 20), "Show help", "Help"),
]
MOVE_LEFT, ROTATE, MOVE_RIGHT, PUT, START, PAUSE, RESET, CLOSE, HELP = range(9)
LANDING_POINTS = {10, 15, 20, 25, 30}
PAUSED = [False, False, False, False, False, True, False, True, True]
# The preview's frame: lowered, grey along the top and left, white along the bottom and right.
PREVIEW_FRAME = (293, 136, 44, 31)
# Around the window.
PAGE_BACKGROUND = (64, 64, 64)
# The longest tick is 610 ms: this is well over two of them.
QUIET = 1.5


def glass_cells(image):
    """The filled glass cells as {(row, col): colour code}, read at each cell's centre."""
    cells = {}
    for row in range(ROWS):
        for col in range(COLS):
            colour = image.getpixel((5 + 14 * col + 7, 6 + 14 * row + 7))[:3]
            if colour != NAVY:
                cells[(row, col)] = CELL_COLOURS[colour]
    return cells


def preview_cells(image):
    cells = {}
    for row in range(2):
        for col in range(4):
            x, y = 297 + 9 * col, 140 + 9 * row
            # A filled preview cell has a grey left edge; an empty one is silver throughout.
            if image.getpixel((x, y + 4))[:3] == GRAY:
                cells[(row, col)] = CELL_COLOURS[image.getpixel((x + 4, y + 4))[:3]]
    return cells


def shape_of(cells):
    """The cells moved to the top-left corner, and their columns' and rows' offsets."""
    top = min(r for r, _ in cells)
    left = min(c for _, c in cells)
    return frozenset((r - top, c - left) for r, c in cells), top, left


def turned(shape):
    """A quarter turn counter-clockwise, aligned to the top-left again."""
    width = max(c for _, c in shape) + 1
    return frozenset((width - 1 - c, r) for r, c in shape)


# An element's box, text and state as the player finds them, by selector; a button by its caption
# is "selector|caption".
ELEMENT = """
const [selector, caption] = arguments[0].split('|');
const element = [...document.querySelectorAll(selector)].find(
    (found) => caption === undefined || found.textContent === caption);
const box = element.getBoundingClientRect();
return {x: box.left, y: box.top, width: box.width, height: box.height,
        text: element.innerText, shown: element.checkVisibility(),
        enabled: !element.disabled, title: element.title};"""


class PageTest(unittest.TestCase):
    """A browser of the engine under test and a server for each class, a fresh page for each
    test."""

    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.browser = engines.start(scale=cls.scale)
        cls.server = serve.start(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.browser.get(self.server.url)
        wait_until(lambda: self.browser.execute_script("return document.body.dataset.ready"),
                   what="the page to start")
        watch_dialog_closes(self.browser.execute_script)
        # The first paint reaches the screen at the next frame.
        wait_until(lambda: self.glass_image().getpixel((10, 10)) == NAVY, what="first paint")

    def restart_browser(self):
        """A new browser of the engine for the rest of the class, after its page has ended."""
        try:
            self.browser.quit()
        except WebDriverException:
            pass  # the session went with the page
        type(self).browser = engines.start(scale=self.scale)

    def element(self, selector):
        return self.browser.execute_script(ELEMENT, selector)

    def click(self, selector):
        """A real click in the middle of the element."""
        box = self.element(selector)
        self.browser.click_at(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)

    def click_button(self, index):
        self.click(f"#window .speed:nth-of-type({index + 1})")

    def screen_image(self):
        """The window as the screen shows it in device pixels, dialogs over it included."""
        box = self.browser.execute_script("""
            const box = document.getElementById('window').getBoundingClientRect();
            const ratio = window.devicePixelRatio;
            return [box.left, box.top, box.right, box.bottom].map((v) => Math.round(v * ratio));""")
        return self.browser.screenshot().crop(box)

    def glass_image(self):
        """The window's canvas in game pixels, as painted whatever lies over it."""
        url = self.browser.execute_script(
            "return document.querySelector('#window > canvas').toDataURL()")
        png = base64.b64decode(url.split(",", 1)[1])
        return Image.open(io.BytesIO(png)).convert("RGB")

    def keys(self, *names):
        self.browser.keys(*names)

    def enabled(self):
        return self.browser.execute_script(
            "return [...document.querySelectorAll('#window .speed')].map((b) => !b.disabled)")

    def start_and_see_figure(self):
        self.click_button(START)
        return wait_until(lambda: glass_cells(self.glass_image()), what="the first figure")

    def open_dialog(self, dialog_id):
        return wait_until(lambda: self.browser.execute_script(
            f"return document.getElementById('{dialog_id}').open"), what=f"{dialog_id} to open")

    def open_dialogs(self):
        return self.browser.execute_script(
            "return [...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.id)")

    def assert_still(self, seconds=QUIET):
        before = glass_cells(self.glass_image())
        time.sleep(seconds)
        self.assertEqual(glass_cells(self.glass_image()), before)
        return before


class WindowTest(PageTest):
    def test_window_and_controls_stand_at_their_geometry(self):
        origin = self.element("#window")
        self.assertEqual((origin["width"], origin["height"]), (348, 338))
        self.assertEqual(self.browser.execute_script("return document.title"), "Zelvor 2.0")
        self.assertEqual(self.browser.execute_script(
            "return document.querySelectorAll('#window .speed').length"), 9)
        for index, ((x, y, width, height), hint, name) in enumerate(BUTTONS):
            rect = self.element(f"#window .speed:nth-of-type({index + 1})")
            self.assertEqual((rect["x"] - origin["x"], rect["y"] - origin["y"], rect["width"],
                              rect["height"]), (x, y, width, height), name)
            self.assertEqual(rect["title"], hint)
        for text, (x, y) in {"Level": (282, 211), "Score": (282, 246), "1": (286, 228),
                             "0": (286, 263), "Zelvor": (282, 0), "Ver:2.0": (282, 24)}.items():
            label = self.element(f"#window .label|{text}")
            self.assertEqual((label["x"] - origin["x"], label["y"] - origin["y"]), (x, y), text)
        self.assertEqual(self.enabled(),
                         [False, False, False, False, True, False, False, True, True])
        # A button keeps its hint as it is enabled and disabled.
        self.keys("s")
        wait_until(lambda: self.enabled()[5], what="Pause enabled after S")
        self.assertEqual([self.element(f"#window .speed:nth-of-type({index + 1})")["title"]
                          for index in range(len(BUTTONS))], [hint for _, hint, _ in BUTTONS])

    def test_every_button_has_its_name(self):
        names = [self.browser.accessible_name(f"#window .speed:nth-of-type({index + 1})")
                 for index in range(len(BUTTONS))]
        self.assertEqual(names, [name for _, _, name in BUTTONS])

    def test_empty_glass_its_frame_and_margins(self):
        image = self.screen_image()
        for y in range(6, 328):
            for x in range(5, 271):
                self.assertEqual(image.getpixel((x, y)), NAVY, (x, y))
        # The glass frame at (1, 2), 274 by 330: grey above and left, white below and right,
        # with three silver pixels between it and the cells.
        for x in range(1, 274):
            self.assertEqual(image.getpixel((x, 2)), GRAY, (x, 2))
            self.assertEqual(image.getpixel((x + 1, 331)), WHITE, (x + 1, 331))
        for y in range(2, 331):
            self.assertEqual(image.getpixel((1, y)), GRAY, (1, y))
            self.assertEqual(image.getpixel((274, y + 1)), WHITE, (274, y + 1))
        for x in range(2, 274):
            for y in (3, 4, 5, 328, 329, 330):
                self.assertEqual(image.getpixel((x, y)), SILVER, (x, y))
        for y in range(3, 331):
            for x in (2, 3, 4, 271, 272, 273):
                self.assertEqual(image.getpixel((x, y)), SILVER, (x, y))
        self.assertEqual(len(preview_cells(image)), 4)

    def test_first_figure_is_the_preview_at_the_top(self):
        preview = preview_cells(self.glass_image())
        cells = self.start_and_see_figure()
        self.assertEqual(cells, {(r, c + 5): colour for (r, c), colour in preview.items()})
        self.assertEqual(self.enabled(),
                         [True, True, True, True, False, True, True, True, True])

    def test_keys_move_and_turn_the_figure(self):
        cells = self.start_and_see_figure()
        shape, _, left = shape_of(cells)
        seen = lambda: shape_of(glass_cells(self.glass_image()))  # noqa: E731
        self.keys("Left")
        wait_until(lambda: seen()[2] == left - 1, what="one column left")
        self.keys("Right", "Right")
        wait_until(lambda: seen()[2] == left + 1, what="two columns right")
        self.assertEqual(seen()[0], shape)
        self.keys("Up")
        wait_until(lambda: seen()[0] == turned(shape), what="a quarter turn")

    def test_drop_reaches_the_floor_and_scores(self):
        cells = self.start_and_see_figure()
        self.keys("Space")
        dropped = wait_until(lambda: (lambda cells: max(r for r, _ in cells) == ROWS - 1 and cells)(
            glass_cells(self.glass_image())), what="the figure on the floor")
        self.assertEqual(shape_of(dropped)[0], shape_of(cells)[0])
        score = wait_until(lambda: (lambda text: text not in ("0", "5") and text)(
            self.element(".label.score")["text"]), what="the landing's points")
        self.assertIn(int(score) - 5, LANDING_POINTS)
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        self.screen_image().save(SCREENSHOTS / f"zelvor-web{self.browser.picture_suffix}.png")

    def test_pause_stops_the_fall_and_the_keys_until_pressed_again(self):
        self.start_and_see_figure()
        self.keys("p")
        self.assertEqual(self.enabled(),
                         [False, False, False, False, False, True, False, True, True])
        still = self.assert_still()
        self.keys("Left", "Space")
        self.assertEqual(glass_cells(self.glass_image()), still)
        self.keys("Alt+p")
        wait_until(lambda: glass_cells(self.glass_image()) != still, what="the fall to go on")

    def test_help_stops_the_fall_while_it_is_open(self):
        self.start_and_see_figure()
        self.keys("h")
        self.open_dialog("help")
        help_text = self.element("#help")["text"]
        for text in ("Help", "Left Arrow", "move figure left", "Down Arrow or Space",
                     "rotate figure", "Ravik Software Website"):
            self.assertIn(text, help_text)
        href, target, rel = self.browser.execute_script(
            "const link = document.querySelector('#help a');"
            "return [link.href, link.target, link.rel]")
        self.assertTrue(href.startswith("https://"))
        self.assertEqual(target, "_blank")
        self.assertIn("noopener", rel)
        # The credit line's text is centred in its band, 281 pixels wide from the left edge.
        credit_centre = self.browser.execute_script("""
            const credit = [...document.querySelectorAll('#help .label')].find(
                (label) => label.textContent === 'Zelvor 2.0 by the Zelvor developers');
            const text = document.createRange();
            text.selectNodeContents(credit);
            const box = text.getBoundingClientRect();
            return box.left + box.width / 2 - credit.parentElement.getBoundingClientRect().left;""")
        self.assertAlmostEqual(credit_centre, 281 / 2, delta=2)
        self.assertEqual(self.element("#help button.cancel")["title"], "Close help")
        self.assertTrue(self.browser.execute_script(
            "return document.activeElement === document.querySelector('#help button.cancel')"))
        still = self.assert_still()
        self.keys("Escape")
        self.assertFalse(self.element("#help")["shown"])
        wait_until(lambda: glass_cells(self.glass_image()) != still, what="the fall to go on")

    def test_game_over_waits_for_ok_then_only_start_is_enabled(self):
        self.start_and_see_figure()
        fill_the_glass(self.browser)
        message = self.element("#game-over")["text"]
        self.assertIn("Information", message)
        self.assertIn("Glass is full... Game over!", message)
        # The glass keeps showing the game while the message waits, and ticks change nothing.
        shown = self.assert_still()
        self.assertGreater(len(shown), 8)
        self.click("#game-over button")
        wait_until(lambda: not glass_cells(self.glass_image()), what="the glass to empty")
        self.assertEqual(self.enabled(),
                         [False, False, False, False, True, False, False, True, True])
        self.assert_still()

    def test_exit_question_no_plays_on_and_yes_ends_the_game(self):
        cells = self.start_and_see_figure()
        self.click_button(CLOSE)
        self.open_dialog("exit-question")
        self.assertIn("Exit programm?", self.element("#exit-question")["text"])
        # The game goes on behind the question.
        wait_until(lambda: glass_cells(self.glass_image()) != cells, what="a tick behind it")
        self.click("#exit-question button|No")
        wait_for_answers(self.browser.execute_script)
        self.assertTrue(self.browser.execute_script(
            "return document.activeElement.id === 'window'"))
        self.assertTrue(self.enabled()[PAUSE])
        self.keys("c")
        self.open_dialog("exit-question")
        self.click("#exit-question button|Yes")
        # The dialog's close event, which carries the answer, comes in a task of its own.
        wait_until(lambda: self.element("#ended")["shown"],
                   what="the page to say that the game has ended")
        self.assertIn("Zelvor has ended", self.element("#ended")["text"])
        self.assertFalse(self.element("#window")["shown"])
        self.click("#ended button")
        wait_until(lambda: self.browser.execute_script("return document.body.dataset.ready"),
                   what="a new game page")
        self.assertTrue(self.element("#window")["shown"])

    def test_hidden_tab_pauses_the_game(self):
        self.browser.require("tabs")
        self.start_and_see_figure()
        self.browser.show_another_tab(0.3)
        self.assertEqual(self.enabled(),
                         [False, False, False, False, False, True, False, True, True])

    def test_help_closed_by_its_letter_opens_nothing_else(self):
        self.start_and_see_figure()
        for name in ("c", "C", "Alt+c"):
            self.keys("h")
            self.open_dialog("help")
            self.keys(name)
            time.sleep(0.3)
            self.assertEqual(self.open_dialogs(), [], name)
            self.assertTrue(self.enabled()[PAUSE], name)

    def test_letters_act_as_the_character_typed_not_the_key_position(self):
        self.start_and_see_figure()
        with self.subTest("Dvorak: the key labelled P stands where R is on a US keyboard"):
            self.browser.typed("p", "KeyR")
            self.assertEqual(self.enabled(), PAUSED)
        with self.subTest("German: the key labelled Z stands where Y is"):
            self.click_button(CLOSE)
            self.open_dialog("exit-question")
            self.browser.typed("z", "KeyY")
            time.sleep(0.3)
            self.assertEqual(self.open_dialogs(), ["exit-question"])
            self.assertTrue(self.element("#window")["shown"])

    def test_an_ended_page_ignores_every_key_and_click(self):
        self.start_and_see_figure()
        self.keys("c")
        self.open_dialog("exit-question")
        self.keys("y")
        wait_until(lambda: not self.element("#window")["shown"], what="the game to end")
        self.keys("h", "s", "c", "Left", "Space", "Escape")
        self.browser.typed("h", "KeyH")
        self.browser.execute_script(
            "document.querySelectorAll('#window .speed').forEach((button) => button.click())")
        time.sleep(0.3)
        self.assertEqual(self.open_dialogs(), [])
        self.assertFalse(self.element("#window")["shown"])

    def assert_preview_frame_exact(self, image, when):
        frame = bevel_edges(*PREVIEW_FRAME, GRAY, WHITE)
        wrong = {at: image.getpixel(at) for at, colour in frame.items()
                 if image.getpixel(at) != colour}
        self.assertEqual(wrong, {}, when)

    # The frame shares its bottom row with the top row of Move left, Rotate and Move right, and
    # lies over them, as the desktop window stacks it.
    def test_the_preview_frame_lies_over_the_buttons_below_it(self):
        self.assert_preview_frame_exact(self.screen_image(), "at start")
        self.start_and_see_figure()
        self.assert_preview_frame_exact(self.screen_image(), "buttons enabled")
        for index in range(MOVE_RIGHT + 1):
            box = self.element(f"#window .speed:nth-of-type({index + 1})")
            self.browser.press_mouse_at(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
            time.sleep(0.1)
            self.assert_preview_frame_exact(self.screen_image(), f"{BUTTONS[index][2]} held down")
            self.browser.release_mouse()

    def test_before_its_script_runs_the_page_shows_only_its_background(self):
        """No empty window at the page's corner, to jump to the middle once the script places
        it: the first frames come before the script, and stand for it with scripts off."""
        self.browser.require("devtools")
        self.browser.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.browser.get(self.server.url)
            screen = self.browser.screenshot()
        finally:
            self.browser.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
        self.assertEqual({colour for _, colour in screen.getcolors(1 << 24)}, {PAGE_BACKGROUND})

    def test_the_window_stands_in_the_middle_of_the_page(self):
        try:
            for width, height in ((1000, 900), (801, 655), (1267, 1001)):
                self.browser.set_window_size(width, height)
                time.sleep(0.2)
                centre, page = self.browser.execute_script("""
                    const box = document.getElementById('window').getBoundingClientRect();
                    return [[box.left + box.width / 2, box.top + box.height / 2],
                            [innerWidth / 2, innerHeight / 2]];""")
                self.assertAlmostEqual(centre[0], page[0], delta=1, msg=(width, height))
                self.assertAlmostEqual(centre[1], page[1], delta=1, msg=(width, height))
        finally:
            self.browser.set_window_size(*engines.WINDOW)


class DenseScreenTest(PageTest):
    """On a screen of device ratio 1.5 the window scales by 2, each game pixel a square of
    device pixels in its exact colour."""
    scale = 1.5

    def test_every_game_pixel_is_a_whole_square(self):
        image = self.screen_image()
        self.assertEqual(image.size, (696, 676))
        for x, y, colour in ((2, 4, GRAY), (3, 5, GRAY), (4, 6, SILVER), (10, 12, NAVY),
                             (548, 4, WHITE), (549, 662, WHITE), (540, 654, NAVY)):
            self.assertEqual(image.getpixel((x, y)), colour, (x, y))
        palette = {NAVY, SILVER, GRAY, WHITE}
        glass = image.crop((0, 0, 552, 676))
        self.assertLessEqual({colour for _, colour in glass.getcolors(1 << 16)}, palette)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
