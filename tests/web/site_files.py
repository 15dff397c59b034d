"""The site's files by the names they have before the build puts their content's hash in them."""
import re

HASH = re.compile(r"\.[0-9a-f]{16}(?=\.[a-z0-9]+$)")


def unhashed(name):
    """zelvor.0123456789abcdef.js is zelvor.js; a name without a hash stays as it is."""
    return HASH.sub("", name)


def site_file(site, name):
    """The one file of the site folder that is named name once its hash is taken out."""
    found = [path for path in site.rglob("*") if unhashed(str(path.relative_to(site))) == name]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} files of {site} are {name}")
    return found[0]
