// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own main(), compiled under another name so the start-up benchmark runs
// exactly what the program runs; quitonfirstpaint.cpp ends it on the first paint.
#define main farfelume_main
#include "app/main.cpp"
#undef main

int main(int argc, char* argv[]) { return farfelume_main(argc, argv); }
