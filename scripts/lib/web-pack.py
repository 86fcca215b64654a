#!/usr/bin/python3
"""Packs a program built for the browser with the page (packaging/web) into the folder that a
web server hosts, and optionally into the single file that opens with no server.

    web-pack.py --program DIR/NAME --version VERSION --folder FOLDER [--single FILE.html]

The folder: index.html, NAME.js and NAME.wasm, each with a gzip copy (.gz) for servers that
send those to browsers that take them; the service worker that keeps the running version for
offline use, the web app manifest and its icons; and, with --single, a copy of the single file,
to which the page points when the folder's index.html is opened as a file. The single file holds
the page, the program's script and its code (gzip, in base64) and the icon: nothing is fetched.

The version written into the page and the service worker is VERSION and a hash of everything
packed, so that any change is a new version for the browsers that have kept an old one."""
import argparse
import base64
import gzip
import hashlib
import json
import os
import re
import sys
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
PAGE = os.path.join(TOP, "packaging", "web")
RESOURCES = os.path.join(TOP, "resources")
ICONS = {"icon.png": "icon48.png", "icon192.png": "icon192.png", "icon512.png": "icon512.png"}


def fail(message):
    sys.exit("web-pack: " + message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def fill(template, values):
    """Replaces every @NAME@ of values; a name left over is a fault of the page."""
    for name, value in values.items():
        template = template.replace("@%s@" % name, value)
    left = re.findall(r"@[A-Z_]+@", template)
    if left:
        fail("the page has names nobody fills: %s" % ", ".join(sorted(set(left))))
    return template


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="DIR/NAME of NAME.js and NAME.wasm")
    parser.add_argument("--version", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--single", help="the single file to make as well")
    parser.add_argument("--page", default=PAGE, help="the page's folder (packaging/web)")
    options = parser.parse_args()

    name = os.path.basename(options.program)
    script = read(options.program + ".js")
    code = read(options.program + ".wasm")
    page = read(os.path.join(options.page, "index.html")).decode()
    worker = read(os.path.join(options.page, "service-worker.js")).decode()
    manifest = read(os.path.join(options.page, "manifest.webmanifest"))
    icons = {packed: read(os.path.join(RESOURCES, source)) for packed, source in ICONS.items()}
    single_name = os.path.basename(options.single) if options.single else ""

    digest = hashlib.sha256()
    for part in [options.version.encode(), script, code, page.encode(), worker.encode(),
                 manifest] + [icons[i] for i in sorted(icons)] + [single_name.encode()]:
        digest.update(hashlib.sha256(part).digest())
    version = "%s-%s" % (options.version, digest.hexdigest()[:12])

    values = {
        "PROGRAM": name,
        "VERSION": version,
        "WASM_BYTES": str(len(code)),
        "WASM_CRC": str(zlib.crc32(code)),
        "SINGLE_FILE": single_name,
    }
    folder = options.folder
    os.makedirs(folder, exist_ok=True)
    links = ('<link rel="icon" href="icon.png">\n'
             '<link rel="apple-touch-icon" href="icon192.png">\n'
             '<link rel="manifest" href="manifest.webmanifest">')
    integrity = "sha384-" + base64.b64encode(hashlib.sha384(script).digest()).decode()
    index = fill(page.replace("<!-- @LINKS@ -->", links).replace("<!-- @PROGRAM_CODE@ -->\n", ""),
                 dict(values, SINGLE="false", JS_INTEGRITY=integrity))
    files = ["./", "index.html", "%s.js?v=%s" % (name, version), "%s.wasm?v=%s" % (name, version),
             "manifest.webmanifest"] + sorted(icons)
    kept = fill(worker, {"VERSION": version, "FILES": json.dumps(files)})

    packed = {"index.html": index.encode(), name + ".js": script, name + ".wasm": code,
              "service-worker.js": kept.encode(), "manifest.webmanifest": manifest}
    packed.update(icons)
    for file, data in packed.items():
        write(os.path.join(folder, file), data)
    for file in ("index.html", name + ".js", name + ".wasm"):
        write(os.path.join(folder, file + ".gz"), gzip.compress(packed[file], 9, mtime=0))

    if options.single:
        text = script.decode()
        # Inside a script element the parser ends it at "</script" and changes state at "<!--".
        if re.search(r"</script|<!--", text, re.IGNORECASE):
            fail("%s.js holds '</script' or '<!--', which cannot stand in a page" % name)
        icon = "data:image/png;base64," + base64.b64encode(icons["icon.png"]).decode()
        inline = ('<script type="application/octet-stream" id="program-code">%s</script>\n'
                  '<script>\n%s\n</script>\n'
                  % (base64.b64encode(gzip.compress(code, 9, mtime=0)).decode(), text))
        # The program's own text goes in last, never searched for names.
        whole = page.replace("<!-- @LINKS@ -->", '<link rel="icon" href="%s">' % icon)
        whole = whole.replace("<!-- @PROGRAM_CODE@ -->\n", "\0")
        whole = fill(whole, dict(values, SINGLE="true", JS_INTEGRITY=""))
        whole = whole.replace("\0", inline)
        write(options.single, whole.encode())
        write(os.path.join(folder, single_name), whole.encode())
    print(version)


if __name__ == "__main__":
    main()
