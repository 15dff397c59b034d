#!/usr/bin/python3
"""The browser game in a finger's hand, in headless Chromium with touch emulated through CDP: the
thumb pad in every state, gestures on the glass, the page neither scrolling nor zooming under
them, both orientations at four screen sizes, axe-core with the pad shown, and the desktop page
as it was. Touches are real input events with the times the test gives them; the page's tick
timer runs on the test's clock. Arguments: the site folder, then axe-core's script; unittest's
own arguments may follow."""
import io
import pathlib
import sys
import time
import unittest

from PIL import Image, ImageChops

from BrowserTest import (BUTTONS, COLS, MOVE_LEFT, MOVE_RIGHT, PAUSE, PUT, ROTATE, START,
                         shape_of)
from page_basics import GRAY, WHITE, wait_until
# As a module: its test classes would run again here if they were names of this one.
import PlayerViewTest

AXE = pathlib.Path(sys.argv[2])

FIGURE_BUTTONS = [MOVE_LEFT, ROTATE, MOVE_RIGHT, PUT]
SCREENS = {"phone": (390, 844), "phone on its side": (844, 390), "small phone": (360, 640),
           "tablet": (768, 1024)}
# A glass cell is 14 game pixels wide; the glass's top-left cell starts at (5, 6).
CELL = 14
GLASS_ORIGIN = (5, 6)
THUMB = 48
THUMB_GAP = 8


def emulate(driver, size):
    """A mobile screen of the size in CSS pixels, with touch, three device pixels to one."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": size[0], "height": size[1], "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 5})


def touches(driver, path, seconds_between=0.02):
    """One finger down at the first point, through the others and up at the last, with the
    event times spaced as given."""
    start = time.time()
    for index, (x, y) in enumerate(path):
        kind = "touchStart" if index == 0 else "touchMove"
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y}],
            "timestamp": start + index * seconds_between})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": "touchEnd", "touchPoints": [],
        "timestamp": start + (len(path) - 1) * seconds_between + 0.01})


def tap(driver, x, y):
    touches(driver, [(x, y)])


def middle_of(driver, selector, index=0):
    return driver.execute_script("""
        const box = document.querySelectorAll(arguments[0])[arguments[1]].getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];""", selector, index)


def window_scale(driver):
    """The window's box in CSS pixels and its game pixel's size."""
    box = driver.execute_script(
        "return document.getElementById('window').getBoundingClientRect().toJSON()")
    return box, box["width"] / 348


def glass_point(driver, col, row):
    """The middle of a glass cell on the screen, in CSS pixels."""
    box, scale = window_scale(driver)
    return (box["left"] + (GLASS_ORIGIN[0] + CELL * col + CELL / 2) * scale,
            box["top"] + (GLASS_ORIGIN[1] + CELL * row + CELL / 2) * scale)


def swipe(driver, columns, rows=0, seconds=0.1, from_cell=(9, 12)):
    """A finger across the glass, by whole cells and a fifth more, in eight steps."""
    _, scale = window_scale(driver)
    x, y = glass_point(driver, *from_cell)

    def beyond(cells):
        return 0 if cells == 0 else (cells + (0.2 if cells > 0 else -0.2)) * CELL * scale
    dx, dy = beyond(columns), beyond(rows)
    touches(driver, [(x + dx * step / 8, y + dy * step / 8) for step in range(9)], seconds / 8)


def layout(driver):
    return driver.execute_script("""
        const box = (element) => element.getBoundingClientRect().toJSON();
        return {window: box(document.getElementById('window')),
                thumbs: [...document.querySelectorAll('.pad button')].map(box),
                hits: [...document.querySelectorAll('.pad button')].map((button) => {
                    const b = button.getBoundingClientRect();
                    return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2)
                        ?.closest('button') === button;
                }),
                screen: [innerWidth, innerHeight]};""")


def apart(a, b):
    """The gap between two boxes, along whichever way they do not overlap."""
    return max(b["left"] - a["right"], a["left"] - b["right"], b["top"] - a["bottom"],
               a["top"] - b["bottom"])


class ChromiumView(PlayerViewTest.PlayerView):
    """Chromium's own WebDriver, whose CDP emulates the touch screen and its fingers."""

    @property
    def driver(self):
        return self.browser.driver


