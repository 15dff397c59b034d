#!/usr/bin/python3
"""The built site on other servers than the local one: Debian's nginx with its stock
configuration and only the site's own snippet added, and Apache reading the site's .htaccess,
at the root and under a path, played in headless Chromium; and a page whose server sends the
module or its code wrong, which says so.
Arguments: the site folder; unittest's own arguments may follow."""
import gzip
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from selenium.webdriver.common.by import By

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve  # noqa: E402

from chromium import start_chromium  # noqa: E402
from page_basics import fill_the_glass, glass_has_a_figure, wait_until  # noqa: E402
from site_files import site_file  # noqa: E402

SITE = pathlib.Path(sys.argv[1])
STOCK_CONFIGURATION = pathlib.Path("/etc/nginx/nginx.conf")
SNIPPET = "zelvor-nginx.conf"

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'; frame-ancestors 'none'")
SECURITY = {"Content-Security-Policy": POLICY, "X-Content-Type-Options": "nosniff",
            "Referrer-Policy": "no-referrer"}
IMMUTABLE = "public, max-age=31536000, immutable"
# Each kind of file: its address under the site, the type it must come with, whether it comes
# gzipped, and its cache rule.
FILES = [
    ("", "text/html", True, "no-cache"),
    ("manifest.webmanifest", "application/manifest+json", True, "no-cache"),
    ("service-worker.js", "text/javascript", True, "no-cache"),
    ("zelvor.js", "text/javascript", True, IMMUTABLE),
    ("zelvor.css", "text/css", True, IMMUTABLE),
    ("zelvor-core.mjs", "text/javascript", True, IMMUTABLE),
    ("zelvor-core.wasm", "application/wasm", True, IMMUTABLE),
    ("fonts/ZelvorSans-Regular.woff2", "font/woff2", False, IMMUTABLE),
    ("icon-192.png", "image/png", False, IMMUTABLE),
    ("fonts/GPL-2.txt", "text/plain", True, "no-cache"),
]
SUB_PATH = "games/zelvor/"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class LocalServer:
    """A web server in the foreground on a folder and a port of its own, from its start until the
    with-block ends, when it stops and its folder goes; a subclass gives its command."""

    def __enter__(self):
        self.process = subprocess.Popen(self.command(), stderr=subprocess.PIPE, text=True)
        wait_until(lambda: listening(self.process, self.port),
                   what=f"{pathlib.Path(self.command()[0]).name} to listen")
        return self

    def __exit__(self, *exception):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stderr.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class StockNginx(LocalServer):
    """Debian's nginx.conf as installed, with only its paths moved into a folder of its own and
    its sites replaced by one, which serves the site at the mount given, with the site's snippet
    included there or, with snippet=False, as a stock nginx serves any folder."""

    def __init__(self, mount="", snippet=True):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="zelvor-nginx-"))
        # The workers run as www-data when nginx starts as root.
        self.folder.chmod(0o755)
        if mount:
            (self.folder / "www" / mount).parent.mkdir(parents=True)
            (self.folder / "www" / mount.rstrip("/")).symlink_to(SITE.resolve())
            root = self.folder / "www"
        else:
            root = SITE.resolve()
        include = f"include {SITE.resolve() / SNIPPET};" if snippet else ""
        served = f"location /{mount} {{ {include} }}" if mount else include
        temporary = "\n".join(f"{kind}_temp_path {self.folder / kind};"
                              for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        self.port = free_port()
        # In the http block, where a user without root's rights needs them moved from /var/lib.
        (self.folder / "site.conf").write_text(
            f"{temporary}\nserver {{\n    listen 127.0.0.1:{self.port};\n    root {root};\n"
            f"    {served}\n}}\n")
        stock = STOCK_CONFIGURATION.read_text()
        moved = {"pid /run/nginx.pid;": f"pid {self.folder / 'nginx.pid'};",
                 "error_log /var/log/nginx/error.log;": f"error_log {self.folder / 'error.log'};",
                 "access_log /var/log/nginx/access.log;": "access_log off;",
                 "include /etc/nginx/sites-enabled/*;": f"include {self.folder / 'site.conf'};",
                 "worker_processes auto;": "worker_processes 1;"}
        for old, new in moved.items():
            assert old in stock, f"{old} is not in {STOCK_CONFIGURATION}"
            stock = stock.replace(old, new)
        (self.folder / "nginx.conf").write_text(stock)
        self.url = f"http://127.0.0.1:{self.port}/{mount}"

    def command(self):
        return ["/usr/sbin/nginx", "-p", str(self.folder), "-c", str(self.folder / "nginx.conf"),
                "-e", str(self.folder / "error.log"), "-g", "daemon off;"]


class PlainApache(LocalServer):
    """Debian's Apache with the modules its own configuration enables, and mod_headers, which the
    site's .htaccess needs as well; the site at the root and, by an alias, under a path, with
    overrides of types, headers and the index allowed there."""

    MODULES = ["mpm_event", "authz_core", "mime", "dir", "alias", "filter", "deflate", "headers"]

    def __init__(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="zelvor-apache-"))
        self.folder.chmod(0o755)
        self.port = free_port()
        site = SITE.resolve()
        modules = "\n".join(f"LoadModule {name}_module /usr/lib/apache2/modules/mod_{name}.so"
                             for name in self.MODULES)
        # As root it hands its workers to www-data, as Debian's does.
        user = "User www-data\nGroup www-data\n" if os.geteuid() == 0 else ""
        (self.folder / "httpd.conf").write_text(
            f"ServerRoot {self.folder}\n{modules}\n{user}Listen 127.0.0.1:{self.port}\n"
            f"ServerName localhost\nPidFile {self.folder / 'httpd.pid'}\n"
            f"ErrorLog {self.folder / 'error.log'}\nTypesConfig /etc/mime.types\n"
            f"DocumentRoot {site}\nAlias /{SUB_PATH} {site}/\n"
            f"<Directory {site}>\n    AllowOverride FileInfo Indexes\n"
            f"    Require all granted\n</Directory>\n")
        self.url = f"http://127.0.0.1:{self.port}/"

    def command(self):
        return ["/usr/sbin/apache2", "-f", str(self.folder / "httpd.conf"), "-DFOREGROUND"]


