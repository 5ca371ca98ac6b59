#include "core/readermodel.h"

#include "collection/marksfile.h"

#include <algorithm>

int ReaderModel::startPosition(int saved, int count) {
  return (saved >= 1 && saved <= count) ? saved : std::min(count, 1);
}

int ReaderModel::load(const QString& marksFile, int count) {
  path_ = marksFile;
  marques_ = MarksFile(path_).load(count);
  return startPosition(marques_[std::size_t(count + 1)], count);
}

bool ReaderModel::save(int position) {
  if (marques_.empty()) return false;
  marques_.back() = static_cast<qint16>(position);
  return MarksFile(path_).save(marques_);
}

bool ReaderModel::isMarked(int position) const { return holds(position) && marques_[std::size_t(position)] == 1; }

void ReaderModel::setMarked(int position, bool marked) {
  if (holds(position)) marques_[std::size_t(position)] = marked ? 1 : 0;
}
