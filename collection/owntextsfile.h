#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// "44.bin": the user's own texts, one per line, Windows-1252, each line ended by CR LF.
// The first line is the permanent first text, which the own-texts screen never deletes.
class OwnTextsFile {
 public:
  // What a missing, unreadable or empty file gives, so the screen always has a first text.
  static QString permanentFirstText();

  explicit OwnTextsFile(QString path) : path_(std::move(path)) {}

  QStringList load() const;
  bool save(const QStringList& texts) const;

  // A line ends at CR (a LF right after it belongs to the break) or at a lone LF. A last
  // line without a break is still a text; a final break adds no empty text after it.
  static QStringList parse(QByteArrayView bytes);
  static QByteArray format(const QStringList& texts);

 private:
  QString path_;
};
