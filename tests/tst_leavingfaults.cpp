// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading screens over files that cannot be read or written: the screen works on
// what it could read, leaving it keeps every file as it was and tells the user once what
// was not kept, over the screen being left; and own texts of any length.

#include "collection/marksfile.h"
#include "collection/owntextsfile.h"
#include "collection/preferencesfile.h"
#include "core/context.h"
#include "core/savereport.h"
#include "doubles.h"
#include "hostilefiles.h"
#include "screens/affichage.h"
#include "screens/aide.h"
#include "screens/ajout.h"
#include "screens/fontcontrols.h"
#include "screens/navigationbar.h"
#include "screens/selections.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

std::array<QStringList, 7> modules() {
  std::array<QStringList, 7> lists;
  for (QStringList& list : lists) list = numbered(5);
  return lists;
}

// What is at `path`: its kind, or a regular file's mode and a digest of its bytes, read
// past any permission.
QString stateOf(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("nothing");
  if (S_ISFIFO(info.st_mode)) return QStringLiteral("pipe");
  if (S_ISDIR(info.st_mode)) return QStringLiteral("folder");
  return QStringLiteral("file %1 %2")
      .arg(info.st_mode & 07777, 0, 8)
      .arg(QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1).toHex()));
}

// The three screens that save when they are left, over one data folder.
struct Screens : TestPlatform {
  Screens() : context(platform(), datas(), Collection(modules())) {
    fonts.names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    pointer.journal = &journal;
    audio.journal = &journal;
    dialogs.journal = &journal;
  }

  QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }

  // Opens the screen, does what a visit does there (a mark and a typeface, a typeface, a
  // new own text), and leaves it with `retour`.
  bool visit(const QString& screen) {
    if (screen == u"reader") {
      reader.open(2);
      if (!QTest::qWaitForWindowActive(&reader)) return false;
      click(reader, "suivant");
      // The move is applied once the press effect is over.
      if (!QTest::qWaitFor([this] { return !reader.navigationBar().busy(); }, 2000)) return false;
      click(reader, "selection");
      click(reader, "fonte_plus");
      journal.clear();
      click(reader, "retour");
    } else if (screen == u"selections") {
      gathered = {QStringLiteral("2Texte numéro 1."), QStringLiteral("4Texte numéro 3.")};
      selections.open();
      if (!QTest::qWaitForWindowActive(&selections)) return false;
      click(selections, "fonte_plus");
      journal.clear();
      click(selections, "retour");
    } else {
      ajout.open();
      if (!QTest::qWaitForWindowActive(&ajout)) return false;
      click(ajout, "nouveau");
      QTest::keyClicks(ajout.findChild<QWidget*>(QStringLiteral("texte_farfelume")), QStringLiteral("Une de plus"));
      click(ajout, "ajouter");
      journal.clear();
      click(ajout, "retour");
    }
    return true;
  }
  static void click(QWidget& screen, const char* name) {
    QTest::mouseClick(screen.findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
  }

  QStringList journal;
  Context context;
  QStringList gathered;
  Aide aide{context};
  Affichage reader{context, gathered, aide};
  Selections selections{context, gathered};
  Ajout ajout{context};
};

const QByteArray kPreferences("\"Liberation Serif\"\r\n2\r\n");
const QByteArray kOwnTexts("Premier\r\nDeux\r\n");

QByteArray marks(int position) {
  QByteArray bytes(14, '\0');  // 5 texts
  bytes[6] = 1;                // text 3 marked
  bytes[12] = char(position);
  return bytes;
}

QString objectNameOf(const QString& screen) {
  if (screen == u"reader") return QStringLiteral("affichage");
  if (screen == u"own texts") return QStringLiteral("ajout");
  return screen;
}

}  // namespace

class TestLeavingFaults : public QObject {
  Q_OBJECT

