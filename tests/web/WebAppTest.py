#!/usr/bin/python3
"""The browser game as an app, in a real headless Chromium: its manifest and icons as Chromium
reads them, offline play from its service worker, its content security policy, a phone's screen
and what axe-core and a screen reader find. Arguments: the site folder, the cmake program, the
web sources' folder and axe-core's script; unittest's own arguments may follow."""
import base64
import io
import json
import math
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from PIL import Image
from selenium.webdriver.common.by import By

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

from chromium import start_chromium  # noqa: E402
from page_basics import GRAY, NAVY, SILVER, WHITE, fill_the_glass, wait_until  # noqa: E402
from site_files import unhashed  # noqa: E402

SITE = pathlib.Path(sys.argv[1])
CMAKE = sys.argv[2]
WEB_SOURCES = pathlib.Path(sys.argv[3])
AXE = pathlib.Path(sys.argv[4])

POLICY = {
    "default-src": "'self'",
    "script-src": "'self' 'wasm-unsafe-eval'",
    "object-src": "'none'",
    "base-uri": "'none'",
    "form-action": "'none'",
}
# A script or style in the page itself: a script element without a source, a style element, or
# a style or event attribute.
INLINE = r"<script(?![^>]*\bsrc=)[^>]*>|<style[^>]*>|<[^>]*\s(?:style|on[a-z]+)=[^>]*>"
ICON_SIDE = 32
MOVE_LEFT, ROTATE, MOVE_RIGHT, PUT, START, PAUSE, RESET, CLOSE, HELP = range(9)
PHONE = (390, 844)
TOUCH_TARGET = 24


def policy_of(text):
    return {directive.split()[0]: " ".join(directive.split()[1:])
            for directive in text.split(";") if directive.strip()}


class AppPage(unittest.TestCase):
    """A browser and a server of its own for each class, so that a service worker, a cache or an
    emulated screen stays with the class that made it."""

    @classmethod
    def setUpClass(cls):
        cls.server = serve.start(SITE)
        cls.driver = start_chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def load(self, url=None):
        self.driver.get(url or self.server.url)
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready"),
                   what="the page to start")
        self.buttons = self.driver.find_elements(By.CSS_SELECTOR, "#window .speed")

    def glass_has_a_figure(self):
        """Whether the window's canvas shows any cell of the glass that is not empty."""
        url = self.driver.execute_script(
            "return document.querySelector('#window > canvas').toDataURL()")
        image = Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")
        return any(image.getpixel((5 + 14 * col + 7, 6 + 14 * row + 7)) != NAVY
                   for row in range(23) for col in range(19))

    def start_and_see_figure(self):
        self.buttons[START].click()
        wait_until(self.glass_has_a_figure, what="the first figure")

    def image_at(self, url):
        with urllib.request.urlopen(url) as answer:
            return Image.open(io.BytesIO(answer.read()))


