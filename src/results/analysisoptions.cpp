// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/analysisoptions.h"

#include <QDate>

namespace velmora {

// Reads the option at args[i] into o, written as --name=value or as --name and then the value. No
// result means the name is not known here, with i and o untouched; empty text means the option was
// taken, and other text is the error to show. In the second form i moves on to the value, so a
// caller's loop steps past both.
std::optional<QString> parseAnalysisOption(const QStringList& args, qsizetype& i,
                                           AnalysisOptions& o) {
    const QString& a = args[i];
    const qsizetype eq = a.indexOf(QLatin1Char('='));
    const QString name = eq >= 0 ? a.left(eq) : a;
    static const QStringList Names = {QStringLiteral("--tests"),  QStringLiteral("--items"),
                                      QStringLiteral("--matrix"), QStringLiteral("--attempts"),
                                      QStringLiteral("--test"),   QStringLiteral("--student"),
                                      QStringLiteral("--since"),  QStringLiteral("--until")};
    if (!Names.contains(name)) return std::nullopt;
    QString value;
    bool given = eq >= 0;
    if (given) {
        value = a.mid(eq + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
        given = true;
    }
    // Only --student may be given an empty value.
    if (!given || (value.isEmpty() && name != QLatin1String("--student"))) {
        return QStringLiteral("option '%1' needs a value").arg(name);
    }
    if (name == QLatin1String("--tests")) {
        o.tests = value;
    } else if (name == QLatin1String("--items")) {
        o.items = value;
    } else if (name == QLatin1String("--matrix")) {
        o.matrix = value;
    } else if (name == QLatin1String("--attempts")) {
        const auto choice = attemptChoice(value);
        if (!choice) return QStringLiteral("--attempts takes all, first, last or best");
        o.selection.choice = *choice;
    } else if (name == QLatin1String("--test")) {
        // Repeating --test adds to the list; for the other options the last one given wins.
        o.selection.tests << value;
    } else if (name == QLatin1String("--student")) {
        o.selection.student = value;
    } else {
        const QDate day = QDate::fromString(value, Qt::ISODate);
        // The length check refuses anything after the ten characters of the date, such as a time
        // of day, which Qt's ISO reading may let through.
        if (!day.isValid() || value.size() != 10) {
            return QStringLiteral("%1 takes a date as YYYY-MM-DD").arg(name);
        }
        (name == QLatin1String("--since") ? o.selection.since : o.selection.until) = day;
    }
    return QString();
}

}  // namespace velmora
