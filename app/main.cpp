// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

int main(int argc, char* argv[]) { return program::run(argc, argv); }
