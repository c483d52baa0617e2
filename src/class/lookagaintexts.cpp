// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/lookagaintexts.h"

#include "results/statsreport.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// lookAgain's words, as the translations know them.
const char* const Reasons[] = {
    QT_TRANSLATE_NOOP("velmora::LookAgain",
                      "negative discrimination: stronger students got it wrong more often"),
    QT_TRANSLATE_NOOP("velmora::LookAgain", "discrimination near zero"),
    QT_TRANSLATE_NOOP("velmora::LookAgain", "very easy (facility above 0.9)"),
    QT_TRANSLATE_NOOP("velmora::LookAgain", "very hard (facility below 0.2)"),
};

}  // namespace

// Each reason is matched word for word against Reasons, so a reworded one no longer matches and is
// passed on untranslated rather than dropped. The order of the reasons is kept.
QStringList lookAgainTexts(const QuestionFigures& question) {
    QStringList texts;
    for (const QString& why : lookAgain(question)) {
        const QByteArray key = why.toUtf8();
        bool known = false;
        // Compares the characters, not the pointers, as one side is a QByteArray.
        for (const char* reason : Reasons) known = known || key == reason;
        texts << (known ? QCoreApplication::translate("velmora::LookAgain", key.constData()) : why);
    }
    return texts;
}

}  // namespace velmora
