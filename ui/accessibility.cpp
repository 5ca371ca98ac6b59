// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include "collection/catalogue.h"
#include "ui/clicklabel.h"
#include "ui/keys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace accessibility {

namespace {

constexpr char kButtonProperty[] = "accessibleButton";

QString menuName(int entry) {
  if (entry < catalogue::kModuleCount) return catalogue::moduleTitle(entry);
  static const QString kOthers[] = {QStringLiteral("Ma Sélection"), QStringLiteral("Rechercher"),
                                    QStringLiteral("Mes Propres Bêtises")};
  return kOthers[entry - catalogue::kModuleCount];
}

QString menuDescription(int entry) {
  const QString key = QStringLiteral(" (touche %1)").arg(entry);
  switch (entry) {
    case 7: return QStringLiteral("Relire ensemble les bêtises marquées dans tous les modules") + key;
    case 8: return QStringLiteral("Chercher un mot ou une phrase dans tous les modules") + key;
    case 9: return QStringLiteral("Lire, écrire et effacer ses propres bêtises") + key;
    default: return QStringLiteral("Lire les bêtises de ce module, une à une") + key;
  }
}

// A screen's own description, then the keys it answers to.
QString withKeys(const QString& screen, const QString& description) {
  return description + QStringLiteral(". ") + keys::ofScreen(screen);
}

std::vector<Entry> build() {
  const QString back = QStringLiteral("Retour au menu");
  const QString backDescription = QStringLiteral("Quitte cet écran et revient à l'écran de départ (touche Échap)");
  const QString illustration = QStringLiteral("Illustration de la page d'aide : ");
  std::vector<Entry> entries{
      // The screens themselves.
      {QStringLiteral("depart"), QStringLiteral("Le Devov Farfelume"),
       withKeys(QStringLiteral("depart"), QStringLiteral("Écran de départ : menu des modules, bêtise du jour et sons")),
       Kind::Picture},
      {QStringLiteral("affichage"), QStringLiteral("Lecture d'un module"),
       withKeys(QStringLiteral("affichage"), QStringLiteral("Les bêtises d'un module, une à une")) + u' ' +
           numberBoxKeys(),
       Kind::Picture},
      {QStringLiteral("selections"), QStringLiteral("Sélection"),
       withKeys(QStringLiteral("selections"), QStringLiteral("Les bêtises marquées ou trouvées, une à une")) + u' ' +
           numberBoxKeys(),
       Kind::Picture},
      {QStringLiteral("ajout"), QStringLiteral("Mes Propres Bêtises"),
       withKeys(QStringLiteral("ajout"), QStringLiteral("Vos propres bêtises : les lire, en écrire, en effacer")) +
           u' ' + numberBoxKeys(),
       Kind::Picture},
      {QStringLiteral("aide"), QStringLiteral("Aide"),
       QStringLiteral("Comment consulter les textes. ") + numberBoxKeys() + u' ' + keys::ofScreen(QStringLiteral("aide")),
       Kind::Picture},

      // Start screen.
      {QStringLiteral("Image1"), QStringLiteral("Le Devov Farfelume"), {}, Kind::Picture},
      {QStringLiteral("Image2"), QStringLiteral("La Sélection"), {}, Kind::Picture},
      {QStringLiteral("Image3"), QStringLiteral("du Jour"), {}, Kind::Picture},
      {QStringLiteral("label_betise_du_jour"), {}, QStringLiteral("La bêtise du jour"), Kind::Picture},
      {QStringLiteral("bouton_aide"), QStringLiteral("Aide"),
       QStringLiteral("Ouvre la page d'aide sur la consultation des textes (touche F1)"), Kind::Button},
      {QStringLiteral("couper_son"), QStringLiteral("Supprimer les sons"),
       QStringLiteral("Cochée : le programme ne joue plus aucun son"), Kind::Picture},
      {QStringLiteral("fin"), QStringLiteral("Terminer"), QStringLiteral("Quitte le programme (Ctrl+Q)"), Kind::Button},

      // Font controls of the reader and the selections screen.
      {QStringLiteral("fonte_moins"), QStringLiteral("Fonte précédente"),
       QStringLiteral("Affiche le texte dans la fonte installée précédente (Ctrl+Page précédente)"), Kind::Button},
      {QStringLiteral("fonte_plus"), QStringLiteral("Fonte suivante"),
       QStringLiteral("Affiche le texte dans la fonte installée suivante (Ctrl+Page suivante)"), Kind::Button},
      {QStringLiteral("label_fonte_moins"), {},
       QStringLiteral("Affiche le texte dans la fonte installée précédente (Ctrl+Page précédente)"), Kind::Button},
      {QStringLiteral("Label_fonte_plus"), {},
       QStringLiteral("Affiche le texte dans la fonte installée suivante (Ctrl+Page suivante)"), Kind::Button},
      {QStringLiteral("fonte_normale"), {}, QStringLiteral("Revient à une fonte lisible (Ctrl+0)"), Kind::Button},
      {QStringLiteral("nom_fonte"), {},
       QStringLiteral("Nom de la fonte du texte ; un clic revient à une fonte lisible (Ctrl+0)"), Kind::Button},

      // The text shown, and the mark box.
      {QStringLiteral("texte_farfelume"), {}, QStringLiteral("Le texte de la bêtise affichée"), Kind::Picture},
      {QStringLiteral("ajout/texte_farfelume"), QStringLiteral("Votre bêtise"),
       QStringLiteral("La bêtise affichée, ou celle que vous écrivez"), Kind::Picture},
      {QStringLiteral("selection"), QStringLiteral("Ajouter cette bêtise à sa sélection"),
       QStringLiteral("Cochée : la bêtise affichée fait partie de votre sélection (Ctrl+M)"), Kind::Picture},
      {QStringLiteral("label_selection"), {},
       QStringLiteral("Coche ou décoche la case : la bêtise affichée entre dans votre sélection ou en sort (Ctrl+M)"),
       Kind::Button},

      // Navigation bar.
      {QStringLiteral("premier"), QStringLiteral("Premier texte"),
       QStringLiteral("Affiche le premier texte (touche Début dans la case du numéro)"), Kind::Button},
      {QStringLiteral("precedent"), QStringLiteral("Texte précédent"),
       QStringLiteral("Clic gauche : le texte précédent (flèche gauche) ; clic droit : dix textes en arrière "
                      "(flèche haut)"),
       Kind::Button},
      {QStringLiteral("suivant"), QStringLiteral("Texte suivant"),
       QStringLiteral("Clic gauche : le texte suivant (flèche droite) ; clic droit : dix textes en avant "
                      "(flèche bas)"),
       Kind::Button},
      {QStringLiteral("dernier"), QStringLiteral("Dernier texte"),
       QStringLiteral("Affiche le dernier texte (touche Fin dans la case du numéro)"), Kind::Button},
      {QStringLiteral("barre"), QStringLiteral("Position dans la liste"), {}, Kind::Picture},
      {QStringLiteral("numero_betise"), {}, QStringLiteral("Le numéro du texte affiché et le nombre de textes"),
       Kind::Picture},
      {QStringLiteral("numero"), QStringLiteral("Numéro du texte à atteindre"), numberBoxKeys(), Kind::Picture},
      {QStringLiteral("atteindre"), {}, QStringLiteral("Affiche le texte dont le numéro est écrit dans la case"),
       Kind::Button},
      {QStringLiteral("commentaire"), {}, QStringLiteral("Le module d'où vient la bêtise"), Kind::Picture},
      {QStringLiteral("retour"), back, backDescription, Kind::Button},

      // Own-texts screen.
      {QStringLiteral("nouveau"), QStringLiteral("Nouveau"), QStringLiteral("Commence une nouvelle bêtise (Ctrl+N)"),
       Kind::Button},
      {QStringLiteral("ajouter"), QStringLiteral("Ajouter"),
       QStringLiteral("Garde la bêtise écrite dans votre liste (Ctrl+Entrée)"), Kind::Button},
      {QStringLiteral("annuler"), QStringLiteral("Annuler"),
       QStringLiteral("Abandonne la bêtise en cours d'écriture (touche Échap)"), Kind::Button},
      {QStringLiteral("effacer"), QStringLiteral("Effacer"),
       QStringLiteral("Supprime de votre liste la bêtise affichée (Ctrl+Suppr)"), Kind::Button},
      {QStringLiteral("ajout/image_farfelume_9"), QStringLiteral("Mes Propres Bêtises"), {}, Kind::Picture},

      // Help screen: its pictures and boxes are illustrations that do nothing.
      {QStringLiteral("aide/precedent"), QStringLiteral("Texte précédent"),
       illustration + QStringLiteral("le bouton du texte précédent"), Kind::Picture},
      {QStringLiteral("aide/suivant"), QStringLiteral("Texte suivant"),
       illustration + QStringLiteral("le bouton du texte suivant"), Kind::Picture},
      {QStringLiteral("aide/premier"), QStringLiteral("Premier texte"),
       illustration + QStringLiteral("le bouton du premier texte"), Kind::Picture},
      {QStringLiteral("aide/dernier"), QStringLiteral("Dernier texte"),
       illustration + QStringLiteral("le bouton du dernier texte"), Kind::Picture},
      {QStringLiteral("aide/io"), QStringLiteral("Ajouter à sa sélection"),
       illustration + QStringLiteral("la case qui marque une bêtise"), Kind::Picture},
      {QStringLiteral("aide/pp"), QStringLiteral("Numéro du texte à atteindre"),
       illustration + QStringLiteral("la case du numéro. ") + numberBoxKeys(), Kind::Picture},
      {QStringLiteral("aide/retour"), QStringLiteral("Retour"),
       QStringLiteral("Ferme l'aide et revient à l'écran précédent (touche Échap)"), Kind::Button},
  };
  for (int entry = 0; entry < catalogue::kMenuEntryCount; ++entry) {
    for (const char* control : {"bouton_farfelume_%1", "image_farfelume_%1"})
      entries.push_back({QString::fromLatin1(control).arg(entry), menuName(entry), menuDescription(entry), Kind::Button});
  }
  return entries;
}

// A clickable label as a screen reader sees it. Marked as a button by the table, it is a
// button whose press does what a left click does (button down, then click); otherwise it
// reads as the text or picture it shows. The mark is read at every question, so it holds
// even when the screen reader asked about the control before the screen described it.
class ClickLabelAccessible final : public QAccessibleWidget {
 public:
  explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    if (isButton()) return QAccessible::Button;
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = label()->text();
    return s;
  }
  QStringList actionNames() const override {
    return isButton() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (!isButton() || action != pressAction() || !label()->isEnabled()) return;
    emit label()->pressed(Qt::LeftButton);
    emit label()->clicked();
  }

