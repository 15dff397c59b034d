#!/usr/bin/python3
"""Serves the static site on 127.0.0.1, on the given port or a free one, and prints its address."""
import argparse
import functools
import http.server
import threading


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The module loads as JavaScript and the wasm streams only with their own types.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".wasm": "application/wasm",
    }

    def log_message(self, format, *args):
        pass


def start(site, port=0):
    """Serves site in a background thread; returns the server, whose address is its url."""
    handler = functools.partial(SiteHandler, directory=str(site))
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
