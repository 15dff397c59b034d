#!/usr/bin/python3
"""The browser game in a real headless Chromium, driven through WebDriver with real key events
and clicks, read back from the screen's pixels. Arguments: the site folder, then the folder the
screenshot goes to; unittest's own arguments may follow."""
import base64
import io
import pathlib
import sys
import time
import unittest

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

from chromium import start_chromium  # noqa: E402
from page_basics import (GRAY, NAVY, SILVER, WHITE, bevel_edges, fill_the_glass,  # noqa: E402
                         wait_until)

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


class PageTest(unittest.TestCase):
    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.server = serve.start(SITE)
        cls.driver = start_chromium(scale=cls.scale)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def setUp(self):
        self.driver.get(self.server.url)
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready"),
                   what="the page to start")
        self.window = self.driver.find_element(By.ID, "window")
        self.buttons = self.driver.find_elements(By.CSS_SELECTOR, "#window .speed")
        # The first paint reaches the screen at the next frame.
        wait_until(lambda: self.glass_image().getpixel((10, 10)) == NAVY, what="first paint")

    def screen_image(self):
        """The window as the screen shows it in device pixels, dialogs over it included."""
        box = self.driver.execute_script("""
            const box = document.getElementById('window').getBoundingClientRect();
            const ratio = window.devicePixelRatio;
            return [box.left, box.top, box.right, box.bottom].map((v) => Math.round(v * ratio));""")
        screen = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        return screen.crop(box)

    def glass_image(self):
        """The window's canvas in game pixels, as painted whatever lies over it."""
        url = self.driver.execute_script(
            "return document.querySelector('#window > canvas').toDataURL()")
        png = base64.b64decode(url.split(",", 1)[1])
        return Image.open(io.BytesIO(png)).convert("RGB")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def enabled(self):
        return [button.is_enabled() for button in self.buttons]

    def start_and_see_figure(self):
        self.buttons[START].click()
        return wait_until(lambda: glass_cells(self.glass_image()), what="the first figure")

    def open_dialog(self, dialog_id):
        return wait_until(lambda: self.driver.execute_script(
            f"return document.getElementById('{dialog_id}').open"), what=f"{dialog_id} to open")

    def typed(self, key, code):
        """A key press whose character and key position differ, as on another layout."""
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "text": key if kind == "keyDown" else ""})

    def open_dialogs(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.id)")

    def assert_still(self, seconds=QUIET):
        before = glass_cells(self.glass_image())
        time.sleep(seconds)
        self.assertEqual(glass_cells(self.glass_image()), before)
        return before


