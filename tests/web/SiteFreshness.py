#!/usr/bin/python3
"""The site's drawn icons and manifest are no older than the tools in tools/ that wrote them: a
build after a change to a tool that left them as they were would test the old files. Arguments:
the site folder, then the folder of the built tools."""
import json
import pathlib
import sys
import unittest

SITE = pathlib.Path(sys.argv[1])
TOOLS = pathlib.Path(sys.argv[2])
# The tools that draw the icons and write the manifest, in one step of the build.
WRITERS = ["zelvor_ico_writer", "zelvor_png_writer", "zelvor_manifest_writer"]


class SiteFreshnessTest(unittest.TestCase):
    def test_what_the_tools_wrote_is_newer_than_the_tools(self):
        manifest = json.loads((SITE / "manifest.webmanifest").read_text())
        written = ["manifest.webmanifest", *(icon["src"] for icon in manifest["icons"]),
                   *(path.name for path in SITE.glob("favicon*.ico"))]
        tools = [TOOLS / name for name in WRITERS]
        newest_tool = max(tools, key=lambda tool: tool.stat().st_mtime_ns)
        stale = [name for name in written
                 if (SITE / name).stat().st_mtime_ns < newest_tool.stat().st_mtime_ns]
        self.assertEqual(stale, [], f"older than {newest_tool.name}")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
