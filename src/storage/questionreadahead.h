// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/drivemap.h"
#include "storage/packedtextlist.h"
#include "storage/testrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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
    // When the read-ahead numbers the questions: the number of the first, counting on from
    // the questions of the files before, and the questions as numbered lines of a test file
    // (see numberedLines), empty when there are none or they would take more than asked.
    qsizetype firstNumber = 1;
    QByteArray lines;
};

// Reads one test file, given by its path text, on the calling thread.
std::unique_ptr<FileQuestions> readFileQuestions(const DriveMap& drives, const QString& pathText);

// Reads a list of test files on worker threads, a few files ahead of the one the caller takes,
// so that reading and decoding the next files goes on while the caller stores this one's
// questions. Files are taken in list order. The drive map must not change while this lives.
class QuestionReadAhead {
public:
    // With `linesUpTo` above 0, the workers also number the questions from 1 on through all
    // the files and write each file's lines of up to that many bytes.
    QuestionReadAhead(const DriveMap& drives, QStringList pathTexts, qsizetype linesUpTo = 0);
    // Files not yet begun are dropped; those being read are waited for.
    ~QuestionReadAhead();
    QuestionReadAhead(const QuestionReadAhead&) = delete;
    QuestionReadAhead& operator=(const QuestionReadAhead&) = delete;

    qsizetype count() const { return paths_.size(); }
    // The questions of file i, once read: the file after the one taken last.
    std::unique_ptr<FileQuestions> take(qsizetype i);
    // Takes a file back once the caller is done with it, so that what it still holds is freed
    // on a worker, a few files at a time, rather than by the caller.
    void giveBack(std::unique_ptr<FileQuestions> file);
    // Runs `work` on the file on a thread of its own, after the work of every file handed on
    // before it, and then gives the file back: so that storing a file's questions goes on
    // beside the caller, in list order. The caller touches nothing that `work` changes until
    // finishHandedOn() has returned, which waits for the work of every file handed on.
    void handOn(std::unique_ptr<FileQuestions> file, std::function<void(FileQuestions&)> work);
    void finishHandedOn();

private:
    void startUpTo(qsizetype last);
    // Reads file i and, when asked, numbers its questions and writes its lines.
    std::unique_ptr<FileQuestions> read(qsizetype i);

    const DriveMap& drives_;
    const QStringList paths_;
    std::vector<std::future<std::unique_ptr<FileQuestions>>> results_;
    const qsizetype linesUpTo_;
    // When numbering: the number after file i's last question, set by the worker of file i
    // once the file before has set its own, so that each worker waits only on those before.
    std::vector<std::promise<qsizetype>> nextNumbers_;
    std::mutex givingBack_;  // files are given back by the caller and by the handed-on work
    std::vector<std::unique_ptr<FileQuestions>> givenBack_;
    qsizetype questionsBack_ = 0;  // the questions of the files given back
    qsizetype ahead_ = 1;
    QThreadPool pool_;
    QThreadPool handedOn_;  // one thread, running the handed-on work in the order given
};

}  // namespace velmora
