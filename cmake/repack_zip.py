#!/usr/bin/python3
"""Writes a zip anew so that its bytes depend on its files alone: members in the order of their names, each
dated SOURCE_DATE_EPOCH (or 1980, the first date a zip can hold), with the Unix mode it had (rw-r--r--, or
rwxr-xr-x where it was executable) and no owner, compressed at zlib's best, which also makes it smaller.

    repack_zip.py <archive.zip>
"""
import os
import stat
import sys
import time
import zipfile

EARLIEST = 315532800  # 1980-01-01, where zip dates begin


def main():
    path = sys.argv[1]
    moment = time.gmtime(max(int(os.environ.get("SOURCE_DATE_EPOCH", EARLIEST)), EARLIEST))[:6]
    with zipfile.ZipFile(path) as source:
        members = sorted(source.infolist(), key=lambda member: member.filename)
        contents = [source.read(member) for member in members]
    with zipfile.ZipFile(path + ".new", "w") as target:
        for member, content in zip(members, contents):
            mode = member.external_attr >> 16
            executable = member.is_dir() or mode & stat.S_IXUSR
            kind = stat.S_IFDIR if member.is_dir() else stat.S_IFREG
            info = zipfile.ZipInfo(member.filename, date_time=moment)
            info.create_system = 3  # Unix, so that the mode is read
            info.external_attr = (kind | (0o755 if executable else 0o644)) << 16
            if member.is_dir():
                info.external_attr |= 0x10  # and a folder to Windows
                target.writestr(info, b"")
            else:
                target.writestr(info, content, compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)
    os.replace(path + ".new", path)


main()
