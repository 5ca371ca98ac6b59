#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the Debian package's machine-readable copyright file from the licence facts of
the source tree: every file carries GPL-3.0-or-later in its header unless .reuse/dep5
says otherwise (reuse lint checks both), and LICENSES/ holds the texts.

    make-copyright.py SOURCE_DIR OUTPUT
"""
import os
import re
import sys

# Licences whose text Debian ships in /usr/share/common-licenses.
COMMON = {"GPL-3.0-or-later": "GPL-3", "CC0-1.0": "CC0-1.0"}


def paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", text.strip()) if p.strip()]


def licence_block(name, text):
    if name in COMMON:
        path = "/usr/share/common-licenses/" + COMMON[name]
        return f"License: {name}\n On Debian systems, the complete text of this licence can be found in\n {path}."
    body = "\n".join(" " + line if line.strip() else " ." for line in text.rstrip().splitlines())
    return f"License: {name}\n{body}"


def main(source, output):
    with open(os.path.join(source, ".reuse", "dep5"), encoding="utf-8") as f:
        header, *files = paragraphs(f.read())
    default = "Files: *\nCopyright: 2026 The Farfelume team\nLicense: GPL-3.0-or-later"
    used = ["GPL-3.0-or-later"]
    for p in files:
        name = re.search(r"^License: (\S+)", p, re.M).group(1)
        if name not in used:
            used.append(name)
    blocks = [header, default, *files]
    for name in used:
        with open(os.path.join(source, "LICENSES", name + ".txt"), encoding="utf-8") as f:
            blocks.append(licence_block(name, f.read()))
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n\n".join(blocks) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:3])
