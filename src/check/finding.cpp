// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/finding.h"

namespace velmora {

// Sorts finding kinds by how much they matter and builds findings from that, so callers of
// makeFinding pass no severity. The two lists of kinds must agree: takenButNotAsIntended picks
// from the errors of severityOf, and the verdict of a check combines both.
Severity severityOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::NotATest:
        case FindingKind::TooFewQuestions:
        case FindingKind::TooFewAnswers:
        case FindingKind::RecordOverLineEnd:
        case FindingKind::LineWithExtraFields:
        case FindingKind::LineBreakInResults:
        case FindingKind::OtherSeparator:
        case FindingKind::NumberColumnMissing:
        case FindingKind::EmptyLine:
            return Severity::Error;
        case FindingKind::Encoding:
        case FindingKind::EndRecord:
        case FindingKind::EmptyField:
        case FindingKind::SpacesAroundField:
        case FindingKind::QuestionsInColumns:
        case FindingKind::OwnWrongAnswers:
            return Severity::Note;
        // A kind named in neither list is a warning. MoreOfAKind lands here too, and
        // FindingLimit::moreFindings then overwrites its severity.
        default:
            return Severity::Warning;
    }
}

bool takenButNotAsIntended(FindingKind kind) {
    return kind == FindingKind::RecordOverLineEnd || kind == FindingKind::LineWithExtraFields ||
           kind == FindingKind::LineBreakInResults || kind == FindingKind::NumberColumnMissing ||
           kind == FindingKind::EmptyLine;
}

Finding makeFinding(FindingKind kind, qsizetype line, FindingWording wording,
                    std::vector<QString> texts, std::vector<qsizetype> numbers,
                    std::vector<qsizetype> questions) {
    // The values are matched by position, so their order must stay that of Finding's fields.
    return Finding{severityOf(kind),
                   kind,
                   line,
                   wording,
                   std::move(texts),
                   std::move(numbers),
                   std::move(questions),
                   FindingAddition::None};
}

}  // namespace velmora
