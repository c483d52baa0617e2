// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

// The few rows of a table that have something to say, each with what it says, in row order;
// kept in step with the table as its rows are replaced, so that nothing walks every row.
template <class T>
class RowMarks {
public:
    using Mark = std::pair<int, T>;

    // `removed` rows from `first` on were replaced by `added` rows, whose marks (rows counted
    // from `first`, in order) are `marks`. Costs what the marks after `first` number.
    void splice(int first, int removed, int added, std::vector<Mark> marks) {
        const auto from = lowerBound(first);
        const auto to = lowerBound(first + removed);
        const int shift = added - removed;
        for (auto it = to; it != marks_.end(); ++it) it->first += shift;
        for (Mark& m : marks) m.first += first;
        const auto at = marks_.erase(from, to);
        marks_.insert(at, std::make_move_iterator(marks.begin()),
                      std::make_move_iterator(marks.end()));
    }
    void clear() { marks_.clear(); }

    bool empty() const { return marks_.empty(); }
    int size() const { return int(marks_.size()); }
    const std::vector<Mark>& marks() const { return marks_; }
    // The first mark at `row` or after it.
    typename std::vector<Mark>::const_iterator from(int row) const { return lowerBound(row); }
    // The marks before `row`.
    int countBefore(int row) const { return int(lowerBound(row) - marks_.begin()); }

private:
    typename std::vector<Mark>::iterator lowerBound(int row) {
        return std::lower_bound(marks_.begin(), marks_.end(), row,
                                [](const Mark& m, int r) { return m.first < r; });
    }
    typename std::vector<Mark>::const_iterator lowerBound(int row) const {
        return std::lower_bound(marks_.begin(), marks_.end(), row,
                                [](const Mark& m, int r) { return m.first < r; });
    }

    std::vector<Mark> marks_;
};

}  // namespace velmora
