// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace velmora {

class PackedQuestions;

// The different answers of a bank's questions, as a table of question numbers open by the
// hash of their answers' bytes: four bytes a slot, twice as many slots as questions, no copy
// of a text.
class DistinctAnswers {
public:
    explicit DistinctAnswers(const PackedQuestions& questions);

    // How many different answers there are (an empty one is none).
    qsizetype count() const { return count_; }
    // Whether some question has this text as its answer.
    bool contains(QStringView text) const;

private:
    // The slot holding the answer `bytes`, or the empty slot where it would go.
    std::size_t slotOf(QByteArrayView bytes) const;

    const PackedQuestions& questions_;
    std::vector<std::uint32_t> slots_;  // a question's index + 1; 0 is an empty slot
    qsizetype count_ = 0;
};

}  // namespace velmora