class PhoneView(ChromiumView):
    """The player's view on a phone: the situations are reached by taps on the window's own
    buttons and answers."""
    screen = SCREENS["phone"]

    def setUp(self):
        emulate(self.driver, self.screen)
        super().setUp()

    def click(self, selector):
        box = self.element(selector)
        tap(self.driver, box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)

    def click_button(self, index):
        tap(self.driver, *middle_of(self.driver, "#window .speed", index))

    def tap_thumb(self, index):
        tap(self.driver, *middle_of(self.driver, ".pad button", FIGURE_BUTTONS.index(index)))

    def thumbs_enabled(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('.pad button')].map((b) => !b.disabled)")

    def figure(self):
        return shape_of(self.cells())


class ThumbPadTest(PhoneView):
    def test_every_thumb_in_every_state_does_what_its_window_button_does(self):
        wrong = []
        for (situation, button), expected in PlayerViewTest.ButtonTest.TABLE.items():
            if button not in FIGURE_BUTTONS:
                continue
            self.fresh(situation)
            # The pad is enabled with the window's figure buttons.
            state = self.state()
            if self.thumbs_enabled() != state["enabled"][:4]:
                wrong.append(f"{situation}: the pad shows {self.thumbs_enabled()}")
            before = self.cells()
            self.tap_thumb(button)
            seen = self.settled(lambda: self.seen(before), expected)
            if seen != expected:
                wrong.append(f"{situation}, {BUTTONS[button][2]}: {seen}, not {expected}")
            if self.thumbs_enabled() != seen[1][:4]:
                wrong.append(f"{situation}, {BUTTONS[button][2]}: pad {self.thumbs_enabled()}")
        self.assertEqual(wrong, [], "\n".join(wrong))

    def test_a_thumb_looks_pressed_while_the_finger_is_down_and_is_named_as_its_twin(self):
        self.running()
        x, y = middle_of(self.driver, ".pad button", 1)
        box = self.driver.execute_script(
            "return document.querySelectorAll('.pad button')[1].getBoundingClientRect().toJSON()")

        def corner():
            """The top-left pixel of the thumb's face, and the one a little inside it."""
            screen = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
            ratio = screen.size[0] / self.screen[0]
            return screen.getpixel((round((box["left"] + 0.5) * ratio),
                                    round((box["top"] + 0.5) * ratio)))

        self.assertEqual(corner(), WHITE)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.assertEqual(wait_until(lambda: corner() == GRAY and corner(), what="the press"),
                         GRAY)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})
        wait_until(lambda: corner() == WHITE, what="the thumb to come back up")
        for index, thumb in zip(FIGURE_BUTTONS, self.driver.find_elements(
                "css selector", ".pad button")):
            self.assertEqual(thumb.accessible_name, BUTTONS[index][2])
            self.assertEqual(thumb.get_attribute("title"), BUTTONS[index][1])

    def test_quick_taps_are_a_move_each(self):
        """Not a double tap that zooms, nor one held back to see whether a second follows."""
        self.running()
        shape, top, left = self.figure()
        x, y = middle_of(self.driver, ".pad button", FIGURE_BUTTONS.index(MOVE_RIGHT))
        for _ in range(3):
            tap(self.driver, x, y)
        self.assertEqual(self.figure(), (shape, top, left + 3))
        self.assertEqual(self.driver.execute_script("return visualViewport.scale"), 1)

    def test_a_keyboard_still_plays(self):
        self.running()
        before = self.figure()
        self.press("Left")
        self.assertEqual(self.figure()[2], before[2] - 1)