 private slots:
  // A file that is there but cannot be read (written only, a named pipe, a folder) is
  // taken as missing while the screen is shown, and leaving keeps it as it was and says
  // so, once, over the screen; the screen's other file is saved as usual.
  void unreadFileKeptAndTold_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("line");
    QTest::newRow("reader, marks written only") << "reader"
                                                << "2.bin"
                                                << "write only"
                                                << "Vos marques et la bêtise où vous en étiez n'ont pas pu être "
                                                   "enregistrées : le fichier 2.bin ne peut pas être lu.";
    QTest::newRow("reader, marks a pipe") << "reader"
                                          << "2.bin"
                                          << "pipe"
                                          << "Vos marques et la bêtise où vous en étiez n'ont pas pu être enregistrées "
                                             ": 2.bin n'est pas un fichier ordinaire.";
    QTest::newRow("reader, preferences a folder")
        << "reader"
        << "8.bin"
        << "folder"
        << "Votre choix de police n'a pas pu être enregistré : un dossier porte le nom du fichier 8.bin.";
    QTest::newRow("selections, preferences written only")
        << "selections"
        << "8.bin"
        << "write only"
        << "Votre choix de police n'a pas pu être enregistré : le fichier 8.bin ne peut pas être lu.";
    QTest::newRow("selections, preferences a pipe")
        << "selections"
        << "8.bin"
        << "pipe"
        << "Votre choix de police n'a pas pu être enregistré : 8.bin n'est pas un fichier ordinaire.";
    QTest::newRow("own texts written only")
        << "own texts"
        << "44.bin"
        << "write only"
        << "Vos propres bêtises n'ont pas pu être enregistrées : le fichier 44.bin ne peut pas être lu.";
    QTest::newRow("own texts a pipe")
        << "own texts"
        << "44.bin"
        << "pipe"
        << "Vos propres bêtises n'ont pas pu être enregistrées : 44.bin n'est pas un fichier ordinaire.";
  }
  void unreadFileKeptAndTold() {
    QFETCH(QString, screen);
    QFETCH(QString, file);
    QFETCH(QString, obstacle);
    QFETCH(QString, line);
    Screens s;
    writeFile(s.file(QStringLiteral("2.bin")), marks(3));
    writeFile(s.file(QStringLiteral("8.bin")), kPreferences);
    writeFile(s.file(QStringLiteral("44.bin")), kOwnTexts);
    const QString path = s.file(file);
    if (obstacle == u"write only") {
      QVERIFY(hostile::setMode(path, 0200));
    } else {
      QVERIFY(QFile::remove(path));
      QVERIFY(obstacle == u"pipe" ? hostile::makeFifo(path) : QDir().mkdir(path));
    }
    const QString before = stateOf(path);
    {
      hostile::FilePermissionsHold asAnyUser;
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not reading .*/") + file));
      QVERIFY(s.visit(screen));
    }
    // The reader worked without the marks it could not read: it opened on the first text,
    // with nothing marked.
    if (file == u"2.bin") QCOMPARE(s.reader.marques(), std::vector<qint16>({0, 0, 1, 0, 0, 0, 2}));
    QCOMPARE(stateOf(path), before);
    QCOMPARE(s.dialogs.messages.size(), 1);
    const RecordingDialogs::Message& message = s.dialogs.messages[0];
    QCOMPARE(message.title, QStringLiteral("Enregistrement impossible"));
    QCOMPARE(message.parent, objectNameOf(screen));
    QVERIFY(message.parentShown);
    QCOMPARE(message.prompt,
             line + QStringLiteral("\n\nVos fichiers n'ont pas été modifiés ; ils se trouvent dans le dossier ") +
                 QDir::toNativeSeparators(s.dir.path()) + u'.');
    // The reader's other file was saved as ever.
    if (screen == u"reader" && file == u"2.bin")
      QCOMPARE(readFile(s.file(QStringLiteral("8.bin"))),
               PreferencesFile::format(s.reader.fontControls().preferences()));
    if (screen == u"reader" && file == u"8.bin") {
      QCOMPARE(s.reader.marques(), std::vector<qint16>({0, 0, 0, 1, 1, 0, 4}));
      QCOMPARE(readFile(s.file(QStringLiteral("2.bin"))), MarksFile::overwrite(marks(3), s.reader.marques()));
    }
  }

  // A full disk, a read-only file, a read-only folder, a folder put in the file's place
  // while the screen is shown: the saves fail, the old files stay whole, and the user is
  // told once, over the screen, what was not kept and why. The rest of the leaving
  // sequence is what it always is.
  void failedSavesTold_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QStringList>("lines");
    const QString marks = QStringLiteral("Vos marques et la bêtise où vous en étiez n'ont pas pu être enregistrées : ");
    const QString typeface = QStringLiteral("Votre choix de police n'a pas pu être enregistré : ");
    const QString own = QStringLiteral("Vos propres bêtises n'ont pas pu être enregistrées : ");
    const QString full = QStringLiteral("le disque est plein.");
    QTest::newRow("reader, full disk") << "reader"
                                       << "full disk" << QStringList{typeface + full, marks + full};
    QTest::newRow("selections, full disk") << "selections"
                                           << "full disk" << QStringList{typeface + full};
    QTest::newRow("own texts, full disk") << "own texts"
                                          << "full disk" << QStringList{own + full};
    QTest::newRow("reader, read-only folder")
        << "reader"
        << "read-only folder"
        << QStringList{typeface + QStringLiteral("le fichier 8.bin ou son dossier est protégé contre l'écriture."),
                       marks + QStringLiteral("le fichier 2.bin ou son dossier est protégé contre l'écriture.")};
    QTest::newRow("selections, read-only file")
        << "selections"
        << "read-only file"
        << QStringList{typeface + QStringLiteral("le fichier 8.bin ou son dossier est protégé contre l'écriture.")};
    QTest::newRow("own texts, folder in its place")
        << "own texts"
        << "folder in its place" << QStringList{own + QStringLiteral("un dossier porte le nom du fichier 44.bin.")};
  }
  void failedSavesTold() {
    QFETCH(QString, screen);
    QFETCH(QString, obstacle);
    QFETCH(QStringList, lines);
    // The leaving sequence as it goes when everything is saved.
    QStringList saved;
    {
      Screens s;
      QVERIFY(s.visit(screen));
      QCOMPARE(s.dialogs.messages.size(), 0);
      saved = s.journal;
    }

    Screens s;
    const QStringList names{QStringLiteral("2.bin"), QStringLiteral("8.bin"), QStringLiteral("44.bin")};
    writeFile(s.file(names[0]), marks(3));
    writeFile(s.file(names[1]), kPreferences);
    writeFile(s.file(names[2]), kOwnTexts);
    QStringList before;
    for (const QString& name : names) before.append(stateOf(s.file(name)));
    const QString owned = s.file(QStringLiteral("44.bin"));
    if (obstacle == u"read-only file") QVERIFY(hostile::setMode(s.file(QStringLiteral("8.bin")), 0444));
    if (obstacle == u"read-only folder") QVERIFY(hostile::setMode(s.dir.path(), 0555));
    {
      hostile::FilePermissionsHold asAnyUser;
      std::unique_ptr<hostile::FileSizeLimit> full;
      if (obstacle == u"full disk") full = std::make_unique<hostile::FileSizeLimit>(0);
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot save ")));
      if (lines.size() > 1) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot save ")));
      if (obstacle == u"folder in its place") {
        // The folder comes while the screen is shown, after the file was read.
        s.ajout.open();
        QVERIFY(QTest::qWaitForWindowActive(&s.ajout));
        QVERIFY(QFile::remove(owned) && QDir().mkdir(owned));
        s.journal.clear();
        Screens::click(s.ajout, "retour");
      } else {
        QVERIFY(s.visit(screen));
      }
    }
    hostile::setMode(s.dir.path(), 0700);
    hostile::setMode(s.file(QStringLiteral("8.bin")), 0644);

    QCOMPARE(s.dialogs.messages.size(), 1);
    const RecordingDialogs::Message& message = s.dialogs.messages[0];
    QCOMPARE(message.title, SaveReport::title());
    QCOMPARE(message.parent, objectNameOf(screen));
    QVERIFY(message.parentShown);
    QCOMPARE(message.prompt.section(QStringLiteral("\n\n"), 0, 0).split(u'\n'), lines);
    if (obstacle != u"folder in its place") {
      QStringList after;
      for (const QString& name : names) after.append(stateOf(s.file(name)));
      QCOMPARE(after, before);
    }
    // Nothing else was left in the folder.
    QStringList files = names;
    if (obstacle == u"folder in its place") files.removeOne(QStringLiteral("44.bin"));
    files.sort();
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files), files);
    // The message first, over the screen; then the leaving sequence as ever (which click
    // sound comes depends on how many came before).
    const auto steps = [](QStringList journal) {
      return journal.replaceInStrings(QRegularExpression(QStringLiteral("\\d+\\.fmu")), QStringLiteral("n.fmu"));
    };
    QCOMPARE(s.journal.first(), QStringLiteral("message ") + SaveReport::title());
    QCOMPARE(steps(s.journal.mid(1)), steps(saved));
  }

  // An own text of any length, with or without spaces, is shown whole; one without spaces
  // wraps anywhere. What is typed or pasted in the box is kept to the last character.
  void longOwnTexts() {
    Screens s;
    QString spaceless(1 << 20, u'x');
    for (qsizetype i = 0; i < spaceless.size(); i += 97) spaceless[i] = u'é';
    QString spaced = spaceless;
    for (qsizetype i = 7; i < spaced.size(); i += 9) spaced[i] = u' ';
    writeFile(s.file(QStringLiteral("44.bin")),
              OwnTextsFile::format({QStringLiteral("Premier"), spaceless, spaced, QStringLiteral("Court")}));
    s.ajout.open();
    QVERIFY(QTest::qWaitForWindowActive(&s.ajout));
    auto* box = s.ajout.findChild<TextBox*>(QStringLiteral("texte_farfelume"));
    QVERIFY(box);
    const auto show = [&](int n) {
      s.ajout.navigationBar().navigation().moveTo(n);
      QCoreApplication::processEvents();
    };
    const auto shown = [&] { return box->toPlainText().remove(u'\n'); };

    show(2);
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(shown(), spaceless);
    show(3);
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(shown(), spaced);
    // A paragraph of a long text with spaces ends after a space, so words stay whole.
    for (const QString& paragraph : box->toPlainText().split(u'\n').mid(0, 1)) QVERIFY(paragraph.endsWith(u' '));
    show(4);
    QCOMPARE(box->toPlainText(), QStringLiteral("Court"));
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Pasted into the box: kept whole, added whole, saved whole.
    const QString pasted = QString(100000, u'y') + QStringLiteral(" fin");
    Screens::click(s.ajout, "nouveau");
    QGuiApplication::clipboard()->setText(pasted);
    box->paste();
    QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(box->toPlainText(), pasted);
    Screens::click(s.ajout, "ajouter");
    QCOMPARE(s.ajout.model().texts().last(), pasted);
    Screens::click(s.ajout, "retour");
    QCOMPARE(OwnTextsFile(s.file(QStringLiteral("44.bin"))).load(),
             QStringList({QStringLiteral("Premier"), spaceless, spaced, QStringLiteral("Court"), pasted}));
    QCOMPARE(s.dialogs.messages.size(), 0);
  }
};

QTEST_MAIN(TestLeavingFaults)
#include "tst_leavingfaults.moc"
