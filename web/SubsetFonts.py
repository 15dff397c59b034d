#!/usr/bin/python3
"""Build-time step: writes each of the site's fonts as WOFF2 with only the characters the page
draws in it, under a family name of its own, in a file named after it. Arguments: the page's
description (JSON), the output folder, and each font as PATH:FACE:FAMILY, FACE being the
description's face (sans or script).

A face's characters are those of the description's texts in it; the sans faces keep every
printable ASCII character too, for the numbers the game counts up and the page's own messages."""
import json
import logging
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

PRINTABLE_ASCII = {chr(code) for code in range(0x20, 0x7F)}
# The family, full, PostScript and typographic family names: a subset is a modified font, and
# the originals' licences keep their names, and their makers' trademarks, for the fonts as they
# made them.
NAME_IDS = {1: "{family}", 3: "{family} {style}", 4: "{family} {style}", 6: "{postscript}",
            16: "{family}", 17: "{style}"}
# The copyright, licence and licence address stay beside the new names.
KEPT_NAME_IDS = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)


def characters(description, face):
    if face == "script":
        styles = description["styles"]
        return {character for label in description["labels"]
                if styles[label["role"]]["face"] == "script" for character in label["text"]}
    return PRINTABLE_ASCII | {character for text in strings(description) for character in text}


def rename(font, family):
    """Gives the font the family name and returns its PostScript name."""
    style = font["name"].getDebugName(2) or "Regular"
    values = {"family": family, "style": style,
              "postscript": f"{family.replace(' ', '')}-{style.replace(' ', '')}"}
    for record in font["name"].names:
        if record.nameID in NAME_IDS:
            record.string = NAME_IDS[record.nameID].format(**values)
    return values["postscript"]


def write_subset(source, folder, text, family):
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = KEPT_NAME_IDS
    # The original's timestamp, not the build's time, so that every build writes the same bytes.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(text)))
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(folder / f"{rename(font, family)}.woff2")


def main():
    # Tables it has no rule for, a font editor's timestamps among them, are dropped: no news.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    description = json.loads(pathlib.Path(sys.argv[1]).read_text())
    folder = pathlib.Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    # A font an earlier build named otherwise would go out with the site.
    for old in folder.glob("*.woff2"):
        old.unlink()
    for font in sys.argv[3:]:
        source, face, family = font.rsplit(":", 2)
        write_subset(source, folder, characters(description, face), family)


if __name__ == "__main__":
    main()
