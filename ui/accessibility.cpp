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

// Entries below catalogue::kModuleCount take the module's own title; the next three index kOthers
// from zero, so entry kModuleCount reads "Ma Sélection" and kModuleCount + 2 reads "Mes Propres
// Bêtises". The entry must stay below kModuleCount + 3.
QString menuName(int entry) {
  if (entry < catalogue::kModuleCount) return catalogue::moduleTitle(entry);
  static const QString kOthers[] = {QStringLiteral("Ma Sélection"), QStringLiteral("Rechercher"),
                                    QStringLiteral("Mes Propres Bêtises")};
  return kOthers[entry - catalogue::kModuleCount];
}

// The text ends with the entry's own number as its key, so entry 3 yields "… (touche 3)". Entries
// 7, 8 and 9 get their own wording, and every other number gets the module wording.
QString menuDescription(int entry) {
  const QString key = QStringLiteral(" (touche %1)").arg(entry);
  switch (entry) {
    case 7:
      return QStringLiteral("Relire ensemble les bêtises marquées dans tous les modules") + key;
    case 8:
      return QStringLiteral("Chercher un mot ou une phrase dans tous les modules") + key;
    case 9:
      return QStringLiteral("Lire, écrire et effacer ses propres bêtises") + key;
    default:
      return QStringLiteral("Lire les bêtises de ce module, une à une") + key;
  }
}

// How a row's description is completed.
enum class Then {
  Nothing,
  ScreenKeys,                  // ". " and the keys of the screen the row is
  ScreenThenNumberKeys,        // the same, then the number box's keys
  NumberThenScreenKeys,        // ". ", the number box's keys, then the screen's
  NumberKeys,                  // the number box's keys alone
  Illustration,                // an illustration of the help page
  IllustrationThenNumberKeys,  // the same, then the number box's keys
};

// A key is a screen's object name, a control's object name, or "screen/control" for a control that
// reads differently on that one screen. The strings are UTF-16 literals so the whole table can be
// constexpr.
struct Row {
  const char16_t* key;
  const char16_t* name;
  const char16_t* description;
  Kind kind;
  Then then = Then::Nothing;
};

