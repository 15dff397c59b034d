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

    def __init__(self, *args, policy, **kwargs):
        self.policy = policy
        super().__init__(*args, **kwargs)

    def end_headers(self):
        if self.policy:
            self.send_header("Content-Security-Policy", self.policy)
        super().end_headers()

    def log_message(self, format, *args):
        pass


class PolicyReader(html.parser.HTMLParser):
    """Finds the content security policy the page states in its meta tag."""

    def __init__(self):
        super().__init__()
        self.policy = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and attrs.get("http-equiv", "").lower() == "content-security-policy":
            self.policy = attrs["content"]


def page_policy(site):
    reader = PolicyReader()
    reader.feed((pathlib.Path(site) / "index.html").read_text())
    return reader.policy


def start(site, port=0):
    """Serves site in a background thread, with the content security policy its page states, if
    any, in every answer's headers; returns the server, whose address is its url."""
    handler = functools.partial(SiteHandler, directory=str(site), policy=page_policy(site))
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
