// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/layertable.h"

#include <QRegularExpression>

namespace velmora {
namespace {

// Turns the Markdown table under "## Layers" into rows that refer to each other by index.
// LayerTable::read works in two passes: the first splits each line into cells and keeps the place,
// the targets and the raw "may include" text, and the second resolves the words of that text
// against the finished rows. The order matters, since a row may name one that stands below it.
// Faults are collected as texts with their line and reading goes on, so one bad row does not hide
// the others.
QStringList cellsOf(const QString& line) {
    QStringList cells = line.trimmed().split(QLatin1Char('|'));
    // The leading and trailing bars leave an empty cell at each end.
    if (!cells.isEmpty() && cells.first().trimmed().isEmpty()) cells.removeFirst();
    if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
    for (QString& c : cells) c = c.trimmed();
    return cells;
}

QStringList quotedNames(const QString& cell) {
    QStringList names;
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(cell)) names << m.captured(1);
    return names;
}

// "velmora_taking_rules" is called "taking rules" in the table's prose.
QString spokenName(QString target) {
    if (target.startsWith(QLatin1String("velmora_"))) target.remove(0, 8);
    return target.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString folderName(const QString& place) {
    return place.section(QLatin1Char('/'), -1);
}

// The layer names of a "may include" cell, each cleaned of "the", "only" and brackets.
QStringList layerWords(const QString& cell) {
    QString head = cell.section(QLatin1Char(':'), 0, 0);
    static const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)"));
    // Brackets go before the split because they may hold a joining word: "storage (and Qt
    // Widgets)" would otherwise break into "storage (" and "Qt Widgets)", and neither is a layer.
    head.remove(brackets);
    static const QRegularExpression joins(QStringLiteral("\\s*,\\s*|\\s+and\\s+"));
    QStringList words;
    for (QString w : head.split(joins, Qt::SkipEmptyParts)) {
        w = w.trimmed();
        // "the taking rules only" becomes "taking rules", the form that spokenName gives for
        // velmora_taking_rules.
        if (w.startsWith(QLatin1String("the "))) w.remove(0, 4);
        if (w.endsWith(QLatin1String(" only"))) w.chop(5);
        w = w.trimmed();
        if (!w.isEmpty() && !w.startsWith(QLatin1String("Qt"))) words << w;
    }
    return words;
}

}  // namespace

LayerTable LayerTable::read(const QString& designText, const QString& designName) {
    LayerTable table;
    const QStringList lines = designText.split(QLatin1Char('\n'));
    // A table above the heading is passed over, and so is prose between the heading and the table.
    // If either is missing, i runs to the end and the error below is given.
    qsizetype i = 0;
    while (i < lines.size() && lines[i].trimmed() != QLatin1String("## Layers")) ++i;
    while (i < lines.size() && !lines[i].trimmed().startsWith(QLatin1Char('|'))) ++i;
    if (i >= lines.size()) {
        table.errors << designName + QStringLiteral(": no layer table under \"## Layers\"");
        return table;
    }
    // This may step past the last line; the loop's own bound check covers that.
    i += 2;  // the header row and the row of dashes under it
    QList<QString> mayText;
    for (; i < lines.size() && lines[i].trimmed().startsWith(QLatin1Char('|')); ++i) {
        const QStringList cells = cellsOf(lines[i]);
        const QStringList places = cells.isEmpty() ? QStringList() : quotedNames(cells[0]);
        LayerRow row;
        row.line = int(i + 1);
        // A row has one place but may have several targets. A rejected row enters neither
        // table.rows nor mayText, which keeps the two lists in step for the second pass.
        if (cells.size() != 3 || places.size() != 1 || quotedNames(cells[1]).isEmpty()) {
            table.errors << QStringLiteral(
                                "%1:%2: a row of the layer table needs a folder, its "
                                "targets and what it may include, each in its column")
                                .arg(designName)
                                .arg(row.line);
            continue;
        }
        row.place = places.first();
        row.targets = quotedNames(cells[1]);
        table.rows << row;
        mayText << cells[2];
    }

    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        LayerRow& row = table.rows[r];
        for (const QString& word : layerWords(mayText[r])) {
            if (word == QLatin1String("all of the above")) {
                // Only rows with a smaller index are added, so moving a row in the document
                // changes what this phrase allows.
                for (int above = 0; above < r; ++above) row.mayUse << above;
                continue;
            }
            QList<int> named;
            // A target's name is the narrower one, so it is tried first: "taking rules" is one
            // row of the folder taking.
            for (int other = 0; other < table.rows.size(); ++other) {
                for (const QString& t : table.rows[other].targets) {
                    if (spokenName(t) == word && !named.contains(other)) named << other;
                }
            }
            // The folder's name stands for all its rows, but only when no target answers to the
            // word. "taking" therefore means velmora_taking alone, not both rows of src/taking.
            if (named.isEmpty()) {
                for (int other = 0; other < table.rows.size(); ++other) {
                    if (folderName(table.rows[other].place) == word) named << other;
                }
            }
            if (named.isEmpty()) {
                table.errors << QStringLiteral(
                                    "%1:%2: the row of %3 may include \"%4\", which "
                                    "names no folder or target of the table")
                                    .arg(designName)
                                    .arg(row.line)
                                    .arg(row.place, word);
            }
            for (int n : named) {
                // A row's own index is left out, as mayUse lists only other rows, and a row named
                // twice is added once. An unknown word adds nothing, so the row also loses that
                // permission.
                if (n != r && !row.mayUse.contains(n)) row.mayUse << n;
            }
        }
    }
    return table;
}

// The row must be a valid index into rows; it is not checked here.
QString LayerTable::nameOf(int row) const {
    return rows[row].targets.join(QStringLiteral(", "));
}

}  // namespace velmora
