// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

// The settled questions of a bank kept for writing it out, each as one record of UTF-8 texts
// with their lengths, its line and its wrong answers, in blocks of some MiB: a question costs
// its texts' bytes and about a dozen more, not a string object for each text. A question is
// read back whole (at) or by its answer alone, as the drawing of choices reads the others'.
class PackedQuestions {
public:
    PackedQuestions() = default;
    PackedQuestions(const PackedQuestions&) = delete;
    PackedQuestions& operator=(const PackedQuestions&) = delete;

    qsizetype count() const { return qsizetype(records_.size()); }
    void append(const ImportedQuestion& question);
    // Gives question i these wrong answers in place of those it was appended with; and takes
    // every such change back.
    void setWrong(qsizetype i, const QStringList& wrong);
    void dropSetWrong();
    ImportedQuestion at(qsizetype i) const;
    QString answer(qsizetype i) const;
    // The answer's UTF-8 bytes, valid while this lives.
    QByteArrayView answerBytes(qsizetype i) const;
    int line(qsizetype i) const;
    // Whether some question has a stationary part, and how many have own wrong answers.
    bool anyStationary() const { return anyStationary_; }
    qsizetype withOwnWrongAnswers() const { return withOwn_; }
    void clear();

private:
    // Room for `bytes` more at the end of the last block; gives where they go.
    std::uint64_t reserve(qsizetype bytes, char*& to);
    const char* recordAt(std::uint64_t place) const;
    std::uint64_t put(int line, std::initializer_list<QStringView> texts, const QStringList& wrong);
    // Question i's wrong answers given by setWrong, or nothing.
    const char* lateWrong(qsizetype i) const;

    struct Block {
        std::unique_ptr<char[]> bytes;
        qsizetype size = 0;
        qsizetype used = 0;
    };
    std::vector<Block> blocks_;
    // Each question's record: its block in the high 32 bits, its place there in the low.
    std::vector<std::uint64_t> records_;
    // The wrong answers given later, by question, in ascending order.
    std::vector<std::pair<qsizetype, std::uint64_t>> late_;
    bool anyStationary_ = false;
    qsizetype withOwn_ = 0;
};

}  // namespace velmora
