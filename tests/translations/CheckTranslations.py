"""Fails where the translations are behind the sources or unfinished.

lupdate, run on copies of the .ts files with the options the build uses, must leave them as they are: no
text of the sources missing from them, none gone from the sources. Every message of every file must be
translated (none unfinished, vanished or obsolete), and a translation must hold the same %1, %2, ... as its
source text, or the program would show a number in the wrong place or none at all.

  CheckTranslations.py LUPDATE WORK_DIR OPTIONS SOURCES TS_FILES
OPTIONS, SOURCES and TS_FILES are CMake lists (separated by ';').
"""
import pathlib
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d+)")


def translation_faults(ts_file):
    faults = []
    counts = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            if kind in ("unfinished", "vanished", "obsolete"):
                counts[kind] = counts.get(kind, 0) + 1
                continue
            if not text:
                counts["empty"] = counts.get("empty", 0) + 1
                continue
            if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                faults.append(f"{context_name}: {source!r} is translated as {text!r}, with other placeholders")
    for kind, count in sorted(counts.items()):
        faults.insert(0, f"{count} {kind} translations")
    return faults


def main():
    lupdate, work_dir, options, sources, ts_files = sys.argv[1:6]
    options, sources, ts_files = options.split(";"), sources.split(";"), ts_files.split(";")
    work = pathlib.Path(work_dir)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    copies = []
    for ts in ts_files:
        copy = work / pathlib.Path(ts).name
        shutil.copyfile(ts, copy)
        copies.append(str(copy))
    subprocess.run([lupdate, *options, *sources, "-ts", *copies], check=True)

    failed = False
    for ts, copy in zip(ts_files, copies):
        name = pathlib.Path(ts).name
        faults = translation_faults(ts)
        if pathlib.Path(ts).read_bytes() != pathlib.Path(copy).read_bytes():
            faults.insert(0, "not what lupdate makes of the sources: a text was added, changed or removed; "
                             "update with `cmake --build <build> --target update_translations`")
        for fault in faults:
            print(f"{name}: {fault}")
        failed = failed or bool(faults)
    if failed:
        return 1
    print(f"All {len(ts_files)} translations are complete and up to date.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