// The screens themselves, then their controls; an empty name or description is none.
constexpr Row kRows[]{
    {u"depart", u"Le Devov Farfelume", u"Écran de départ : menu des modules, bêtise du jour et sons", Kind::Picture,
     Then::ScreenKeys},
    {u"affichage", u"Lecture d'un module", u"Les bêtises d'un module, une à une", Kind::Picture,
     Then::ScreenThenNumberKeys},
    {u"selections", u"Sélection", u"Les bêtises marquées ou trouvées, une à une", Kind::Picture,
     Then::ScreenThenNumberKeys},
    {u"ajout", u"Mes Propres Bêtises", u"Vos propres bêtises : les lire, en écrire, en effacer", Kind::Picture,
     Then::ScreenThenNumberKeys},
    {u"aide", u"Aide", u"Comment consulter les textes", Kind::Picture, Then::NumberThenScreenKeys},
    {u"Image1", u"Le Devov Farfelume", u"", Kind::Picture},
    {u"Image2", u"La Sélection", u"", Kind::Picture},
    {u"Image3", u"du Jour", u"", Kind::Picture},
    {u"label_betise_du_jour", u"", u"La bêtise du jour", Kind::Picture},
    {u"bouton_aide", u"Aide", u"Ouvre la page d'aide sur la consultation des textes (touche F1)", Kind::Button},
    {u"couper_son", u"Supprimer les sons", u"Cochée : le programme ne joue plus aucun son", Kind::Picture},
    {u"fin", u"Terminer", u"Quitte le programme (Ctrl+Q)", Kind::Button},
    {u"fonte_moins", u"Fonte précédente", u"Affiche le texte dans la fonte installée précédente (Ctrl+Page précédente)",
     Kind::Button},
    {u"fonte_plus", u"Fonte suivante", u"Affiche le texte dans la fonte installée suivante (Ctrl+Page suivante)",
     Kind::Button},
    {u"label_fonte_moins", u"", u"Affiche le texte dans la fonte installée précédente (Ctrl+Page précédente)",
     Kind::Button},
    {u"Label_fonte_plus", u"", u"Affiche le texte dans la fonte installée suivante (Ctrl+Page suivante)", Kind::Button},
    {u"fonte_normale", u"", u"Revient à une fonte lisible (Ctrl+0)", Kind::Button},
    {u"nom_fonte", u"", u"Nom de la fonte du texte ; un clic revient à une fonte lisible (Ctrl+0)", Kind::Button},
    {u"texte_farfelume", u"", u"Le texte de la bêtise affichée", Kind::Picture},
    {u"ajout/texte_farfelume", u"Votre bêtise", u"La bêtise affichée, ou celle que vous écrivez", Kind::Picture},
    {u"selection", u"Ajouter cette bêtise à sa sélection",
     u"Cochée : la bêtise affichée fait partie de votre sélection (Ctrl+M)", Kind::Picture},
    {u"label_selection", u"",
     u"Coche ou décoche la case : la bêtise affichée entre dans votre sélection ou en sort (Ctrl+M)", Kind::Button},
    {u"premier", u"Premier texte", u"Affiche le premier texte (touche Début dans la case du numéro)", Kind::Button},
    {u"precedent", u"Texte précédent",
     u"Clic gauche : le texte précédent (flèche gauche) ; clic droit : dix textes en arrière (flèche haut)",
     Kind::Button},
    {u"suivant", u"Texte suivant",
     u"Clic gauche : le texte suivant (flèche droite) ; clic droit : dix textes en avant (flèche bas)", Kind::Button},
    {u"dernier", u"Dernier texte", u"Affiche le dernier texte (touche Fin dans la case du numéro)", Kind::Button},
    {u"barre", u"Position dans la liste", u"", Kind::Picture},
    {u"numero_betise", u"", u"Le numéro du texte affiché et le nombre de textes", Kind::Picture},
    {u"numero", u"Numéro du texte à atteindre", u"", Kind::Picture, Then::NumberKeys},
    {u"atteindre", u"", u"Affiche le texte dont le numéro est écrit dans la case", Kind::Button},
    {u"commentaire", u"", u"Le module d'où vient la bêtise", Kind::Picture},
    {u"retour", u"Retour au menu", u"Quitte cet écran et revient à l'écran de départ (touche Échap)", Kind::Button},
    {u"nouveau", u"Nouveau", u"Commence une nouvelle bêtise (Ctrl+N)", Kind::Button},
    {u"ajouter", u"Ajouter", u"Garde la bêtise écrite dans votre liste (Ctrl+Entrée)", Kind::Button},
    {u"annuler", u"Annuler", u"Abandonne la bêtise en cours d'écriture (touche Échap)", Kind::Button},
    {u"effacer", u"Effacer", u"Supprime de votre liste la bêtise affichée (Ctrl+Suppr)", Kind::Button},
    {u"ajout/image_farfelume_9", u"Mes Propres Bêtises", u"", Kind::Picture},
    {u"aide/precedent", u"Texte précédent", u"le bouton du texte précédent", Kind::Picture, Then::Illustration},
    {u"aide/suivant", u"Texte suivant", u"le bouton du texte suivant", Kind::Picture, Then::Illustration},
    {u"aide/premier", u"Premier texte", u"le bouton du premier texte", Kind::Picture, Then::Illustration},
    {u"aide/dernier", u"Dernier texte", u"le bouton du dernier texte", Kind::Picture, Then::Illustration},
    {u"aide/io", u"Ajouter à sa sélection", u"la case qui marque une bêtise", Kind::Picture, Then::Illustration},
    {u"aide/pp", u"Numéro du texte à atteindre", u"la case du numéro. ", Kind::Picture,
     Then::IllustrationThenNumberKeys},
    {u"aide/retour", u"Retour", u"Ferme l'aide et revient à l'écran précédent (touche Échap)", Kind::Button},
};

// Builds the final description from the row's own text plus key lists. For the screen variants the
// row key itself is passed to keys::ofScreen, so those rows must be keyed by a screen name.
// NumberKeys drops the row's text entirely, which is why "numero" has an empty description.
// IllustrationThenNumberKeys joins with no separator, so that row's text carries its own trailing
// ". ".
QString descriptionOf(const Row& row) {
  const QString own = QString::fromUtf16(row.description);
  const QString screen = QString::fromUtf16(row.key);
  const QString illustration = QStringLiteral("Illustration de la page d'aide : ");
  switch (row.then) {
    case Then::Nothing:
      return own;
    case Then::ScreenKeys:
      return own + QStringLiteral(". ") + keys::ofScreen(screen);
    case Then::ScreenThenNumberKeys:
      return own + QStringLiteral(". ") + keys::ofScreen(screen) + u' ' + numberBoxKeys();
    case Then::NumberThenScreenKeys:
      return own + QStringLiteral(". ") + numberBoxKeys() + u' ' + keys::ofScreen(screen);
    case Then::NumberKeys:
      return numberBoxKeys();
    case Then::Illustration:
      return illustration + own;
    case Then::IllustrationThenNumberKeys:
      return illustration + own + numberBoxKeys();
  }
  // Reached only if row.then holds a value outside the enumerators; the row's text is then used as
  // written.
  return own;
}