 private:
  ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
  bool isButton() const { return label()->property(kButtonProperty).toBool(); }
};

QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("ClickLabel") || !object || !object->isWidgetType()) return nullptr;
  return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
}

}  // namespace

const std::vector<Entry>& table() {
  static const std::vector<Entry> entries = build();
  return entries;
}

const Entry* find(const QString& screen, const QString& control) {
  const QString own = screen + u'/' + control;
  const Entry* common = nullptr;
  for (const Entry& entry : table()) {
    if (entry.key == own) return &entry;
    if (entry.key == control) common = &entry;
  }
  return common;
}

QString numberBoxKeys() {
  return QStringLiteral(
      "Touches de la case du numéro : Entrée, atteindre le numéro écrit ; Début, le premier texte ; "
      "Fin, le dernier texte ; flèche gauche, le texte précédent ; flèche droite, le texte suivant ; "
      "flèche haut, dix textes en arrière ; flèche bas, dix textes en avant.");
}

void install() { QAccessible::installFactory(clickLabelFactory); }

void describe(QWidget* screen) {
  const QString screenName = screen->objectName();
  const auto apply = [](QWidget* widget, const Entry& entry) {
    if (entry.kind == Kind::Button && qobject_cast<ClickLabel*>(widget)) widget->setProperty(kButtonProperty, true);
    if (!entry.name.isEmpty()) widget->setAccessibleName(entry.name);
    if (!entry.description.isEmpty()) widget->setAccessibleDescription(entry.description);
  };
  for (const Entry& entry : table()) {
    if (entry.key == screenName) apply(screen, entry);
  }
  for (QWidget* control : screen->findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;
    if (const Entry* entry = find(screenName, control->objectName())) apply(control, *entry);
  }
}

}  // namespace accessibility
