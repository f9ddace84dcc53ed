#!/usr/bin/python3
"""Writes one of Qt's own translations (qtbase_XX.qm) with only the contexts named: those of the parts of Qt
the program shows. A context named as CONTEXT=TEXT,TEXT,... keeps only the messages of those source texts.
The same input gives the same bytes.

    trim_qt_translation.py <lconvert> <qtbase_XX.qm> <output.qm> <context>...
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def main():
    lconvert, source, output, *contexts = sys.argv[1:]
    with tempfile.TemporaryDirectory() as work:
        whole = os.path.join(work, "whole.ts")
        kept = os.path.join(work, "kept.ts")
        subprocess.run([lconvert, "-i", source, "-of", "ts", "-o", whole], check=True)
        tree = ElementTree.parse(whole)
        root = tree.getroot()
        kept_texts = {}
        for context in contexts:
            name, _, texts = context.partition("=")
            kept_texts[name] = set(texts.split(",")) if texts else None
        found = set()
        for context in list(root.iter("context")):
            name = context.findtext("name")
            if name not in kept_texts:
                root.remove(context)
                continue
            found.add(name)
            if kept_texts[name] is not None:
                for message in list(context.iter("message")):
                    if message.findtext("source") not in kept_texts[name]:
                        context.remove(message)
        # Not every language has every context; one with none of them is not a translation of Qt's.
        if not found:
            sys.exit(f"{source} has none of the contexts {', '.join(kept_texts)}")
        tree.write(kept, encoding="utf-8", xml_declaration=True)
        subprocess.run([lconvert, "-i", kept, "-o", output], check=True)


if __name__ == "__main__":
    main()
