#include "storage/testwriter.h"

#include <QStringEncoder>
#include "storage/datafolders.h"

#include <algorithm>
#include <cstring>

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
        std::replace(from, at_, '"', '\'');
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

QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions) {
    qsizetype units = cleanedName.size() + 64;
    for (const Question& q : questions) {
        units += q.number.size() + q.stationary.size() + q.fluid.size() + q.answer.size() + 13;
    }
    Utf8Lines out(units);
    out.line({u"BOT", cleanedName, u"Question", u"Answer"});
    for (const Question& q : questions) out.line({q.number, q.stationary, q.fluid, q.answer});
    out.raw("\"EOT\",,,\r\n");
    return out.take();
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
