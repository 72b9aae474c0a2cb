"""Serves the browser build's site folder (the game's own files) over HTTP.

python3 scripts/web_server.py FOLDER HOST PORT    serve FOLDER on HOST:PORT (PORT 0: a free one)
python3 scripts/web_server.py --check HOST PORT   whether the port is free, said in one line if not

Only regular files inside FOLDER are served: no listings of folders, no names
starting with a dot, nothing reached through a link out of the folder. A file
with a .br or .gz copy beside it is sent compressed to a browser that accepts
it. Files whose names carry the build's version never change and may be kept
for ever; the rest (the page, the service worker, the manifest) are checked
each time. A bad request gets its status and one line on stderr, and a
connection idle for IDLE_SECONDS is closed.
"""
import http.server
import os
import re
import socket
import sys
import urllib.parse

IDLE_SECONDS = 15
VERSIONED = re.compile(r"index\.[0-9a-z]+\.(js|wasm|data)")  # index.<version>.js: never changes
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",  # streamed compilation needs it
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".json": "application/json",
    ".gz": "application/gzip",
    ".br": "application/octet-stream",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))  # preferred first


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue
        if name:
            accepted.add(name.strip().lower())
    return accepted


class GameFiles(http.server.BaseHTTPRequestHandler):
    server_version = "quarnel"
    protocol_version = "HTTP/1.1"
    timeout = IDLE_SECONDS  # on the socket: a request not sent in time ends the connection
    folder = ""
    answered = False  # this connection has had a request answered

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        self.answered = True
        path = self.file_asked()
        if path is None:
            return
        encoding, sent = self.encoded(path)
        try:
            size = os.path.getsize(sent)
            with open(sent, "rb") as f:
                self.send_response(200)
                self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
                self.send_header("Content-Length", str(size))
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                self.send_header("Vary", "Accept-Encoding")
                versioned = VERSIONED.fullmatch(os.path.basename(path))
                self.send_header("Cache-Control", "public, max-age=31536000, immutable" if versioned else "no-cache")
                self.send_header("X-Content-Type-Options", "nosniff")
                self.end_headers()
                if body:
                    while chunk := f.read(1 << 16):
                        self.wfile.write(chunk)
        except OSError as error:
            self.log_error("%s: %s", self.path, error.strerror)

    def file_asked(self):
        """The real path of the file the request names, or None once the refusal is sent."""
        target = urllib.parse.urlsplit(self.path).path
        try:
            name = urllib.parse.unquote(target, errors="strict")
        except UnicodeDecodeError:
            name = None
        if not name or not name.startswith("/") or "\0" in name or "\\" in name:
            self.send_error(400, "Bad path")
            return None
        parts = [p for p in name.split("/") if p]
        if name.endswith("/") and parts:
            self.send_error(404, "Not a file")  # a folder: never listed
            return None
        if any(p in ("..", ".") or p.startswith(".") for p in parts):
            self.send_error(404, "Not found")
            return None
        path = os.path.realpath(os.path.join(self.folder, *parts) if parts else os.path.join(self.folder, "index.html"))
        if os.path.commonpath([path, self.folder]) != self.folder or not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        return path

    def encoded(self, path):
        """The coding and file to send for `path`: its compressed copy where the browser takes one."""
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return encoding, path + suffix
        return None, path

    def send_error(self, code, message=None, explain=None):
        super().send_error(code, message, explain)
        self.close_connection = True

    def log_error(self, format, *args):
        # A browser keeps a connection open after its last file; closing it then is no news.
        if format.startswith("Request timed out") and self.answered:
            return
        super().log_error(format, *args)

    def log_request(self, code="-", size="-"):
        pass  # a good request says nothing; the game's own console says what matters

    def version_string(self):
        return self.server_version

    def log_message(self, format, *args):
        line = (format % args).splitlines()[0:1] or [""]
        asked = getattr(self, "requestline", "")
        sys.stderr.write(f"web_server: {self.address_string()} {asked!r}: {line[0]}\n")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that drops a connection mid-file is no fault of the server's: one line, no traceback.
        error = sys.exc_info()[1]
        sys.stderr.write(f"web_server: {client_address[0]} connection ended: {error}\n")


def port_free(host, port):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # as the server binds
        try:
            s.bind((host, port))
            return True
        except OSError:
            return False


def port_number(text):
    if not text.isdigit() or not 0 <= int(text) <= 65535:
        sys.exit(f"web_server: the port must be a number from 0 to 65535, not '{text}'")
    return int(text)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--check":
        host, port = sys.argv[2], port_number(sys.argv[3])
        if not port_free(host, port):
            sys.exit(f"web_server: port {port} on {host} is taken; choose another with --port N")
        return
    if len(sys.argv) != 4:
        sys.exit("usage: web_server.py FOLDER HOST PORT, or web_server.py --check HOST PORT")
    folder, host, port = os.path.realpath(sys.argv[1]), sys.argv[2], port_number(sys.argv[3])
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"web_server: {folder} holds no index.html: build the game first (scripts/web)")
    GameFiles.folder = folder
    try:
        server = Server((host, port), GameFiles)
    except OSError as error:
        sys.exit(f"web_server: cannot listen on {host}:{port}: {error.strerror}")
    with server:
        shown = "localhost" if host == "127.0.0.1" else host
        print(f"serving {folder} at http://{shown}:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