class GestureTest(PhoneView):
    def setUp(self):
        super().setUp()
        self.running()

    def test_swipes_of_one_to_five_columns_each_way(self):
        # A cell is 15.7 CSS pixels wide on the phone and 31 on the tablet.
        for screen in ("phone", "tablet"):
            self.screen = SCREENS[screen]
            emulate(self.driver, self.screen)
            wait_until(lambda: layout(self.driver)["screen"] == list(SCREENS[screen]),
                       what=f"the {screen}'s screen")
            for columns in range(1, 6):
                for way in (1, -1):
                    shape, top, left = self.figure()
                    swipe(self.driver, way * columns)
                    self.assertEqual(self.figure(), (shape, top, left + way * columns),
                                     f"a swipe of {way * columns} on the {screen}")

    def test_a_swipe_past_the_wall_stops_the_figure_there(self):
        swipe(self.driver, -8)
        self.assertEqual(min(col for _, col in self.cells()), 0)
        swipe(self.driver, 20, from_cell=(0, 12))
        self.assertEqual(max(col for _, col in self.cells()), COLS - 1)

    def test_a_tap_turns_and_a_quick_swipe_down_drops(self):
        before = self.cells()
        tap(self.driver, *glass_point(self.driver, 3, 20))
        self.assertEqual(self.effect(before, self.cells()), "turned")
        before = self.cells()
        # A slow one drops nothing.
        swipe(self.driver, 0, 4, seconds=1.0)
        self.assertEqual(self.cells(), before)
        swipe(self.driver, 0, 4, seconds=0.15)
        self.assertEqual(self.effect(before, self.cells()), "down")
        self.assertEqual(self.state()["level"], "1")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#window .label.score').textContent"), "0")
        # The drop's 5 points are told at the next tick.
        self.tick()
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#window .label.score').textContent"), "5")

    def test_the_glass_neither_scrolls_nor_zooms_during_play_but_the_page_elsewhere_does(self):
        # A page taller than the screen, so that a swipe could scroll it.
        self.driver.execute_script("document.body.style.minHeight = '300vh'")
        glass = glass_point(self.driver, 9, 12)
        # Off the glass: below the window, above the pad.
        elsewhere = (self.screen[0] / 2, layout(self.driver)["thumbs"][0]["top"] - 40)
        for gesture in (self.scroll, self.pinch):
            gesture(*glass)
            time.sleep(0.3)
            self.assertEqual(self.viewport(), [0, 1], f"{gesture.__name__} on the glass")
        self.scroll(*elsewhere)
        wait_until(lambda: self.viewport()[0] > 0, what="the page to scroll")
        self.pinch(*elsewhere)
        wait_until(lambda: self.viewport()[1] > 1.2, what="the page to zoom")

    def scroll(self, x, y):
        touches(self.driver, [(x, y - 20 * step) for step in range(10)])

    def pinch(self, x, y):
        """Two fingers from 20 CSS pixels apart to 164, in ten steps."""
        start = time.time()
        for step in range(10):
            spread = 10 + 8 * step
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchStart" if step == 0 else "touchMove",
                "touchPoints": [{"x": x - spread, "y": y, "id": 0},
                                {"x": x + spread, "y": y, "id": 1}],
                "timestamp": start + 0.02 * step})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": [], "timestamp": start + 0.25})

    def viewport(self):
        return self.driver.execute_script(
            "return [scrollY + visualViewport.offsetTop, visualViewport.scale]")


class OrientationTest(PhoneView):
    def test_turning_the_phone_mid_game_keeps_the_game_as_it_was(self):
        self.running()
        swipe(self.driver, 2)
        tap(self.driver, *glass_point(self.driver, 9, 20))
        before = (self.state(), self.cells(), self.thumbs_enabled())
        for size in (SCREENS["phone on its side"], SCREENS["phone"]):
            emulate(self.driver, size)
            wait_until(lambda: layout(self.driver)["screen"] == list(size), what="the turn")
            self.assertEqual((self.state(), self.cells(), self.thumbs_enabled()), before, size)
            check_layout(self, self.driver, size)
        # And plays on from there.
        shape, top, left = self.figure()
        swipe(self.driver, -1)
        self.assertEqual(self.figure(), (shape, top, left - 1))