// The fixed rows come first. Then each menu entry adds two Button entries with the same name and
// description, for example "bouton_farfelume_8" and "image_farfelume_8" for entry 8. A qualified
// row such as "ajout/image_farfelume_9" still wins for its screen, because find() returns
// qualified matches at once.
std::vector<Entry> build() {
  std::vector<Entry> entries;
  for (const Row& row : kRows)
    entries.push_back({QString::fromUtf16(row.key), QString::fromUtf16(row.name), descriptionOf(row), row.kind});
  for (int entry = 0; entry < catalogue::kMenuEntryCount; ++entry) {
    for (const char* control : {"bouton_farfelume_%1", "image_farfelume_%1"})
      entries.push_back(
          {QString::fromLatin1(control).arg(entry), menuName(entry), menuDescription(entry), Kind::Button});
  }
  return entries;
}

// A clickable label as a screen reader sees it. Marked as a button by the table, it is a
// button whose press does what a left click does (button down, then click); otherwise it
// reads as the text or picture it shows. The mark is read at every question, so it holds
// even when the screen reader asked about the control before the screen described it.
class ClickLabelAccessible final : public QAccessibleWidget {
 public:
  // StaticText is only the base role; role() decides again on every query.
  explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  // A marked label is a Button. Otherwise it is Graphic when it holds a pixmap and StaticText when
  // it does not.
  QAccessible::Role role() const override {
    if (isButton()) return QAccessible::Button;
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  // When no accessible name was set, the name falls back to the label's visible text, so text
  // labels whose row has an empty name still read something.
  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = label()->text();
    return s;
  }
  // Only labels marked as buttons offer the press action; the others offer none.
  QStringList actionNames() const override { return isButton() ? QStringList{pressAction()} : QStringList{}; }
  // Does nothing for an unmarked or disabled label or for any other action name. Otherwise it
  // emits pressed(Qt::LeftButton) and then clicked, in the order of a real left click, so slots on
  // either signal run.
  void doAction(const QString& action) override {
    if (!isButton() || action != pressAction() || !label()->isEnabled()) return;
    emit label()->pressed(Qt::LeftButton);
    emit label()->clicked();
  }

 private:
  // The static_cast holds because clickLabelFactory builds this wrapper only for objects of class
  // ClickLabel.
  ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
  bool isButton() const { return label()->property(kButtonProperty).toBool(); }
};

// Returning nullptr for any other class, or for a null or non-widget object, leaves that object to
// Qt's other accessibility factories.
QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("ClickLabel") || !object || !object->isWidgetType()) return nullptr;
  return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
}

}  // namespace

// Built once on the first call, so the Entry pointers handed out by find() stay valid for the rest
// of the program.
const std::vector<Entry>& table() {
  static const std::vector<Entry> entries = build();
  return entries;
}

// An exact "screen/control" key returns at once. Otherwise the plain control key is used, and the
// last such row wins if there are several. For screen "ajout" and control "texte_farfelume", the
// "ajout/texte_farfelume" row is returned over the plain one. Gives nullptr when neither key
// matches.
const Entry* find(const QString& screen, const QString& control) {
  const QString own = screen + u'/' + control;
  const Entry* common = nullptr;
  for (const Entry& entry : table()) {
    if (entry.key == own) return &entry;
    if (entry.key == control) common = &entry;
  }
  return common;
}

// One fixed text, shared by every row whose Then variant appends the number box's keys.
QString numberBoxKeys() {
  return QStringLiteral(
      "Touches de la case du numéro : Entrée, atteindre le numéro écrit ; Début, le premier texte ; "
      "Fin, le dernier texte ; flèche gauche, le texte précédent ; flèche droite, le texte suivant ; "
      "flèche haut, dix textes en arrière ; flèche bas, dix textes en avant.");
}

// Registers the factory through which Qt asks for the accessible interface of each object, so
// every ClickLabel gets a ClickLabelAccessible.
void install() { QAccessible::installFactory(clickLabelFactory); }

// The screen must be non-null, and its object name must be its table key. Rows keyed by that name
// describe the screen itself. Then every named descendant is looked up through find, because
// findChildren searches recursively. Controls without an object name are skipped.
void describe(QWidget* screen) {
  const QString screenName = screen->objectName();
  const auto apply = [](QWidget* widget, const Entry& entry) {
    // Only ClickLabels receive the button mark, which is set and never cleared. Empty names or
    // descriptions in the table leave the widget's existing values untouched.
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