class InstallTest(AppPage):
    def test_chromium_reads_the_manifest_and_finds_the_app_installable(self):
        self.load()
        self.driver.execute_cdp_cmd("Page.enable", {})
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(manifest["url"], self.server.url + "manifest.webmanifest")
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        # As Chromium parsed it, addresses resolved against the manifest's.
        parsed = manifest["manifest"]
        self.assertEqual(parsed["name"], "Zelvor 2.0")
        self.assertEqual(parsed["display"], "kStandalone")
        self.assertTrue(parsed["description"])
        self.assertEqual(parsed["startUrl"], self.server.url)
        self.assertEqual(parsed["scope"], self.server.url)
        self.assertEqual(parsed["backgroundColor"], "rgba(%d,%d,%d,1)" % SILVER)
        self.assertEqual(parsed["themeColor"], "rgba(%d,%d,%d,1)" % NAVY)
        # The short name and the icons' purposes, which the parsed form leaves out, as written;
        # relative, so that the app is the page's folder wherever it is served.
        fields = json.loads(manifest["data"])
        self.assertEqual(fields["short_name"], "Zelvor")
        self.assertEqual((fields["start_url"], fields["scope"]), ("./", "./"))
        icons = {(icon["sizes"], icon.get("purpose", "any")): icon["src"]
                 for icon in fields["icons"]}
        self.assertLessEqual({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")},
                             set(icons))
        self.assertEqual({icon["url"] for icon in parsed["icons"]},
                         {self.server.url + src for src in icons.values()})
        # Each icon loads in the page, at the size it claims.
        for (sizes, purpose), src in icons.items():
            loaded = self.driver.execute_async_script("""
                const done = arguments[1];
                const image = new Image();
                image.onload = () => done([image.naturalWidth, image.naturalHeight]);
                image.onerror = () => done(null);
                image.src = new URL(arguments[0], document.baseURI);""", src)
            self.assertEqual(loaded and f"{loaded[0]}x{loaded[1]}", sizes, (sizes, purpose))
        description = self.driver.execute_script(
            "return document.querySelector('meta[name=description]')?.content")
        self.assertGreater(len(description or ""), 20)
        self.icons = {key: self.image_at(self.server.url + src).convert("RGBA")
                      for key, src in icons.items()}
        self.check_icons_are_the_favicon_grown()

    def check_icons_are_the_favicon_grown(self):
        """The favicon is the program's 32-pixel icon; the others are it, pixel by pixel."""
        links = self.driver.execute_script(
            "return [...document.querySelectorAll('link[rel~=icon]')].map((link) => link.href)")
        favicon_url = next(link for link in links
                           if unhashed(link) == self.server.url + "favicon.ico")
        favicon = self.image_at(favicon_url).convert("RGBA")
        self.assertEqual(favicon.size, (ICON_SIDE, ICON_SIDE))
        self.assertGreater(len(favicon.getcolors()), 8)
        for size in (192, 512):
            icon = self.icons[(f"{size}x{size}", "any")]
            factor = size // ICON_SIDE
            grown = favicon.resize((size, size), Image.NEAREST)
            wrong = sum(a != b for a, b in zip(icon.getdata(), grown.getdata()))
            self.assertEqual(wrong, 0, f"pixels unlike the favicon's grown by {factor}")
        # The maskable icon: silver to every edge, the picture whole inside the circle a launcher
        # keeps, four fifths of the icon's size across.
        maskable = self.icons[("512x512", "maskable")]
        size = maskable.size[0]
        for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1), (size // 2, 2)):
            self.assertEqual(maskable.getpixel((x, y)), (*SILVER, 255), (x, y))
        drawn = [(index % size, index // size, pixel)
                 for index, pixel in enumerate(maskable.getdata()) if pixel != (*SILVER, 255)]
        self.assertTrue(drawn)
        far = max(math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) for x, y, _ in drawn)
        self.assertLessEqual(far, 0.4 * size)
        self.assertEqual({pixel[3] for _, _, pixel in drawn}, {255})

class OfflineTest(AppPage):
    def test_a_reload_with_the_server_stopped_plays(self):
        # A cache a build before this one left, which the new worker drops.
        self.driver.get(self.server.url + "manifest.webmanifest")
        self.driver.execute_async_script("""
            caches.open('zelvor-stale').then((cache) => cache.put('old', new Response('old')))
                .then(arguments[0]);""")
        self.load()
        wait_until(lambda: self.driver.execute_script(
            "return navigator.serviceWorker.controller !== null"), what="the service worker")
        worker = (SITE / "service-worker.js").read_text()
        cache = re.search(r'const CACHE = "([^"]+)"', worker).group(1)
        self.assertEqual(self.driver.execute_async_script(
            "caches.keys().then(arguments[0])"), [cache])

        self.server.shutdown()
        self.server.server_close()
        with self.assertRaises(OSError):
            urllib.request.urlopen(self.server.url, timeout=2)
        self.load()
        self.start_and_see_figure()
        # The fonts came from the cache too: the title is in its script face.
        self.assertTrue(self.driver.execute_script(
            "return document.fonts.check('bold 21px \"Zelvor Script\"')"))

    def test_without_service_workers_the_page_plays_as_before(self):
        """As at an address that is not secure, where browsers give no service worker."""
        server = serve.start(SITE)
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": """
                delete Navigator.prototype.serviceWorker;
                window.zelvorErrors = [];
                addEventListener('error', (event) => zelvorErrors.push(event.message));
                addEventListener('unhandledrejection', (event) =>
                    zelvorErrors.push(String(event.reason)));"""})
        try:
            self.load(server.url)
            self.assertFalse(self.driver.execute_script("return 'serviceWorker' in navigator"))
            self.start_and_see_figure()
            self.assertEqual(self.driver.execute_script("return window.zelvorErrors"), [])
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": script["identifier"]})
            server.shutdown()
            server.server_close()

    def test_a_change_to_any_cached_file_is_a_new_version(self):
        """The build's own step, run on a copy of the site: the same files give the version the
        site has, and a byte changed in any one of them gives another."""
        worker = (SITE / "service-worker.js").read_text()
        built = re.search(r'const CACHE = "([^"]+)"', worker).group(1)
        files = [name.removeprefix("./") for name in
                 json.loads(re.search(r"const FILES = (\[[^\]]*\])", worker).group(1))
                 if name != "./"]
        self.assertLessEqual({"index.html", "zelvor.js", "zelvor.css", "zelvor-core.mjs",
                              "zelvor-core.wasm", "manifest.webmanifest", "favicon.ico"},
                             {unhashed(name) for name in files})

        def version(site):
            subprocess.run([CMAKE, f"-DSITE={site}", f"-DFILES={';'.join(files)}",
                            f"-DTEMPLATE={WEB_SOURCES / 'site' / 'service-worker.js.in'}",
                            "-P", str(WEB_SOURCES / "ServiceWorker.cmake")], check=True)
            text = (pathlib.Path(site) / "service-worker.js").read_text()
            return re.search(r'const CACHE = "([^"]+)"', text).group(1)

        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(SITE, copy, dirs_exist_ok=True)
            self.assertEqual(version(copy), built)
            seen = {built}
            for name in files:
                with open(pathlib.Path(copy) / name, "ab") as changed:
                    changed.write(b"\n")
                seen.add(version(copy))
            self.assertEqual(len(seen), len(files) + 1)


class PlayerJourneyTest(AppPage):
    """A whole game as a player with a screen reader meets it: axe-core in every state, the
    dialogs' names, descriptions and focus, what the status region says, and no breach of the
    content security policy from the first byte to the end."""

    def setUp(self):
        self.watch = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": """
                window.zelvorViolations = [];
                document.addEventListener('securitypolicyviolation', (event) =>
                    window.zelvorViolations.push(
                        `${event.effectiveDirective} ${event.blockedURI} ${event.sourceFile}:` +
                        `${event.lineNumber}`));"""})
        self.load()

    def tearDown(self):
        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                    {"identifier": self.watch["identifier"]})

    def axe_violations(self):
        if not self.driver.execute_script("return typeof axe !== 'undefined'"):
            self.driver.execute_script(AXE.read_text())
        return self.driver.execute_async_script("""
            axe.run(document, {resultTypes: ['violations']}).then((results) => arguments[0](
                results.violations.map((rule) => `${rule.id} (${rule.impact}): ` +
                    rule.nodes.map((node) => node.target.join(' ')).join(', '))));""")

    def accessible(self, selector):
        """The name and description Chromium gives the element to assistive technology."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})
        found = tree["nodes"][0]
        return (found.get("name", {}).get("value"), found.get("description", {}).get("value"))

    def active(self):
        return self.driver.execute_script(
            "const a = document.activeElement; return [a.id || a.tagName, "
            "a.closest('dialog')?.id ?? null, a.textContent]")

    def announced(self):
        return self.driver.find_element(By.ID, "announcer").get_attribute("textContent")

    def assert_clean(self, state):
        self.assertEqual(self.axe_violations(), [], state)

    def open_dialog(self, dialog_id):
        wait_until(lambda: self.driver.execute_script(
            f"return document.getElementById('{dialog_id}').open"), what=f"{dialog_id} open")

    def test_a_whole_game(self):
        landmarks = self.driver.execute_script("""
            return [document.querySelectorAll('main').length,
                    [...document.querySelectorAll('h1')].map((h) => h.textContent)]""")
        self.assertEqual(landmarks, [1, ["Zelvor 2.0"]])
        self.assert_clean("idle")
        self.assertEqual(self.announced(), "Level 1, Score 0")

        self.start_and_see_figure()
        self.assert_clean("in play")
        self.driver.execute_script(
            "document.dispatchEvent(new KeyboardEvent('keydown', {key: ' '}))")
        wait_until(lambda: re.fullmatch(r"Level \d, Score [1-9]\d*", self.announced()),
                   what="the drop's points told")

        self.buttons[PAUSE].click()
        self.assert_clean("paused")
        self.buttons[PAUSE].click()

        self.buttons[HELP].click()
        self.open_dialog("help")
        self.assertEqual(self.active()[1], "help")
        name, description = self.accessible("#help")
        self.assertEqual(name, "Help")
        for text in ("Left Arrow", "move figure left", "Down Arrow or Space", "rotate figure"):
            self.assertIn(text, description)
        self.assert_clean("help open")
        self.driver.find_element(By.CSS_SELECTOR, "#help button.cancel").click()
        self.assertEqual(self.active()[0], "window")

        self.buttons[CLOSE].click()
        self.open_dialog("exit-question")
        self.assertEqual(self.active()[1], "exit-question")
        self.assertEqual(self.accessible("#exit-question"), ("Confirm", "Exit programm?"))
        self.assert_clean("exit question open")
        self.driver.find_element(By.XPATH, "//dialog[@id='exit-question']//button[.='No']").click()
        self.assertEqual(self.active()[0], "window")

        fill_the_glass(self.driver)
        self.assertEqual(self.active()[1], "game-over")
        self.assertEqual(self.accessible("#game-over"),
                         ("Information", "Glass is full... Game over!"))
        self.assertEqual(self.announced(), "Glass is full... Game over!")
        self.assert_clean("game over")
        self.driver.find_element(By.CSS_SELECTOR, "#game-over button").click()
        self.assertEqual(self.active()[0], "window")

        self.buttons[CLOSE].click()
        self.open_dialog("exit-question")
        self.driver.find_element(By.XPATH, "//dialog[@id='exit-question']//button[.='Yes']").click()
        # The answer arrives in the dialog's close event, a task of its own.
        wait_until(lambda: self.announced() == "Zelvor has ended.", what="the game to end")
        self.assert_clean("ended")
        self.assertEqual(self.driver.execute_script("return window.zelvorViolations"), [])

    def test_the_policy_is_the_page_s_and_the_server_s(self):
        meta = self.driver.execute_script("""return document.querySelector(
            'meta[http-equiv="Content-Security-Policy"]')?.content""")
        with urllib.request.urlopen(self.server.url) as answer:
            header = answer.headers["Content-Security-Policy"]
        self.assertEqual(policy_of(meta), POLICY)
        # Framing is refused by the server's policy alone: a page's meta tag cannot refuse it.
        self.assertEqual(policy_of(header or ""), {**POLICY, "frame-ancestors": "'none'"})
        # Nothing inline: a policy without 'unsafe-inline' would refuse it.
        page = (SITE / "index.html").read_text()
        self.assertEqual(re.findall(INLINE, page), [])


class FirstVisitTest(AppPage):
    """The server names the page's first files in its answer, so that they are on their way
    before Chromium's parser has read the page's policy; each still comes once."""

    FIRST_FILES = {"zelvor.css", "zelvor.js", "zelvor-core.mjs", "zelvor-core.wasm"}

    def test_the_first_files_come_with_the_page_and_only_once(self):
        with urllib.request.urlopen(self.server.url) as answer:
            named = re.findall(r"<([^>]+)>", answer.headers["Link"] or "")
        self.assertEqual(sorted(map(unhashed, named)), sorted(self.FIRST_FILES))
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            self.load()
            fetched = self.driver.execute_script(
                "return performance.getEntriesByType('resource').map((entry) => entry.name)")
        finally:
            self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
        # A preload the page's own element does not take is fetched a second time.
        for name in sorted(self.FIRST_FILES):
            self.assertEqual(sum(unhashed(url).endswith("/" + name) for url in fetched), 1, name)


class PhoneTest(AppPage):
    """A 390 by 844 phone with touch, three device pixels to a CSS pixel."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": PHONE[0], "height": PHONE[1], "deviceScaleFactor": 3, "mobile": True})
        cls.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": True, "maxTouchPoints": 5})

    def setUp(self):
        self.load()

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def test_the_game_takes_the_width_with_sharp_pixels(self):
        box = self.driver.execute_script(
            "return document.getElementById('window').getBoundingClientRect().toJSON()")
        self.assertGreaterEqual(box["width"], 0.9 * PHONE[0])
        self.assertGreaterEqual(box["left"], 0)
        self.assertLessEqual(box["right"], PHONE[0])
        self.assertLessEqual(box["bottom"], PHONE[1])
        # Each game pixel a block of one colour: the glass and its frame show the palette only.
        screen = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        scale = screen.size[0] / PHONE[0]
        glass = screen.crop([round(v * scale) for v in (
            box["left"], box["top"], box["left"] + box["width"] * 276 / 348,
            box["top"] + box["height"] * 333 / 338)])
        self.assertLessEqual({colour for _, colour in glass.getcolors(1 << 20)},
                             {NAVY, SILVER, GRAY, WHITE})

    def missed_by_a_finger(self, selector):
        """Points of a square a finger wide around each button's middle that reach another."""
        return self.driver.execute_script("""
            const half = arguments[1] / 2 - 0.5;
            const missed = [];
            document.querySelectorAll(arguments[0]).forEach((button) => {
                const box = button.getBoundingClientRect();
                const x = box.left + box.width / 2, y = box.top + box.height / 2;
                for (const dx of [-half, 0, half]) for (const dy of [-half, 0, half]) {
                    const hit = document.elementFromPoint(x + dx, y + dy)?.closest('button');
                    if (hit !== button) missed.push([button.textContent || button.title, dx, dy]);
                }
            });
            return missed;""", selector, TOUCH_TARGET)

    def test_every_button_is_a_finger_wide(self):
        self.assertEqual(self.missed_by_a_finger("#window .speed"), [])
        self.buttons[HELP].click()
        self.assertEqual(self.missed_by_a_finger("#help button"), [])
        self.driver.find_element(By.CSS_SELECTOR, "#help button.cancel").click()
        self.buttons[CLOSE].click()
        self.assertEqual(self.missed_by_a_finger("#exit-question button"), [])
        self.driver.find_element(By.XPATH, "//dialog[@id='exit-question']//button[.='No']").click()
        # A tap beside Start's face, inside the finger's square, starts the game.
        box = self.buttons[START].rect
        self.tap(box["x"] + box["width"] / 2, box["y"] + box["height"] + 0.6)
        wait_until(lambda: self.buttons[PAUSE].is_enabled(), what="Start by a tap")

    def test_a_double_tap_does_not_zoom_but_a_pinch_does(self):
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('window')).touchAction"),
            "manipulation")
        viewport = self.driver.execute_script(
            "return document.querySelector('meta[name=viewport]').content")
        self.assertNotRegex(viewport, r"user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1\b")
        self.driver.execute_cdp_cmd("Input.synthesizePinchGesture",
                                    {"x": 195, "y": 422, "scaleFactor": 2})
        wait_until(lambda: self.driver.execute_script("return visualViewport.scale") > 1.5,
                   what="the pinch to zoom the page")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:])
