"""Serves the browser build's folder over HTTP with the types its files need.

python3 scripts/web_server.py FOLDER HOST PORT
"""
import functools
import http.server
import sys


class GameFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",  # streamed compilation needs it
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # A rebuilt game is fetched again, never taken from the cache stale.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # the game's own console says what matters


def main():
    folder, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = functools.partial(GameFiles, directory=folder)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        shown = "localhost" if host == "127.0.0.1" else host
        print(f"serving {folder} at http://{shown}:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
