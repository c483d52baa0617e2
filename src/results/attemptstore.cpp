// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/attemptstore.h"

#include <algorithm>

namespace velmora {

// Ids are dense indexes into `questions_`, handed out in order of first sight. Key, correct answer
// and stationary size together decide identity, so the same key with another correct answer gets
// an id of its own.
qint32 AttemptStore::questionId(const AnsweredQuestion& q) {
    const QuestionKey k{q.key, q.correctAnswer, q.stationarySize};
    const auto found = questionIds_.find(k);
    if (found != questionIds_.end()) return found->second;
    const qint32 id = qint32(questions_.size());
    questions_.push_back({q.key, q.stationarySize, q.correctAnswer, {}});
    questionIds_.emplace(k, id);
    return id;
}

// `at` must be the store position the resulting byte will take, since answer() looks up
// `elsewhere_` by that same position. Codes index `choices`, so that list may only grow at its
// end: reordering it would change the answers already stored.
quint8 AttemptStore::choiceCode(qint32 question, TextId chosen, qint64 at) {
    if (chosen == NoText) return NoChoice;
    std::vector<TextId>& choices = questions_[size_t(question)].choices;
    const auto found = std::find(choices.begin(), choices.end(), chosen);
    if (found != choices.end()) return quint8(found - choices.begin());
    // A question mostly has a few answers chosen; past a hundred, the rest are kept by place.
    if (choices.size() < NoChoice) {
        choices.push_back(chosen);
        return quint8(choices.size() - 1);
    }
    elsewhere_.insert(at, chosen);
    return Elsewhere;
}

void AttemptStore::push(quint8 b) {
    // Not zeroed: a chunk's pages are only touched, and so only take memory, as answers fill
    // them, which matters where many readings each keep a store of a few answers.
    if (size_ % ChunkBytes == 0)
        chunks_.push_back(std::unique_ptr<quint8[]>(new quint8[ChunkBytes]));
    chunks_.back()[size_t(size_ % ChunkBytes)] = b;
    ++size_;
}

// Attempts with the same title, file, student and questions share one Version, and only their
// answer bytes are added per attempt, followed by two place bytes per answer when the order
// differs.
AttemptStore::Placed AttemptStore::add(TextId title, TextId file, TextId student,
                                       const std::vector<AnsweredQuestion>& answers) {
    std::vector<qint32> ids;
    ids.reserve(answers.size());
    for (const AnsweredQuestion& q : answers) ids.push_back(questionId(q));
    std::vector<std::pair<qint32, qint32>> sorted;
    sorted.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) sorted.emplace_back(ids[i], qint32(i));
    std::sort(sorted.begin(), sorted.end());
    // Hashing the sorted ids gives the same hash for any asking order, so a reordered attempt
    // finds its version. The hash only narrows the search; the loop below compares the real
    // fields.
    size_t hash = qHashMulti(0, title, file, student);
    for (const auto& [id, place] : sorted) hash = qHashMulti(hash, id);

    Placed p;
    // A version past what two bytes can place is only shared by attempts in its own order.
    const bool placeable = ids.size() <= 0xFFFF;
    const auto [from, to] = versionIds_.equal_range(hash);
    for (auto it = from; it != to && p.version < 0; ++it) {
        const Version& v = versions_[size_t(it->second)];
        if (v.title != title || v.file != file || v.student != student ||
            v.sorted.size() != sorted.size()) {
            continue;
        }
        if (v.questions == ids) {
            p.version = it->second;
        } else if (placeable &&
                   std::equal(v.sorted.begin(), v.sorted.end(), sorted.begin(),
                              [](const auto& a, const auto& b) { return a.first == b.first; })) {
            p.version = it->second;
            p.reordered = true;
        }
    }
    if (p.version < 0) {
        p.version = qint32(versions_.size());
        // `ids` is copied, not moved, because the answers below still need it.
        versions_.push_back({title, file, student, ids, std::move(sorted)});
        versionIds_.emplace(hash, p.version);
    }
    p.at = size_;
    for (size_t i = 0; i < answers.size(); ++i) {
        push(quint8((answers[i].correct ? Right : 0) |
                    choiceCode(ids[i], answers[i].chosen, size_)));
    }
    if (p.reordered) {
        // The place of each answer among the version's questions; a question asked twice
        // takes its places in order.
        const Version& v = versions_[size_t(p.version)];
        std::vector<bool> taken(ids.size(), false);
        for (const qint32 id : ids) {
            // Pairing the id with 0 finds its lowest place. If the version asks 7, 3, 7, its
            // sorted pairs are (3,1), (7,0), (7,2); an attempt asking 7, 7, 3 gets places 0, 2, 1.
            // The step past taken entries stays within the id because both hold it equally often.
            auto at = std::lower_bound(v.sorted.begin(), v.sorted.end(), std::make_pair(id, 0));
            while (taken[size_t(at - v.sorted.begin())]) ++at;
            taken[size_t(at - v.sorted.begin())] = true;
            push(quint8(at->second & 0xFF));
            push(quint8(at->second >> 8));
        }
    }
    return p;
}

qsizetype AttemptStore::placeOf(const Placed& p, qsizetype i) const {
    if (!p.reordered) return i;
    // The places start after one byte per answer: with three answers, the place of answer 1 is at
    // `p.at` + 5, low byte first.
    const qint64 at = p.at + versionSize(p.version) + 2 * i;
    return qsizetype(byte(at)) | (qsizetype(byte(at + 1)) << 8);
}

// `i` is the asking order and finds the answer's byte; `place` finds the question and must be
// placeOf(p, i), or the code would be read against another question's choices.
AnsweredQuestion AttemptStore::answer(const Placed& p, qsizetype i, qsizetype place) const {
    const Question& q = questions_[size_t(versions_[size_t(p.version)].questions[size_t(place)])];
    const quint8 code = byte(p.at + i);
    AnsweredQuestion a;
    a.correct = (code & Right) != 0;
    a.key = q.key;
    a.stationarySize = q.stationarySize;
    a.correctAnswer = q.correctAnswer;
    const quint8 choice = code & ~Right;
    if (choice == Elsewhere) {
        a.chosen = elsewhere_.value(p.at + i, NoText);
    } else if (choice != NoChoice) {
        a.chosen = q.choices[choice];
    }
    return a;
}

}  // namespace velmora
