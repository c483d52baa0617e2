#include "taking/resultsfile.h"

#include <QStringList>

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

QString CleanStudentName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (!droppedFromName(c)) out += c;
    }
    return out;
}

QString titleForFileName(const QString& title) {
    QString out;
    for (const QChar c : title) {
        if (!droppedFromName(c) && c.category() != QChar::Other_Control) out += c;
    }
    return out;
}

QString resultsFileName(const QString& resultsFolder, const QString& title,
                        const QString& cleanedName, const QString& percent,
                        const QString& cleanedStamp) {
    return resultsFolder + titleForFileName(title) + QLatin1Char('_') + cleanedName +
           QLatin1Char('_') + percent + QLatin1String(" percent_") + cleanedStamp +
           QLatin1Char('_') + QLatin1String("Results.csv");
}

QString resultsBlock(const QString& percent, const QString& cleanedName,
                     const QString& cleanedStamp, const QString& title, qsizetype first,
                     qsizetype last, const AnswerRecords& r) {
    const QString end = QStringLiteral("\r\n");
    QString out = QStringList{QStringLiteral("BOR"), percent + QLatin1String(" %"), cleanedName,
                              cleanedStamp, title}
                      .join(QLatin1Char(',')) +
                  end;
    out += QLatin1String(
               "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
               "Choice 1,Choice 2,Choice 3,Choice 4") +
           end;
    for (qsizetype i = first; i <= last; ++i) {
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
