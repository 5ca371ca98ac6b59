// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts, through the same call as its own main(); quitonfirstpaint.cpp
// ends it on the first paint.
#include "app/program.h"

int main(int argc, char* argv[]) { return program::run(argc, argv); }
