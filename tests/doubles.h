// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/context.h"
#include "core/platform.h"
#include "core/screenopener.h"
#include "ui/look.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>

// Test doubles of the platform services. Each records what the program asked of it.

class FixedDisplay final : public DisplayInfo {
 public:
  explicit FixedDisplay(QSize size = {1024, 768}) : size_(size) {}
  QSize size() const override { return size_; }
  QSize size_;
};

class RecordingDialogs final : public Dialogs {
 public:
  struct Message {
    QString title;
    QString prompt;
    QString parent = {};       // objectName of the window it shows over, if any
    bool parentShown = false;  // whether that window was on screen then
  };
  struct Question {
    QString title;
    QString prompt;
    QString defaultAnswer;
  };

  void message(QWidget* parent, const QString& title, const QString& prompt) override {
    messages.append({title, prompt, parent ? parent->objectName() : QString(), parent && parent->isVisible()});
    if (journal) journal->append(QStringLiteral("message ") + title);
  }
  // Answers at once.
  void input(QWidget*, const QString& title, const QString& prompt, const QString& defaultAnswer,
             std::function<void(const QString&)> answered) override {
    questions.append({title, prompt, defaultAnswer});
    QString answer;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    answered(answer);
  }

  QList<Message> messages;
  QList<Question> questions;
  QStringList* journal = nullptr;
  std::deque<QString> answers;  // what the user types, in order; none left = cancel
};

class FixedFonts final : public FontCatalog {
 public:
  explicit FixedFonts(QStringList names = {QStringLiteral("DejaVu Sans")}) : names(std::move(names)) {}
  QStringList families() const override { return names; }
  QStringList names;
};

// Gives the draws it was told, then 0.
class ScriptedRandom final : public Random {
 public:
  double uniform() override {
    if (draws.empty()) return 0.0;
    const double d = draws.front();
    draws.pop_front();
    return d;
  }
  std::deque<double> draws;
};

// Each records its calls in `calls`, and also in `journal` when given one: a journal shared
// by several doubles (and the test) shows the order of everything that happened.
class RecordingPointer final : public PointerService {
 public:
  void moveTo(QPoint screenPoint) override {
    note(QStringLiteral("move %1,%2").arg(screenPoint.x()).arg(screenPoint.y()));
  }
  void confine(QWidget*) override {
    note(QStringLiteral("confine"));
    confined = true;
  }
  void release() override {
    note(QStringLiteral("release"));
    confined = false;
  }
  QStringList calls;
  QStringList* journal = nullptr;
  bool confined = false;

 private:
  void note(const QString& call) {
    calls.append(call);
    if (journal) journal->append(call);
  }
};

// Plays "instantly" unless told that sounds last: `playing` stays true after play()
// until the test ends the sound.
class RecordingAudio final : public AudioBackend {
 public:
  void close() override {
    note(QStringLiteral("close"));
    playing = false;
    opened.clear();
  }
  void open(const QString& path) override {
    note(QStringLiteral("open ") + path.section(u'/', -1));
    opened = path;
  }
  void play() override {
    note(QStringLiteral("play ") + opened.section(u'/', -1));
    played.append(opened.section(u'/', -1));
    playing = soundsLast && !opened.isEmpty();
  }
  bool atEnd() const override { return !playing; }

  void endSound() { playing = false; }

  QStringList calls;
  QStringList* journal = nullptr;
  QStringList played;  // file names, in order
  QString opened;
  bool playing = false;
  bool soundsLast = false;

 private:
  void note(const QString& call) {
    calls.append(call);
    if (journal) journal->append(call);
  }
};

// Reads "instantly" nothing: `speaking` stays true after speak() until the test ends the
// reading or the program stops it. Without a voice (`available` false) it reads nothing.
class RecordingSpeech final : public SpeechService {
 public:
  void speak(const QString& text) override {
    calls.append(QStringLiteral("speak ") + text);
    if (available) speaking_ = true;
  }
  void stop() override {
    calls.append(QStringLiteral("stop"));
    speaking_ = false;
  }
  bool speaking() const override { return speaking_; }

  void endReading() { speaking_ = false; }

  QStringList calls;
  bool available = true;

 private:
  bool speaking_ = false;
};

// The screens the start screen opens, recorded instead of shown.
class RecordingOpener final : public ScreenOpener {
 public:
  void openReader(int module) override { calls << QStringLiteral("reader %1").arg(module); }
  void openSelections() override { calls << QStringLiteral("selections"); }
  void openOwnTexts() override { calls << QStringLiteral("own texts"); }
  void openHelp() override { calls << QStringLiteral("help"); }
  bool screenShown() const override { return shown; }
  void closeAll() override { calls << QStringLiteral("close all"); }
  QStringList calls;
  bool shown = false;  // a screen is shown over the start screen
};

// Every platform service as a recording double, with a data folder of its own.
struct TestPlatform {
  Platform platform() { return {display, dialogs, fonts, audio, pointer, random, speech}; }
  DataFolder datas() const { return DataFolder(dir.path()); }

  QTemporaryDir dir;
  FixedDisplay display;
  RecordingDialogs dialogs;
  FixedFonts fonts;
  RecordingAudio audio;
  RecordingPointer pointer;
  ScriptedRandom random;
  RecordingSpeech speech;
};

// Texts "Texte numéro 1." to "Texte numéro <count>.", a module's list for the tests.
inline QStringList numbered(int count) {
  QStringList texts;
  for (int i = 1; i <= count; ++i) texts.append(QStringLiteral("Texte numéro %1.").arg(i));
  return texts;
}

// Small fixtures are byte arrays written in the test.
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The first row, from the top, where a light label draws anything: rendered on black, so
// only the text shows.
inline int firstInkRow(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 96) return y;
  return -1;
}

// The same row for the text of `label` drawn from the top of a plain label of its size
// and font: where a label that starts at the top draws its first ink.
inline int firstInkRowFromTop(const QLabel* label) {
  QLabel reference;
  reference.setFont(label->font());
  reference.setPalette(label->palette());
  reference.setFixedSize(label->size());
  reference.setWordWrap(label->wordWrap());
  reference.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  reference.setText(label->text());
  return firstInkRow(&reference);
}

// Whether a picture's pixels are those of the picture sheet built into the program, rather
// than a decoded copy.
inline bool inSheet(const QImage& image) {
  const QByteArrayView sheet = look::pictureSheet();
  const auto* begin = reinterpret_cast<const uchar*>(sheet.data());
  return image.constBits() >= begin && image.constBits() + image.sizeInBytes() <= begin + sheet.size();
}
