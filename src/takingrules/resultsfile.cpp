// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/resultsfile.h"

#include "files/filename.h"
#include "testfile/textcleaning.h"

#include <QStringList>

#include <algorithm>

namespace velmora {

// Builds the name and the text of a results file, passing outside text through cleanText with a
// mode for where it will stand. resultsFileName fits title and name into the bytes its fixed tail
// leaves, and resultsBlock writes the lines of one completed test. Both take the student name and
// time stamp already cleaned and use the stamp as given, so CleanStudentName and CleanTimeStamp
// belong before them.
QString CleanTimeStamp(const QString& stamp) {
    return cleanText(stamp, Cleaning::TimeStamp);
}

QString CleanStudentName(const QString& name) {
    return cleanText(name, Cleaning::StudentName);
}

QString titleForFileName(const QString& title) {
    return cleanText(title, Cleaning::ResultsTitlePart);
}

QString nameForFileName(const QString& cleanedName) {
    return cleanText(cleanedName, Cleaning::ResultsStudentPart);
}

QString resultsFileName(const QString& resultsFolder, const QString& title,
                        const QString& cleanedName, const QString& percent,
                        const QString& cleanedStamp) {
    // Built first because it is never shortened: its length sets what title and name may share.
    const QString tail = QLatin1Char('_') + percent + QLatin1String(" percent_") + cleanedStamp +
                         QLatin1Char('_') + QLatin1String("Results.csv");
    QString t = titleForFileName(title);
    QString n = nameForFileName(cleanedName);
    // The whole name leaves room for the save's temporary suffix. Title and name share what
    // is left; the shorter keeps all it needs.
    const qsizetype room =
        std::max<qsizetype>(0, FileNameMaxBytes - TemporarySuffixBytes - fileNameBytes(tail) - 1);
    // Measured after cleaning, in the file system's bytes, not characters; the 1 taken off the
    // room is the underscore between title and name.
    const qsizetype tBytes = fileNameBytes(t);
    const qsizetype nBytes = fileNameBytes(n);
    if (tBytes + nBytes > room) {
        const qsizetype half = room / 2;
        // With room 200, a title of 60 stays whole and a name of 300 is cut to 140.
        if (tBytes <= half) {
            n = cutToFileNameBytes(n, room - tBytes);
        } else {
            // The name may always have half, even when the title alone exceeds the room and the
            // difference is negative. With room 200, title 180 and name 40, the name stays whole
            // and the title gets 160.
            n = cutToFileNameBytes(n, std::max(half, room - tBytes));
            // The name is measured again, so bytes it left unused go to the title.
            t = cutToFileNameBytes(t, room - fileNameBytes(n));
        }
    }
    // No separator is put after the folder, so resultsFolder must already end in one.
    return resultsFolder + t + QLatin1Char('_') + n + tail;
}

QString resultsBlock(const QString& percent, const QString& cleanedName,
                     const QString& cleanedStamp, const QString& title, qsizetype first,
                     qsizetype last, const AnswerRecords& r) {
    const QString end = QStringLiteral("\r\n");
    QString out = QStringList{QStringLiteral("BOR"), percent + QLatin1String(" %"),
                              cleanText(cleanedName, Cleaning::ResultsLineField), cleanedStamp,
                              cleanText(title, Cleaning::ResultsLineField)}
                      .join(QLatin1Char(',')) +
                  end;
    // These ten columns must keep the order of the fields joined for each record below.
    out += QLatin1String(
               "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
               "Choice 1,Choice 2,Choice 3,Choice 4") +
           end;
    // Each text stays on its line: a line break inside one would split the record.
    const auto field = [](const StringList& list, qsizetype i) {
        return cleanText(list.item(i), Cleaning::ResultsLineField);
    };
    // Both ends are included; with first above last the block still has its BOR, header and EOR
    // lines.
    for (qsizetype i = first; i <= last; ++i) {
        out += QStringList{QString::number(i + 1),
                           field(r.CorrectHolder, i),
                           field(r.TestQuestionStationary, i),
                           field(r.TestQuestionFluid, i),
                           field(r.CorrectAnswer, i),
                           field(r.AnswerChosen, i),
                           field(r.TestPosition1, i),
                           field(r.TestPosition2, i),
                           field(r.TestPosition3, i),
                           field(r.TestPosition4, i)}
                   .join(QLatin1Char(',')) +
               end;
    }
    out += QLatin1String("EOR") + end;
    return out;
}

}  // namespace velmora
