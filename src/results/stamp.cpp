// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/stamp.h"

#include "takingrules/datetimetext.h"
#include "takingrules/resultsfile.h"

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
    void parse(const QString& format);
    void literal(const QString& text);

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
        monthNames_ << locale_.monthName(m, QLocale::LongFormat)
                    << locale_.monthName(m, QLocale::ShortFormat)
                    << locale_.standaloneMonthName(m, QLocale::LongFormat)
                    << locale_.standaloneMonthName(m, QLocale::ShortFormat);
    }
    amPm_ << locale_.amText() << locale_.pmText();
}

void StampForm::literal(const QString& text) {
    if (!parts_.empty() && parts_.back().kind == Kind::Literal) {
        parts_.back().text += text;
    } else {
        parts_.push_back({Kind::Literal, 0, text});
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
        const int w = n >= 2 ? 2 : 1;
        switch (c.unicode()) {
            case 'd':
                parts_.push_back({n >= 3 ? Kind::DayName : Kind::Day, w, {}});
                break;
            case 'M':
                parts_.push_back({n >= 3 ? Kind::MonthName : Kind::Month, w, {}});
                break;
            case 'y':
                parts_.push_back({Kind::Year, n >= 4 ? 4 : 2, {}});
                break;
            case 'h':
                parts_.push_back({Kind::Hour12, w, {}});
                break;
            case 'H':
                parts_.push_back({Kind::Hour24, w, {}});
                break;
            case 'm':
                parts_.push_back({Kind::Minute, w, {}});
                break;
            case 's':
                parts_.push_back({Kind::Second, w, {}});
                break;
            case 'A':
            case 'a':
                parts_.push_back({Kind::AmPm, 0, {}});
                n = (i + 1 < f.size() &&
                     (f[i + 1] == QLatin1Char('P') || f[i + 1] == QLatin1Char('p')))
                        ? 2
                        : 1;
                break;
            default:
                literal(f.mid(i, n));
        }
        i += n;
    }
}

// Digits at `at`: exactly `width` of them, or for width 1 one or two.
bool digits(QStringView s, qsizetype& at, int width, int& value) {
    const int most = width == 1 ? 2 : width;
    int n = 0;
    value = 0;
    while (n < most && at + n < s.size() && s[at + n].isDigit() && s[at + n].unicode() < 128) {
        value = value * 10 + (s[at + n].unicode() - '0');
        ++n;
    }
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
        if (n.size() > bestSize && s.mid(at).startsWith(n, Qt::CaseInsensitive)) {
            best = i;
            bestSize = n.size();
        }
    }
    at += bestSize;
    return best;
}

std::optional<QDateTime> StampForm::read(QStringView s) const {
    int day = -1, month = -1, year = -1, hour = 0, minute = 0, second = 0, ampm = -1;
    bool twelve = false;
    qsizetype at = 0;
    for (const Part& p : parts_) {
        int v = 0;
        switch (p.kind) {
            case Kind::Literal:
                if (!s.mid(at).startsWith(p.text)) return std::nullopt;
                at += p.text.size();
                continue;
            case Kind::DayName: {
                if (name(s, at, dayNames_) < 0) return std::nullopt;
                continue;
            }
            case Kind::MonthName: {
                const int i = name(s, at, monthNames_);
                if (i < 0) return std::nullopt;
                month = i / 4 + 1;
                continue;
            }
            case Kind::AmPm: {
                const int i = name(s, at, amPm_);
                if (i < 0) return std::nullopt;
                ampm = i;
                continue;
            }
            default:
                break;
        }
        if (!digits(s, at, p.width, v)) return std::nullopt;
        switch (p.kind) {
            case Kind::Day:
                day = v;
                break;
            case Kind::Month:
                month = v;
                break;
            case Kind::Year:
                year = p.width == 2 ? 2000 + v : v;
                break;
            case Kind::Hour12:
                hour = v;
                twelve = true;
                break;
            case Kind::Hour24:
                hour = v;
                break;
            case Kind::Minute:
                minute = v;
                break;
            case Kind::Second:
                second = v;
                break;
            default:
                break;
        }
    }
    if (at != s.size() || day < 0 || month < 0 || year < 0) return std::nullopt;
    if (twelve) {
        if (ampm < 0 || hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (ampm == 1 ? 12 : 0);
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // The wall-clock time as written; held as UTC, so no time zone is looked up.
    return QDateTime(date, time, Qt::UTC);
}

StampForm formOf(const QLocale& locale) {
    // Format letters pass the cleaning unchanged; only its separators change, as in the stamp.
    return StampForm(locale, CleanTimeStamp(dateTimeFormat(locale)));
}

const std::vector<StampForm>& commonForms() {
    static const std::vector<StampForm> forms = [] {
        std::vector<StampForm> f;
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
    if (homeForm.locale() != home) homeForm = formOf(home);
    if (auto when = homeForm.read(stamp)) return when;
    for (const StampForm& form : commonForms()) {
        if (auto when = form.read(stamp)) return when;
    }
    return std::nullopt;
}

}  // namespace velmora
