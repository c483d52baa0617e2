// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/testwriter.h"

#include <QStringEncoder>
#include "storage/datafolders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace velmora {

namespace {

// Writes the lines straight into UTF-8, without a whole UTF-16 copy of the file first. The
// buffer grows when a line needs more room than it has.
class Utf8Lines {
public:
    explicit Utf8Lines(qsizetype reserveBytes) { bytes_.resize(reserveBytes); }
    qsizetype size() const { return used_; }
    void raw(const char* text) { put(text, qsizetype(std::strlen(text))); }
    // The format has no escape for a double quote inside a quoted field: one there would end
    // the field early for every reader. Each becomes an apostrophe instead, as the creator
    // does with what is typed, so what is read back is never cut short. UTF-8 holds the byte
    // 22 hex only for the double quote itself.
    void quoted(QStringView field) {
        char* const from = room(field.size() * 3 + 2);
        *from = '"';
        char* const to = encoder_.appendToBuffer(from + 1, field);
        quotesEnd(from, to);
    }
    void quotedUtf8(const char* field, qsizetype bytes) {
        char* const from = room(bytes + 2);
        *from = '"';
        // An empty text is stored as no bytes at all, without a place of its own.
        if (bytes > 0) std::memcpy(from + 1, field, size_t(bytes));
        quotesEnd(from, from + 1 + bytes);
    }
    void line(std::initializer_list<QStringView> fields) {
        bool first = true;
        for (QStringView f : fields) {
            if (!first) put(",", 1);
            quoted(f);
            first = false;
        }
        raw("\r\n");
    }
    QByteArray take() {
        bytes_.resize(used_);
        return std::move(bytes_);
    }
    // The bytes written since the last restart, valid until the next.
    QByteArrayView piece() const { return QByteArrayView(bytes_.constData(), used_); }
    void restart() { used_ = 0; }

private:
    char* room(qsizetype n) {
        if (used_ + n > bytes_.size()) bytes_.resize(std::max(used_ + n, bytes_.size() * 2));
        return bytes_.data() + used_;
    }
    void put(const char* text, qsizetype n) {
        std::memcpy(room(n), text, size_t(n));
        used_ += n;
    }
    // Turns the quotes of a field written from `open` (its opening quote) to `to` into
    // apostrophes and closes it.
    void quotesEnd(char* open, char* to) {
        // Quotes are rare: a field is looked at eight bytes at a time, and only one that holds
        // a quote is searched for them.
        if (holdsQuote(open + 1, to)) {
            for (char* q = open + 1;
                 (q = static_cast<char*>(std::memchr(q, '"', size_t(to - q))));) {
                *q++ = '\'';
            }
        }
        *to++ = '"';
        used_ = to - bytes_.data();
    }
    static bool holdsQuote(const char* from, const char* to) {
        constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
        for (; to - from >= 8; from += 8) {
            std::uint64_t word;
            std::memcpy(&word, from, 8);
            // A byte of the word is a quote exactly when that byte becomes 0 here.
            word ^= Ones * '"';
            if ((word - Ones) & ~word & Highs) return true;
        }
        for (; from < to; ++from) {
            if (*from == '"') return true;
        }
        return false;
    }

    QByteArray bytes_;
    qsizetype used_ = 0;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

}  // namespace

namespace {

constexpr char Trailer[] = "\"EOT\",,,\r\n";

QString testPathIn(const QString& folder, const QString& cleanedName) {
    return folder + QLatin1Char('\\') + cleanedName + QLatin1String(".csv");
}

}  // namespace

QString newTestPath(const QString& cleanedName) {
    return testPathIn(QString::fromLatin1(NewTestFolder), cleanedName);
}

namespace {

// The file's bytes for `count` questions, question i's texts given by `at(i)` as an array of
// four views (number, stationary, fluid, answer).
template <class At>
QByteArray fileBytes(const QString& cleanedName, qsizetype count, const At& at) {
    qsizetype units = cleanedName.size() + 64;
    for (qsizetype i = 0; i < count; ++i) {
        for (QStringView t : at(i)) units += t.size() + 4;
    }
    Utf8Lines out(units);
    out.line({u"BOT", cleanedName, u"Question", u"Answer"});
    for (qsizetype i = 0; i < count; ++i) {
        const std::array<QStringView, 4> q = at(i);
        out.line({q[0], q[1], q[2], q[3]});
    }
    out.raw(Trailer);
    return out.take();
}

}  // namespace

QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions) {
    return fileBytes(cleanedName, qsizetype(questions.size()), [&](qsizetype i) {
        const Question& q = questions[size_t(i)];
        return std::array<QStringView, 4>{q.number, q.stationary, q.fluid, q.answer};
    });
}

