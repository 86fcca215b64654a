#!/usr/bin/python3
"""Packs a program built for the browser with the page (packaging/web) into the folder that a
web server hosts, and optionally into the single file that opens with no server.

    web-pack.py --program DIR/NAME --version VERSION --folder FOLDER [--languages DIR]
                [--single FILE.html]

The folder: index.html, NAME.js and NAME.wasm, and with --languages each language's pack
NAME-CODE.rcc (DIR/CODE.rcc, one for each language of the page's text table), each with a gzip
(.gz) and a brotli (.br) copy for servers that send those to browsers that take them; the page's
script for screen readers; the service worker that keeps the running version for offline use,
the web app manifest of each language (manifest.webmanifest Russian's, manifest-CODE.webmanifest
the others') and its icons; and, with --single, a copy of the single file, to which the page
points when the folder's index.html is opened as a file. The single file holds the page, both
scripts, the program's code and every pack (gzip, in base64) and the icon: nothing is fetched.

The version written into the page and the service worker is VERSION and a hash of everything
packed, so that any change is a new version for the browsers that have kept an old one."""
import argparse
import base64
import concurrent.futures
import gzip
import hashlib
import html
import json
import os
import re
import subprocess
import sys
import zlib

import brotli

import outside_texts

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
PAGE = os.path.join(TOP, "packaging", "web")
RESOURCES = os.path.join(TOP, "resources")
ICONS = {"icon.png": "icon48.png", "icon192.png": "icon192.png", "icon512.png": "icon512.png"}
# The window's accessible objects as elements of the page, for screen readers.
ACCESSIBLE = "accessible-window.js"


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


def page_texts(page):
    """The page's text table: language code to its texts."""
    found = re.search(r'<script type="application/json" id="texts">(.*?)</script>', page, re.S)
    if not found:
        fail("the page has no text table")
    return json.loads(found.group(1))


def manifests(template, texts):
    """Each language's web app manifest: the template with that language's name and description;
    a translation's starts the lab in its language. The same id for all: one app."""
    made = {}
    for code, say in texts.items():
        manifest = json.loads(template)
        manifest.update({"name": say["title"], "short_name": say["shortTitle"],
                         "description": say["description"], "lang": code})
        name = "manifest.webmanifest"
        if code != "ru":
            manifest["start_url"] = "./index.html?lang=" + code
            name = "manifest-%s.webmanifest" % code
        made[name] = (json.dumps(manifest, ensure_ascii=False, indent=2) + "\n").encode()
    return made


