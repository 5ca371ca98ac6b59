// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole program: makes the application, the real platform services and the start
// screen, runs the start-up sequence and the event loop, and returns the exit code. The
// executable's main() is this call alone; the start-up benchmark makes the same call.
namespace program {

int run(int argc, char* argv[]);

}  // namespace program
