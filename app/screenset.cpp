#include "app/screenset.h"

#include "app/context.h"

ScreenSet::ScreenSet(Context& context, QWidget*& startScreen) : context_(context), startScreen_(startScreen) {}
ScreenSet::~ScreenSet() = default;

void ScreenSet::openReader(int) {}
void ScreenSet::openSelections() { context_.gathered.clear(); }
void ScreenSet::openOwnTexts() {}
void ScreenSet::openHelp() {}
void ScreenSet::clearReaderNumber() {}
void ScreenSet::closeAll() {}
