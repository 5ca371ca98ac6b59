#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the 42 sound files 1.fmu .. 42.fmu into OUTDIR, then checks them.
#   tools/sounds/make_sounds.sh OUTDIR [NUMBER ...]
# Needs /usr/bin/python3, sox and espeak-ng (Debian: apt-get install sox espeak-ng).
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 OUTDIR [NUMBER ...]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$0: $tool is missing (apt-get install sox espeak-ng)" >&2; exit 1; }
done
/usr/bin/python3 "$here/make_sounds.py" "$@"
if [ $# -eq 1 ]; then
    /usr/bin/python3 "$here/check_sounds.py" "$1"
fi
