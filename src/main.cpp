// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"

using namespace velmora;

// Hands the command line to runProgram, whose result becomes the exit code.
int main(int argc, char* argv[]) {
    return runProgram(argc, argv);
}
