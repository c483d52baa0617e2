// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"
#include "results/classsummary.h"
#include "results/selection.h"

#include <QDateTime>
#include <QMetaType>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmora {

// What the class's results folders held at one reading, with the chosen attempts summarised:
// handed whole from the reading thread to the window, and never changed after.
struct ClassSnapshot {
    std::vector<TestSummary> tests;  // the chosen attempts, by test
    AttemptSelection selection;      // what chose them
    std::vector<Problem> problems;   // what could not be read, missing folders first
    QStringList missingFolders;
    QStringList titles, students;     // of every attempt read, sorted, for the filters
    std::vector<QDateTime> arrivals;  // when each attempt read was first seen
    qsizetype files = 0;              // results files read
    qsizetype attemptsRead = 0;       // before the selection
    quint64 generation = 0;           // counts the snapshots handed over
};

using ClassSnapshotPtr = std::shared_ptr<const ClassSnapshot>;

// How many of the arrivals lie in the `minutes` before `now`.
qsizetype arrivedWithin(const std::vector<QDateTime>& arrivals, const QDateTime& now, int minutes);

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::ClassSnapshotPtr)
Q_DECLARE_METATYPE(velmora::AttemptSelection)