def compressed(path, thorough=False):
    """The gzip and brotli copies of the file, brotli at its slowest, smallest setting (packing is
    done once); thoroughly, the gzip copy is zopfli's, 4 % smaller for the code, in seconds."""
    data = read(path)
    if thorough:
        gz = subprocess.run(["zopfli", "--i1", "-c", path], check=True,
                            stdout=subprocess.PIPE).stdout
    else:
        gz = gzip.compress(data, 9, mtime=0)
    return gz, brotli.compress(data, quality=11, lgwin=22)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="DIR/NAME of NAME.js and NAME.wasm")
    parser.add_argument("--version", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--single", help="the single file to make as well")
    parser.add_argument("--languages", help="the folder of the language packs, CODE.rcc")
    parser.add_argument("--no-copies", action="store_true",
                        help="no compressed copies (a folder for the tests alone)")
    parser.add_argument("--page", default=PAGE, help="the page's folder (packaging/web)")
    options = parser.parse_args()

    name = os.path.basename(options.program)
    script = read(options.program + ".js")
    code = read(options.program + ".wasm")
    # Russian's texts stand in the page's table; each translation's come from its .ts.
    page = outside_texts.translated_page(read(os.path.join(options.page, "index.html")).decode())
    worker = read(os.path.join(options.page, "service-worker.js")).decode()
    texts = page_texts(page)
    made_manifests = manifests(read(os.path.join(options.page, "manifest.webmanifest")).decode(),
                               texts)
    accessible = read(os.path.join(options.page, ACCESSIBLE))
    icons = {packed: read(os.path.join(RESOURCES, source)) for packed, source in ICONS.items()}
    single_name = os.path.basename(options.single) if options.single else ""
    packs = {}
    if options.languages:
        found = {f[:-4] for f in os.listdir(options.languages) if f.endswith(".rcc")}
        if found != set(texts):
            fail("the packs (%s) are not the page's languages (%s)"
                 % (", ".join(sorted(found)), ", ".join(sorted(texts))))
        packs = {code: read(os.path.join(options.languages, code + ".rcc")) for code in texts}
    pack_file = {code: "%s-%s.rcc" % (name, code) for code in packs}

    digest = hashlib.sha256()
    for part in ([options.version.encode(), script, code, page.encode(), worker.encode(),
                  accessible] +
                 [made_manifests[m] for m in sorted(made_manifests)] +
                 [packs[p] for p in sorted(packs)] + [icons[i] for i in sorted(icons)] +
                 [single_name.encode()]):
        digest.update(hashlib.sha256(part).digest())
    version = "%s-%s" % (options.version, digest.hexdigest()[:12])

    values = {
        "PROGRAM": name,
        "VERSION": version,
        "WASM_BYTES": str(len(code)),
        "WASM_CRC": str(zlib.crc32(code)),
        "SINGLE_FILE": single_name,
        "PACKS": json.dumps({c: {"file": pack_file[c], "bytes": len(packs[c]),
                                 "crc": zlib.crc32(packs[c])} for c in packs}),
    }
    # For a browser without JavaScript, every language's line.
    page = page.replace("<!-- @NOSCRIPT@ -->", "\n".join(
        '<p lang="%s">%s</p>' % (c, html.escape(say["noScript"])) for c, say in texts.items()))
    folder = options.folder
    os.makedirs(folder, exist_ok=True)
    # The manifest is linked by the page's script, in the page's language.
    links = ('<link rel="icon" href="icon.png">\n'
             '<link rel="apple-touch-icon" href="icon192.png">')
    integrity = "sha384-" + base64.b64encode(hashlib.sha384(script).digest()).decode()
    accessible_file = "%s?v=%s" % (ACCESSIBLE, version)
    accessible_tag = '<script src="%s" integrity="sha384-%s"></script>' % (
        accessible_file, base64.b64encode(hashlib.sha384(accessible).digest()).decode())
    index = fill(page.replace("<!-- @LINKS@ -->", links).replace("<!-- @PROGRAM_CODE@ -->\n", "")
                 .replace("<!-- @ACCESSIBLE_WINDOW@ -->", accessible_tag),
                 dict(values, SINGLE="false", JS_INTEGRITY=integrity))
    # (Each language's pack is kept by the page once it has loaded it.)
    files = (["./", "index.html", "%s.js?v=%s" % (name, version), "%s.wasm?v=%s" % (name, version),
              accessible_file] + sorted(made_manifests) + sorted(icons))
    kept = fill(worker, {"VERSION": version, "FILES": json.dumps(files)})

    packed = {"index.html": index.encode(), name + ".js": script, name + ".wasm": code,
              "service-worker.js": kept.encode(), ACCESSIBLE: accessible}
    packed.update(made_manifests)
    packed.update(icons)
    packed.update({pack_file[c]: packs[c] for c in packs})
    for file, data in packed.items():
        write(os.path.join(folder, file), data)
    # The copies side by side, the code's brotli (the longest) beside everything else.
    copied = [] if options.no_copies else (["index.html", name + ".js", name + ".wasm"] +
                                           sorted(pack_file.values()))
    with concurrent.futures.ProcessPoolExecutor() as pool:
        copies = {file: pool.submit(compressed, os.path.join(folder, file), file == name + ".wasm")
                  for file in copied}
        for file, copy in copies.items():
            gz, br = copy.result()
            write(os.path.join(folder, file + ".gz"), gz)
            write(os.path.join(folder, file + ".br"), br)

    if options.single:
        text = script.decode()
        # Inside a script element the parser ends it at "</script" and changes state at "<!--".
        for file, source in ((name + ".js", text), (ACCESSIBLE, accessible.decode())):
            if re.search(r"</script|<!--", source, re.IGNORECASE):
                fail("%s holds '</script' or '<!--', which cannot stand in a page" % file)
        icon = "data:image/png;base64," + base64.b64encode(icons["icon.png"]).decode()
        # The code and the packs as their gzip copies.
        inline = "".join('<script type="application/octet-stream" id="pack-%s">%s</script>\n'
                         % (c, base64.b64encode(copies[pack_file[c]].result()[0]).decode())
                         for c in sorted(packs))
        inline += ('<script type="application/octet-stream" id="program-code">%s</script>\n'
                   '<script>\n%s\n</script>\n'
                   % (base64.b64encode(copies[name + ".wasm"].result()[0]).decode(), text))
        # The program's own text goes in last, never searched for names.
        whole = page.replace("<!-- @LINKS@ -->", '<link rel="icon" href="%s">' % icon)
        whole = whole.replace("<!-- @PROGRAM_CODE@ -->\n", "\0")
        whole = whole.replace("<!-- @ACCESSIBLE_WINDOW@ -->", "\1")
        whole = fill(whole, dict(values, SINGLE="true", JS_INTEGRITY=""))
        whole = whole.replace("\0", inline)
        whole = whole.replace("\1", "<script>\n%s</script>" % accessible.decode())
        write(options.single, whole.encode())
        write(os.path.join(folder, single_name), whole.encode())
    print(version)


if __name__ == "__main__":
    main()
