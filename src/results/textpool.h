// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <deque>
#include <unordered_map>

namespace velmora {

// A text of the pool, by its place in it; NoText for a text that is not known.
using TextId = qint32;
inline constexpr TextId NoText = -1;

// Every distinct text read from results files, held once: an attempt keeps only the ids of
// its texts, so memory grows with the distinct texts, not with the bytes read.
class TextPool {
public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    // The id of `text`, which is added when it is new.
    TextId add(QStringView text);
    // The text of an id; empty for NoText.
    QStringView text(TextId id) const {
        return id == NoText ? QStringView() : QStringView(texts_[size_t(id)]);
    }
    // The same text as a string that shares the pool's copy.
    const QString& string(TextId id) const;
    qsizetype size() const { return qsizetype(texts_.size()); }

private:
    struct Hash {
        size_t operator()(QStringView v) const noexcept { return qHash(v, 0); }
    };
    // A deque keeps each text where it is, so the views the index holds stay valid.
    std::deque<QString> texts_;
    std::unordered_map<QStringView, TextId, Hash> ids_;
};

}  // namespace velmora
