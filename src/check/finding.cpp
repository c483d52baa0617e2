#include "check/finding.h"

Severity severityOf(FindingKind kind) {
    switch (kind) {
        case FindingKind::NotATest:
        case FindingKind::TooFewQuestions:
        case FindingKind::TooFewAnswers:
            return Severity::Error;
        case FindingKind::Encoding:
        case FindingKind::EndRecord:
        case FindingKind::EmptyField:
        case FindingKind::SpacesAroundField:
            return Severity::Note;
        default:
            return Severity::Warning;
    }
}

Finding makeFinding(FindingKind kind, qsizetype line, QString message,
                    std::vector<qsizetype> questions) {
    return Finding{severityOf(kind), kind, line, std::move(message), std::move(questions)};
}
