// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <utility>

// The state every screen shares for the whole run, under the names the screens use.
// Values are those the start screen holds when it is first shown.
struct Routines {
  static constexpr char16_t kDefaultSearch[] = u"Entrez ici le texte recherché";

  qint16 module_choisi = 0;  // module the reader shows, 0..6
  QString chemin_selection;  // marks file of that module
  int nombre_betises = 0;    // texts in the list of the screen shown
  QString texte_recherche;   // default answer of the search dialog
  qint16 son_coupe = 0;      // 1 while the sounds are muted
  qint16 numero_son = 0;     // background sound last started, 11..42
  int numero_bruitage = 0;   // click sound last started, 0 before the first, then 1..10
  quint8 sans_bruitage = 0;  // 1: the next press effect stays silent
  QString texte_ordinal;     // ordinal last composed by a display step ("1ère", " 5ème")

  // What a click on a module's entry of the start menu writes before the reader opens:
  // the module, its marks file, and no ordinal composed yet.
  void chooseModule(int module, QString marksFile) {
    module_choisi = static_cast<qint16>(module);
    chemin_selection = std::move(marksFile);
    texte_ordinal.clear();
  }
};
