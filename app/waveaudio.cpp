#include "app/waveaudio.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QEvent>
#include <QMediaDevices>

namespace {

QAudioFormat formatOf(const WaveFile& wave) {
  QAudioFormat format;
  format.setSampleRate(wave.sampleRate);
  format.setChannelCount(wave.channels);
  format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

}  // namespace

WaveAudio::WaveAudio(QObject* parent) : QObject(parent) {
  firstStartLimit_.setSingleShot(true);
  firstStartLimit_.setInterval(kFirstStartLimitMs);
  connect(&firstStartLimit_, &QTimer::timeout, this, &WaveAudio::startAfterFirstPaint);
}

WaveAudio::~WaveAudio() {
  watchingPaint_ = false;
  firstStartLimit_.stop();
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
  // Deleting a sink dispatches pending events: do it while this player is still whole.
  stopSink();
  qDeleteAll(findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly));
  sink_ = nullptr;
}

void WaveAudio::close() {
  stopSink();
  samples_.close();
  wave_.reset();
  state_ = State::Empty;
}

void WaveAudio::open(const QString& path) {
  close();
  wave_ = WaveFile::load(path);
  // Mono or stereo at a usual rate is what every sound output takes; anything else is
  // treated like a file that cannot be played.
  if (wave_ && (wave_->channels > 2 || wave_->sampleRate < kLowestRate || wave_->sampleRate > kHighestRate))
    wave_.reset();
  if (!wave_) return;
  samples_.setData(wave_->pcm);
  state_ = State::Loaded;
}

void WaveAudio::play() {
  if (state_ == State::Empty) return;
  stopSink();
  if (output_ != Output::NotLookedFor) {
    start();
    return;
  }
  state_ = State::Starting;
  if (!watchingPaint_) {
    watchingPaint_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    firstStartLimit_.start();
  }
}

bool WaveAudio::eventFilter(QObject* watched, QEvent* event) {
  // The paint is done and shown when the event loop comes back: start the sound then.
  if (event->type() == QEvent::Paint && watchingPaint_) {
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, &WaveAudio::startAfterFirstPaint);
  }
  return QObject::eventFilter(watched, event);
}

void WaveAudio::startAfterFirstPaint() {
  if (!watchingPaint_) return;
  watchingPaint_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
  firstStartLimit_.stop();
  if (state_ == State::Starting) start();
}

void WaveAudio::start() {
  findOutput();
  state_ = State::Playing;
  clock_.start();
  if (output_ != Output::Device) return;

  const QAudioFormat format = formatOf(*wave_);
  if (!sink_ || sinkFormat_ != format) {
    // A sink is made for one sample format. The old one is deleted from the event loop,
    // because deleting a sink dispatches pending events.
    if (sink_) sink_->deleteLater();
    sink_ = new QAudioSink(device_, format, this);
    sinkFormat_ = format;
  }
  samples_.close();
  samples_.open(QIODevice::ReadOnly);
  sink_->start(&samples_);
}

void WaveAudio::findOutput() {
  if (output_ != Output::NotLookedFor) return;
  device_ = QMediaDevices::defaultAudioOutput();
  output_ = device_.isNull() ? Output::None : Output::Device;
}

void WaveAudio::stopSink() {
  if (sink_ && sink_->state() != QAudio::StoppedState) sink_->stop();
}

bool WaveAudio::atEnd() const {
  switch (state_) {
    case State::Empty:
      return true;
    case State::Loaded:
    case State::Starting:
      return lengthUs() == 0;
    case State::Playing:
      break;
  }
  const qint64 elapsedUs = clock_.nsecsElapsed() / 1000;
  const qint64 length = lengthUs();
  if (elapsedUs < length) return false;
  // A sink that stopped on its own could not play the sound: it then only keeps time.
  if (!sink_ || sink_->state() == QAudio::StoppedState || elapsedUs >= length + kLateMs * 1000) return true;
  return sink_->processedUSecs() >= length;
}
