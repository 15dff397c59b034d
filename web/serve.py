#!/usr/bin/python3
"""Serves the static site on 127.0.0.1, on the given port or a free one, and prints its address."""
import argparse
import functools
import html.parser
import http.server
import pathlib
import threading


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The module loads as JavaScript and the wasm streams only with their own types.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
    }

    def __init__(self, *args, policy, first_files, **kwargs):
        self.policy = policy
        self.first_files = first_files
        super().__init__(*args, **kwargs)

    def end_headers(self):
        if self.policy:
            self.send_header("Content-Security-Policy", self.policy)
        if self.first_files and self.path.split("?")[0] in ("/", "/index.html"):
            self.send_header("Link", self.first_files)
        super().end_headers()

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


def start(site, port=0):
    """Serves site in a background thread, with the content security policy its page states, if
    any, in every answer's headers; returns the server, whose address is its url. The page's
    answer also names the files the page loads first: Chromium holds back its preload scanner
    on a page that states a policy until the parser has read that policy, and a Link header has
    those files on their way as the page arrives."""
    page = read_page(site)
    handler = functools.partial(SiteHandler, directory=str(site), policy=page.policy,
                                first_files=", ".join(page.first_files))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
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
