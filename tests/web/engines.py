"""The three browser engines the web tests run in, behind one small interface, so that each test
body is written once and runs in every engine.

A test file starts the engine that ZELVOR_ENGINE names ("chromium", the default, "firefox" or
"webkit"; zelvor_add_browser_test in tests/CMakeLists.txt registers a test file once per engine)
with `start()`, and drives it only through the `Browser` it gets back:

    browser = engines.start()                 # scale=1.5 for a denser screen
    browser.get(url)
    browser.execute_script("return document.title")       # WebDriver's script rules:
    browser.execute_async_script("arguments[0](42)")      # `arguments`, the last a callback
    browser.screenshot()                      # the viewport in device pixels, a PIL image
    browser.press("Left")                     # a real key: a name of NAMED_KEYS, a letter
    browser.press("P"); browser.press("Alt+p")  # Shift by the capital, or Alt
    browser.typed("z", "KeyY")                # a character on another key, as a German z
    browser.click_at(x, y)                    # a real mouse click, in CSS pixels
    browser.press_mouse_at(x, y); browser.release_mouse()
    browser.set_window_size(width, height)
    browser.show_another_tab(seconds)
    browser.require("touch")                  # skips the test where the engine cannot do it
    engines.require("touch")                  # the same in setUpClass, before start()
    browser.quit()

Arguments to scripts are JSON values: pass a selector, not an element."""
import base64
import io
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from chromium import start_chromium as chromium_driver

ENGINES = ("chromium", "firefox", "webkit")
WINDOW = (1000, 900)

# Named keys: the DOM's key, its code and the Windows key code that Chromium's input wants, and
# the text it types.
NAMED_KEYS = {
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Space": (" ", "Space", 32, " "),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, ""),
    "Tab": ("Tab", "Tab", 9, ""),
    "Backspace": ("Backspace", "Backspace", 8, ""),
    "F1": ("F1", "F1", 112, ""),
    "Home": ("Home", "Home", 36, ""),
}

# The same keys and the modifiers as WebDriver's actions name them.
WEBDRIVER_KEYS = {
    "Left": Keys.ARROW_LEFT, "Right": Keys.ARROW_RIGHT, "Up": Keys.ARROW_UP,
    "Down": Keys.ARROW_DOWN, "Space": Keys.SPACE, "Enter": Keys.ENTER, "Escape": Keys.ESCAPE,
    "Tab": Keys.TAB, "Backspace": Keys.BACKSPACE, "F1": Keys.F1, "Home": Keys.HOME,
    "Alt": Keys.ALT, "Shift": Keys.SHIFT,
}

# What an engine's automation cannot do, by the name a test asks for it with.
LIMITS = {
    "firefox": {
        "devtools": "Firefox has no Chrome DevTools protocol for the manifest, the network or "
                    "the accessibility tree",
        "names": "puppeteer-core reads an element's accessible name only over the DevTools "
                 "protocol, which Firefox lacks",
        "touch": "WebDriver BiDi in Firefox emulates no touch screen: (pointer: coarse) stays "
                 "false and a tap brings no touch event",
    },
    "webkit": {
        "devtools": "WebKitWebDriver has no Chrome DevTools protocol for the manifest, the "
                    "network or the accessibility tree",
        "touch": "WebKitWebDriver has no touch emulation",
        "preload": "WebKitWebDriver runs no script of the test's before the page's own",
        "preload reuse": "WebKit fetches the module's code a second time, in full, beside "
                         "the preload of it",
        "scale": "WebKitWebDriver cannot set the device pixel ratio",
        "tabs": "a tab WebKitWebDriver opens in MiniBrowser leaves the game's page visible: no "
                "visibilitychange comes",
    },
    "chromium": {},
}

# A key event made by a script, for what an engine's real keys cannot send.
SCRIPT_KEY = """
for (const type of ['keydown', 'keyup']) {
  const target = document.activeElement ?? document.body;
  target.dispatchEvent(new KeyboardEvent(type, {key: arguments[0], code: arguments[1],
      bubbles: true, cancelable: true}));
}"""


def split_key(name):
    """'Alt+p' -> (['Alt'], 'p'); 'P' -> (['Shift'], 'P'); 'Left' -> ([], 'Left')."""
    modifiers, key = [], name
    if key.startswith("Alt+"):
        modifiers, key = ["Alt"], key[4:]
    if len(key) == 1 and key.isupper():
        modifiers.append("Shift")
    return modifiers, key


