// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/packedtextlist.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora {

// The texts, each as a length tag followed by its bytes, in blocks that never move once made,
// each starting a slot of 1 MiB of the offsets, so that an offset names a place for as long as
// the blocks live. A text never spans two blocks. The first block of a list is small and each
// next one twice as large, up to a slot, so that a short list takes little and costs no
// mapping of its own. The tag is the byte count shifted left by one, with the low bit telling
// UTF-16, written seven bits a byte from the lowest with the top bit set on every byte but the
// last. Offset 0 holds the empty text.
struct PackedTextList::Blocks {
    static constexpr int SlotBits = 20;
    static constexpr std::uint64_t SlotBytes = std::uint64_t(1) << SlotBits;
    static constexpr std::uint64_t FirstBlockBytes = 64 * 1024;

    // A block cut from a region holds the region, which is given back with its last block.
    std::vector<std::shared_ptr<char[]>> owned;
    std::vector<char*> starts;  // where the byte at offset k << SlotBits lies
    std::uint64_t end = 0;      // the next text's offset
    std::uint64_t limit = 0;    // the end of the block that `end` lies in
    std::uint64_t nextBlock = FirstBlockBytes;
    QStringEncoder utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};

    Blocks() { room(1); }
    // The first block of a list, from this thread's region while a RegionScope lives here.
    static std::shared_ptr<char[]> firstBlock(std::uint64_t size);
    char* at(std::uint64_t offset) const {
        return starts[size_t(offset >> SlotBits)] + (offset & (SlotBytes - 1));
    }
    // Makes sure `bytes` bytes in a row are free from `end` on, in a new block when needed.
    void room(std::uint64_t bytes) {
        if (end + bytes <= limit) return;
        const bool first = starts.empty();
        const std::uint64_t size = std::max(bytes + (first ? 1 : 0), nextBlock);
        nextBlock = std::min(2 * nextBlock, SlotBytes);
        const std::uint64_t count = (size + SlotBytes - 1) >> SlotBits;
        // Left unset, so that pages not yet written take no memory.
        owned.push_back(first ? firstBlock(size) : std::make_shared_for_overwrite<char[]>(size));
        end = std::uint64_t(starts.size()) << SlotBits;
        for (std::uint64_t k = 0; k < count; ++k)
            starts.push_back(owned.back().get() + k * SlotBytes);
        limit = end + size;
        // The first block starts with the empty text, at offset 0.
        if (first) *at(end++) = 0;
    }
    // Takes the blocks of `other` over, after these, and gives the offset that its offset 0
    // has now. What is left of the last block here stays unused.
    std::uint64_t adopt(Blocks& other) {
        const std::uint64_t base = std::uint64_t(starts.size()) << SlotBits;
        for (auto& block : other.owned) owned.push_back(std::move(block));
        starts.insert(starts.end(), other.starts.begin(), other.starts.end());
        end = base + other.end;
        limit = base + other.limit;
        // `other` is left as if new, its first block yet to be made.
        other.owned.clear();
        other.starts.clear();
        other.end = other.limit = 0;
        other.nextBlock = FirstBlockBytes;
        return base;
    }
};

namespace {

// The region the lists begun on this thread cut their first blocks from while a RegionScope
// lives here; kept for the next scope until the thread ends.
constexpr std::uint64_t RegionBytes = 2 << 20;
thread_local int regionScopes = 0;
thread_local std::shared_ptr<char[]> region;
thread_local std::uint64_t regionUsed = RegionBytes;

}  // namespace

PackedTextList::RegionScope::RegionScope() {
    ++regionScopes;
}

PackedTextList::RegionScope::~RegionScope() {
    --regionScopes;
}

std::shared_ptr<char[]> PackedTextList::Blocks::firstBlock(std::uint64_t size) {
    if (regionScopes == 0 || size > FirstBlockBytes)
        return std::make_shared_for_overwrite<char[]>(size);
    if (!region || regionUsed + size > RegionBytes) {
        region = std::make_shared_for_overwrite<char[]>(RegionBytes);
        regionUsed = 0;
    }
    // Shares the region's count: no allocation of its own.
    std::shared_ptr<char[]> block(region, region.get() + regionUsed);
    regionUsed += size;
    return block;
}

