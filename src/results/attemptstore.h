// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/textpool.h"

#include <QHash>
#include <QtGlobal>

#include <memory>
#include <unordered_map>
#include <vector>

namespace velmora {

// One question of an attempt, as its line in the results file tells it. Field 1 (the asking
// position) and field 2 (the result) are always exact; the texts may be unknown when a text
// held a comma and the line could not be split in one way only. The texts are ids in the
// store's pool.
struct AnsweredQuestion {
    bool correct = false;
    // Where in `key` the stationary part ends, when that is known too; -1 otherwise.
    qint32 stationarySize = -1;
    // The question as shown, stationary part and fluid part joined by a comma: the same text
    // whichever of them held a comma.
    TextId key = NoText;
    // The student's answer and the right one.
    TextId chosen = NoText;
    TextId correctAnswer = NoText;
};

// The answers of every attempt of a reading, in a few bytes each. A question (its text, where
// its parts meet and its right answer) is kept once; the questions an attempt was asked are
// kept once for all the attempts of one student at the same test in the same file that were
// asked the same questions (its version), in whichever order. Per attempt there is then one byte
// per answer (right or wrong, and which of the answers chosen at that question so far), and for an
// attempt asked in another order than its version's first, two bytes per answer more for
// its place in the version. Texts are ids in `texts`.
class AttemptStore {
public:
    AttemptStore() = default;
    AttemptStore(const AttemptStore&) = delete;
    AttemptStore& operator=(const AttemptStore&) = delete;

    TextPool& texts() { return texts_; }
    const TextPool& texts() const { return texts_; }

    // Where an attempt's answers were put.
    struct Placed {
        qint32 version = -1;
        qint64 at = 0;
        bool reordered = false;
    };
    // Keeps the answers of `student`'s attempt at `title` read from `file`.
    Placed add(TextId title, TextId file, TextId student,
               const std::vector<AnsweredQuestion>& answers);

    qsizetype versionSize(qint32 version) const {
        return qsizetype(versions_[size_t(version)].questions.size());
    }
    TextId titleOf(qint32 version) const { return versions_[size_t(version)].title; }
    TextId fileOf(qint32 version) const { return versions_[size_t(version)].file; }
    TextId studentOf(qint32 version) const { return versions_[size_t(version)].student; }
    // The place in its version of answer `i` of the attempt placed at `at`.
    qsizetype placeOf(const Placed& p, qsizetype i) const;
    // Answer `i`, that is the question at version place `place`.
    AnsweredQuestion answer(const Placed& p, qsizetype i, qsizetype place) const;
    bool correct(const Placed& p, qsizetype i) const { return (byte(p.at + i) & Right) != 0; }
    // The question key at a version's place, without decoding the rest.
    TextId keyAt(qint32 version, qsizetype place) const {
        return questions_[size_t(versions_[size_t(version)].questions[size_t(place)])].key;
    }

private:
    static constexpr quint8 Right = 0x80;
    static constexpr quint8 NoChoice = 0x7D;   // the chosen text is not known
    static constexpr quint8 Elsewhere = 0x7E;  // the chosen text is in `elsewhere_`
    static constexpr qint64 ChunkBytes = 1 << 20;

    struct Question {
        TextId key = NoText;
        qint32 stationarySize = -1;
        TextId correctAnswer = NoText;
        std::vector<TextId> choices;  // the answers chosen here, by their code
    };
    struct Version {
        TextId title = NoText, file = NoText, student = NoText;
        std::vector<qint32> questions;  // in the order of the attempt that first had them
        // The same as (question, place) pairs in order, to find the place of each question.
        std::vector<std::pair<qint32, qint32>> sorted;
    };
    struct QuestionKey {
        TextId key, correctAnswer;
        qint32 stationarySize;
        bool operator==(const QuestionKey&) const = default;
    };
    struct QuestionHash {
        size_t operator()(const QuestionKey& k) const noexcept {
            return qHashMulti(0, k.key, k.correctAnswer, k.stationarySize);
        }
    };

    qint32 questionId(const AnsweredQuestion& q);
    quint8 choiceCode(qint32 question, TextId chosen, qint64 at);
    void push(quint8 b);
    quint8 byte(qint64 at) const {
        return chunks_[size_t(at / ChunkBytes)][size_t(at % ChunkBytes)];
    }

    TextPool texts_;
    std::vector<Question> questions_;
    std::unordered_map<QuestionKey, qint32, QuestionHash> questionIds_;
    std::vector<Version> versions_;
    // Versions by a hash of their test, file and sorted questions.
    std::unordered_multimap<size_t, qint32> versionIds_;
    std::vector<std::unique_ptr<quint8[]>> chunks_;
    qint64 size_ = 0;
    QHash<qint64, TextId> elsewhere_;
};

}  // namespace velmora
