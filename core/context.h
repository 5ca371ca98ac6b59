// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "collection/collection.h"
#include "collection/datafolder.h"
#include "collection/marksfile.h"
#include "core/platform.h"
#include "core/readaloud.h"
#include "core/routines.h"
#include "core/soundplayer.h"

// The platform services the program runs on, handed to every screen.
struct Platform {
  DisplayInfo& display;
  Dialogs& dialogs;
  FontCatalog& fonts;
  AudioBackend& audio;
  PointerService& pointer;
  Random& random;
  SpeechService& speech;
};

// What the screens share for the whole run: the shared state, the texts, the data folder,
// the sound player, the reading aloud and the platform services.
class Context {
 public:
  Context(Platform platform, DataFolder datas, Collection collection = Collection::builtIn())
      : platform(platform),
        datas(std::move(datas)),
        collection(std::move(collection)),
        sons(platform.audio, platform.random, this->datas, routines),
        lecture(platform.speech, routines) {}

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Platform platform;
  DataFolder datas;
  Collection collection;
  Routines routines;
  SoundPlayer sons;
  // Reads the text shown aloud; muted with the sounds.
  ReadAloud lecture;
  // The list the selections screen shows: module digit followed by the text. The start
  // screen fills it; the reader and the selections screen empty it when they are left.
  QStringList gathered;
  // The start screen's buffer for reading marks files, reused from one gathering to the next.
  MarksFile::GatherBuffer tampon_marques{};
};