class Browser:
    """What every engine does alike; the engines below do the rest."""

    def __init__(self, engine, scale):
        self.engine = engine
        self.scale = scale

    @property
    def picture_suffix(self):
        """What a screenshot's file name carries after its name: nothing for Chromium's."""
        return "" if self.engine == "chromium" else f"-{self.engine}"

    def can(self, capability):
        return capability not in LIMITS[self.engine]

    def require(self, capability):
        require(capability, self.engine)

    def screenshot(self):
        return Image.open(io.BytesIO(self.screenshot_png())).convert("RGB")

    def keys(self, *names):
        for name in names:
            self.press(name)

    def typed(self, key, code):
        self.execute_script(SCRIPT_KEY, key, code)


class SeleniumBrowser(Browser):
    """Chromium and WebKitGTK, each under its own WebDriver."""

    def __init__(self, engine, scale, driver):
        super().__init__(engine, scale)
        self.driver = driver

    def get(self, url):
        self.driver.get(url)

    def execute_script(self, body, *args):
        return self.driver.execute_script(body, *args)

    def execute_async_script(self, body, *args):
        return self.driver.execute_async_script(body, *args)

    def screenshot_png(self):
        return self.driver.get_screenshot_as_png()

    def accessible_name(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector).accessible_name

    def set_window_size(self, width, height):
        self.driver.set_window_size(width, height)

    def show_another_tab(self, seconds):
        game = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        time.sleep(seconds)
        self.driver.close()
        self.driver.switch_to.window(game)

    def press(self, name):
        modifiers, key = split_key(name)
        key = WEBDRIVER_KEYS.get(key, key)
        chain = ActionChains(self.driver, duration=0)
        for modifier in modifiers:
            chain.key_down(WEBDRIVER_KEYS[modifier])
        chain.key_down(key).key_up(key)
        for modifier in reversed(modifiers):
            chain.key_up(WEBDRIVER_KEYS[modifier])
        chain.perform()

    def pointer_at(self, x, y):
        builder = ActionBuilder(self.driver, duration=0)
        builder.pointer_action.move_to_location(round(x), round(y))
        return builder

    def click_at(self, x, y):
        builder = self.pointer_at(x, y)
        builder.pointer_action.click()
        builder.perform()

    def press_mouse_at(self, x, y):
        builder = self.pointer_at(x, y)
        builder.pointer_action.pointer_down()
        builder.perform()

    def release_mouse(self):
        builder = ActionBuilder(self.driver, duration=0)
        builder.pointer_action.pointer_up()
        builder.perform()

    def quit(self):
        self.driver.quit()


class ChromiumBrowser(SeleniumBrowser):
    """Keys and clicks go in through the DevTools protocol: a key whose character and position
    differ, and each at a fraction of a WebDriver action's time."""

    def press(self, name):
        modifiers, letter = split_key(name)
        bits = (1 if "Alt" in modifiers else 0) | (8 if "Shift" in modifiers else 0)
        if letter in NAMED_KEYS:
            key, code, vk, text = NAMED_KEYS[letter]
        else:
            key, code, vk, text = letter, f"Key{letter.upper()}", ord(letter.upper()), letter
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk,
                "nativeVirtualKeyCode": vk, "modifiers": bits,
                "text": text if kind == "keyDown" else "",
                "unmodifiedText": text.lower() if kind == "keyDown" else ""})

    def typed(self, key, code):
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "text": key if kind == "keyDown" else ""})

    def mouse(self, kind, x, y):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def click_at(self, x, y):
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def press_mouse_at(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.held_at = (x, y)

    def release_mouse(self):
        self.mouse("mouseReleased", *self.held_at)

    def add_preload(self, source):
        """A script run in every page loaded from now on before its own; returns its handle."""
        return self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})["identifier"]

    def remove_preload(self, handle):
        self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": handle})

    def cdp(self, command, parameters):
        """Chromium's own protocol, for what no other engine's automation reaches."""
        return self.driver.execute_cdp_cmd(command, parameters)


