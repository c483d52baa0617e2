// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a results file: read a piece at a time, in pieces of a few bytes and in
// the usual ones, which must give the same attempts and the same problems at the same lines;
// every attempt read holds questions and begins on a line of the file; then the class figures
// are made of them. Aborts on any broken property; the sanitizers catch the rest, the fuzzer's
// time limit any reading that grows faster than the input.
#include "fuzzcheck.h"
#include "results/classsummary.h"
#include "results/resultsreader.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>

#include <cstddef>
#include <cstdint>

using namespace velmora;

namespace {

ResultsRead readInPieces(const QByteArray& bytes, qsizetype pieceBytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ResultsRead read;
    readResultsDevice(buffer, QStringLiteral("r.csv"), read,
                      QLocale(QLocale::English, QLocale::UnitedStates), pieceBytes);
    return read;
}

bool sameAttempts(const ResultsRead& a, const ResultsRead& b) {
    if (a.attempts.size() != b.attempts.size() || a.problems.size() != b.problems.size()) {
        return false;
    }
    for (size_t i = 0; i < a.attempts.size(); ++i) {
        const Attempt &x = a.attempts[i], &y = b.attempts[i];
        if (x.line != y.line || x.student() != y.student() || x.title() != y.title() ||
            x.questionCount() != y.questionCount() || x.correctCount() != y.correctCount()) {
            return false;
        }
    }
    for (size_t i = 0; i < a.problems.size(); ++i) {
        if (a.problems[i].line != b.problems[i].line) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ResultsRead usual = readInPieces(bytes, 256 * 1024);
    const ResultsRead small = readInPieces(bytes, 7);
    require(sameAttempts(usual, small), "the pieces a file is read in change nothing");
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    qsizetype last = 0;
    for (const Attempt& a : usual.attempts) {
        require(a.questionCount() > 0, "an attempt holds questions");
        require(a.line >= 1 && a.line <= lines, "an attempt begins on a line of the file");
        require(a.line > last, "attempts in the order of their lines");
        require(a.correctCount() <= a.questionCount(), "no more right than asked");
        last = a.line;
    }
    for (const Problem& p : usual.problems) {
        require(p.line >= 0 && p.line <= lines, "a problem is on a line of the file");
    }
    summarise(std::move(usual.attempts));
    return 0;
}
