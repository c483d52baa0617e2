// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's findings do not depend on how its reading takes the file: in large pieces,
// where plain lines are read in one go and those past the loader's rows passed over, or a few
// bytes at a time, where every record is read field by field.
#include "check/checktestfile.h"
#include "check/findingmessage.h"
#include "takingrules/testlimits.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace velmora {

namespace {

CheckResult checkInPieces(const QByteArray& bytes, qsizetype piece) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return checkTestDevice(std::move(buffer), piece);
}

QString described(const CheckResult& r) {
    QString text = QStringLiteral("%1 %2 %3 %4 %5 [%6]\n")
                       .arg(int(r.verdict))
                       .arg(r.questionRecords)
                       .arg(r.questionsUsed)
                       .arg(int(r.encoding))
                       .arg(r.testName)
                       .arg(int(r.summary));
    for (const Finding& f : r.findings) {
        text += QStringLiteral("%1 %2 %3:").arg(int(f.kind)).arg(f.line).arg(findingMessage(f));
        for (const qsizetype q : f.questions) text += QStringLiteral(" %1").arg(q);
        text += u'\n';
    }
    return text;
}

// Lines that are plain and lines that are not, past the loader's rows as before them.
QByteArray randomTest(std::uint32_t& seed) {
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // Lines that keep the records on the lines, so that those past the loader's rows are
    // still the lines written (lines that put them off the lines have tests of their own).
    static const char* const lines[] = {
        "\"%1\",\"Capital of\",\"State %1\",\"City %1\"\r\n",
        "%1, Capital of ,State %1,  City %1\n",
        "\"%1\",\"a\",\"b\",\"c\",,,\r\n",
        "\" eot \",\"a\",\"b\",\"c %1\"\r\n",
        "Eot,a,b,c%1\n",
        "\"%1\",\"line\nbreak\",\"b\",\"c\"\r\n",
        "\"%1\",\"a\"x,\"b\",\"c %1\"\r\n",
        "\"%1\",\"caf\xC3\xA9\",\"b\",\"\xE2\x82\xAC%1\"\r\n",
        "\"%1\",\"a \"\"q\"\" b\",\"b\",\"c%1\"\r\n",
    };
    QByteArray bytes = "\"BOT\",\"Name\",\"Question\",\"Answer\"\r\n";
    const int records = 490 + int(next() % 120);
    for (int i = 1; i <= records; ++i) {
        // Mostly plain lines, as a real test has.
        const unsigned pick = next() % 30;
        const char* line = lines[pick < std::size(lines) ? pick : 0];
        bytes += QString::fromUtf8(line).arg(i).toUtf8();
    }
    switch (next() % 4) {
        case 0:
            bytes += "\"EOT\",,,\r\n\"after\",\"the\",\"end\",\"x\"\r\n";
            break;
        case 1:
            bytes += "\"1\",\"EOT\",\"b\",\"c\"\r\n";
            break;
        case 2:
            bytes += "\"cut\",\"short";
            break;
        default:
            break;
    }
    return bytes;
}

TEST(CheckPieces, FindingsDoNotDependOnThePiecesRead) {
    std::uint32_t seed = 11;
    for (int t = 0; t < 40; ++t) {
        const QByteArray bytes = randomTest(seed);
        const CheckResult whole = checkInPieces(bytes, 64 * 1024);
        ASSERT_GT(whole.questionRecords, 0);
        for (const qsizetype piece : {3, 1000}) {
            ASSERT_EQ(described(checkInPieces(bytes, piece)).toStdString(),
                      described(whole).toStdString())
                << "test " << t << " piece " << piece;
        }
    }
}

}  // namespace

}  // namespace velmora
