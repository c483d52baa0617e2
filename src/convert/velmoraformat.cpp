// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/velmoraformat.h"

#include "testfile/questionloop.h"
#include "testfile/testfile.h"

namespace velmora {

ImportResult readVelmoraTest(std::unique_ptr<QIODevice> device) {
    OpenTestFile file(std::move(device));
    ImportResult result;
    file.readRecords([&result](RecordReader& reader) {
        result = ImportResult();
        TestRecord last = reader.ReadRecord();
        if (!isTestHeader(last)) {
            result.error = QStringLiteral("line 1: the first field is not \"BOT\": no test file");
            return;
        }
        result.title = last.fields[1];
        const qsizetype rows =
            runQuestionLoop(reader, last, [&result](qsizetype row, const TestRecord& r) {
                ImportedQuestion q{r.fields[1], r.fields[2], r.fields[3], int(r.lines[0])};
                if (row == qsizetype(result.questions.size())) {
                    result.questions.push_back(std::move(q));
                } else {
                    result.questions[size_t(row)] = std::move(q);
                }
            });
        // The row that received the end record holds no question.
        if (rows > 0) result.questions.resize(size_t(rows - 1));
    });
    if (file.failed()) {
        ImportResult failed;
        failed.error = QStringLiteral("reading it failed");
        return failed;
    }
    return result;
}

}  // namespace velmora
