// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/combinesource.h"

#include "combining/numberedlines.h"
#include "testfile/testwriter.h"

#include <algorithm>
#include <utility>

namespace velmora {

CombineSource::CombineSource(QuestionReadAhead& files, Lists gathered, qsizetype total,
                             QByteArray header)
    : files_(files),
      gathered_(gathered),
      header_(std::move(header)),
      total_(total),
      rows_(gathered[0]->count()),
      firstRow_(rows_),
      roomRows_(rows_) {}

std::optional<QByteArrayView> CombineSource::next() {
    if (!headerGiven_) {
        headerGiven_ = true;
        return QByteArrayView(header_);
    }
    // Its lines are written: the file is stored.
    if (given_) store(std::move(given_));
    return nextLines();
}

std::optional<QByteArrayView> CombineSource::nextLines() {
    while (!ended_) {
        if (pieces_) {
            if (const QByteArrayView piece = pieces_(); !piece.isEmpty()) return piece;
            pieces_ = nullptr;
            store(std::move(file_));
        }
        if (next_ == files_.count()) {
            ended_ = true;
            trailer_ = testTrailerLine().toByteArray() + wrongAnswerBlockLines(wrong_);
            return QByteArrayView(trailer_);
        }
        if (!take()) return std::nullopt;
        Q_ASSERT(file_->firstNumber == total_ + 1);
        for (OwnWrongEntry& e : file_->wrong)
            wrong_.push_back({total_ + e.question, std::move(e.wrong)});
        if (file_->questions() > 0 && file_->lines.isEmpty()) {
            const auto& f = file_->fields;
            pieces_ = numberedLineChunks(
                NumberedQuestions{f[1], f[2], f[3], file_->questions(), total_ + 1});
            continue;
        }
        if (!file_->lines.isEmpty()) {
            // Stored once its lines are written, as they are the piece given here.
            given_ = std::move(file_);
            return QByteArrayView(given_->lines);
        }
        store(std::move(file_));
    }
    return QByteArrayView();
}

void CombineSource::finish(bool written) {
    if (given_) store(std::move(given_));
    if (!written && refusedAt_ < 0) {
        if (pieces_) store(std::move(file_));
        while (next_ < files_.count() && take()) store(std::move(file_));
    }
    files_.finishHandedOn();
}

bool CombineSource::take() {
    file_ = files_.take(next_);
    if (!file_->test) {
        refusedAt_ = next_;
        return false;
    }
    ++next_;
    // A file's rows cover those of the files before it that were no longer.
    if (file_->rows > 0) {
        while (!workRows_.empty() && workRows_.back().rows <= file_->rows) workRows_.pop_back();
        workRows_.push_back({rows_, file_->rows});
    }
    return true;
}

void CombineSource::store(std::unique_ptr<FileQuestions> file) {
    const qsizetype need = rows_ + file->questions();
    if (need > roomRows_) makeRoom(need, file->questions());
    rows_ = need;
    total_ += file->questions();
    files_.handOn(std::move(file), [gathered = gathered_](FileQuestions& f) {
        for (int k = 0; k < RecordFieldCount; ++k)
            gathered[size_t(k)]->takeRows(std::move(f.fields[size_t(k)]), f.questions());
    });
}

void CombineSource::makeRoom(qsizetype need, qsizetype questionsOfFile) {
    // Room at first for as many questions in each file to come as in this one, so that the
    // index is not moved again and again for files of about the same size; then half as much
    // again each time. The index grows here, the storing thread waiting in between, so that
    // its memory is given back with the window's own.
    const qsizetype more = roomRows_ == firstRow_
                               ? std::min<qsizetype>(questionsOfFile * (files_.count() - next_ + 1),
                                                     qsizetype(1) << 24)
                               : roomRows_ / 2;
    roomRows_ = std::max(need, roomRows_ + more);
    files_.finishHandedOn();
    for (PackedTextList* list : gathered_) list->reserve(roomRows_);
}

}  // namespace velmora
