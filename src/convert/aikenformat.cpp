// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/aikenformat.h"

#include <QRegularExpression>

#include <map>

namespace velmora {

namespace {

struct Pending {
    int line = 0;
    QString question;
    std::map<QChar, QString> choices;
    QString broken;  // why the question cannot be read, once known
    bool started() const { return line != 0; }
};

}  // namespace

ImportResult readAiken(const QString& text) {
    static const QRegularExpression choiceLine(QStringLiteral("^([A-Z])[.)]\\s+(.*)$"));
    static const QRegularExpression answerLine(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z](?:[\\s,;]+[A-Za-z])*$"));

    ImportResult result;
    Pending q;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString l = lines[i].trimmed();
        if (l.isEmpty()) continue;
        if (const auto m = answerLine.match(l); m.hasMatch()) {
            const QString named = m.captured(1).trimmed();
            QString why = q.broken;
            if (!q.started()) {
                result.leftOut.push_back(
                    {line, QStringLiteral("an ANSWER line without a question")});
                continue;
            }
            if (why.isEmpty() && q.choices.size() < 2) {
                why = QStringLiteral("the question has fewer than two choices (\"A. ...\")");
            }
            if (why.isEmpty() && !letters.match(named).hasMatch()) {
                why = QStringLiteral("line %1: the ANSWER line names no choice letter").arg(line);
            }
            if (why.isEmpty() && named.size() > 1) {
                why = QStringLiteral("several right answers (%1)").arg(named);
            }
            const QChar letter = named.isEmpty() ? QChar() : named.at(0).toUpper();
            if (why.isEmpty() && !q.choices.count(letter)) {
                why = QStringLiteral("line %1: the ANSWER %2 is none of the choices")
                          .arg(line)
                          .arg(letter);
            }
            if (why.isEmpty()) {
                result.questions.push_back({QString(), q.question, q.choices[letter], q.line});
            } else {
                result.leftOut.push_back({q.line, why});
            }
            q = Pending();
            continue;
        }
        const auto m = choiceLine.match(l);
        if (m.hasMatch() && !q.question.isEmpty()) {
            const QChar letter = m.captured(1).at(0);
            if (q.choices.count(letter) && q.broken.isEmpty()) {
                q.broken =
                    QStringLiteral("line %1: the choice %2 is given twice").arg(line).arg(letter);
            }
            q.choices[letter] = m.captured(2);
            continue;
        }
        if (!q.started()) q.line = line;
        if (q.choices.empty()) {
            q.question += QLatin1Char(' ') + l;
        } else if (q.broken.isEmpty()) {
            q.broken = QStringLiteral(
                           "line %1 is neither a choice (\"A. ...\") nor the ANSWER "
                           "line")
                           .arg(line);
        }
    }
    if (q.started()) {
        result.leftOut.push_back({q.line, QStringLiteral("the question has no ANSWER line")});
    }
    return result;
}

}  // namespace velmora
