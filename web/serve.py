#!/usr/bin/python3
"""Serves the static site on 127.0.0.1, on the given port or a free one, and prints its address."""
import argparse
import functools
import gzip
import hashlib
import html.parser
import http.server
import io
import pathlib
import re
import threading

import brotli

# What the site's hosting configurations send too: no framing by another site, no guessing of a
# type, no address of the page sent elsewhere.
FRAME_ANCESTORS = "frame-ancestors 'none'"
SECURITY_HEADERS = {"X-Content-Type-Options": "nosniff", "Referrer-Policy": "no-referrer"}
# A file whose name carries its content's hash never changes; the page, the manifest and the
# worker keep their names, so the browser asks whether they changed at every use.
HASHED_NAME = re.compile(r"\.[0-9a-f]{16}\.[a-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATED = "no-cache"
# Fonts and pictures come compressed already.
COMPRESSED_TYPES = {".html", ".js", ".mjs", ".css", ".wasm", ".webmanifest", ".ico", ".txt"}
# Brotli where the browser takes it, gzip where it takes only that; each file is compressed once
# for each time it changes.
CODINGS = {"br": lambda data: brotli.compress(data, quality=11),
           "gzip": lambda data: gzip.compress(data, compresslevel=9, mtime=0)}


@functools.lru_cache(maxsize=256)
def compressed(path, modified, size, coding):
    return CODINGS[coding](pathlib.Path(path).read_bytes())


def cache_control(path):
    return IMMUTABLE if HASHED_NAME.search(path) else REVALIDATED


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The module loads as JavaScript and the wasm streams only with their own types.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
    }

    def __init__(self, *args, policy, first_files, **kwargs):
        self.policy = policy
        self.first_files = first_files
        super().__init__(*args, **kwargs)

    def end_headers(self):
        path = self.path.split("?")[0]
        if self.policy:
            self.send_header("Content-Security-Policy", f"{self.policy}; {FRAME_ANCESTORS}")
        for name, value in SECURITY_HEADERS.items():
            self.send_header(name, value)
        self.send_header("Cache-Control", cache_control(path))
        if self.first_files and path in ("/", "/index.html"):
            self.send_header("Link", self.first_files)
        super().end_headers()

    def send_head(self):
        """A text or the module's code, compressed for a browser that takes it."""
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir() and self.path.split("?")[0].endswith("/"):
            path = path / "index.html"
        accepted = [coding.split(";")[0].strip()
                    for coding in self.headers.get("Accept-Encoding", "").split(",")]
        coding = next((coding for coding in CODINGS if coding in accepted), None)
        if path.suffix not in COMPRESSED_TYPES or not path.is_file() or not coding:
            return super().send_head()
        stat = path.stat()
        body = compressed(str(path), stat.st_mtime_ns, stat.st_size, coding)
        # Its content's tag, not its time: a deploy within the second of the last one changes a
        # file that a time would call unchanged.
        tag = f'"{hashlib.sha256(body).hexdigest()[:16]}"'
        if tag in self.headers.get("If-None-Match", ""):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


class PageReader(html.parser.HTMLParser):
    """Finds the content security policy the page states in its meta tag, and the files it
    loads before anything shows: its style, module scripts and preloads."""

    def __init__(self):
        super().__init__()
        self.policy = None
        self.first_files = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        rel = attrs.get("rel", "")
        if tag == "meta" and attrs.get("http-equiv", "").lower() == "content-security-policy":
            self.policy = attrs["content"]
        elif tag == "script" and attrs.get("type") == "module" and "src" in attrs:
            self.first_files.append(f"<{attrs['src']}>; rel=modulepreload")
        elif tag == "link" and rel == "stylesheet":
            self.first_files.append(f"<{attrs['href']}>; rel=preload; as=style")
        elif tag == "link" and rel == "modulepreload":
            self.first_files.append(f"<{attrs['href']}>; rel=modulepreload")
        elif tag == "link" and rel == "preload":
            link = f"<{attrs['href']}>; rel=preload; as={attrs['as']}"
            if "type" in attrs:
                link += f'; type="{attrs["type"]}"'
            if "crossorigin" in attrs:
                link += "; crossorigin"
            self.first_files.append(link)


def read_page(site):
    reader = PageReader()
    reader.feed((pathlib.Path(site) / "index.html").read_text())
    return reader


def start(site, port=0, handler=SiteHandler):
    """Serves site in a background thread, with the content security policy its page states, if
    any, in every answer's headers; returns the server, whose address is its url. The page's
    answer also names the files the page loads first: Chromium holds back its preload scanner
    on a page that states a policy until the parser has read that policy, and a Link header has
    those files on their way as the page arrives. The handler is SiteHandler or a kind of it."""
    page = read_page(site)
    answering = functools.partial(handler, directory=str(site), policy=page.policy,
                                  first_files=", ".join(page.first_files))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), answering)
    server.url = f"http://127.0.0.1:{server.server_port}/"
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=0)
    arguments = parser.parse_args()
    server = start(arguments.site, arguments.port)
    print(f"Zelvor is served at {server.url} (Ctrl+C stops it)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
