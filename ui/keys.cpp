// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStringList>

#include <initializer_list>

namespace keys {

namespace {

// X and Wayland number the keys of the top row 1, 2, ..., 9, 0 from 10 to 19, whatever
// the layout prints on them.
constexpr quint32 kFirstDigitRowCode = 10;
constexpr quint32 kLastDigitRowCode = 19;

// Puts the parts after the French heading, separated by semicolons, and ends with a full stop:
// {u"F1, l'aide", u"Ctrl+Q, quitter"} gives "Touches : F1, l'aide ; Ctrl+Q, quitter."
QString joined(std::initializer_list<const char16_t*> parts) {
  QStringList words;
  for (const char16_t* part : parts) words.append(QString::fromUtf16(part));
  return QStringLiteral("Touches : ") + words.join(QStringLiteral(" ; ")) + u'.';
}

// These phrases are shared by several screens in ofScreen, so each is written once.
constexpr const char16_t* kLeaveToMenu = u"Échap, revenir au menu";
constexpr const char16_t* kFonts =
    u"Ctrl+Page précédente et Ctrl+Page suivante, la fonte précédente et la fonte suivante ; "
    u"Ctrl+0, revenir à une fonte lisible";
constexpr const char16_t* kReadAloud = u"Ctrl+L, lire à voix haute la bêtise affichée, ou arrêter la lecture";

}  // namespace

QKeySequence help() { return QKeySequence(Qt::Key_F1); }

QList<QKeySequence> quit() {
  // Ctrl+Q always comes first. The desktop's Quit bindings follow, each only once, so a desktop
  // whose Quit key is already Ctrl+Q adds nothing.
  QList<QKeySequence> sequences{QKeySequence(Qt::CTRL | Qt::Key_Q)};
  for (const QKeySequence& desktop : QKeySequence::keyBindings(QKeySequence::Quit))
    if (!sequences.contains(desktop)) sequences.append(desktop);
  return sequences;
}

int menuEntry(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, bool digitRowScanCodes) {
  // Any modifier besides Shift and Keypad rejects the key, so Ctrl+3 or Alt+3 opens nothing. Shift
  // is let through because some layouts, the French one among them, need it to type a digit.
  if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return -1;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key - Qt::Key_0;
  if (digitRowScanCodes && scanCode >= kFirstDigitRowCode && scanCode <= kLastDigitRowCode)
    return int(scanCode - kFirstDigitRowCode + 1) % 10;
  return -1;
}

int menuEntry(const QKeyEvent& event) {
  const QString platform = QGuiApplication::platformName();
  // The top row is read by scan code only on the xcb and Wayland platforms, where the codes 10..19
  // hold. Elsewhere only the key itself counts.
  const bool codes = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
  return menuEntry(event.key(), event.modifiers(), event.nativeScanCode(), codes);
}

QKeySequence leave() { return QKeySequence(Qt::Key_Escape); }
QKeySequence mark() { return QKeySequence(Qt::CTRL | Qt::Key_M); }
QKeySequence previousFont() { return QKeySequence(Qt::CTRL | Qt::Key_PageUp); }
QKeySequence nextFont() { return QKeySequence(Qt::CTRL | Qt::Key_PageDown); }
QKeySequence readableFont() { return QKeySequence(Qt::CTRL | Qt::Key_0); }
QKeySequence readAloud() { return QKeySequence(Qt::CTRL | Qt::Key_L); }
QKeySequence newText() { return QKeySequence(Qt::CTRL | Qt::Key_N); }
QList<QKeySequence> addText() {
  // The main Return key and the keypad Enter key are different keys, so both are listed.
  return {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)};
}
QKeySequence deleteText() { return QKeySequence(Qt::CTRL | Qt::Key_Delete); }

QString ofScreen(const QString& screen) {
  if (screen == QLatin1String("depart"))
    return joined(
        {u"les chiffres 0 à 9, ouvrir l'entrée du menu de ce numéro : 0 à 6 les sept modules, "
         u"7 Ma Sélection, 8 Rechercher, 9 Mes Propres Bêtises",
         u"Espace, cocher ou décocher « Supprimer les sons »", u"F1, l'aide", u"Ctrl+Q, quitter le programme"});
  if (screen == QLatin1String("affichage"))
    return joined({kLeaveToMenu, u"Ctrl+M, ajouter la bêtise affichée à sa sélection, ou l'en retirer", kFonts,
                   kReadAloud, u"F1, l'aide"});
  if (screen == QLatin1String("selections")) return joined({kLeaveToMenu, kFonts, kReadAloud});
  if (screen == QLatin1String("ajout"))
    return joined({u"Ctrl+N, écrire une nouvelle bêtise", u"Ctrl+Entrée, ajouter la bêtise écrite",
                   u"Échap, abandonner la bêtise en cours d'écriture, ou revenir au menu quand aucune ne l'est",
                   u"Ctrl+Suppr, effacer la bêtise affichée", kReadAloud});
  if (screen == QLatin1String("aide")) return joined({u"Échap, revenir à l'écran précédent"});
  // Any other screen name has no key list and gives an empty string.
  return {};
}

}  // namespace keys
