// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

// An ordered list of texts used as an array, like StringList (item i, set item i, appending
// when i is the count, reading past the end gives the empty text), for lists of hundreds of
// thousands of texts: the texts lie one after another in large blocks, as UTF-8 (as UTF-16
// the rare text that UTF-8 cannot hold exactly), each item costing five bytes of index and a
// byte or two of length instead of a string of its own.
//
// Texts are only ever added to the blocks: setting an item that already holds a text leaves
// the old one's bytes in place until the list is cleared or repacked. Lists that take rows
// from one another (appendRows) share their blocks instead of copying the texts.
class PackedTextList {
public:
    PackedTextList();
    ~PackedTextList();
    PackedTextList(const PackedTextList&) = delete;
    PackedTextList& operator=(const PackedTextList&) = delete;
    // Moving hands the items and their blocks over and leaves the moved-from list empty.
    PackedTextList(PackedTextList&& other) noexcept;
    PackedTextList& operator=(PackedTextList&& other) noexcept;

    qsizetype count() const { return qsizetype(low_.size()); }
    // For tests only: items the index has room for without growing; 0 once the list is
    // cleared.
    qsizetype capacity() const { return qsizetype(low_.capacity()); }
    QString item(qsizetype i) const;
    // Sets item i; i equal to the count appends. A larger i first pads with empty items.
    void setItem(qsizetype i, QStringView text);
    // Appends items first .. first + n - 1 of `from` (the empty text for those past its end).
    void appendRows(const PackedTextList& from, qsizetype first, qsizetype n);
    // Appends items 0 .. n - 1 of `from` as appendRows does, taking its blocks over where no
    // other list shares them, so that no text is copied; `from` is left empty, the storage of
    // its index kept until it is cleared or destroyed (so that the thread owning it frees it).
    void takeRows(PackedTextList&& from, qsizetype n);
    // Makes room in the index for `n` items in all, so that appending up to them moves nothing.
    void reserve(qsizetype n);
    // Empties the list and gives its storage back.
    void clear();

    // While one lives on a thread, the lists begun there cut their first blocks from a region
    // of some MiB that the thread keeps, instead of each asking for its own, so that a thread
    // making thousands of short lists that are kept asks the system for memory seldom (each
    // ask makes the threads of the process wait on one another). A region is given back once
    // the thread has ended and no list holds a block of it: for worker threads that end with
    // their work, making lists that are kept and dropped together.
    class RegionScope {
    public:
        RegionScope();
        ~RegionScope();
        RegionScope(const RegionScope&) = delete;
        RegionScope& operator=(const RegionScope&) = delete;
    };

    // Item i as it is stored: UTF-8 bytes, or with `utf16` set, UTF-16 code units that are no
    // valid UTF-16 (a lone surrogate). Valid until the list next changes.
    struct Stored {
        const char* data = nullptr;
        qsizetype bytes = 0;
        bool utf16 = false;
    };
    Stored stored(qsizetype i) const;

private:
    struct Blocks;
    std::uint64_t offsetOf(qsizetype i) const {
        return std::uint64_t(low_[size_t(i)]) | (std::uint64_t(high_[size_t(i)]) << 32);
    }
    void place(qsizetype i, std::uint64_t offset);
    static Stored storedAt(const Blocks& blocks, std::uint64_t offset);
    // Adds a stored text to the blocks and gives its offset.
    static std::uint64_t addTo(Blocks& blocks, const Stored& text);
    void growFor(qsizetype more);
    void appendEmpty(qsizetype n);

    std::shared_ptr<Blocks> blocks_;
    // Each item's offset in the blocks, split in its low 32 and high 8 bits; 0 is the empty
    // text.
    std::vector<std::uint32_t> low_;
    std::vector<std::uint8_t> high_;
};

}  // namespace velmora
