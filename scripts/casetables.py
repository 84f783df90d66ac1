#!/usr/bin/env python3
"""Writes automation/vbscript/casetables.inc: the simple upper-case, lower-case and case-folding
mappings of the Basic Multilingual Plane, from the Unicode tables Debian ships (package
unicode-data). Run again when the tables change: scripts/casetables.py"""
import os
import sys

SOURCE = "/usr/share/unicode"
TARGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "automation", "vbscript", "casetables.inc")


def version():
    with open(os.path.join(SOURCE, "ReadMe.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if "Version" in words and words.index("Version") + 1 < len(words):
                return "Unicode " + words[words.index("Version") + 1]
    return "Unicode, unknown version"


def unicode_data():
    upper, lower = {}, {}
    with open(os.path.join(SOURCE, "UnicodeData.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            if code > 0xFFFF:
                continue
            if fields[12] and int(fields[12], 16) <= 0xFFFF:
                upper[code] = int(fields[12], 16)
            if fields[13] and int(fields[13], 16) <= 0xFFFF:
                lower[code] = int(fields[13], 16)
    return upper, lower


def folding():
    fold = {}
    with open(os.path.join(SOURCE, "CaseFolding.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            code, status, mapping = [x.strip() for x in line.split(";")[:3]]
            # C and S: the one-letter foldings; F (several letters) and T (Turkic) are left out.
            if status in ("C", "S") and int(code, 16) <= 0xFFFF and int(mapping, 16) <= 0xFFFF:
                fold[int(code, 16)] = int(mapping, 16)
    return fold


def table(name, mapping, out):
    out.write("constexpr CaseMapping %s[] = {\n" % name)
    items = sorted(mapping.items())
    for i in range(0, len(items), 6):
        row = ", ".join("{0x%04X, 0x%04X}" % pair for pair in items[i:i + 6])
        out.write("    %s,\n" % row)
    out.write("};\n")


def main():
    upper, lower = unicode_data()
    fold = folding()
    with open(TARGET, "w", encoding="ascii") as out:
        out.write("// Made by scripts/casetables.py from the Unicode Character Database (%s).\n" % version())
        out.write("// Each table: letter, mapped letter; sorted by letter.\n")
        table("kUpperCase", upper, out)
        table("kLowerCase", lower, out)
        table("kCaseFolding", fold, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
