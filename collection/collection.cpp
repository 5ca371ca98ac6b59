#include "collection/collection.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

QStringList loadTextList(const QString& resourcePath) {
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
  QStringList texts;
  texts.reserve(array.size());
  for (const QJsonValue& value : array) texts.append(value.toString());
  return texts;
}

Collection::Collection(std::array<QStringList, catalogue::kModuleCount> lists)
    : lists_(std::move(lists)) {}

Collection Collection::builtIn() {
  std::array<QStringList, catalogue::kModuleCount> lists;
  for (int m = 0; m < catalogue::kModuleCount; ++m) {
    if (m == catalogue::kAdministrationModule) continue;
    lists[static_cast<std::size_t>(m)] = loadTextList(QStringLiteral(":/texts/%1.json").arg(m));
  }
  return Collection(std::move(lists));
}

int Collection::totalCount() const {
  int total = 0;
  for (const QStringList& list : lists_) total += list.size();
  return total;
}

void Collection::appendToAdministration(const QString& text) {
  lists_[catalogue::kAdministrationModule].append(text);
}

StringTable StringTable::builtIn() {
  return StringTable(loadTextList(QStringLiteral(":/texts/%1.json").arg(catalogue::kAdministrationModule)));
}

void completeAdministration(Collection& collection, const StringTable& table) {
  const int last = std::min(StringTable::kEntries, table.size());
  for (int i = 1; i <= last; ++i) collection.appendToAdministration(table.entry(i));
}
