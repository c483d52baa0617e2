// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// Which of a student's attempts at a test are analysed.
enum class AttemptChoice { All, First, Last, Best };

// The attempts the reports analyse: those that pass every filter, then of each student's
// attempts at a test all of them, the first or the last by time, or the best (the highest
// score; of equal scores the first).
struct AttemptSelection {
    AttemptChoice choice = AttemptChoice::All;
    QStringList tests;                  // titles; empty: every test
    std::optional<QString> student;     // exact name
    std::optional<QDate> since, until;  // days of the time stamps, both included

    // "all attempts", or for instance "the best attempt of each student at each test, test
    // "T", since 2024-03-01".
    QString description() const;
};

// The attempts the selection keeps, in their order. With a date filter an attempt whose time
// stamp cannot be read is left out.
Attempts selectAttempts(Attempts attempts, const AttemptSelection& s);

// Numbers each student's attempts at each test 1, 2, ... by time (Attempt::number), so that
// repeat attempts are told apart whichever of them are analysed.
void numberAttempts(Attempts& attempts);

// Parses "all", "first", "last" or "best".
std::optional<AttemptChoice> attemptChoice(const QString& text);

}  // namespace velmora
