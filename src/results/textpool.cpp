// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textpool.h"

namespace velmora {

// Turns each distinct text into a small id and back; the index key views the stored copy, because
// the caller's text may not outlive the call.
TextId TextPool::add(QStringView text) {
    const auto found = ids_.find(text);
    if (found != ids_.end()) return found->second;
    const TextId id = TextId(texts_.size());
    texts_.push_back(text.toString());
    ids_.emplace(QStringView(texts_.back()), id);
    return id;
}

const QString& TextPool::string(TextId id) const {
    static const QString none;
    return id == NoText ? none : texts_[size_t(id)];
}

}  // namespace velmora
