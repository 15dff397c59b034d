#!/usr/bin/python3
"""Reads a Windows build of the game as Windows' loader would, without running it: the PE
headers' machine and hardening flags, the manifest and the icon in its resources, and the DLLs it
imports.
Usage: ExecutableCheck.py EXE x64|x86. Exits 0 when all hold."""
import struct
import sys
import xml.etree.ElementTree as ElementTree

import check_list
from check_list import check

MACHINES = {"x64": 0x8664, "x86": 0x14C}
DYNAMIC_BASE, NX_COMPAT, HIGH_ENTROPY_VA = 0x0040, 0x0100, 0x0020
RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
# The sizes Explorer, the taskbar and the Start menu take, from 100 % to 200 % and the large view.
ICON_SIZES = [16, 24, 32, 48, 256]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# What every Windows from 7 on ships; the game needs nothing else.
SYSTEM_DLLS = {"comctl32.dll", "gdi32.dll", "kernel32.dll", "msimg32.dll", "msvcrt.dll",
               "shell32.dll", "user32.dll"}
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_7_TO_11 = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                   "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}


class Image:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        assert data[pe:pe + 4] == b"PE\0\0", "no PE signature"
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        wide = self.magic == 0x20B
        self.dll_characteristics = struct.unpack_from("<H", data, optional + 70)[0]
        directories = optional + (112 if wide else 96)
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i) for i in range(16)]
        self.sections = []
        for i in range(sections):
            entry = pe + 24 + optional_size + 40 * i
            size, address, raw_size, raw = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((address, max(size, raw_size), raw))

    def offset(self, rva):
        for address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError("address %#x in no section" % rva)

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imported_dlls(self):
        rva = self.directories[1][0]
        names = []
        while True:
            name = struct.unpack_from("<5I", self.data, self.offset(rva))[3]
            if name == 0:
                return names
            names.append(self.c_string(name))
            rva += 20

    def resource(self, kind, ident):
        root = self.offset(self.directories[2][0])

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
            for i in range(named + numbered):
                yield struct.unpack_from("<II", self.data, directory + 16 + 8 * i)

        def child(directory, wanted):
            for name, target in entries(directory):
                if wanted is None or name == wanted:
                    return root + (target & 0x7FFFFFFF), bool(target & 0x80000000)
            return None, False

        level, _ = child(root, kind)
        level, _ = child(level, ident) if level else (None, False)
        level, _ = child(level, None) if level else (None, False)  # any language
        if level is None:
            return None
        data_rva, size = struct.unpack_from("<II", self.data, level)
        start = self.offset(data_rva)
        return self.data[start:start + size]


def check_manifest(text, architecture):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        check(False, "the manifest is well-formed XML: %s" % error)
        return
    check(root.tag == ASM_V1 + "assembly", "the manifest is an assembly")
    identity = root.find(ASM_V1 + "assemblyIdentity")
    check(identity is not None and identity.get("processorArchitecture") ==
          {"x64": "amd64", "x86": "x86"}[architecture],
          "the manifest names the processor")
    controls = [i for i in root.iter(ASM_V1 + "assemblyIdentity")
                if i.get("name") == "Microsoft.Windows.Common-Controls"]
    check(len(controls) == 1 and controls[0].get("version") == "6.0.0.0" and
          controls[0].get("publicKeyToken") == "6595b64144ccf1df",
          "the manifest asks for common controls 6")
    levels = [e.get("level") for e in root.iter(ASM_V3 + "requestedExecutionLevel")]
    check(levels == ["asInvoker"], "the program runs as invoked: %s" % levels)
    systems = {e.get("Id") for e in root.iter(COMPATIBILITY + "supportedOS")}
    check(systems == WINDOWS_7_TO_11, "the program supports Windows 7 to 11: %d entries" % len(systems))
    aware = [e.text for e in root.iter(SETTINGS_2005 + "dpiAware")]
    check(aware == ["true/pm"], "dpiAware is true/pm: %s" % aware)
    awareness = [e.text for e in root.iter(SETTINGS_2016 + "dpiAwareness")]
    check(awareness == ["PerMonitorV2,PerMonitor"],
          "dpiAwareness is PerMonitorV2 falling back to PerMonitor: %s" % awareness)


def icon_image_size(data):
    """The width, height and bits per pixel of one icon image, a PNG or a bitmap."""
    if data.startswith(PNG_SIGNATURE):
        width, height, depth, colour = struct.unpack_from(">IIBB", data, 16)
        return width, height, 32 if (depth, colour) == (8, 6) else depth
    width, double_height, _, bits = struct.unpack_from("<iiHH", data, 4)
    return width, double_height // 2, bits


def check_icon(image):
    group = image.resource(RT_GROUP_ICON, None)
    check(group is not None, "an icon group is in the resources")
    if group is None:
        return
    count = struct.unpack_from("<H", group, 4)[0]
    sizes = []
    for i in range(count):
        width, height, _, _, _, bits, _, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        named = (width or 256, height or 256)
        data = image.resource(RT_ICON, ident)
        if data is None:
            check(False, "icon image %d is in the resources" % ident)
            continue
        real = icon_image_size(data)
        check(real == named + (32,) and bits == 32,
              "the %dx%d icon image is that size in 32-bit colour: %s" % (named + (real,)))
        sizes.append(named[0])
    check(sorted(sizes) == ICON_SIZES, "the icon has the sizes %s: %s" % (ICON_SIZES, sizes))


def main(path, architecture):
    with open(path, "rb") as file:
        image = Image(file.read())
    check(image.machine == MACHINES[architecture], "machine %#x is %s" % (image.machine, architecture))
    check(image.magic == (0x20B if architecture == "x64" else 0x10B), "optional header of its width")
    flags = image.dll_characteristics
    check(flags & DYNAMIC_BASE, "loaded at a random base (DYNAMIC_BASE)")
    check(flags & NX_COMPAT, "data never runs (NX_COMPAT)")
    if architecture == "x64":
        check(flags & HIGH_ENTROPY_VA, "a 64-bit random base (HIGH_ENTROPY_VA)")
    dlls = image.imported_dlls()
    foreign = [d for d in dlls if d.lower() not in SYSTEM_DLLS]
    check(dlls and not foreign, "imports only from system DLLs: %s" % (foreign or dlls))
    manifest = image.resource(RT_MANIFEST, 1)
    check(manifest is not None, "a manifest is resource 1")
    if manifest is not None:
        check_manifest(manifest, architecture)
    check_icon(image)
    return 1 if check_list.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
