// SPDX-License-Identifier: GPL-3.0-or-later
// What a classmate racing a write does: swaps two names of one folder back and forth, each
// swap one atomic exchange, so that the name is always there and is by turns what either
// name held (a folder, then a link in its place).
//   swaphelper FOLDER NAME OTHER STOPFILE COUNT
// Swaps until STOPFILE exists or COUNT swaps are done; prints the number of swaps.
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const int folder = ::open(argv[1], O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return 2;
    const long count = std::atol(argv[5]);
    long done = 0;
    for (; done < count; ++done) {
        if (done % 256 == 0 && ::access(argv[4], F_OK) == 0) break;
        if (::renameat2(folder, argv[2], folder, argv[3], RENAME_EXCHANGE) != 0) return 1;
    }
    std::printf("%ld\n", done);
    return 0;
}
