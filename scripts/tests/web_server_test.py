"""The web server serves the game's own files and nothing else, compressed
where the browser takes it, and answers faults with a status and one line."""
import contextlib
import gzip
import http.client
import importlib.util
import io
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web_server.py")
spec = importlib.util.spec_from_file_location("web_server", SCRIPT)
web_server = importlib.util.module_from_spec(spec)
spec.loader.exec_module(web_server)

WASM = b"\0asm" + bytes(range(256)) * 64


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class WebServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        build = cls.temp.name
        site = os.path.join(build, "site")
        # A build folder as emscripten leaves it, with the site inside.
        write(os.path.join(build, "CMakeCache.txt"), b"CMAKE_HOME=/secret")
        write(os.path.join(build, "secret", "key"), b"secret")
        write(os.path.join(site, "index.html"), b"<!doctype html>page")
        write(os.path.join(site, "index.v1.wasm"), WASM)
        write(os.path.join(site, "index.v1.wasm.gz"), gzip.compress(WASM))
        write(os.path.join(site, "index.v1.wasm.br"), b"brotli bytes")
        write(os.path.join(site, "sub", "inner.png"), b"png")
        write(os.path.join(site, ".hidden"), b"hidden")
        os.symlink(os.path.join(build, "secret"), os.path.join(site, "outside"))
        os.symlink(os.path.join(build, "CMakeCache.txt"), os.path.join(site, "cache.html"))
        web_server.GameFiles.folder = os.path.realpath(site)
        web_server.GameFiles.timeout = 0.5
        cls.server = web_server.Server(("127.0.0.1", 0), web_server.GameFiles)
        cls.port = cls.server.server_address[1]
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.temp.cleanup()

    def request(self, path, method="GET", headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
        try:
            connection.putrequest(method, path, skip_accept_encoding=True)
            for name, value in (headers or {}).items():
                connection.putheader(name, value)
            connection.endheaders()
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def test_refuses_all_but_the_sites_files_with_one_line_each(self):
        cases = [
            ("/CMakeCache.txt", "GET", 404),       # the build folder's files
            ("/../CMakeCache.txt", "GET", 404),
            ("/..%2fCMakeCache.txt", "GET", 404),
            ("/sub/", "GET", 404),                 # folders, never listed
            ("/sub", "GET", 404),
            ("/outside/key", "GET", 404),          # links out of the folder
            ("/cache.html", "GET", 404),
            ("/.hidden", "GET", 404),
            ("/index.html%00.png", "GET", 400),
            ("/%ff", "GET", 400),
            ("/index.html", "POST", 501),
        ]
        for path, method, status in cases:
            with self.subTest(path=path, method=method):
                log = io.StringIO()
                with contextlib.redirect_stderr(log):
                    got, _, body = self.request(path, method)
                    time.sleep(0.05)  # the handler's thread writes its line after the answer
                self.assertEqual(got, status)
                self.assertNotIn(b"secret", body)
                lines = log.getvalue().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(str(status), lines[0])

    def test_serves_the_page_and_a_file_in_a_subfolder(self):
        status, headers, body = self.request("/")
        self.assertEqual((status, body), (200, b"<!doctype html>page"))
        self.assertEqual(headers["Content-Type"], "text/html; charset=utf-8")
        self.assertEqual(headers["Cache-Control"], "no-cache")
        self.assertEqual(self.request("/sub/inner.png")[0::2], (200, b"png"))

    def test_sends_the_compressed_copy_the_browser_accepts(self):
        cases = [
            ("", None, WASM),
            ("gzip, deflate", "gzip", gzip.compress(WASM)),
            ("gzip;q=0, identity", None, WASM),
            ("br, gzip", "br", b"brotli bytes"),
            ("GZIP", "gzip", gzip.compress(WASM)),
        ]
        for accepted, encoding, body in cases:
            with self.subTest(accepted=accepted):
                status, headers, got = self.request("/index.v1.wasm", headers={"Accept-Encoding": accepted})
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), encoding)
                self.assertEqual(headers["Content-Type"], "application/wasm")
                self.assertEqual(headers["Vary"], "Accept-Encoding")
                self.assertEqual(headers["Cache-Control"], "public, max-age=31536000, immutable")
                self.assertEqual(got if encoding != "gzip" else gzip.decompress(got), body if encoding != "gzip" else WASM)

    def test_head_sends_the_headers_alone(self):
        status, headers, body = self.request("/index.v1.wasm", "HEAD")
        self.assertEqual((status, headers["Content-Length"], body), (200, str(len(WASM)), b""))

    def test_an_idle_connection_is_closed(self):
        with socket.create_connection(("127.0.0.1", self.port), timeout=5) as s, \
             contextlib.redirect_stderr(io.StringIO()) as log:
            started = time.monotonic()
            self.assertEqual(s.recv(100), b"")  # closed by the server, not by the 5 s of the test
            self.assertLess(time.monotonic() - started, 3)
            time.sleep(0.05)
        self.assertIn("timed out", log.getvalue())

    def test_a_taken_port_or_no_number_is_said_in_one_line(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = str(taken.getsockname()[1])
            for args, said in ((["--check", "127.0.0.1", port], f"port {port} on 127.0.0.1 is taken"),
                               (["--check", "127.0.0.1", "abc"], "must be a number"),
                               ([self.temp.name + "/site", "127.0.0.1", port], "cannot listen on 127.0.0.1:" + port)):
                with self.subTest(args=args):
                    run = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True, timeout=10)
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                    self.assertIn(said, run.stderr)


if __name__ == "__main__":
    unittest.main()
