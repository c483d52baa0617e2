// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/stamp.h"

#include "storage/datetimetext.h"
#include "taking/resultsfile.h"

#include <vector>

namespace {

struct StampForm {
    QLocale locale;
    QString format;
};

StampForm formOf(const QLocale& locale) {
    // Format letters pass the cleaning unchanged; only its separators change, as in the stamp.
    return {locale, CleanTimeStamp(dateTimeFormat(locale))};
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
        for (const char* iso : {"yyyy-MM-dd_HH mm ss", "yyyy-MM-ddTHH mm ss"}) {
            f.push_back({QLocale::c(), QString::fromLatin1(iso)});
        }
        return f;
    }();
    return forms;
}

std::optional<QDateTime> readIn(const StampForm& form, const QString& stamp) {
    const QDateTime when = form.locale.toDateTime(stamp, form.format);
    if (when.isValid()) return when;
    return std::nullopt;
}

}  // namespace

std::optional<QDateTime> parseStamp(const QString& stamp, const QLocale& home) {
    if (stamp.isEmpty()) return std::nullopt;
    // Worked out once per locale: every block of a run asks with the same one.
    static thread_local StampForm homeForm = formOf(home);
    if (homeForm.locale != home) homeForm = formOf(home);
    if (auto when = readIn(homeForm, stamp)) return when;
    for (const StampForm& form : commonForms()) {
        if (auto when = readIn(form, stamp)) return when;
    }
    return std::nullopt;
}
