#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing the program need.
# Does nothing when they are all there already.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-multimedia-dev qt6-svg-dev libgl-dev
  # Reading aloud: Qt's text-to-speech, whose headers also need the QML integration header
  # that only qt6-declarative-dev carries; speech-dispatcher with its French voices, for
  # the program and the test that reads through it.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  libxcb1-dev
  fonts-liberation2 fonts-dejavu-core
  libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils x11-xserver-utils imagemagick python3 fontconfig
  dpkg-dev file desktop-file-utils appstream lintian reuse gzip
  openbox qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
