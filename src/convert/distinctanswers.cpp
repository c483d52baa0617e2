// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/distinctanswers.h"

#include "convert/packedquestions.h"

#include <QByteArray>
#include <QHashFunctions>

namespace velmora {

// Builds a linear-probing hash set of answers once, then answers lookups with the same probe.
// Slots hold only indexes, so the questions must outlive the table and stay unchanged.
DistinctAnswers::DistinctAnswers(const PackedQuestions& questions) : questions_(questions) {
    std::size_t size = 16;
    while (size < std::size_t(questions.count()) * 2) size *= 2;
    slots_.assign(size, 0);
    for (qsizetype i = 0; i < questions.count(); ++i) {
        const QByteArrayView answer = questions.answerBytes(i);
        if (answer.isEmpty()) continue;
        std::uint32_t& slot = slots_[slotOf(answer)];
        // An equal answer is already held: its first question keeps the slot.
        if (slot != 0) continue;
        slot = std::uint32_t(i + 1);
        ++count_;
    }
}

std::size_t DistinctAnswers::slotOf(QByteArrayView bytes) const {
    const std::size_t mask = slots_.size() - 1;
    // With 10 questions there are 32 slots, so slot 31 wraps to 0; at least half stay empty, which
    // ends the loop.
    for (std::size_t s = qHash(bytes) & mask;; s = (s + 1) & mask) {
        const std::uint32_t held = slots_[s];
        if (held == 0 || questions_.answerBytes(qsizetype(held) - 1) == bytes) return s;
    }
}

bool DistinctAnswers::contains(QStringView text) const {
    // Matching is byte for byte, so case and spacing count.
    const QByteArray bytes = text.toUtf8();
    return !bytes.isEmpty() && slots_[slotOf(bytes)] != 0;
}

}  // namespace velmora
