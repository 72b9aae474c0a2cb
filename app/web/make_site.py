"""Writes the folder a web server serves: the game's files and nothing else.

python3 app/web/make_site.py BUILD SOURCES

From emscripten's index.js, index.wasm and index.data in BUILD, and the page,
service worker and manifest in SOURCES (app/web), it writes BUILD/site/:
the three with the build's version in their names (so that a server and a
cache may keep them for ever), their gzip and brotli copies, the page and
the service worker that name them, the web app manifest and its icons.
Whatever an older build left there goes.
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

from app_icon import icon_png

THEME = "#1d6fa5"
BACKGROUND = "#000000"
ICON_SIZES = (192, 512)
PACKED = ("index.js", "index.wasm", "index.data")


def version_of(build):
    digest = hashlib.sha256()
    for name in PACKED:
        with open(os.path.join(build, name), "rb") as f:
            digest.update(f.read())
    return digest.hexdigest()[:12]


def versioned(name, version):
    stem, extension = name.rsplit(".", 1)
    return f"{stem}.{version}.{extension}"


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))
    # brotli comes from Debian's package of that name; without it, gzip alone serves.
    if shutil.which("brotli"):
        subprocess.run(["brotli", "--quality=11", "--force", "--output=" + path + ".br", path], check=True)


def manifest(icons):
    return {
        "name": "Quarnel",
        "short_name": "Quarnel",
        "description": "A city to explore, with vehicles to buy and drive.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": THEME,
        "background_color": BACKGROUND,
        "icons": [{"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any maskable"}
                  for size, name in icons],
    }


def fill(template, values):
    for key, value in values.items():
        template = template.replace("@" + key + "@", value)
    assert "@QUARNEL_" not in template, "a placeholder was left unfilled"
    return template


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    build, sources = sys.argv[1], sys.argv[2]
    site = os.path.join(build, "site")
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    version = version_of(build)
    names = {name: versioned(name, version) for name in PACKED}
    sizes = {}
    for name, target in names.items():
        shutil.copyfile(os.path.join(build, name), os.path.join(site, target))
        compress(os.path.join(site, target))
        sizes[target] = os.path.getsize(os.path.join(site, target))
    icons = [(size, f"icon-{size}.png") for size in ICON_SIZES]
    for size, name in icons:
        with open(os.path.join(site, name), "wb") as f:
            f.write(icon_png(size, THEME))
    write_text(os.path.join(site, "manifest.webmanifest"), json.dumps(manifest(icons), indent=2) + "\n")
    values = {
        "QUARNEL_VERSION": version,
        "QUARNEL_SCRIPT": names["index.js"],
        "QUARNEL_WASM": names["index.wasm"],
        "QUARNEL_DATA": names["index.data"],
        "QUARNEL_SIZES": json.dumps(sizes),
        "QUARNEL_THEME": THEME,
        "QUARNEL_FILES": json.dumps(["./", "manifest.webmanifest"] + [n for _, n in icons] + list(names.values())),
    }
    for page, target in (("index.html", "index.html"), ("service_worker.js", "service_worker.js")):
        with open(os.path.join(sources, page), encoding="utf-8") as f:
            write_text(os.path.join(site, target), fill(f.read(), values))
    print(f"site: {site} (version {version})")


if __name__ == "__main__":
    main()
