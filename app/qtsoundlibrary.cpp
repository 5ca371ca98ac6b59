// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound library: the program's audio output on top of Qt Multimedia, built as a plugin
// that the sound player opens when its first sound starts (see soundoutput.h).

#include "app/soundoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

namespace {

QAudioFormat audioFormat(const SoundOutput::Format& format) {
  QAudioFormat audio;
  audio.setSampleRate(format.sampleRate);
  audio.setChannelCount(format.channels);
  audio.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return audio;
}

// The samples are fed to a QAudioSink straight from memory, so no media framework is
// involved. A sink is made for one sample format and kept while the format stays the same.
class SinkOutput final : public QObject, public SoundOutput {
 public:
  explicit SinkOutput(const QAudioDevice& device) : device_(device) {}

  ~SinkOutput() override {
    // Deleting a sink dispatches pending events: do it while this output is still whole.
    stop();
    qDeleteAll(findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly));
    sink_ = nullptr;
  }

  void start(const QByteArray& pcm, const Format& format) override {
    stop();
    const QAudioFormat wanted = audioFormat(format);
    if (!sink_ || sinkFormat_ != wanted) {
      // The old sink is deleted from the event loop, because deleting a sink dispatches
      // pending events.
      if (sink_) sink_->deleteLater();
      sink_ = new QAudioSink(device_, wanted, this);
      sinkFormat_ = wanted;
    }
    samples_.close();
    samples_.setData(pcm);
    samples_.open(QIODevice::ReadOnly);
    sink_->start(&samples_);
  }

  void stop() override {
    if (sink_ && sink_->state() != QAudio::StoppedState) sink_->stop();
  }

  bool stopped() const override { return !sink_ || sink_->state() == QAudio::StoppedState; }

  qint64 processedUs() const override { return sink_ ? sink_->processedUSecs() : 0; }

 private:
  QAudioDevice device_;
  QAudioSink* sink_ = nullptr;
  QAudioFormat sinkFormat_;
  QBuffer samples_;
};

}  // namespace

class QtSoundLibrary final : public QObject, public SoundLibrary {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID FARFELUME_SOUND_LIBRARY_IID)
  Q_INTERFACES(SoundLibrary)

 public:
  std::unique_ptr<SoundOutput> openDefaultOutput() override {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    return std::make_unique<SinkOutput>(device);
  }
};

#include "qtsoundlibrary.moc"
