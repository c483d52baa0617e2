// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/testwriter.h"

#include <QStringEncoder>
#include "storage/datafolders.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora {

namespace {

// Writes the lines straight into UTF-8, without a whole UTF-16 copy of the file first.
class Utf8Lines {
public:
    explicit Utf8Lines(qsizetype utf16Units) {
        // A UTF-16 unit never takes more than three bytes of UTF-8.
        bytes_.resize(utf16Units * 3);
        at_ = bytes_.data();
    }
    void raw(const char* text) {
        const size_t n = std::strlen(text);
        std::memcpy(at_, text, n);
        at_ += n;
    }
    // The format has no escape for a double quote inside a quoted field: one there would end
    // the field early for every reader. Each becomes an apostrophe instead, as the creator
    // does with what is typed, so what is read back is never cut short. UTF-8 holds the byte
    // 22 hex only for the double quote itself.
    void quoted(QStringView field) {
        *at_++ = '"';
        char* const from = at_;
        at_ = encoder_.appendToBuffer(at_, field);
        // Quotes are rare: memchr finds them far faster than a test of every byte.
        for (char* q = from; (q = static_cast<char*>(std::memchr(q, '"', size_t(at_ - q))));) {
            *q++ = '\'';
        }
        *at_++ = '"';
    }
    void line(std::initializer_list<QStringView> fields) {
        bool first = true;
        for (QStringView f : fields) {
            if (!first) *at_++ = ',';
            quoted(f);
            first = false;
        }
        raw("\r\n");
    }
    QByteArray take() {
        bytes_.resize(at_ - bytes_.data());
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    char* at_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

}  // namespace

namespace {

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
    out.raw("\"EOT\",,,\r\n");
    return out.take();
}

}  // namespace

QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions) {
    return fileBytes(cleanedName, qsizetype(questions.size()), [&](qsizetype i) {
        const Question& q = questions[size_t(i)];
        return std::array<QStringView, 4>{q.number, q.stationary, q.fluid, q.answer};
    });
}

QByteArray testFileBytes(const QString& cleanedName, const NumberedQuestions& questions) {
    // The number's digits, kept while its line is written.
    std::array<char16_t, 24> digits;
    return fileBytes(cleanedName, questions.count, [&](qsizetype i) {
        char16_t* const end = digits.data() + digits.size();
        char16_t* first = end;
        for (qsizetype n = i + 1; n > 0; n /= 10) *--first = char16_t(u'0' + n % 10);
        return std::array<QStringView, 4>{QStringView(first, end), questions.stationary[i],
                                          questions.fluid[i], questions.answer[i]};
    });
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const NumberedQuestions& questions) {
    return replaceFile(drives, newTestPath(cleanedName), testFileBytes(cleanedName, questions));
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
