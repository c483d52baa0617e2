// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/layercheck.h"

#include "layers/layertable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace velmora {
namespace {

// Checks the quoted includes of a source tree against the layer table in its design document. The
// table is read first, then each listed place is resolved to files, which gives a map from file to
// table row. After that the includes of the mapped files are resolved to files in turn, and the
// rows of both ends are compared. Problems are collected as messages in the report rather than
// ending the run; only an unreadable or empty design document stops it early.
const QString DesignFile = QStringLiteral("docs/design.md");

// A file that cannot be opened and an empty one give the same result, an empty string, so callers
// cannot tell them apart.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

bool isSource(const QString& name) {
    return name.endsWith(QLatin1String(".h")) || name.endsWith(QLatin1String(".cpp"));
}

// The C++ files of a folder and its folders, relative to it, in a stable order.
QStringList sourcesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isSource(path)) files << QDir(folder).relativeFilePath(path);
    }
    // The directory iterator promises no order; sorting keeps the messages in the same order from
    // run to run.
    files.sort();
    return files;
}

// The files that add_library or add_executable lists for TARGET in a CMakeLists.txt.
QStringList targetSources(const QString& cmake, const QString& target) {
    // The white space required after the name keeps a target "app" from matching "app_test". The
    // list ends at the first closing bracket, and only the first matching call is read.
    const QRegularExpression call(QStringLiteral("add_(?:library|executable)\\(\\s*%1\\s([^)]*)\\)")
                                      .arg(QRegularExpression::escape(target)));
    const QRegularExpressionMatch m = call.match(cmake);
    QStringList files;
    if (!m.hasMatch()) return files;
    for (const QString& word :
         m.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // Words such as STATIC or a variable reference fall out here, since they do not end like a
        // source file.
        if (isSource(word)) files << word;
    }
    return files;
}

}  // namespace