namespace {

int tagBytes(std::uint64_t tag) {
    int n = 1;
    while (tag >>= 7) ++n;
    return n;
}

// Writes the tag in exactly `width` bytes (at least as many as it needs).
void writeTag(char* at, std::uint64_t tag, int width) {
    for (int k = 0; k < width - 1; ++k, tag >>= 7) at[k] = char(0x80 | (tag & 0x7f));
    at[width - 1] = char(tag);
}

}  // namespace

PackedTextList::PackedTextList() = default;
PackedTextList::~PackedTextList() = default;

PackedTextList::PackedTextList(PackedTextList&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      low_(std::exchange(other.low_, {})),
      high_(std::exchange(other.high_, {})) {}

PackedTextList& PackedTextList::operator=(PackedTextList&& other) noexcept {
    if (this != &other) {
        blocks_ = std::move(other.blocks_);
        low_ = std::exchange(other.low_, {});
        high_ = std::exchange(other.high_, {});
    }
    return *this;
}

PackedTextList::Stored PackedTextList::stored(qsizetype i) const {
    if (i < 0 || i >= count()) return {};
    const std::uint64_t offset = offsetOf(i);
    return offset == 0 ? Stored{} : storedAt(*blocks_, offset);
}

PackedTextList::Stored PackedTextList::storedAt(const Blocks& blocks, std::uint64_t offset) {
    const char* at = blocks.at(offset);
    std::uint64_t tag = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        tag |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
    }
    return {at, qsizetype(tag >> 1), bool(tag & 1)};
}

QString PackedTextList::item(qsizetype i) const {
    const Stored s = stored(i);
    if (!s.utf16) {
        // A U+FEFF at the start is the text's own character, which QString::fromUtf8 would take
        // for a byte-order mark and drop.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(QByteArrayView(s.data, s.bytes));
    }
    // Copied, as the units need not lie on an even address.
    QString text(s.bytes / 2, Qt::Uninitialized);
    std::memcpy(text.data(), s.data, size_t(s.bytes));
    return text;
}

void PackedTextList::place(qsizetype i, std::uint64_t offset) {
    if (i >= count()) {
        if (i > count()) {
            low_.resize(size_t(i), 0);
            high_.resize(size_t(i), 0);
        }
        low_.push_back(std::uint32_t(offset));
        high_.push_back(std::uint8_t(offset >> 32));
    } else {
        low_[size_t(i)] = std::uint32_t(offset);
        high_[size_t(i)] = std::uint8_t(offset >> 32);
    }
}

void PackedTextList::setItem(qsizetype i, QStringView text) {
    if (i < 0) return;
    if (text.isEmpty()) return place(i, 0);
    if (!blocks_) blocks_ = std::make_shared<Blocks>();
    // The tag's width is set by the longest the UTF-8 can be: three bytes a unit.
    Blocks& b = *blocks_;
    const std::uint64_t most = std::uint64_t(text.size()) * 3;
    const int width = tagBytes(most << 1);
    b.room(width + most);
    const std::uint64_t offset = b.end;
    char* const start = b.at(offset);
    char* const stop = b.utf8.appendToBuffer(start + width, text);
    if (b.utf8.hasError()) {
        // A lone surrogate, which UTF-8 cannot hold: the units are kept as they are instead.
        b.utf8.resetState();
        const Stored raw{reinterpret_cast<const char*>(text.utf16()), text.size() * 2, true};
        return place(i, addTo(b, raw));
    }
    writeTag(start, std::uint64_t(stop - start - width) << 1, width);
    b.end += std::uint64_t(stop - start);
    place(i, offset);
}

std::uint64_t PackedTextList::addTo(Blocks& b, const Stored& text) {
    const std::uint64_t tag = (std::uint64_t(text.bytes) << 1) | (text.utf16 ? 1 : 0);
    const int width = tagBytes(tag);
    b.room(width + std::uint64_t(text.bytes));
    const std::uint64_t offset = b.end;
    char* const start = b.at(offset);
    writeTag(start, tag, width);
    std::memcpy(start + width, text.data, size_t(text.bytes));
    b.end += width + std::uint64_t(text.bytes);
    return offset;
}

void PackedTextList::growFor(qsizetype more) {
    const size_t need = low_.size() + size_t(more);
    if (low_.capacity() >= need) return;
    const size_t grown = std::max(need, low_.capacity() + low_.capacity() / 2);
    low_.reserve(grown);
    high_.reserve(grown);
}