def listening(process, port):
    if process.poll() is not None:
        raise AssertionError(f"the server ended: {process.stderr.read()}")
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


def answer(url):
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip"})
    with urllib.request.urlopen(request, timeout=10) as reply:
        body = reply.read()
        if reply.headers["Content-Encoding"] == "gzip":
            body = gzip.decompress(body)
        return reply.headers, body


def address(base, name):
    return base + (str(site_file(SITE, name).relative_to(SITE)) if name else "")


class HostedPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = start_chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def glass_has_a_figure(self):
        return glass_has_a_figure(self.driver.execute_script)

    def announced(self):
        return self.driver.find_element(By.ID, "announcer").get_attribute("textContent")

    def check_answers(self, base):
        """Every kind of file with its type, compression, cache rule and the security headers,
        and the same as the local server sends."""
        local = serve.start(SITE)
        try:
            for name, kind, compressed, cache in FILES:
                with self.subTest(file=name or "the page"):
                    headers, body = answer(address(base, name))
                    self.assertEqual(headers.get_content_type(), kind)
                    self.assertEqual(headers["Content-Encoding"] == "gzip", compressed)
                    self.assertEqual(headers["Cache-Control"], cache)
                    served = SITE / (address("", name) or "index.html")
                    self.assertEqual(body, served.read_bytes())
                    for header, value in SECURITY.items():
                        self.assertEqual(headers[header], value, header)
                    local_headers, _ = answer(address(local.url, name))
                    for header in [*SECURITY, "Cache-Control", "Content-Type", "Link"]:
                        self.assertEqual((headers[header] or "").replace("; charset=utf-8", ""),
                                         local_headers[header] or "", header)
        finally:
            local.shutdown()
            local.server_close()

    def play(self, url):
        """A whole game: the first figure, a drop's points, the title's font and the glass
        filled to game over; and the worker takes the page's folder as its own."""
        self.driver.get(url)
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready"),
                   what="the page to start")
        self.driver.find_elements(By.CSS_SELECTOR, "#window .speed")[4].click()
        wait_until(self.glass_has_a_figure, what="the first figure")
        self.driver.execute_script(
            "document.dispatchEvent(new KeyboardEvent('keydown', {key: ' '}))")
        wait_until(lambda: self.announced() not in ("Level 1, Score 0", ""),
                   what="the drop's points told")
        # Every face from the server, none a fallback.
        faces = self.driver.execute_async_script("""
            const done = arguments[0];
            const weights = { normal: "400", bold: "700" };
            document.fonts.ready.then(() => done([...document.fonts].map((face) =>
                `${face.family.replaceAll('"', '')} ${weights[face.weight] ?? face.weight} ` +
                face.status).sort()));""")
        self.assertEqual(faces, ["Zelvor Sans 400 loaded", "Zelvor Sans 700 loaded",
                                 "Zelvor Script 400 loaded"])
        fill_the_glass(self.driver)
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#game-over .text").text,
                         "Glass is full... Game over!")
        scope = self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then((ready) => arguments[0](ready.scope))")
        self.assertEqual(scope, url)


