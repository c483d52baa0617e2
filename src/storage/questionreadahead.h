// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/drivemap.h"
#include "storage/packedtextlist.h"
#include "storage/testrecord.h"

#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <future>
#include <memory>
#include <vector>

namespace velmora {

// The questions of one test file, read through the question loop on their own.
struct FileQuestions {
    bool opened = false;  // the file could be opened; if not, `reason` says why
    bool test = false;    // opened, and its first record passed the accept rule
    QString reason;
    qsizetype rows = 0;  // the question loop's row counter (see runQuestionLoop)
    // Rows 0 .. questions() - 1 of the lists hold the questions.
    qsizetype questions() const { return rows > 0 ? rows - 1 : 0; }
    // The rows as the loop stored them: number, stationary part, fluid part, answer.
    std::array<PackedTextList, RecordFieldCount> fields;
};

// Reads one test file, given by its path text, on the calling thread.
std::unique_ptr<FileQuestions> readFileQuestions(const DriveMap& drives, const QString& pathText);

// Reads a list of test files on worker threads, a few files ahead of the one the caller takes,
// so that reading and decoding the next files goes on while the caller stores this one's
// questions. Files are taken in list order. The drive map must not change while this lives.
class QuestionReadAhead {
public:
    QuestionReadAhead(const DriveMap& drives, QStringList pathTexts);
    // Files not yet begun are dropped; those being read are waited for.
    ~QuestionReadAhead();
    QuestionReadAhead(const QuestionReadAhead&) = delete;
    QuestionReadAhead& operator=(const QuestionReadAhead&) = delete;

    qsizetype count() const { return paths_.size(); }
    // The questions of file i, once read: the file after the one taken last.
    std::unique_ptr<FileQuestions> take(qsizetype i);

private:
    void startUpTo(qsizetype last);

    const DriveMap& drives_;
    const QStringList paths_;
    std::vector<std::future<std::unique_ptr<FileQuestions>>> results_;
    qsizetype ahead_ = 1;
    QThreadPool pool_;
};

}  // namespace velmora
