#!/usr/bin/python3
"""Reads a program built for Windows as Explorer and Windows read it: its subsystem, its icon in every size
Windows asks for, its version resource and its application manifest; and its hardening: ASLR with high
entropy and DEP in its header, no link time there, and (from the symbols of the unstripped build) the stack
protector and fortified C library calls. Fails with the list of what is wrong.

    WindowsProgramCheck.py <program.exe> <version> windows|console
"""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

try:
    import pefile
except ImportError:
    sys.exit("python3-pefile is not installed: script/test-windows installs it")

ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
SUBSYSTEMS = {"windows": pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
              "console": pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"]}
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"

DLL_CHARACTERISTICS = {
    "IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE": "ASLR",
    "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA": "high-entropy ASLR",
    "IMAGE_DLLCHARACTERISTICS_NX_COMPAT": "DEP",
}

problems = []


def resources(pe, kind):
    """The (id, bytes) of every resource of one type, in the order Windows finds them."""
    found = []
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for type_entry in directory.entries if directory else []:
        if type_entry.id != pefile.RESOURCE_TYPE[kind]:
            continue
        for name_entry in type_entry.directory.entries:
            for language_entry in name_entry.directory.entries:
                data = language_entry.data.struct
                found.append((name_entry.id, pe.get_data(data.OffsetToData, data.Size)))
    return found


def check_icon(pe):
    groups = resources(pe, "RT_GROUP_ICON")
    if not groups:
        return problems.append("no icon: Explorer shows a generic one")
    images = dict(resources(pe, "RT_ICON"))
    # The first group is the one Explorer shows. GRPICONDIR, then 14-byte entries ending in the image's id.
    group = groups[0][1]
    _, kind, count = struct.unpack_from("<HHH", group)
    sizes = []
    for index in range(count):
        width, height, _, _, _, bits, _, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        size = width or 256
        image = images.get(image_id)
        if image is None:
            problems.append(f"the {size}x{size} icon's image {image_id} is missing")
            continue
        if image.startswith(b"\x89PNG"):
            drawn = struct.unpack_from(">II", image, 16)
        else:
            # A BITMAPINFOHEADER, whose height counts the image and its mask.
            drawn_width, drawn_height = struct.unpack_from("<ii", image, 4)
            drawn = (drawn_width, drawn_height // 2)
        if drawn != (size, height or 256) or bits != 32:
            problems.append(f"icon entry {size}x{height or 256} at {bits} bits holds a {drawn} image")
        sizes.append(size)
    if sorted(sizes) != ICON_SIZES:
        problems.append(f"icon sizes {sorted(sizes)}, not {ICON_SIZES}")


def check_version(pe, path, version):
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        return problems.append("no version resource: Properties shows no product or version")
    numbers = [int(part) for part in version.split(".")] + [0] * 4
    wanted = (numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3])
    fixed = pe.VS_FIXEDFILEINFO[0]
    for name in ("FileVersion", "ProductVersion"):
        got = (getattr(fixed, name + "MS"), getattr(fixed, name + "LS"))
        if got != wanted:
            problems.append(f"the fixed {name} is {got}, not {version} {wanted}")
    strings = {}
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
    expected = {
        "ProductName": "Parvenix",
        "CompanyName": "The Parvenix developers",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": os.path.basename(path),
        "LegalCopyright": "Copyright (c) 2026 The Parvenix developers",
    }
    for key, value in expected.items():
        if strings.get(key) != value:
            problems.append(f"{key} is {strings.get(key)!r}, not {value!r}")
    if not strings.get("FileDescription", "").startswith("Parvenix"):
        problems.append(f"FileDescription {strings.get('FileDescription')!r} does not name Parvenix")


def check_manifest(pe):
    manifests = resources(pe, "RT_MANIFEST")
    # Resource 1 is the one Windows reads when it starts a program.
    manifest = dict(manifests).get(1)
    if manifest is None:
        return problems.append(f"no application manifest (resource 1); manifests: {[i for i, _ in manifests]}")
    root = ElementTree.fromstring(manifest)

    def setting(namespace, name):
        element = root.find(f".//{namespace}{name}")
        return None if element is None else element.text.strip()

    awareness = setting(SETTINGS_2016, "dpiAwareness") or ""
    if awareness.split(",")[0].strip().lower() != "permonitorv2":
        problems.append(f"dpiAwareness is {awareness!r}, not per monitor (v2) first")
    if (setting(SETTINGS_2005, "dpiAware") or "").lower() != "true/pm":
        problems.append("dpiAware is not true/pm, which Windows 8.1 reads")
    if (setting(SETTINGS_2016, "longPathAware") or "").lower() != "true":
        problems.append("not long-path aware")
    declared = {element.get("Id").lower() for element in root.iter(f"{COMPATIBILITY}supportedOS")}
    for guid, name in SUPPORTED_OS.items():
        if guid not in declared:
            problems.append(f"{name} is not declared supported")


def symbol_names(pe):
    """The names in the COFF symbol table that the linker leaves in an unstripped program."""
    header = pe.FILE_HEADER
    table, count = header.PointerToSymbolTable, header.NumberOfSymbols
    data = pe.__data__
    strings = table + 18 * count
    names = set()
    index = 0
    while index < count:
        record = data[table + 18 * index:table + 18 * (index + 1)]
        if record[:4] == b"\0\0\0\0":
            offset = struct.unpack_from("<I", record, 4)[0]
            name = data[strings + offset:data.find(b"\0", strings + offset)]
        else:
            name = record[:8].rstrip(b"\0")
        names.add(name.decode(errors="replace"))
        index += 1 + record[17]  # and its auxiliary records
    return names


def check_hardening(pe):
    flags = pe.OPTIONAL_HEADER.DllCharacteristics
    for flag, name in DLL_CHARACTERISTICS.items():
        if not flags & pefile.DLL_CHARACTERISTICS[flag]:
            problems.append(f"not {name} compatible ({flag} is not set)")
    if not pe.has_relocs():
        problems.append("no relocations: Windows cannot move it, whatever the header says")
    if pe.FILE_HEADER.TimeDateStamp:
        problems.append(f"the header holds the link time {pe.FILE_HEADER.TimeDateStamp}: no two builds are alike")
    if not pe.FILE_HEADER.PointerToSymbolTable:
        return  # a stripped program: its code says no more of how it was compiled
    names = symbol_names(pe)
    if "__stack_chk_fail" not in names:
        problems.append("built without the stack protector (no __stack_chk_fail)")
    fortified = sorted(name for name in names if name.startswith("__") and name.endswith("_chk")
                       and name != "__stack_chk_fail")
    if not fortified:
        problems.append("no fortified C library call (no __*_chk function)")


def main():
    path, version, subsystem = sys.argv[1:4]
    pe = pefile.PE(path)
    if pe.OPTIONAL_HEADER.Subsystem != SUBSYSTEMS[subsystem]:
        problems.append(f"subsystem {pe.OPTIONAL_HEADER.Subsystem}, not a {subsystem} program")
    check_icon(pe)
    check_version(pe, path, version)
    check_manifest(pe)
    check_hardening(pe)
    for problem in problems:
        print(f"{os.path.basename(path)}: {problem}")
    if problems:
        sys.exit(1)
    print(f"{os.path.basename(path)}: icon, version {version}, manifest and hardening as Windows reads them")


main()