class NginxTest(HostedPage):
    def test_the_game_plays_from_a_stock_nginx_with_the_snippet(self):
        for mount in ("", SUB_PATH):
            with self.subTest(mount="/" + mount), StockNginx(mount) as nginx:
                self.check_answers(nginx.url)
                self.play(nginx.url)


class ApacheTest(HostedPage):
    def test_apache_sends_what_the_htaccess_names_and_the_game_plays(self):
        with PlainApache() as apache:
            for mount in ("", SUB_PATH):
                with self.subTest(mount="/" + mount):
                    self.check_answers(apache.url + mount)
            self.play(apache.url + SUB_PATH)


class StartFailureTest(HostedPage):
    """What the page says when its server does not send the module or its code as it must."""

    def failure_text(self, url):
        self.driver.get(url)
        wait_until(lambda: self.driver.execute_script("return document.body.dataset.failed"),
                   what="the page to say it failed")
        message = self.driver.find_element(By.ID, "failed")
        self.assertTrue(message.is_displayed())
        self.assertFalse(self.driver.find_element(By.ID, "window").is_displayed())
        return message.text

    def test_a_stock_nginx_without_the_snippet_sends_the_module_untyped(self):
        module = site_file(SITE, "zelvor-core.mjs").name
        with StockNginx(snippet=False) as nginx:
            headers, _ = answer(nginx.url + module)
            self.assertEqual(headers.get_content_type(), "application/octet-stream")
            self.assertEqual(self.failure_text(nginx.url),
                             f"Zelvor could not start: its module {module} did not load.\n"
                             "The server must send .mjs files as text/javascript.")

    def test_code_that_does_not_compile(self):
        code = site_file(SITE, "zelvor-core.wasm")
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(SITE, copy, dirs_exist_ok=True)
            # A host that cut the upload short.
            broken = pathlib.Path(copy) / code.relative_to(SITE)
            broken.write_bytes(broken.read_bytes()[:1000])
            server = serve.start(copy)
            try:
                self.assertEqual(self.failure_text(server.url),
                                 f"Zelvor could not start: its code {code.name} did not compile.\n"
                                 "The server must send .wasm files unaltered, as application/wasm.")
            finally:
                server.shutdown()
                server.server_close()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=1)