void PackedTextList::appendRows(const PackedTextList& from, qsizetype first, qsizetype n) {
    if (n <= 0) return;
    growFor(n);
    // The rows asked for that lie inside `from`; those before and after it are empty.
    const qsizetype begin = std::clamp<qsizetype>(first, 0, from.count());
    const qsizetype end = std::clamp<qsizetype>(first + n, 0, from.count());
    const qsizetype before = std::clamp<qsizetype>(-first, 0, n);
    const qsizetype inside = std::max<qsizetype>(end - begin, 0);
    // An empty list takes the other's blocks, so that the rows need no copy of their texts.
    if (from.blocks_ && (!blocks_ || count() == 0)) blocks_ = from.blocks_;
    appendEmpty(before);
    if (&from == this) {
        // The index was grown above, so reading it while appending to it stays valid.
        for (qsizetype r = begin; r < end; ++r) place(count(), offsetOf(r));
    } else if (blocks_ == from.blocks_) {
        low_.insert(low_.end(), from.low_.begin() + begin, from.low_.begin() + end);
        high_.insert(high_.end(), from.high_.begin() + begin, from.high_.begin() + end);
    } else if (from.blocks_ && from.blocks_->owned.size() == 1 && 2 * inside >= from.count()) {
        // The other's texts lie in one block and most of them are wanted (a list of one file's
        // questions): the block's bytes are copied at once, and each row's offset moves by the
        // distance. The bytes of the few rows left out are copied too.
        const Blocks& source = *from.blocks_;
        const std::uint64_t bytes = source.end - 1;
        blocks_->room(bytes);
        const std::uint64_t base = blocks_->end;
        if (bytes > 0) std::memcpy(blocks_->at(base), source.at(1), size_t(bytes));
        blocks_->end += bytes;
        for (qsizetype r = begin; r < end; ++r) {
            const std::uint64_t offset = from.offsetOf(r);
            place(count(), offset == 0 ? 0 : offset - 1 + base);
        }
    } else {
        for (qsizetype r = begin; r < end; ++r) {
            const std::uint64_t offset = from.offsetOf(r);
            place(count(), offset == 0 ? 0 : addTo(*blocks_, from.stored(r)));
        }
    }
    appendEmpty(n - before - inside);
}

void PackedTextList::takeRows(PackedTextList&& from, qsizetype n) {
    if (&from == this || n <= 0 || !from.blocks_ || from.blocks_.use_count() != 1 ||
        (blocks_ && blocks_.use_count() != 1 && count() > 0)) {
        appendRows(from, 0, n);
        from.clear();
        return;
    }
    growFor(n);
    const qsizetype inside = std::min(n, from.count());
    std::uint64_t base = 0;
    if (!blocks_ || count() == 0) {
        blocks_ = std::move(from.blocks_);
    } else {
        base = blocks_->adopt(*from.blocks_);
    }
    // The rows' offsets move by the place the blocks took here, all in one pass over the
    // index (the rows past `from` stay empty).
    const size_t at = low_.size();
    appendEmpty(n);
    if (base == 0) {
        std::copy_n(from.low_.begin(), inside, low_.begin() + at);
        std::copy_n(from.high_.begin(), inside, high_.begin() + at);
    } else {
        for (qsizetype r = 0; r < inside; ++r) {
            const std::uint64_t offset = from.offsetOf(r);
            const std::uint64_t moved = offset == 0 ? 0 : offset + base;
            low_[at + size_t(r)] = std::uint32_t(moved);
            high_[at + size_t(r)] = std::uint8_t(moved >> 32);
        }
    }
    // Emptied without giving its storage back here: whoever owns `from` frees it, which may be
    // the thread that made it.
    from.low_.clear();
    from.high_.clear();
}

void PackedTextList::reserve(qsizetype n) {
    growFor(n - count());
}

void PackedTextList::appendEmpty(qsizetype n) {
    low_.resize(low_.size() + size_t(n), 0);
    high_.resize(high_.size() + size_t(n), 0);
}

void PackedTextList::clear() {
    blocks_.reset();
    // Swapped out, as assigning an empty list would keep the storage.
    std::vector<std::uint32_t>().swap(low_);
    std::vector<std::uint8_t>().swap(high_);
}

}  // namespace velmora
