// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/questionfinder.h"

#include "testfile/testfile.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

// The row of the question in the test file at `path` when its title is `title`.
std::optional<int> rowIn(const QString& path, const QString& title, const QString& key) {
    std::unique_ptr<QFile> file = openForReading(path);
    if (!file) return std::nullopt;
    OpenTestFile test(std::move(file));
    std::optional<int> found;
    test.readRecords([&](RecordReader& reader) {
        // Each run of the callback starts with no row, so one found in an earlier run does not
        // outlast it.
        found.reset();
        TestRecord record = reader.ReadRecord();
        if (record.fields[0] != QLatin1String("BOT") || record.fields[1] != title) return;
        // Counting starts after the BOT record, so the first question is row 0, and the EOT record
        // ends the search with nothing found.
        for (int row = 0; !reader.atEnd(); ++row) {
            reader.ReadRecord(record);
            if (record.fields[0] == QLatin1String("EOT")) return;
            // Fields "12" and "3" make "12,3", which must equal the key exactly.
            if (record.fields[1] + QLatin1Char(',') + record.fields[2] == key) {
                found = row;
                return;
            }
        }
    });
    return found;
}

}  // namespace

std::optional<QuestionPlace> findQuestion(const QStringList& folders, const QString& title,
                                          const QString& key) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.csv")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
    }
    // QDirIterator promises no order, so sorting makes the result repeatable. It spans all
    // folders: the path decides which file wins, not the order of the folders given.
    std::sort(files.begin(), files.end());
    for (const QString& f : files) {
        // Results files lie in the same tree; they are no tests.
        if (f.endsWith(QLatin1String("Results.csv"), Qt::CaseInsensitive)) continue;
        // A file that cannot be opened counts as no match, and the search goes on.
        if (const auto row = rowIn(f, title, key)) return QuestionPlace{f, *row};
    }
    return std::nullopt;
}

}  // namespace velmora
