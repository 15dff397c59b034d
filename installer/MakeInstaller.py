#!/usr/bin/python3
"""Makes the Windows installer with wixl from the game and its icon, the same bytes from the same
files: the files get one time, SOURCE_DATE_EPOCH's (or now), and the codes that wixl would make
up anew are derived from the version and the contents.
Usage: MakeInstaller.py VERSION ZELVOR.EXE ZELVOR.ICO OUTPUT.msi"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

DESCRIPTOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zelvor.wxs")
# The name space of the game's derived codes: a version's product code is always the same.
NAMESPACE = uuid.UUID("0c9a4f5e-7b21-4d3e-9f86-2a1b5c7d8e90")
# Windows counts time in 100 ns steps from 1601.
EPOCH_1601_SECONDS = 11644473600
# Windows Installer compares only the first three parts of a version, and Zelvor's releases differ
# in the fourth: the upgrade takes an installed version up to this one's three parts as older.
# wixl knows no AllowSameVersionUpgrades; this is what it means in the Upgrade table, where the
# attributes are part of the key and so the row is made anew.
UPGRADE_ROW = "FROM `Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'"
VERSION_MAX_INCLUSIVE = 0x200


def run(database, sql, record=None):
    query = Libmsi.Query.new(database, sql)
    query.execute(record)
    return query


def allow_same_version_upgrades(database):
    query = run(database, "SELECT `UpgradeCode`, `VersionMax`, `Attributes` " + UPGRADE_ROW)
    row = query.fetch()
    code, version_max, attributes = row.get_string(1), row.get_string(2), row.get_int(3)
    query.close()
    run(database, "DELETE " + UPGRADE_ROW)
    record = Libmsi.Record.new(3)
    record.set_string(1, code)
    record.set_string(2, version_max)
    record.set_int(3, attributes | VERSION_MAX_INCLUSIVE)
    run(database, "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, "
                  "`ActionProperty`) VALUES (?, ?, ?, 'WIX_UPGRADE_DETECTED')", record)


def main(version, exe, icon, output):
    when = int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))
    product_code = uuid.uuid5(NAMESPACE, "Zelvor " + version)
    with tempfile.TemporaryDirectory() as folder:
        # wixl reads files by names relative to the descriptor's folder, and packs their times.
        shutil.copy(DESCRIPTOR, folder)
        for source, name in ((exe, "zelvor.exe"), (icon, "zelvor.ico")):
            shutil.copyfile(source, os.path.join(folder, name))
            os.utime(os.path.join(folder, name), (when, when))
        msi = os.path.join(folder, "zelvor.msi")
        subprocess.run(["wixl", "--arch", "x64", "-D", "Version=" + version,
                        "-D", "ProductCode=" + str(product_code), "-D", "Exe=zelvor.exe",
                        "-D", "Icon=zelvor.ico", "-o", msi, os.path.join(folder, "zelvor.wxs")],
                       check=True)
        # The package code names what went in; wixl's is random, and so are its times.
        contents = hashlib.sha256(version.encode())
        for name in ("zelvor.wxs", "zelvor.exe", "zelvor.ico"):
            with open(os.path.join(folder, name), "rb") as file:
                contents.update(file.read())
        package_code = uuid.uuid5(NAMESPACE, contents.hexdigest())
        database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
        allow_same_version_upgrades(database)
        summary = Libmsi.SummaryInfo.new(database, 20)
        summary.set_string(Libmsi.Property.UUID, "{%s}" % str(package_code).upper())
        filetime = (when + EPOCH_1601_SECONDS) * 10_000_000
        summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
        summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
        summary.persist()
        database.commit()
        del summary, database
        shutil.copyfile(msi, output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
