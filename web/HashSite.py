#!/usr/bin/python3
"""Build-time step: writes the site from its parts with every file but the page, the manifest
and the worker named after its content's hash, the references to them rewritten, the scripts and
the style minified, and the hosting configurations for nginx, Apache and hosts that read a
_headers file. Arguments: the parts' folder, the site's folder (emptied first), the hosting
templates' folder and the file that gets the list of files the worker keeps offline."""
import hashlib
import pathlib
import re
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import serve  # noqa: E402

KEPT_NAMES = ["index.html", "manifest.webmanifest"]
TEXTS = {".html", ".css", ".js", ".mjs", ".webmanifest"}
# A phone's first visit waits for every byte of these before it shows the glass.
MINIFIED = {".js": ["--format=esm", "--target=es2022"], ".mjs": ["--format=esm", "--target=es2022"],
            ".css": ["--loader=css"]}
# Shipped beside the files, not kept offline.
LICENCES = "fonts/*.txt"
COMPRESSED_TYPES = ["text/css", "text/javascript", "application/wasm",
                    "application/manifest+json", "image/x-icon", "text/plain"]


def hashed_name(name, content):
    path = pathlib.PurePosixPath(name)
    digest = hashlib.sha256(content).hexdigest()[:16]
    return str(path.with_name(f"{path.stem}.{digest}{path.suffix}"))


def reference(name):
    """The file's path in the site, where a text names it."""
    return re.compile(rf"(?<![\w.-]){re.escape(name)}(?![\w-])")


def in_order(parts, names):
    """The files each after every file it names, so that its references are rewritten before
    its own hash is taken."""
    texts = {name: (parts / name).read_text() for name in names
             if pathlib.PurePosixPath(name).suffix in TEXTS}
    named = {name: {other for other in names if other != name and name in texts
                    and reference(other).search(texts[name])} for name in names}
    ordered = []
    while len(ordered) < len(names):
        ready = sorted(name for name in names
                       if name not in ordered and named[name] <= set(ordered))
        if not ready:
            raise SystemExit(f"files that name each other: {sorted(set(names) - set(ordered))}")
        ordered += ready
    return ordered


def rewritten(name, content, renamed):
    suffix = pathlib.PurePosixPath(name).suffix
    if suffix not in TEXTS:
        return content
    text = content.decode()
    for old, new in renamed.items():
        text = reference(old).sub(new, text)
    if suffix not in MINIFIED:
        return text.encode()
    return subprocess.run(["/usr/bin/esbuild", "--minify", "--charset=utf8", "--log-level=warning",
                           *MINIFIED[suffix]], input=text.encode(), capture_output=True,
                          check=True).stdout


def hosting_files(site, templates, page, first_files):
    headers = {"Content-Security-Policy": f"{page.policy}; {serve.FRAME_ANCESTORS}",
               **serve.SECURITY_HEADERS}
    values = {
        "COMPRESSED_TYPES": " ".join(COMPRESSED_TYPES),
        "HASHED_NAME": serve.HASHED_NAME.pattern,
        "IMMUTABLE": serve.IMMUTABLE,
        "REVALIDATED": serve.REVALIDATED,
        "FIRST_FILES": first_files,
        "QUOTED_FIRST_FILES": first_files.replace('"', '\\"'),
    }
    nginx = [f'add_header {name} "{value}" always;' for name, value in headers.items()]
    apache = [f'    Header always set {name} "{value}"' for name, value in headers.items()]
    for template, output, lines in (("nginx.conf.in", "zelvor-nginx.conf", nginx),
                                    ("htaccess.in", ".htaccess", apache)):
        text = (templates / template).read_text()
        for key, value in values.items():
            text = text.replace(f"@{key}@", value)
        text = text.replace("@HEADERS@", "\n".join(lines))
        text = text.replace("@INNER_HEADERS@", "\n".join("    " + line for line in lines))
        (site / output).write_text(text)
    return headers


def headers_file(site, headers, hashed, first_files):
    """Every answer gets the security headers; the hashed files by their names, since such a
    host joins the values of every rule that matches."""
    lines = ["/*"] + [f"  {name}: {value}" for name, value in headers.items()]
    for path in ("/", "/index.html"):
        lines += [path, f"  Cache-Control: {serve.REVALIDATED}", f"  Link: {first_files}"]
    for path in ("/manifest.webmanifest", "/service-worker.js"):
        lines += [path, f"  Cache-Control: {serve.REVALIDATED}"]
    for name in sorted(hashed):
        lines += [f"/{name}", f"  Cache-Control: {serve.IMMUTABLE}"]
    (site / "_headers").write_text("\n".join(lines) + "\n")


def main():
    parts, site, templates, file_list = map(pathlib.Path, sys.argv[1:5])
    if site.exists():
        shutil.rmtree(site)
    licences = {str(path.relative_to(parts)) for path in parts.glob(LICENCES)}
    names = sorted(str(path.relative_to(parts)) for path in parts.rglob("*")
                   if path.is_file() and str(path.relative_to(parts)) not in licences)
    renamed = {}
    for name in in_order(parts, names):
        content = rewritten(name, (parts / name).read_bytes(), renamed)
        if name not in KEPT_NAMES:
            renamed[name] = hashed_name(name, content)
        (site / renamed.get(name, name)).parent.mkdir(parents=True, exist_ok=True)
        (site / renamed.get(name, name)).write_bytes(content)
    for path in sorted(parts.glob(LICENCES)):
        shutil.copyfile(path, site / path.relative_to(parts))
    page = serve.read_page(site)
    first_files = ", ".join(page.first_files)
    headers = hosting_files(site, templates, page, first_files)
    headers_file(site, headers, renamed.values(), first_files)
    kept_offline = sorted([*KEPT_NAMES, *renamed.values()])
    file_list.write_text(";".join(kept_offline))


if __name__ == "__main__":
    main()
