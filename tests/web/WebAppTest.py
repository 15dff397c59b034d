#!/usr/bin/python3
"""The browser game as an app, in a real browser of the engine ZELVOR_ENGINE names: its manifest
and icons, offline play from its service worker with every file of the site in its cache, its
content security policy, the server's address, a phone's screen and what axe-core and a screen
reader find. Arguments: the site folder, the cmake program, the
web sources' folder and axe-core's script; unittest's own arguments may follow."""
import hashlib
import io
import json
import math
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from PIL import Image

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

import engines  # noqa: E402
from page_basics import (GRAY, NAVY, SILVER, WHITE, fill_the_glass, glass_has_a_figure,  # noqa: E402
                         wait_for_answers, wait_until, watch_dialog_closes)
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
        cls.browser = engines.start()
        cls.server = serve.start(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def load(self, url=None):
        self.browser.get(url or self.server.url)
        wait_until(lambda: self.browser.execute_script("return document.body.dataset.ready"),
                   what="the page to start")
        watch_dialog_closes(self.browser.execute_script)

    def click(self, selector):
        """A real click in the middle of the first element the selector finds."""
        x, y = self.browser.execute_script("""
            const box = document.querySelector(arguments[0]).getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""", selector)
        self.browser.click_at(x, y)

    def click_button(self, index):
        self.click(f"#window .speed:nth-of-type({index + 1})")

    def button_enabled(self, index):
        return self.browser.execute_script(
            "return !document.querySelectorAll('#window .speed')[arguments[0]].disabled", index)

    def glass_has_a_figure(self):
        return glass_has_a_figure(self.browser.execute_script)

    def start_and_see_figure(self):
        self.click_button(START)
        wait_until(self.glass_has_a_figure, what="the first figure")

    def image_at(self, url):
        with urllib.request.urlopen(url) as answer:
            return Image.open(io.BytesIO(answer.read()))


class InstallTest(AppPage):
    def test_chromium_reads_the_manifest_and_finds_the_app_installable(self):
        self.browser.require("devtools")
        self.load()
        self.browser.cdp("Page.enable", {})
        manifest = self.browser.cdp("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(manifest["url"], self.server.url + "manifest.webmanifest")
        self.assertEqual(self.browser.cdp("Page.getInstallabilityErrors", {}),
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
        icons = {icon["src"] for icon in json.loads(manifest["data"])["icons"]}
        self.assertEqual({icon["url"] for icon in parsed["icons"]},
                         {self.server.url + src for src in icons})

    def test_the_manifest_names_icons_that_load_and_are_the_favicon_grown(self):
        self.load()
        fields = self.browser.execute_async_script("""
            fetch(document.querySelector('link[rel=manifest]').href)
                .then((answer) => answer.json()).then(arguments[0]);""")
        # The short name and the icons' purposes as written; relative, so that the app is the
        # page's folder wherever it is served.
        self.assertEqual(fields["short_name"], "Zelvor")
        self.assertEqual((fields["start_url"], fields["scope"]), ("./", "./"))
        icons = {(icon["sizes"], icon.get("purpose", "any")): icon["src"]
                 for icon in fields["icons"]}
        self.assertLessEqual({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")},
                             set(icons))
        # Each icon loads in the page, at the size it claims.
        for (sizes, purpose), src in icons.items():
            loaded = self.browser.execute_async_script("""
                const done = arguments[1];
                const image = new Image();
                image.onload = () => done([image.naturalWidth, image.naturalHeight]);
                image.onerror = () => done(null);
                image.src = new URL(arguments[0], document.baseURI);""", src)
            self.assertEqual(loaded and f"{loaded[0]}x{loaded[1]}", sizes, (sizes, purpose))
        description = self.browser.execute_script(
            "return document.querySelector('meta[name=description]')?.content")
        self.assertGreater(len(description or ""), 20)
        self.icons = {key: self.image_at(self.server.url + src).convert("RGBA")
                      for key, src in icons.items()}
        self.check_icons_are_the_favicon_grown()

    def check_icons_are_the_favicon_grown(self):
        """The favicon is the program's 32-pixel icon; the others are it, pixel by pixel."""
        links = self.browser.execute_script(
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
        # A cache a build before this one left, which the new worker drops; put from a page of
        # the site that every engine shows, not a file that Firefox offers to save.
        self.browser.get(self.server.url + "icon-192.png")
        self.browser.execute_async_script("""
            caches.open('zelvor-stale').then((cache) => cache.put('old', new Response('old')))
                .then(arguments[0]);""")
        self.load()
        wait_until(lambda: self.browser.execute_script(
            "return navigator.serviceWorker.controller !== null"), what="the service worker")
        worker = (SITE / "service-worker.js").read_text()
        cache = re.search(r'const CACHE = "([^"]+)"', worker).group(1)
        self.assertEqual(self.browser.execute_async_script(
            "caches.keys().then(arguments[0])"), [cache])

        self.server.shutdown()
        self.server.server_close()
        with self.assertRaises(OSError):
            urllib.request.urlopen(self.server.url, timeout=2)
        self.load()
        self.start_and_see_figure()
        # The fonts came from the cache too: the title is in its script face.
        self.assertTrue(self.browser.execute_script(
            "return document.fonts.check('bold 21px \"Zelvor Script\"')"))

    def test_without_service_workers_the_page_plays_as_before(self):
        """As at an address that is not secure, where browsers give no service worker."""
        self.browser.require("preload")
        server = serve.start(SITE)
        script = self.browser.add_preload("""
                delete Navigator.prototype.serviceWorker;
                window.zelvorErrors = [];
                addEventListener('error', (event) => zelvorErrors.push(event.message));
                addEventListener('unhandledrejection', (event) =>
                    zelvorErrors.push(String(event.reason)));""")
        try:
            self.load(server.url)
            self.assertFalse(self.browser.execute_script("return 'serviceWorker' in navigator"))
            self.start_and_see_figure()
            self.assertEqual(self.browser.execute_script("return window.zelvorErrors"), [])
        finally:
            self.browser.remove_preload(script)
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


# Each file the page asks for, as it arrives offline: its size and SHA-256, or the error.
FETCH_OFFLINE = """
const [paths, done] = arguments;
Promise.all(paths.map((path) => fetch(path, { cache: 'no-store' })
    .then((answer) => answer.ok ? answer.arrayBuffer() : Promise.reject(answer.status))
    .then((body) => crypto.subtle.digest('SHA-256', body).then((digest) =>
        [path, body.byteLength, [...new Uint8Array(digest)]
            .map((byte) => byte.toString(16).padStart(2, '0')).join('')]))
    .catch((error) => [path, String(error), null])))
  .then(done);"""


def site_files():
    """Every file of the built site the page can ask for, by its path in the site: not the
    worker script, which is the browser's to fetch and never its own cache's, nor what is there
    for a server or a reader (its configuration, the licences' texts)."""
    return sorted(str(path.relative_to(SITE)) for path in SITE.rglob("*")
                  if path.is_file() and path.name != "service-worker.js"
                  and path.name[0] not in "._" and path.suffix not in (".conf", ".txt"))


def every_file_comes_from_the_worker_offline(test, browser):
    """With the server stopped and the browser's HTTP cache emptied, so that only the worker's
    cache can answer, every file of the site comes whole, at its own address and with a query
    after it; and the page opened at an address with a query plays."""
    # Only Chromium's protocol empties the browser's own cache, which would answer otherwise.
    browser.require("devtools")
    server = serve.start(SITE)
    browser.get(server.url)
    wait_until(lambda: browser.execute_script(
        "return navigator.serviceWorker.controller !== null"), what="the service worker")
    server.shutdown()
    server.server_close()
    browser.cdp("Network.clearBrowserCache", {})
    files = site_files()
    test.assertTrue([name for name in files if name.startswith("fonts/")], files)
    expected = {}
    for name in files:
        body = (SITE / name).read_bytes()
        expected[name] = [len(body), hashlib.sha256(body).hexdigest()]
    expected["?offline=1"] = expected["index.html"]
    expected["index.html?offline=1"] = expected["index.html"]
    script = next(name for name in files if name.endswith(".js"))
    expected[script + "?v=2"] = expected[script]
    fetched = browser.execute_async_script(FETCH_OFFLINE, [server.url + name for name in expected])
    seen = {url.removeprefix(server.url): [size, digest] for url, size, digest in fetched}
    wrong = {name: seen.get(name) for name in expected if seen.get(name) != expected[name]}
    test.assertEqual(wrong, {}, "not served whole offline")
    browser.get(server.url + "?offline=1")
    wait_until(lambda: browser.execute_script("return document.body.dataset.ready"),
               what="the page to start offline")
    # The title in its script face: the font came from the worker's cache too.
    wait_until(lambda: browser.execute_script(
        "return document.fonts.check('bold 21px \"Zelvor Script\"')"),
               what="the title's font offline")


class OfflineFilesTest(AppPage):
    def test_every_file_comes_from_the_worker_offline(self):
        every_file_comes_from_the_worker_offline(self, self.browser)


def listening_addresses(pid):
    """The addresses, as (host, port), on which the process has a TCP socket listening, read
    from the kernel's tables."""
    inodes = set()
    for fd in pathlib.Path(f"/proc/{pid}/fd").iterdir():
        target = os.readlink(fd)
        if target.startswith("socket:["):
            inodes.add(target[len("socket:["):-1])
    found = []
    for table, family in (("tcp", socket.AF_INET), ("tcp6", socket.AF_INET6)):
        for line in pathlib.Path(f"/proc/{pid}/net/{table}").read_text().splitlines()[1:]:
            fields = line.split()
            local, state, inode = fields[1], fields[3], fields[9]
            if state != "0A" or inode not in inodes:
                continue
            host, port = local.split(":")
            # Each 32-bit word of the address in the machine's byte order.
            raw = b"".join(int(host[i:i + 8], 16).to_bytes(4, sys.byteorder)
                           for i in range(0, len(host), 8))
            found.append((socket.inet_ntop(family, raw), int(port, 16)))
    return found


class ServerTest(unittest.TestCase):
    def test_the_server_listens_on_loopback_only(self):
        """web/serve.py as scripts/serve runs it: it prints the address it serves, and the
        kernel has it listening there and nowhere else, so no other machine reaches it."""
        server = subprocess.Popen([sys.executable, str(WEB_SOURCES / "serve.py"), str(SITE)],
                                  stdout=subprocess.PIPE, text=True)
        try:
            printed = server.stdout.readline()
            url = re.search(r"http://[^ ]+", printed).group(0)
            port = int(re.search(r":(\d+)/$", url).group(1))
            self.assertEqual(url, f"http://127.0.0.1:{port}/")
            self.assertEqual(listening_addresses(server.pid), [("127.0.0.1", port)])
            with urllib.request.urlopen(url) as answer:
                self.assertEqual(answer.status, 200)
        finally:
            server.terminate()
            server.wait()
            server.stdout.close()


class PlayerJourneyTest(AppPage):
    """A whole game as a player with a screen reader meets it: axe-core in every state, the
    dialogs' names, descriptions and focus, what the status region says, and no breach of the
    content security policy from the first byte to the end."""

    def setUp(self):
        self.watch = self.browser.can("preload") and self.browser.add_preload("""
                window.zelvorViolations = [];
                document.addEventListener('securitypolicyviolation', (event) =>
                    window.zelvorViolations.push(
                        `${event.effectiveDirective} ${event.blockedURI} ${event.sourceFile}:` +
                        `${event.lineNumber}`));""")
        self.load()

    def tearDown(self):
        if self.watch:
            self.browser.remove_preload(self.watch)

    def axe_violations(self):
        if not self.browser.execute_script("return typeof axe !== 'undefined'"):
            self.browser.execute_script(AXE.read_text())
        return self.browser.execute_async_script("""
            axe.run(document, {resultTypes: ['violations']}).then((results) => arguments[0](
                results.violations.map((rule) => `${rule.id} (${rule.impact}): ` +
                    rule.nodes.map((node) => node.target.join(' ')).join(', '))));""")

    def assert_accessible(self, selector, name, description_parts):
        """The name the element has for assistive technology, and the parts its description holds,
        as Chromium tells them."""
        with self.subTest(selector=selector):
            self.browser.require("devtools")
            found_name, found_description = self.accessible(selector)
            self.assertEqual(found_name, name)
            for part in description_parts:
                self.assertIn(part, found_description)

    def accessible(self, selector):
        document = self.browser.cdp("DOM.getDocument", {})
        node = self.browser.cdp("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.browser.cdp("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})
        found = tree["nodes"][0]
        return (found.get("name", {}).get("value"), found.get("description", {}).get("value"))

    def active(self):
        return self.browser.execute_script(
            "const a = document.activeElement; return [a.id || a.tagName, "
            "a.closest('dialog')?.id ?? null, a.textContent]")

    def announced(self):
        return self.browser.execute_script(
            "return document.getElementById('announcer').textContent")

    def assert_clean(self, state):
        self.assertEqual(self.axe_violations(), [], state)

    def open_dialog(self, dialog_id):
        wait_until(lambda: self.browser.execute_script(
            f"return document.getElementById('{dialog_id}').open"), what=f"{dialog_id} open")

    def test_a_whole_game(self):
        landmarks = self.browser.execute_script("""
            return [document.querySelectorAll('main').length,
                    [...document.querySelectorAll('h1')].map((h) => h.textContent)]""")
        self.assertEqual(landmarks, [1, ["Zelvor 2.0"]])
        self.assert_clean("idle")
        self.assertEqual(self.announced(), "Level 1, Score 0")

        self.start_and_see_figure()
        self.assert_clean("in play")
        self.browser.execute_script(
            "document.dispatchEvent(new KeyboardEvent('keydown', {key: ' '}))")
        wait_until(lambda: re.fullmatch(r"Level \d, Score [1-9]\d*", self.announced()),
                   what="the drop's points told")

        self.click_button(PAUSE)
        self.assert_clean("paused")
        self.click_button(PAUSE)

        self.click_button(HELP)
        self.open_dialog("help")
        self.assertEqual(self.active()[1], "help")
        self.assert_accessible("#help", "Help", ("Left Arrow", "move figure left",
                                                 "Down Arrow or Space", "rotate figure"))
        self.assert_clean("help open")
        self.click("#help button.cancel")
        self.assert_focus_back()

        self.click_button(CLOSE)
        self.open_dialog("exit-question")
        self.assertEqual(self.active()[1], "exit-question")
        self.assert_accessible("#exit-question", "Confirm", ["Exit programm?"])
        self.assert_clean("exit question open")
        self.click("#exit-question button:nth-of-type(2)")
        self.assert_focus_back()

        fill_the_glass(self.browser)
        self.assertEqual(self.active()[1], "game-over")
        self.assert_accessible("#game-over", "Information", ["Glass is full... Game over!"])
        self.assertEqual(self.announced(), "Glass is full... Game over!")
        self.assert_clean("game over")
        self.click("#game-over button")
        self.assert_focus_back()

        self.click_button(CLOSE)
        self.open_dialog("exit-question")
        self.click("#exit-question button")
        # The answer arrives in the dialog's close event, a task of its own.
        wait_until(lambda: self.announced() == "Zelvor has ended.", what="the game to end")
        self.assert_clean("ended")
        with self.subTest("no breach of the policy from the page's first byte"):
            self.browser.require("preload")
            self.assertEqual(self.browser.execute_script("return window.zelvorViolations"), [])

    def assert_focus_back(self):
        """A closed dialog hands the focus to the window, in its close event, a task later."""
        wait_for_answers(self.browser.execute_script)
        self.assertEqual(self.active()[0], "window")

    def test_the_policy_is_the_page_s_and_the_server_s(self):
        meta = self.browser.execute_script("""return document.querySelector(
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
        # The class's browser has an empty cache of its own.
        self.load()
        fetched = self.browser.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name)")
        # A preload the page's own element does not take is fetched a second time.
        for name in sorted(self.FIRST_FILES):
            with self.subTest(name):
                if name == "zelvor-core.wasm":
                    self.browser.require("preload reuse")
                self.assertEqual(sum(unhashed(url).endswith("/" + name) for url in fetched), 1,
                                 name)


class PhoneTest(AppPage):
    """A 390 by 844 phone with touch, three device pixels to a CSS pixel."""

    @classmethod
    def setUpClass(cls):
        engines.require("touch")
        super().setUpClass()
        cls.browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": PHONE[0], "height": PHONE[1], "deviceScaleFactor": 3, "mobile": True})
        cls.browser.cdp("Emulation.setTouchEmulationEnabled",
                        {"enabled": True, "maxTouchPoints": 5})

    def setUp(self):
        self.load()

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.browser.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def test_the_game_takes_the_width_with_sharp_pixels(self):
        box = self.browser.execute_script(
            "return document.getElementById('window').getBoundingClientRect().toJSON()")
        self.assertGreaterEqual(box["width"], 0.9 * PHONE[0])
        self.assertGreaterEqual(box["left"], 0)
        self.assertLessEqual(box["right"], PHONE[0])
        self.assertLessEqual(box["bottom"], PHONE[1])
        # Each game pixel a block of one colour: the glass and its frame show the palette only.
        screen = self.browser.screenshot()
        scale = screen.size[0] / PHONE[0]
        glass = screen.crop([round(v * scale) for v in (
            box["left"], box["top"], box["left"] + box["width"] * 276 / 348,
            box["top"] + box["height"] * 333 / 338)])
        self.assertLessEqual({colour for _, colour in glass.getcolors(1 << 20)},
                             {NAVY, SILVER, GRAY, WHITE})

    def missed_by_a_finger(self, selector):
        """Points of a square a finger wide around each button's middle that reach another."""
        return self.browser.execute_script("""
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
        self.click_button(HELP)
        self.assertEqual(self.missed_by_a_finger("#help button"), [])
        self.click("#help button.cancel")
        wait_for_answers(self.browser.execute_script)
        self.click_button(CLOSE)
        self.assertEqual(self.missed_by_a_finger("#exit-question button"), [])
        self.click("#exit-question button:nth-of-type(2)")
        wait_for_answers(self.browser.execute_script)
        # A tap beside Start's face, inside the finger's square, starts the game.
        box = self.browser.execute_script(
            "return document.querySelectorAll('#window .speed')[arguments[0]]"
            ".getBoundingClientRect().toJSON()", START)
        self.tap(box["x"] + box["width"] / 2, box["y"] + box["height"] + 0.6)
        wait_until(lambda: self.button_enabled(PAUSE), what="Start by a tap")

    def test_a_double_tap_does_not_zoom_but_a_pinch_does(self):
        self.assertEqual(self.browser.execute_script(
            "return getComputedStyle(document.getElementById('window')).touchAction"),
            "manipulation")
        viewport = self.browser.execute_script(
            "return document.querySelector('meta[name=viewport]').content")
        self.assertNotRegex(viewport, r"user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1\b")
        self.browser.cdp("Input.synthesizePinchGesture", {"x": 195, "y": 422, "scaleFactor": 2})
        wait_until(lambda: self.browser.execute_script("return visualViewport.scale") > 1.5,
                   what="the pinch to zoom the page")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
