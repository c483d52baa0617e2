// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combining/packedtextlist.h"
#include "files/drivemap.h"
#include "testfile/ownwronganswers.h"
#include "testfile/testrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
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
    // The questions' own wrong answers, by question index, when the file's block of them has
    // no flaw; empty otherwise.
    std::vector<OwnWrongEntry> wrong;
};

// Reads one test file, given by its path text, on the calling thread.
std::unique_ptr<FileQuestions> readFileQuestions(const DriveMap& drives, const QString& pathText);

// Reads a list of test files on worker threads, some files ahead of the one the caller takes
// (a few large ones, a few dozen small ones), so that reading and decoding the next files
// goes on while the caller stores this one's questions. Files are taken in list order. The
// drive map must not change while this lives.
class QuestionReadAhead {
public:
    // With `linesUpTo` above 0, the workers also number the questions from 1 on through all
    // the files and write each file's lines of up to that many bytes. The first file is read
    // on the calling thread, before this returns.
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
    // finishHandedOn() has returned, which waits for the work of every file handed on so far
    // (more may be handed on after it).
    void handOn(std::unique_ptr<FileQuestions> file, std::function<void(FileQuestions&)> work);
    void finishHandedOn();

private:
    // Starts reading the next files while few enough are read ahead of the caller.
    void startMore();
    // Reads file i, on a worker or on the caller's thread; when numbering, numbers it and the
    // files read after it that waited for it, and writes their lines.
    void read(qsizetype i, bool onWorker);
    void writeLines(qsizetype i, std::unique_ptr<FileQuestions> file);
    // Hands file i to the caller's take.
    void deliver(qsizetype i, std::unique_ptr<FileQuestions> file);
    // Starts the work of the files handed on since the last start.
    void passOn();

    const DriveMap& drives_;
    const QStringList paths_;
    const qsizetype linesUpTo_;
    std::vector<std::promise<std::unique_ptr<FileQuestions>>> results_;  // one a file
    std::vector<std::exception_ptr> failures_;  // why file i could not be read, if it threw
    // The caller's thread alone: the files begun and the file after the one taken last.
    qsizetype started_ = 0;
    qsizetype taken_ = 0;
    std::atomic<qsizetype> read_ = 0;            // files whose reading has ended
    std::atomic<qsizetype> questionsAhead_ = 0;  // the questions of files read, not taken
    qsizetype reading_ = 1;  // the files begun ahead of the caller's whatever their size
    qsizetype mostAhead_ = 1;
    // When numbering: the files read that wait for the files before them to be numbered, the
    // files numbered and the number of the next one's first question. Whichever worker ends
    // the reading of the first file not yet numbered numbers it and those read after it.
    std::mutex numbering_;
    std::vector<std::unique_ptr<FileQuestions>> unnumbered_;
    qsizetype numbered_ = 0;
    qsizetype nextNumber_ = 1;
    std::mutex givingBack_;  // files are given back by the caller and by the handed-on work
    std::vector<std::unique_ptr<FileQuestions>> givenBack_;
    qsizetype questionsBack_ = 0;  // the questions of the files given back
    QThreadPool pool_;
    struct HandedOn {
        std::unique_ptr<FileQuestions> file;
        std::function<void(FileQuestions&)> work;
    };
    std::vector<HandedOn> handing_;  // handed on and not yet started, the caller's alone
    qsizetype questionsHanded_ = 0;
    qsizetype batchesPassed_ = 0;  // set by the caller alone
    std::mutex handedOnMutex_;
    std::condition_variable handedOnDone_;
    qsizetype batchesDone_ = 0;
    QThreadPool handedOn_;  // one thread, running the handed-on work in the order given
};

}  // namespace velmora
