"""Starts Debian's headless Chromium under its WebDriver, as root on a closed network allows."""
import atexit
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Without the networking switches its connections are refused here; as root it needs no sandbox.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=1000,900"]


def start_chromium(scale=1, extra_flags=()):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="zelvor-chromium-")
    # Gone with the test's process, however its browser ended.
    atexit.register(shutil.rmtree, profile, ignore_errors=True)
    for flag in [*FLAGS, f"--user-data-dir={profile}", f"--force-device-scale-factor={scale}",
                 *extra_flags]:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