def check_layout(test, driver, size):
    """Every thumb a finger wide and apart from the others, nothing off the screen or over the
    window; upright the pad is below the window, on its side beside it, the window taking the
    height."""
    seen = layout(driver)
    window, thumbs = seen["window"], seen["thumbs"]
    width, height = size
    test.assertEqual(len(thumbs), 4, size)
    for box in [window, *thumbs]:
        test.assertGreaterEqual(box["left"], 0, size)
        test.assertGreaterEqual(box["top"], 0, size)
        test.assertLessEqual(box["right"], width + 0.01, size)
        test.assertLessEqual(box["bottom"], height + 0.01, size)
    for index, box in enumerate(thumbs):
        test.assertGreaterEqual(min(box["width"], box["height"]), THUMB, (size, index))
        test.assertGreaterEqual(apart(box, window), THUMB_GAP, (size, index))
        for other in thumbs[index + 1:]:
            test.assertGreaterEqual(apart(box, other), THUMB_GAP, (size, index))
    test.assertEqual(seen["hits"], [True] * 4, size)
    if width > height:
        test.assertGreaterEqual(window["height"], 0.99 * height, size)
        test.assertGreater(min(box["left"] for box in thumbs), window["right"], size)
    else:
        test.assertGreaterEqual(window["width"], 0.99 * width, size)
        test.assertGreater(min(box["top"] for box in thumbs), window["bottom"], size)


class ScreenSizeTest(PhoneView):
    def test_a_whole_game_by_taps_and_swipes_alone_on_every_screen(self):
        for name, size in SCREENS.items():
            with self.subTest(name):
                self.screen = size
                self.setUp()
                check_layout(self, self.driver, size)
                self.whole_game()

    def whole_game(self):
        self.click_button(START)
        self.tick()
        moves = {"swipe": lambda: swipe(self.driver, -3),
                 "thumb": lambda: self.tap_thumb(MOVE_RIGHT),
                 "tap": lambda: tap(self.driver, *glass_point(self.driver, 9, 20))}
        done = set()
        for _ in range(200):
            if self.driver.execute_script("return document.getElementById('game-over').open"):
                break
            before = self.cells()
            if before and len(done) < len(moves):
                name = sorted(set(moves) - done)[0]
                moves[name]()
                if self.cells() != before:
                    done.add(name)
            swipe(self.driver, 0, 5, seconds=0.1)
            self.tick()
        self.assertEqual(done, set(moves))
        self.assertTrue(self.driver.execute_script(
            "return document.getElementById('game-over').open"), "the glass never filled")
        self.click_answer("game-over", "OK")
        wait_until(lambda: self.state()["enabled"][START], what="Start after the game")


class AccessibilityTest(PhoneView):
    def test_axe_finds_nothing_with_the_pad_shown(self):
        for reach in (lambda: None, self.running, lambda: self.click_button(PAUSE)):
            reach()
            if not self.driver.execute_script("return typeof axe !== 'undefined'"):
                self.driver.execute_script(AXE.read_text())
            violations = self.driver.execute_async_script("""
                axe.run(document, {resultTypes: ['violations']}).then((results) =>
                    arguments[0](results.violations.map((rule) => `${rule.id}: ` +
                        rule.nodes.map((node) => node.target.join(' ')).join(', '))));""")
            self.assertEqual(violations, [])
            self.assertTrue(self.driver.execute_script(
                "return getComputedStyle(document.querySelector('.pad')).display !== 'none'"))


class DesktopTest(ChromiumView):
    """A mouse's page shows nothing of the pad or the glass's touch layer: its pixels are those
    of the page without them, in play and paused."""

    def test_the_desktop_page_is_the_page_without_the_pad(self):
        self.running()
        for reach in (lambda: None, lambda: self.click_button(PAUSE)):
            reach()
            self.driver.execute_script("window.zelvorTest.page.showPending()")
            shown = self.driver.get_screenshot_as_png()
            hidden = self.driver.execute_script("""
                const taken = [...document.querySelectorAll('.pad, .touch-glass')];
                taken.forEach((element) => element.remove());
                return taken.length;""")
            self.assertEqual(hidden, 2)
            time.sleep(0.1)
            without = self.driver.get_screenshot_as_png()
            self.assertIsNone(ImageChops.difference(
                Image.open(io.BytesIO(shown)).convert("RGB"),
                Image.open(io.BytesIO(without)).convert("RGB")).getbbox())
            self.setUp()
            self.running()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