class WindowTest(PageTest):
    def test_window_and_controls_stand_at_their_geometry(self):
        origin = self.window.rect
        self.assertEqual((origin["width"], origin["height"]), (348, 338))
        self.assertEqual(self.driver.title, "Zelvor 2.0")
        self.assertEqual(len(self.buttons), 9)
        for button, ((x, y, width, height), hint, name) in zip(self.buttons, BUTTONS):
            rect = button.rect
            self.assertEqual((rect["x"] - origin["x"], rect["y"] - origin["y"], rect["width"],
                              rect["height"]), (x, y, width, height), name)
            self.assertEqual(button.get_attribute("title"), hint)
            self.assertEqual(button.accessible_name, name)
        labels = {label.text: label.rect for label in
                  self.window.find_elements(By.CSS_SELECTOR, ".label")}
        for text, (x, y) in {"Level": (282, 211), "Score": (282, 246), "1": (286, 228),
                             "0": (286, 263), "Zelvor": (282, 0), "Ver:2.0": (282, 24)}.items():
            self.assertEqual((labels[text]["x"] - origin["x"], labels[text]["y"] - origin["y"]),
                             (x, y), text)
        self.assertEqual(self.enabled(),
                         [False, False, False, False, True, False, False, True, True])
        # A button keeps its hint as it is enabled and disabled.
        self.keys("s")
        wait_until(lambda: self.enabled()[5], what="Pause enabled after S")
        self.assertEqual([button.get_attribute("title") for button in self.buttons],
                         [hint for _, hint, _ in BUTTONS])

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
        self.keys(Keys.ARROW_LEFT)
        wait_until(lambda: seen()[2] == left - 1, what="one column left")
        self.keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        wait_until(lambda: seen()[2] == left + 1, what="two columns right")
        self.assertEqual(seen()[0], shape)
        self.keys(Keys.ARROW_UP)
        wait_until(lambda: seen()[0] == turned(shape), what="a quarter turn")

    def test_drop_reaches_the_floor_and_scores(self):
        cells = self.start_and_see_figure()
        self.keys(Keys.SPACE)
        dropped = wait_until(lambda: (lambda cells: max(r for r, _ in cells) == ROWS - 1 and cells)(
            glass_cells(self.glass_image())), what="the figure on the floor")
        self.assertEqual(shape_of(dropped)[0], shape_of(cells)[0])
        score = self.driver.find_element(By.CSS_SELECTOR, ".label.score")
        wait_until(lambda: score.text not in ("0", "5"), what="the landing's points")
        self.assertIn(int(score.text) - 5, LANDING_POINTS)
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        self.screen_image().save(SCREENSHOTS / "zelvor-web.png")

    def test_pause_stops_the_fall_and_the_keys_until_pressed_again(self):
        self.start_and_see_figure()
        self.keys("p")
        self.assertEqual(self.enabled(),
                         [False, False, False, False, False, True, False, True, True])
        still = self.assert_still()
        self.keys(Keys.ARROW_LEFT, Keys.SPACE)
        self.assertEqual(glass_cells(self.glass_image()), still)
        self.keys(Keys.ALT, "P", Keys.ALT)
        wait_until(lambda: glass_cells(self.glass_image()) != still, what="the fall to go on")

    def test_help_stops_the_fall_while_it_is_open(self):
        self.start_and_see_figure()
        self.keys("h")
        self.open_dialog("help")
        help_dialog = self.driver.find_element(By.ID, "help")
        for text in ("Help", "Left Arrow", "move figure left", "Down Arrow or Space",
                     "rotate figure", "Ravik Software Website"):
            self.assertIn(text, help_dialog.text)
        link = help_dialog.find_element(By.TAG_NAME, "a")
        self.assertTrue(link.get_attribute("href").startswith("https://"))
        self.assertEqual(link.get_attribute("target"), "_blank")
        self.assertIn("noopener", link.get_attribute("rel"))
        # The credit line's text is centred in its band, 281 pixels wide from the left edge.
        credit_centre = self.driver.execute_script("""
            const credit = [...document.querySelectorAll('#help .label')].find(
                (label) => label.textContent === 'Zelvor 2.0 by the Zelvor developers');
            const text = document.createRange();
            text.selectNodeContents(credit);
            const box = text.getBoundingClientRect();
            return box.left + box.width / 2 - credit.parentElement.getBoundingClientRect().left;""")
        self.assertAlmostEqual(credit_centre, 281 / 2, delta=2)
        cancel = help_dialog.find_element(By.CSS_SELECTOR, "button.cancel")
        self.assertEqual(cancel.get_attribute("title"), "Close help")
        self.assertEqual(self.driver.switch_to.active_element, cancel)
        still = self.assert_still()
        self.keys(Keys.ESCAPE)
        self.assertFalse(help_dialog.is_displayed())
        wait_until(lambda: glass_cells(self.glass_image()) != still, what="the fall to go on")

    def test_game_over_waits_for_ok_then_only_start_is_enabled(self):
        self.start_and_see_figure()
        message = self.driver.find_element(By.ID, "game-over")
        fill_the_glass(self.driver)
        self.assertIn("Information", message.text)
        self.assertIn("Glass is full... Game over!", message.text)
        # The glass keeps showing the game while the message waits, and ticks change nothing.
        shown = self.assert_still()
        self.assertGreater(len(shown), 8)
        message.find_element(By.TAG_NAME, "button").click()
        wait_until(lambda: not glass_cells(self.glass_image()), what="the glass to empty")
        self.assertEqual(self.enabled(),
                         [False, False, False, False, True, False, False, True, True])
        self.assert_still()

    def test_exit_question_no_plays_on_and_yes_ends_the_game(self):
        cells = self.start_and_see_figure()
        self.buttons[CLOSE].click()
        self.open_dialog("exit-question")
        question = self.driver.find_element(By.ID, "exit-question")
        self.assertIn("Exit programm?", question.text)
        # The game goes on behind the question.
        wait_until(lambda: glass_cells(self.glass_image()) != cells, what="a tick behind it")
        question.find_element(By.XPATH, ".//button[.='No']").click()
        self.assertTrue(self.buttons[PAUSE].is_enabled())
        self.keys("c")
        self.open_dialog("exit-question")
        question.find_element(By.XPATH, ".//button[.='Yes']").click()
        ended = self.driver.find_element(By.ID, "ended")
        # The dialog's close event, which carries the answer, comes in a task of its own.
        wait_until(ended.is_displayed, what="the page to say that the game has ended")
        self.assertIn("Zelvor has ended", ended.text)
        self.assertFalse(self.window.is_displayed())
        ended.find_element(By.TAG_NAME, "button").click()
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready"),
                   what="a new game page")
        self.assertTrue(self.driver.find_element(By.ID, "window").is_displayed())

    def test_hidden_tab_pauses_the_game(self):
        self.start_and_see_figure()
        game_tab = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        time.sleep(0.3)
        self.driver.close()
        self.driver.switch_to.window(game_tab)
        self.assertEqual(self.enabled(),
                         [False, False, False, False, False, True, False, True, True])

    def test_help_closed_by_its_letter_opens_nothing_else(self):
        self.start_and_see_figure()
        presses = {
            "C": lambda chain: chain.send_keys("c"),
            "Shift+C": lambda chain: chain.key_down(Keys.SHIFT).send_keys("C").key_up(Keys.SHIFT),
            "Alt+C": lambda chain: chain.key_down(Keys.ALT).send_keys("c").key_up(Keys.ALT),
        }
        for name, press in presses.items():
            self.keys("h")
            self.open_dialog("help")
            press(ActionChains(self.driver)).perform()
            time.sleep(0.3)
            self.assertEqual(self.open_dialogs(), [], name)
            self.assertTrue(self.buttons[PAUSE].is_enabled(), name)

    def test_letters_act_as_the_character_typed_not_the_key_position(self):
        self.start_and_see_figure()
        with self.subTest("Dvorak: the key labelled P stands where R is on a US keyboard"):
            self.typed("p", "KeyR")
            self.assertEqual(self.enabled(), PAUSED)
        with self.subTest("German: the key labelled Z stands where Y is"):
            self.buttons[CLOSE].click()
            self.open_dialog("exit-question")
            self.typed("z", "KeyY")
            time.sleep(0.3)
            self.assertEqual(self.open_dialogs(), ["exit-question"])
            self.assertTrue(self.window.is_displayed())

    def test_an_ended_page_ignores_every_key_and_click(self):
        self.start_and_see_figure()
        self.keys("c")
        self.open_dialog("exit-question")
        self.keys("y")
        wait_until(lambda: not self.window.is_displayed(), what="the game to end")
        self.keys("h", "s", "c", Keys.ARROW_LEFT, Keys.SPACE, Keys.ESCAPE)
        self.typed("h", "KeyH")
        for button in self.buttons:
            self.driver.execute_script("arguments[0].click()", button)
        time.sleep(0.3)
        self.assertEqual(self.open_dialogs(), [])
        self.assertFalse(self.window.is_displayed())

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
        for button, (_, _, name) in zip(self.buttons[:MOVE_RIGHT + 1], BUTTONS):
            ActionChains(self.driver).click_and_hold(button).perform()
            time.sleep(0.1)
            self.assert_preview_frame_exact(self.screen_image(), f"{name} held down")
            ActionChains(self.driver).release().perform()

    def test_before_its_script_runs_the_page_shows_only_its_background(self):
        """No empty window at the page's corner, to jump to the middle once the script places
        it: the first frames come before the script, and stand for it with scripts off."""
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get(self.server.url)
            screen = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
        self.assertEqual({colour for _, colour in screen.getcolors(1 << 24)}, {PAGE_BACKGROUND})

    def test_the_window_stands_in_the_middle_of_the_page(self):
        try:
            for width, height in ((1000, 900), (801, 655), (1267, 1001)):
                self.driver.set_window_size(width, height)
                time.sleep(0.2)
                centre, page = self.driver.execute_script("""
                    const box = document.getElementById('window').getBoundingClientRect();
                    return [[box.left + box.width / 2, box.top + box.height / 2],
                            [innerWidth / 2, innerHeight / 2]];""")
                self.assertAlmostEqual(centre[0], page[0], delta=1, msg=(width, height))
                self.assertAlmostEqual(centre[1], page[1], delta=1, msg=(width, height))
        finally:
            self.driver.set_window_size(1000, 900)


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
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
