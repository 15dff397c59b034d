#!/usr/bin/python3
"""The site's build steps write the same bytes every time: the fonts cut down a second apart,
and the site named, minified and configured from the same parts twice. Arguments: the page's
description, the site's parts and the web sources' folder; unittest's own arguments may follow."""
import filecmp
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

DESCRIPTION, PARTS, WEB_SOURCES = map(pathlib.Path, sys.argv[1:4])
FONTS = ["/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf:sans:Zelvor Sans",
         "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf:script:Zelvor Script"]


def different_files(first, second):
    """Every file that is not byte for byte the same in the two folders, or in only one."""
    found = []
    comparison = filecmp.dircmp(first, second)
    pending = [(pathlib.Path(), comparison)]
    while pending:
        where, compared = pending.pop()
        found += [str(where / name) for name in compared.left_only + compared.right_only]
        _, mismatched, errors = filecmp.cmpfiles(compared.left, compared.right,
                                                 compared.common_files, shallow=False)
        found += [str(where / name) for name in mismatched + errors]
        pending += [(where / name, sub) for name, sub in compared.subdirs.items()]
    return sorted(found)


class ReproducibleSite(unittest.TestCase):
    def test_fonts_cut_down_a_second_apart_are_the_same(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            for folder in (first, second):
                subprocess.run(["/usr/bin/python3", WEB_SOURCES / "SubsetFonts.py", DESCRIPTION,
                                folder, *FONTS], check=True)
                # Past the second a font's own timestamp counts in.
                time.sleep(1.1)
            self.assertEqual(len(list(pathlib.Path(first).iterdir())), len(FONTS))
            self.assertEqual(different_files(first, second), [])

    def test_the_site_written_twice_from_the_same_parts_is_the_same(self):
        with tempfile.TemporaryDirectory() as folder:
            sites = [pathlib.Path(folder) / name for name in ("first", "second")]
            for site in sites:
                subprocess.run(["/usr/bin/python3", WEB_SOURCES / "HashSite.py", PARTS, site,
                                WEB_SOURCES / "hosting", site.with_suffix(".txt")], check=True)
            self.assertEqual(different_files(*sites), [])
            self.assertEqual(sites[0].with_suffix(".txt").read_text(),
                             sites[1].with_suffix(".txt").read_text())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=1)
