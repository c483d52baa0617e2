// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/bankexport.h"

#include "convert/bankchoices.h"
#include "convert/bankpieces.h"
#include "convert/packedquestions.h"

#include <QFileInfo>

namespace velmora {

// Turns a list of questions into the bytes of one file, or into the reason why there are none.
// exportBank asks exportRefusal first, because BankPieces must not be given questions that lack
// choices, and then joins pieces until an empty one marks the end or a missing one a fault.
// formatOfFileName stands apart and looks only at a path's ending.
ExportedBank exportBank(const std::vector<ImportedQuestion>& questions, QuestionFormat to,
                        const QString& title, bool tabs, RandomSource& random) {
    PackedQuestions packed;
    for (const ImportedQuestion& q : questions) packed.append(q);
    ExportedBank out;
    if (auto refusal = exportRefusal(packed, to)) {
        out.refusal = *refusal;
        return out;
    }
    BankPieces pieces(packed, to, title, tabs, random);
    for (auto piece = pieces.next(); piece && !piece->isEmpty(); piece = pieces.next()) {
        out.bytes += *piece;
    }
    // Never a broken file: a writer's failure or bytes its readers cannot read are refused.
    out.refusal = pieces.refusal();
    // A fault can show after earlier pieces were joined, so those are dropped too.
    if (!out.refusal.isEmpty()) out.bytes.clear();
    out.choicesDrawn = out.refusal.isEmpty() && to != QuestionFormat::Sheet;
    return out;
}

std::optional<QuestionFormat> formatOfFileName(const QString& path) {
    // Only the part after the last dot counts, in either case: "unit.1.CSV" gives "csv".
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("csv")) return QuestionFormat::Velmora;
    if (ending == QLatin1String("gift")) return QuestionFormat::Gift;
    if (ending == QLatin1String("xml")) return QuestionFormat::MoodleXml;
    if (ending == QLatin1String("txt")) return QuestionFormat::Aiken;
    if (ending == QLatin1String("tsv")) return QuestionFormat::Sheet;
    return std::nullopt;
}

}  // namespace velmora
