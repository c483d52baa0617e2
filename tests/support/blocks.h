// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <set>
#include <utility>

namespace velmora {

// A block shaped like a results block: a BOR line naming its writer and number, thirty lines
// that name them again, and an EOR line.
inline QByteArray block(const QString& tag, int number) {
    const QByteArray id = tag.toUtf8() + ',' + QByteArray::number(number);
    QByteArray out = "BOR," + id + "\r\n";
    for (int k = 0; k < 30; ++k) {
        out +=
            QByteArray::number(k) + ',' + id + ",Correct,The Capital of :,Alabama,Montgomery\r\n";
    }
    return out + "EOR," + id + "\r\n";
}

// The blocks found whole in a file's bytes, as (writer, number); anything else is counted as
// broken.
struct BlocksFound {
    std::set<std::pair<QString, int>> whole;
    int broken = 0;
};

inline BlocksFound findBlocks(const QByteArray& bytes) {
    BlocksFound found;
    const QList<QByteArray> lines = bytes.split('\n');
    qsizetype at = 0;
    while (at < lines.size()) {
        const QByteArray& line = lines[at];
        if (line.isEmpty() && at == lines.size() - 1) break;
        if (!line.startsWith("BOR,")) {
            ++found.broken;
            ++at;
            continue;
        }
        const QList<QByteArray> parts = line.trimmed().split(',');
        if (parts.size() != 3) {
            ++found.broken;
            ++at;
            continue;
        }
        const QString tag = QString::fromUtf8(parts[1]);
        const int number = parts[2].toInt();
        const QByteArray expected = block(tag, number);
        const qsizetype lineCount = expected.count('\n');
        QByteArray got;
        for (qsizetype k = 0; k < lineCount && at + k < lines.size(); ++k) {
            got += lines[at + k] + '\n';
        }
        if (got == expected) {
            found.whole.insert({tag, number});
            at += lineCount;
        } else {
            ++found.broken;
            ++at;
        }
    }
    return found;
}

}  // namespace velmora
