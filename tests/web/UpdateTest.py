#!/usr/bin/python3
"""New builds reaching a returning player: a deploy, seen at the next visit online and kept
offline after it, and a deploy with a file still missing, which neither keeps the player on the
old build nor leaves a half-filled cache, and is taken once the file is there. Each build is made
by the build's own steps from the site's parts, with its own page colour. Arguments: the parts'
folder, the web sources' folder and the cmake program; unittest's own arguments may follow."""
import io
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image
from selenium.webdriver.common.by import By

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

from chromium import start_chromium  # noqa: E402
from page_basics import wait_until  # noqa: E402
from site_files import site_file  # noqa: E402

PARTS = pathlib.Path(sys.argv[1])
WEB_SOURCES = pathlib.Path(sys.argv[2])
CMAKE = sys.argv[3]
STOCK_BACKGROUND = "background: #404040;"
# Each build's page colour, where the player sees it around the window.
BUILDS = {"old": (64, 64, 64), "new": (32, 48, 64), "later": (64, 32, 48)}
# A file the page does not need to start, so that a page with it missing still plays.
LATE_FILE = "fonts/ZelvorScript-Regular.woff2"
WORKER_TIMEOUT_S = 20


class Deploys(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="zelvor-deploys-"))
        cls.sites = {name: cls.build(name, colour) for name, colour in BUILDS.items()}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def build(cls, name, colour):
        parts = cls.folder / f"{name}-parts"
        shutil.copytree(PARTS, parts)
        style = parts / "zelvor.css"
        text = style.read_text()
        assert STOCK_BACKGROUND in text
        style.write_text(text.replace(STOCK_BACKGROUND, "background: #%02x%02x%02x;" % colour))
        site, kept = cls.folder / name, cls.folder / f"{name}-kept-offline.txt"
        subprocess.run(["/usr/bin/python3", WEB_SOURCES / "HashSite.py", parts, site,
                        WEB_SOURCES / "hosting", kept], check=True)
        subprocess.run([CMAKE, f"-DSITE={site}", f"-DFILE_LIST={kept}",
                        f"-DTEMPLATE={WEB_SOURCES / 'site' / 'service-worker.js.in'}",
                        "-P", WEB_SOURCES / "ServiceWorker.cmake"], check=True)
        return site

    def setUp(self):
        """The old build is on the server before it starts, which reads the page's policy."""
        self.live = self.folder / "live"
        self.live.mkdir()
        self.deploy("old")
        self.server = serve.start(self.live)
        self.url = self.server.url
        self.driver = start_chromium()

    def tearDown(self):
        self.driver.quit()
        self.stop_server()
        shutil.rmtree(self.live)

    def stop_server(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def deploy(self, name, leaving_out=None):
        for entry in self.live.iterdir():
            shutil.rmtree(entry) if entry.is_dir() else entry.unlink()
        shutil.copytree(self.sites[name], self.live, dirs_exist_ok=True)
        if leaving_out:
            site_file(self.live, leaving_out).unlink()

    def cache_of(self, name):
        worker = (self.sites[name] / "service-worker.js").read_text()
        return re.search(r'const CACHE = "([^"]+)"', worker).group(1)

    def caches(self):
        return self.driver.execute_async_script("caches.keys().then(arguments[0])")

    def wait_for_caches(self, expected):
        seen = []

        def as_expected():
            seen.append(self.caches())
            return seen[-1] == expected

        try:
            wait_until(as_expected, timeout=WORKER_TIMEOUT_S, what=f"the caches to be {expected}")
        except AssertionError as error:
            raise AssertionError(f"{error}; they were {seen[-1]}") from None

    def visit(self):
        """Opens the page as a player does and returns the build its colour says it is."""
        self.driver.get(self.url)
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready"),
                   what="the page to start")
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        colour = shot.getpixel((3, 3))
        return next((name for name, known in BUILDS.items() if known == colour), colour)

    def plays(self):
        self.driver.find_elements(By.CSS_SELECTOR, "#window .speed")[4].click()
        wait_until(lambda: self.driver.find_element(By.CSS_SELECTOR, ".label.score").text == "0"
                   and self.driver.execute_script(
                       "return document.querySelectorAll('#window .speed')[4].disabled"),
                   what="the game to start")

    def settle_update(self):
        """Waits for the browser's check for a new worker, and its install, to end."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.serviceWorker.getRegistration()
                .then((registration) => registration.update())
                .then(() => done('updated'), (error) => done(String(error)));""")

    def first_visit(self):
        """The old build's visit, which ends with its worker in control, as a player's first
        visit does when the player stays a moment."""
        self.assertEqual(self.visit(), "old")
        self.wait_for_caches([self.cache_of("old")])
        wait_until(lambda: self.driver.execute_script(
            "return navigator.serviceWorker.controller?.state === 'activated'"),
            timeout=WORKER_TIMEOUT_S, what="the old build's worker to take the page")

    def test_a_deploy_is_played_at_the_next_visit_online_and_then_offline(self):
        self.first_visit()
        self.deploy("new")
        visits = 1
        while self.visit() != "new" and visits < 3:
            visits += 1
        self.assertEqual(visits, 1, "visits online after the deploy until the new build shows")
        self.plays()
        self.wait_for_caches([self.cache_of("new")])
        self.stop_server()
        self.assertEqual(self.visit(), "new")
        self.plays()

    def test_a_deploy_with_a_file_missing_is_taken_once_the_file_is_there(self):
        self.first_visit()
        self.deploy("later", leaving_out=LATE_FILE)
        self.assertEqual(self.visit(), "later")
        self.plays()
        self.settle_update()
        # The old build's cache stays whole for offline play; the new build's is not begun.
        self.assertEqual(self.caches(), [self.cache_of("old")])
        self.deploy("later")
        self.assertEqual(self.visit(), "later")
        self.wait_for_caches([self.cache_of("later")])
        self.stop_server()
        self.assertEqual(self.visit(), "later")
        self.plays()
        faces = self.driver.execute_async_script("""
            const done = arguments[0];
            document.fonts.ready.then(() => done([...document.fonts].map((face) =>
                `${face.family.replaceAll('"', '')} ${face.status}`)));""")
        self.assertIn("Zelvor Script loaded", faces)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=1)
