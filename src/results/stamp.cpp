// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/stamp.h"

#include "takingrules/datetimetext.h"
#include "takingrules/resultsfile.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// One form of stamp: a locale's cleaned date-time format, taken apart once into its fields
// and literal texts, so that reading a stamp is one pass over it. QLocale::toDateTime would
// take the format apart again at every stamp, which is most of the time of a large read.
class StampForm {
public:
    StampForm(const QLocale& locale, const QString& format);
    const QLocale& locale() const { return locale_; }
    std::optional<QDateTime> read(QStringView stamp) const;

private:
    enum class Kind {
        Literal,
        Day,
        Month,
        MonthName,
        Year,
        Hour12,
        Hour24,
        Minute,
        Second,
        AmPm,
        DayName
    };
    struct Part {
        Kind kind;
        int width = 0;  // digits: 1 means one or two, 2 exactly two, 4 exactly four
        QString text;   // a literal
    };
    // The fields a stamp is read into.
    struct Fields {
        int day = -1, month = -1, year = -1, hour = 0, minute = 0, second = 0, ampm = -1;
        bool twelve = false;  // the hour is one of 12, with AM or PM
    };
    void parse(const QString& format);
    void literal(const QString& text);
    // The part a run of `n` format letters `c` stands for; nothing for a letter of no field.
    static std::optional<Part> fieldPart(QChar c, qsizetype n);
    // Reads one part of the stamp at `at` into the fields; false where the stamp does not
    // have it.
    bool readPart(const Part& p, QStringView s, qsizetype& at, Fields& f) const;
    // The fields as a date and time, when they name one.
    static std::optional<QDateTime> dateTimeOf(Fields f);

    // Kept so that parseStamp can tell whether its cached form still belongs to the locale asked
    // for.
    QLocale locale_;
    std::vector<Part> parts_;
    // The locale's names, worked out once rather than at every stamp.
    QStringList dayNames_, monthNames_, amPm_;
};

StampForm::StampForm(const QLocale& locale, const QString& format) : locale_(locale) {
    parse(format);
    for (int d = 1; d <= 7; ++d) {
        dayNames_ << locale_.dayName(d, QLocale::LongFormat)
                  << locale_.dayName(d, QLocale::ShortFormat);
    }
    for (int m = 1; m <= 12; ++m) {
        // Four spellings per month, in a fixed order: read turns an index into a month as i / 4 +
        // 1, so index 9, the short name of March, gives 9 / 4 + 1 = 3. Adding or dropping a
        // spelling means changing that divisor.
        monthNames_ << locale_.monthName(m, QLocale::LongFormat)
                    << locale_.monthName(m, QLocale::ShortFormat)
                    << locale_.standaloneMonthName(m, QLocale::LongFormat)
                    << locale_.standaloneMonthName(m, QLocale::ShortFormat);
    }
    // The order matters: read takes index 1 as the afternoon.
    amPm_ << locale_.amText() << locale_.pmText();
}

// Joins neighbouring literals into one part, so read compares them in a single step.
void StampForm::literal(const QString& text) {
    if (!parts_.empty() && parts_.back().kind == Kind::Literal) {
        parts_.back().text += text;
    } else {
        parts_.push_back({Kind::Literal, 0, text});
    }
}

std::optional<StampForm::Part> StampForm::fieldPart(QChar c, qsizetype n) {
    const int w = n >= 2 ? 2 : 1;
    switch (c.unicode()) {
        case 'd':
            return Part{n >= 3 ? Kind::DayName : Kind::Day, w, {}};
        case 'M':
            return Part{n >= 3 ? Kind::MonthName : Kind::Month, w, {}};
        case 'y':
            return Part{Kind::Year, n >= 4 ? 4 : 2, {}};
        case 'h':
            return Part{Kind::Hour12, w, {}};
        case 'H':
            return Part{Kind::Hour24, w, {}};
        case 'm':
            return Part{Kind::Minute, w, {}};
        case 's':
            return Part{Kind::Second, w, {}};
        case 'A':
        case 'a':
            return Part{Kind::AmPm, 0, {}};
        default:
            return std::nullopt;
    }
}

void StampForm::parse(const QString& f) {
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = f.indexOf(QLatin1Char('\''), i + 1);
            if (end == i + 1) {
                literal(QStringLiteral("'"));
            } else {
                literal(f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1));
            }
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n] == c) ++n;
        const std::optional<Part> part = fieldPart(c, n);
        if (!part) {
            literal(f.mid(i, n));
        } else {
            parts_.push_back(*part);
            // "AP" and "ap" are one field, as "A" and "a" are.
            if (part->kind == Kind::AmPm) {
                const bool withP = i + 1 < f.size() &&
                                   (f[i + 1] == QLatin1Char('P') || f[i + 1] == QLatin1Char('p'));
                n = withP ? 2 : 1;
            }
        }
        i += n;
    }
}

