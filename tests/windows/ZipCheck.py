#!/usr/bin/python3
"""Builds a Windows build's zip, as scripts/windows-zip does, and looks inside as a player who
unpacks it would: one folder of the zip's own name, holding the build's zelvor.exe for the
zip's architecture and ReadMe.txt with Windows line ends, and nothing else.
Usage: ZipCheck.py CMAKE BUILD x64|x86. Exits 0 when all hold."""
import pathlib
import struct
import subprocess
import sys
import zipfile

import check_list
from check_list import check

MACHINES = {"x64": 0x8664, "x86": 0x14C}


def machine_of(exe):
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    return struct.unpack_from("<H", exe, pe + 4)[0] if exe[pe:pe + 4] == b"PE\0\0" else None


def main():
    cmake, build, architecture = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3]
    subprocess.run([cmake, "--build", str(build), "--target", "zelvor_zip"], check=True,
                   stdout=subprocess.DEVNULL)
    folder = f"Zelvor-2.0-windows-{architecture}"
    path = build / f"{folder}.zip"
    check(path.is_file(), f"the build packed {path.name}")
    if not path.is_file():
        return 1
    with zipfile.ZipFile(path) as packed:
        check(packed.testzip() is None, "every member reads back whole")
        files = sorted(info.filename for info in packed.infolist() if not info.is_dir())
        folders = sorted(info.filename for info in packed.infolist() if info.is_dir())
        check(files == [f"{folder}/ReadMe.txt", f"{folder}/zelvor.exe"],
              f"the files are {folder}/ReadMe.txt and {folder}/zelvor.exe: {files}")
        check(folders in ([], [f"{folder}/"]), f"no folder but {folder}/: {folders}")
        if check_list.failures:
            return 1
        exe = packed.read(f"{folder}/zelvor.exe")
        check(exe == (build / "win" / "zelvor.exe").read_bytes(), "zelvor.exe is the build's")
        check(machine_of(exe) == MACHINES[architecture],
              f"zelvor.exe is for {architecture}: machine {machine_of(exe):#x}")
        readme = packed.read(f"{folder}/ReadMe.txt")
        check(readme.count(b"\n") > 20 and readme.count(b"\n") == readme.count(b"\r\n"),
              "ReadMe.txt has Windows line ends")
        check(f"{folder}.zip".encode() in readme, f"ReadMe.txt names {folder}.zip")
    print(f"{check_list.failures} failed")
    return 0 if check_list.failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