namespace {

// A piece is handed on once it holds this much.
constexpr qsizetype PieceBytes = 512 * 1024;

void numberedField(Utf8Lines& out, const PackedTextList& list, qsizetype i) {
    const PackedTextList::Stored s = list.stored(i);
    if (s.utf16) {
        out.quoted(list.item(i));
    } else {
        out.quotedUtf8(s.data, s.bytes);
    }
}

void numberedLine(Utf8Lines& out, const NumberedQuestions& questions, qsizetype i) {
    std::array<char, 24> digits;
    char* const end = digits.data() + digits.size();
    char* first = end;
    for (qsizetype n = questions.firstNumber + i; n > 0; n /= 10) *--first = char('0' + n % 10);
    out.quotedUtf8(first, end - first);
    for (const PackedTextList* list :
         {&questions.stationary, &questions.fluid, &questions.answer}) {
        out.raw(",");
        numberedField(out, *list, i);
    }
    out.raw("\r\n");
}

}  // namespace

QByteArray testHeaderLine(const QString& cleanedName) {
    Utf8Lines out(cleanedName.size() * 3 + 64);
    out.line({u"BOT", cleanedName, u"Question", u"Answer"});
    return out.take();
}

QByteArrayView testTrailerLine() {
    return QByteArrayView(Trailer, qsizetype(sizeof(Trailer) - 1));
}

ChunkSource numberedLineChunks(const NumberedQuestions& questions) {
    struct State {
        Utf8Lines out{PieceBytes + 4096};
        qsizetype next = 0;  // the question written next
    };
    auto state = std::make_shared<State>();
    return [state, questions]() -> QByteArrayView {
        State& s = *state;
        s.out.restart();
        for (; s.next < questions.count && s.out.size() < PieceBytes; ++s.next) {
            numberedLine(s.out, questions, s.next);
        }
        return s.out.piece();
    };
}

QByteArray numberedLines(const NumberedQuestions& questions, qsizetype mostBytes) {
    Utf8Lines out(std::min<qsizetype>(mostBytes, 64 * questions.count) + 256);
    for (qsizetype i = 0; i < questions.count; ++i) {
        numberedLine(out, questions, i);
        if (out.size() > mostBytes) return {};
    }
    return out.take();
}

ChunkSource testFileChunks(const QString& cleanedName, const NumberedQuestions& questions) {
    // The header, the lines' pieces, then the trailer, each as a piece of its own.
    struct State {
        QByteArray header;
        ChunkSource lines;
        int part = 0;  // 0 the header, 1 the lines and then the trailer, 2 the end
    };
    auto state = std::make_shared<State>();
    state->header = testHeaderLine(cleanedName);
    state->lines = numberedLineChunks(questions);
    return [state]() -> QByteArrayView {
        State& s = *state;
        switch (s.part) {
            case 0:
                s.part = 1;
                return s.header;
            case 1:
                if (const QByteArrayView piece = s.lines(); !piece.isEmpty()) return piece;
                s.part = 2;
                return testTrailerLine();
            default:
                return {};
        }
    };
}

QByteArray testFileBytes(const QString& cleanedName, const NumberedQuestions& questions) {
    const ChunkSource chunks = testFileChunks(cleanedName, questions);
    QByteArray bytes;
    for (QByteArrayView piece = chunks(); !piece.isEmpty(); piece = chunks()) bytes += piece;
    return bytes;
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const NumberedQuestions& questions) {
    return replaceFile(drives, newTestPath(cleanedName), testFileChunks(cleanedName, questions));
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const std::vector<Question>& questions) {
    return WriteTestFile(drives, QString::fromLatin1(NewTestFolder), cleanedName, questions);
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& folder,
                           const QString& cleanedName, const std::vector<Question>& questions) {
    return replaceFile(drives, testPathIn(folder, cleanedName),
                       testFileBytes(cleanedName, questions));
}

}  // namespace velmora