// Digits at `at`: exactly `width` of them, or for width 1 one or two.
bool digits(QStringView s, qsizetype& at, int width, int& value) {
    // Width 1 takes both digits of "15" but just the one of "5 "; width 2 refuses "5 " because the
    // second digit is lacking.
    const int most = width == 1 ? 2 : width;
    int n = 0;
    value = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would not give their
    // value, hence the limit to ASCII.
    while (n < most && at + n < s.size() && s[at + n].isDigit() && s[at + n].unicode() < 128) {
        value = value * 10 + (s[at + n].unicode() - '0');
        ++n;
    }
    // `at` moves only when the field was read in full.
    if (n == 0 || (width != 1 && n != width)) return false;
    at += n;
    return true;
}

// The longest of `names` that the stamp has at `at`; its index, or -1.
int name(QStringView s, qsizetype& at, const QStringList& names) {
    int best = -1;
    qsizetype bestSize = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& n = names[i];
        // Looking for the longest match keeps "Mar" from ending the search inside "March" and
        // leaving "ch" unread. Of equal names the first stays: "May" is found at index 16, which
        // still gives month 5. An empty name cannot match, since its size is not above 0.
        if (n.size() > bestSize && s.mid(at).startsWith(n, Qt::CaseInsensitive)) {
            best = i;
            bestSize = n.size();
        }
    }
    at += bestSize;
    return best;
}

std::optional<QDateTime> StampForm::read(QStringView s) const {
    Fields f;
    qsizetype at = 0;
    for (const Part& p : parts_) {
        if (!readPart(p, s, at, f)) return std::nullopt;
    }
    if (at != s.size()) return std::nullopt;
    return dateTimeOf(f);
}

bool StampForm::readPart(const Part& p, QStringView s, qsizetype& at, Fields& f) const {
    switch (p.kind) {
        case Kind::Literal:
            if (!s.mid(at).startsWith(p.text)) return false;
            at += p.text.size();
            return true;
        case Kind::DayName:
            return name(s, at, dayNames_) >= 0;
        case Kind::MonthName: {
            const int i = name(s, at, monthNames_);
            f.month = i / 4 + 1;
            return i >= 0;
        }
        case Kind::AmPm:
            f.ampm = name(s, at, amPm_);
            return f.ampm >= 0;
        default:
            break;
    }
    int v = 0;
    if (!digits(s, at, p.width, v)) return false;
    if (p.kind == Kind::Year) v = p.width == 2 ? 2000 + v : v;
    f.twelve = f.twelve || p.kind == Kind::Hour12;
    const std::array<std::pair<Kind, int*>, 7> into{{{Kind::Day, &f.day},
                                                     {Kind::Month, &f.month},
                                                     {Kind::Year, &f.year},
                                                     {Kind::Hour12, &f.hour},
                                                     {Kind::Hour24, &f.hour},
                                                     {Kind::Minute, &f.minute},
                                                     {Kind::Second, &f.second}}};
    for (const auto& [kind, field] : into) {
        if (kind == p.kind) *field = v;
    }
    return true;
}

std::optional<QDateTime> StampForm::dateTimeOf(Fields f) {
    if (f.day < 0 || f.month < 0 || f.year < 0) return std::nullopt;
    if (f.twelve) {
        if (f.ampm < 0 || f.hour < 1 || f.hour > 12) return std::nullopt;
        f.hour = f.hour % 12 + (f.ampm == 1 ? 12 : 0);
    }
    const QDate date(f.year, f.month, f.day);
    const QTime time(f.hour, f.minute, f.second);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // The wall-clock time as written; held as UTC, so no time zone is looked up.
    return QDateTime(date, time, Qt::UTC);
}

StampForm formOf(const QLocale& locale) {
    // Format letters pass the cleaning unchanged; only its separators change, as in the stamp.
    return StampForm(locale, CleanTimeStamp(dateTimeFormat(locale)));
}

// Built at the first call and then shared by all threads; the language guards the initialisation
// of a static local, and read does not change a form.
const std::vector<StampForm>& commonForms() {
    static const std::vector<StampForm> forms = [] {
        std::vector<StampForm> f;
        // The order of this list decides between forms that can both read a stamp: the earlier one
        // wins.
        for (const QLocale& l :
             {QLocale(QLocale::English, QLocale::UnitedStates),
              QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale::c(),
              QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
              QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Italian, QLocale::Italy),
              QLocale(QLocale::Dutch, QLocale::Netherlands),
              QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
            f.push_back(formOf(l));
        }
        for (const char* iso : {"yyyy-MM-dd_HH mm ss", "yyyy-MM-dd'T'HH mm ss"}) {
            f.emplace_back(QLocale::c(), QString::fromLatin1(iso));
        }
        return f;
    }();
    return forms;
}

}  // namespace

std::optional<QDateTime> parseStamp(QStringView stamp, const QLocale& home) {
    if (stamp.isEmpty()) return std::nullopt;
    // Worked out once per locale: every block of a run asks with the same one.
    static thread_local StampForm homeForm = formOf(home);
    // The static above is initialised just once per thread, so a call with another locale has to
    // rebuild the form here. Switching between locales on each call would lose the gain of the
    // cache.
    if (homeForm.locale() != home) homeForm = formOf(home);
    if (auto when = homeForm.read(stamp)) return when;
    for (const StampForm& form : commonForms()) {
        if (auto when = form.read(stamp)) return when;
    }
    return std::nullopt;
}

}  // namespace velmora