LayerReport checkLayers(const QString& root) {
    LayerReport report;
    const QDir tree(QDir(root).absolutePath());
    const QString design = readText(tree.filePath(DesignFile));
    if (design.isEmpty()) {
        report.errors << DesignFile + QStringLiteral(": cannot be read");
        return report;
    }
    const LayerTable table = LayerTable::read(design, DesignFile);
    // Errors in the table do not stop the check; the rows that were read are still used.
    report.errors << table.errors;

    // Which row each file belongs to.
    QHash<QString, int> rowOf;
    // One place may appear in several rows, one per group of targets, so a place maps to a list of
    // row numbers.
    QHash<QString, QList<int>> rowsAt;
    for (int r = 0; r < table.rows.size(); ++r) rowsAt[table.rows[r].place] << r;
    for (auto at = rowsAt.cbegin(); at != rowsAt.cend(); ++at) {
        const QString& place = at.key();
        const QList<int>& rows = at.value();
        const QFileInfo info(tree.filePath(place));
        if (info.isFile()) {
            rowOf.insert(place, rows.first());
            continue;
        }
        if (!info.isDir()) {
            report.errors << QStringLiteral("%1:%2: the layer table lists %3, which does not exist")
                                 .arg(DesignFile)
                                 .arg(table.rows[rows.first()].line)
                                 .arg(place);
            continue;
        }
        const QStringList files = sourcesUnder(info.filePath());
        // With a single row, the folder and its subfolders belong to it whole, and no
        // CMakeLists.txt is consulted.
        if (rows.size() == 1) {
            for (const QString& f : files) rowOf.insert(place + QLatin1Char('/') + f, rows.first());
            continue;
        }
        // A folder of several targets: each file belongs to the target that builds it.
        const QString cmake = readText(info.filePath() + QStringLiteral("/CMakeLists.txt"));
        for (const QString& f : files) {
            // Collects rows, not targets: a file built by two targets of the same row still has
            // one owner, which is why a row is added only once.
            QList<int> owners;
            for (int r : rows) {
                for (const QString& t : table.rows[r].targets) {
                    if (targetSources(cmake, t).contains(f) && !owners.contains(r)) owners << r;
                }
            }
            const QString path = place + QLatin1Char('/') + f;
            if (owners.size() == 1) {
                rowOf.insert(path, owners.first());
            } else {
                // Without exactly one owner the file stays out of rowOf. Its own includes are then
                // not checked, and a mapped file that includes it gets a message as well.
                report.errors << QStringLiteral(
                                     "%1: %2 has several targets in the layer table of %3, and "
                                     "this file is in the source list of %4 of them in its "
                                     "CMakeLists.txt; it must be in exactly one")
                                     .arg(path, place, DesignFile)
                                     .arg(owners.size());
            }
        }
    }

    // Every folder and file directly under src is somewhere in the table.
    const QDir src(tree.filePath(QStringLiteral("src")));
    for (const QFileInfo& entry :
         src.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        // Files such as a CMakeLists.txt directly under src need no row.
        if (entry.isFile() && !isSource(entry.fileName())) continue;
        const QString place = QStringLiteral("src/") + entry.fileName();
        // The place itself has to be listed: a row for "src/a/b" does not cover "src/a".
        if (!rowsAt.contains(place)) {
            report.errors << QStringLiteral(
                                 "%1: not in the layer table of %2: add a row for it (folder, "
                                 "target, what it may include), or the layer check cannot tell "
                                 "what it may use")
                                 .arg(place, DesignFile);
        }
    }

    // Only includes in double quotes count; those in angle brackets are passed over and not
    // counted.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QStringList files = rowOf.keys();
    // The keys of a QHash come in no fixed order, so they are sorted to keep the report stable.
    files.sort();
    for (const QString& file : files) {
        const int row = rowOf.value(file);
        const LayerRow& layer = table.rows[row];
        ++report.files;
        const QStringList lines = readText(tree.filePath(file)).split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QRegularExpressionMatch m = include.match(lines[n]);
            if (!m.hasMatch()) continue;
            ++report.includes;
            const QString name = m.captured(1);
            // As the compiler looks: beside the file, then on the include paths src and tests.
            QString target;
            for (const QString& candidate :
                 {QFileInfo(file).path() + QLatin1Char('/') + name, QStringLiteral("src/") + name,
                  QStringLiteral("tests/") + name}) {
                // Reduces the path to the form used as key in rowOf: "src/a/../b/x.h" becomes
                // "src/b/x.h". Without this the lookup below would miss the file.
                const QString clean = QDir::cleanPath(candidate);
                if (QFileInfo(tree.filePath(clean)).isFile()) {
                    target = clean;
                    // The first hit wins, so a file beside the including one hides a file of the
                    // same name under src or tests.
                    break;
                }
            }
            const QString where = QStringLiteral("%1:%2: ").arg(file).arg(n + 1);
            if (target.isEmpty()) {
                report.errors << where + QStringLiteral(
                                             "includes \"%1\", which is no file of "
                                             "src or tests")
                                             .arg(name);
                continue;
            }
            if (!rowOf.contains(target)) {
                report.errors << where + QStringLiteral(
                                             "includes \"%1\" (%2), which is in no "
                                             "folder of the layer table")
                                             .arg(name, target);
                continue;
            }
            const int used = rowOf.value(target);
            // A row may use itself without listing it. Other rows are looked up in mayUse alone;
            // permissions are not followed from row to row here.
            if (used == row || layer.mayUse.contains(used)) continue;
            QStringList allowed;
            for (int a : layer.mayUse) allowed << table.nameOf(a);
            report.errors << where + QStringLiteral(
                                         "includes \"%1\" of %2, which %3 may not use "
                                         "(it may use %4)")
                                         .arg(name, table.nameOf(used), table.nameOf(row),
                                              allowed.isEmpty()
                                                  ? QStringLiteral("only its own")
                                                  : allowed.join(QStringLiteral("; ")));
        }
    }
    return report;
}

}  // namespace velmora
