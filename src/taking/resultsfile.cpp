/*
 * Builds the name and the text of a results file from a finished test's data. The time stamp and
 * the student's name are first cleaned by CleanTimeStamp() and CleanStudentName(); the cleaned
 * forms are then parameters of both resultsFileName() and resultsBlock(). The name gets a second,
 * stricter cleaning on its way into the file name, and another one in the text. The functions here
 * share no state and write nothing to disk; they return strings.
 */
#include "taking/resultsfile.h"

#include "storage/filename.h"

#include <QStringList>

#include <algorithm>

// Replaces one character by one, so the length stays the same. "9:05:07 AM" becomes "9 05 07_AM":
// colons turn into spaces and spaces into underscores.
QString CleanTimeStamp(const QString& stamp) {
    QString out;
    out.reserve(stamp.size());
    for (const QChar c : stamp) {
        switch (c.unicode()) {
            case '/':
                out += QLatin1Char('-');
                break;
            case '\\':
                out += QLatin1Char('_');
                break;
            case ':':
                out += QLatin1Char(' ');
                break;
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
                out += QLatin1Char('_');
                break;
            case '|':
            case ' ':
                out += QLatin1Char('_');
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

bool droppedFromName(QChar c) {
    return QStringLiteral("\\/:*?\"<>|").contains(c);
}

}  // namespace

// Drops characters where CleanTimeStamp() replaces them: "Lee: Ann" becomes "Lee Ann". Control
// characters pass through here and are dealt with by namePart() and borField().
QString CleanStudentName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (!droppedFromName(c)) out += c;
    }
    return out;
}

namespace {

bool isControl(QChar c) {
    // The category also covers the control characters from 80 to 9F hex, which the two comparisons
    // miss.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

// A part of a results file's name: no character a file name cannot hold, no control
// character, and no leading dot or space, so the file is never hidden.
QString namePart(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (!droppedFromName(c) && !isControl(c)) out += c;
    }
    // Done after the loop, since dropping a character can bring a dot to the front: ":.x" becomes
    // ".x" and then "x". Text of nothing but dots and spaces ends up empty.
    qsizetype start = 0;
    while (start < out.size() && (out[start] == QLatin1Char('.') || out[start] == QLatin1Char(' ')))
        ++start;
    return out.mid(start);
}

// A field of the BOR line: a control character (a pasted line break, say) becomes a space,
// so the line stays one line.
QString borField(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (isControl(c)) c = QLatin1Char(' ');
    }
    return out;
}

}  // namespace

QString titleForFileName(const QString& title) {
    return namePart(title);
}

QString nameForFileName(const QString& cleanedName) {
    return namePart(cleanedName);
}

QString resultsFileName(const QString& resultsFolder, const QString& title,
                        const QString& cleanedName, const QString& percent,
                        const QString& cleanedStamp) {
    // The tail is kept whole; title and name alone are shortened. The 1 taken off below is for the
    // underscore between them.
    const QString tail = QLatin1Char('_') + percent + QLatin1String(" percent_") + cleanedStamp +
                         QLatin1Char('_') + QLatin1String("Results.csv");
    QString t = titleForFileName(title);
    QString n = nameForFileName(cleanedName);
    // The whole name leaves room for the save's temporary suffix. Title and name share what
    // is left; the shorter keeps all it needs.
    const qsizetype room =
        std::max<qsizetype>(0, FileNameMaxBytes - TemporarySuffixBytes - fileNameBytes(tail) - 1);
    const qsizetype tBytes = fileNameBytes(t);
    const qsizetype nBytes = fileNameBytes(n);
    // With room for 200 bytes, a title of 60 and a name of 170 give a name of at most 140. A title
    // of 180 and a name of 40 keep the name and cut the title to 160. If both are over 100, each
    // gets about 100.
    if (tBytes + nBytes > room) {
        const qsizetype half = room / 2;
        if (tBytes <= half) {
            n = cutToFileNameBytes(n, room - tBytes);
        } else {
            n = cutToFileNameBytes(n, std::max(half, room - tBytes));
            // Measured after the name was cut, so the title gets whatever the name leaves free.
            t = cutToFileNameBytes(t, room - fileNameBytes(n));
        }
    }
    // The folder is put in front as it is, so it must already end with its separator.
    return resultsFolder + t + QLatin1Char('_') + n + tail;
}

// `first` and `last` are record indexes counted from 0, and both are included. If `last` is below
// `first`, the block holds the BOR line, the headings and the EOR line, with no answers between.
QString resultsBlock(const QString& percent, const QString& cleanedName,
                     const QString& cleanedStamp, const QString& title, qsizetype first,
                     qsizetype last, const AnswerRecords& r) {
    const QString end = QStringLiteral("\r\n");
    QString out = QStringList{QStringLiteral("BOR"), percent + QLatin1String(" %"),
                              borField(cleanedName), cleanedStamp, borField(title)}
                      .join(QLatin1Char(',')) +
                  end;
    out += QLatin1String(
               "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
               "Choice 1,Choice 2,Choice 3,Choice 4") +
           end;
    for (qsizetype i = first; i <= last; ++i) {
        // The order must match the headings above. Index 0 is shown as question 1.
        out += QStringList{QString::number(i + 1),           r.CorrectHolder.item(i),
                           r.TestQuestionStationary.item(i), r.TestQuestionFluid.item(i),
                           r.CorrectAnswer.item(i),          r.AnswerChosen.item(i),
                           r.TestPosition1.item(i),          r.TestPosition2.item(i),
                           r.TestPosition3.item(i),          r.TestPosition4.item(i)}
                   .join(QLatin1Char(',')) +
               end;
    }
    out += QLatin1String("EOR") + end;
    return out;
}