class FirefoxBrowser(Browser):
    """Firefox ESR over WebDriver BiDi, through puppeteer-core in a Node process of its own."""

    def __init__(self, scale):
        super().__init__("firefox", scale)
        self.profile = tempfile.mkdtemp(prefix="zelvor-firefox-")
        bridge = pathlib.Path(__file__).with_name("firefox_bridge.mjs")
        self.process = subprocess.Popen(
            ["node", str(bridge), self.profile, *map(str, WINDOW), str(scale)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1,
            cwd=bridge.parent)

    def call(self, op, **args):
        self.process.stdin.write(json.dumps({"op": op, **args}) + "\n")
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the Firefox bridge ended during {op}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox, {op}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.call("goto", url=url)

    def execute_script(self, body, *args):
        return self.call("script", body=body, args=list(args), isAsync=False)

    def execute_async_script(self, body, *args):
        return self.call("script", body=body, args=list(args), isAsync=True)

    def screenshot_png(self):
        return base64.b64decode(self.call("screenshot"))

    def accessible_name(self, selector):
        self.require("names")

    def press(self, name):
        modifiers, key = split_key(name)
        key = NAMED_KEYS[key][0] if key in NAMED_KEYS else key
        self.call("press", modifiers=modifiers, key=key)

    def click_at(self, x, y):
        self.press_mouse_at(x, y)
        self.release_mouse()

    def press_mouse_at(self, x, y):
        self.call("mouseMove", x=x, y=y)
        self.call("mouseDown")

    def release_mouse(self):
        self.call("mouseUp")

    def set_window_size(self, width, height):
        self.call("viewport", width=width, height=height)

    def add_preload(self, source):
        return self.call("addPreload", source=source)

    def remove_preload(self, handle):
        self.call("removePreload", handle=handle)

    def show_another_tab(self, seconds):
        self.call("otherTab", seconds=seconds)

    def quit(self):
        try:
            self.process.stdin.write(json.dumps({"op": "quit"}) + "\n")
            self.process.stdin.close()
            self.process.wait(timeout=30)
        finally:
            if self.process.poll() is None:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)


def start_chromium(scale):
    return ChromiumBrowser("chromium", scale, chromium_driver(scale))


class XServer:
    """An Xvfb of the browser's own on a free display, kept until the browser quits."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
             "-screen", "0", "1280x1024x24"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.display = f":{answer.readline().strip()}"

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class WebKitBrowser(SeleniumBrowser):
    """WebKitGTK's MiniBrowser under WebKitWebDriver, on an X server of its own."""

    def __init__(self, scale):
        self.x_server = XServer()
        os.environ["DISPLAY"] = self.x_server.display
        options = webdriver.WebKitGTKOptions()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        # One connection for the whole session: WebKitWebDriver never closes its end of a
        # connection the client has closed, so a connection per command runs a normal user's
        # 1024 files out within one long test, and the driver then stops answering.
        super().__init__("webkit", scale, webdriver.WebKitGTK(
            executable_path="/usr/bin/WebKitWebDriver", options=options, keep_alive=True))
        self.set_window_size(*WINDOW)

    def quit(self):
        try:
            super().quit()
        finally:
            self.x_server.stop()


def page_ended(error):
    """Whether a WebDriver error says that the engine's page has ended: WebKitWebDriver answers a
    script with "Could not parse script result" as its web process dies, and then deletes the
    session."""
    return "Could not parse script result" in error.msg or "page crash or hang" in error.msg


def require(capability, engine=None):
    """Skips the calling test, or test class, where the engine cannot do what it needs. A class
    asks before it starts its browser, which a skip in setUpClass would leave running."""
    engine = engine or engine_name()
    reason = LIMITS[engine].get(capability)
    if reason:
        raise unittest.SkipTest(f"SKIP in {engine}: {reason}")


def engine_name():
    engine = os.environ.get("ZELVOR_ENGINE", "chromium")
    if engine not in ENGINES:
        raise SystemExit(f"ZELVOR_ENGINE is {engine!r}, not one of {', '.join(ENGINES)}")
    return engine


def start(scale=1):
    """The engine ZELVOR_ENGINE names, its page 1000 by 900 CSS pixels at the given device pixel
    ratio. A ratio the engine cannot set skips the calling test class."""
    engine = engine_name()
    if scale != 1:
        require("scale", engine)
    starts = {"chromium": start_chromium, "firefox": FirefoxBrowser, "webkit": WebKitBrowser}
    browser = starts[engine](scale)
    # As a player's tab has: keys reach a page without the focus, but Firefox makes no click of
    # Enter or Space on a button there.
    if not browser.execute_script("return document.hasFocus()"):
        browser.quit()
        raise AssertionError(f"the page {engine} opens with has not the focus")
    return browser
