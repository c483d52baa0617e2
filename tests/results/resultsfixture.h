// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/atomicwrite.h"
#include "results/classsummary.h"
#include "results/resultsreader.h"
#include "results/textpieces.h"
#include "support/printers.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

namespace velmora {

// The header line of every results block.
inline const QString ResultsHeader = QStringLiteral(
    "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
    "Choice 3,Choice 4");

// Lines joined with CR LF, as the program writes them.
inline QString crlf(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A block of `title`'s questions "q<i>" with answers "a<i>"; `right` tells which were answered
// right (the others chose "wrong<i>").
inline QStringList block(const QString& student, const QString& stamp, const QString& title,
                         const std::vector<bool>& right) {
    QStringList lines{QStringLiteral("BOR,0 %,%1,%2,%3").arg(student, stamp, title), ResultsHeader};
    for (size_t i = 0; i < right.size(); ++i) {
        const QString n = QString::number(i + 1);
        const QString a = QStringLiteral("a") + n, w = QStringLiteral("wrong") + n;
        lines << QStringLiteral("%1,%2,s,q%1,%3,%4,%3,%5,x,y")
                     .arg(n, right[i] ? QStringLiteral("Correct") : QStringLiteral("Wrong"), a,
                          right[i] ? a : w, w);
    }
    return lines << QStringLiteral("EOR");
}

// Every piece of a report, joined.
inline QByteArray joinedPieces(const ChunkSource& pieces) {
    QByteArray out;
    for (QByteArrayView piece = pieces(); !piece.isEmpty(); piece = pieces()) out += piece;
    return out;
}

// Every part of a text made in parts, joined.
inline QString joinedParts(const TextParts& parts) {
    QString out;
    while (parts(out)) {
    }
    return out;
}

// Reads texts as files named in order, in the en-US locale.
inline ResultsRead readTexts(const std::vector<std::pair<QString, QString>>& files) {
    ResultsRead read;
    for (const auto& [name, text] : files) {
        readResultsText(text, name, read, QLocale(QLocale::English, QLocale::UnitedStates));
    }
    return read;
}

}  // namespace velmora
