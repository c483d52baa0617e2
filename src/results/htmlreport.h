// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/atomicwrite.h"
#include "results/attempt.h"
#include "results/classsummary.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace velmora {

// The report as one self-contained web page: well-formed XHTML in UTF-8 with its style sheet
// inline, no script and nothing fetched. Per test (a section each, a new page each in print):
// the attempts table, a bar chart of the score distribution (one bar per band of ten percent,
// class "distribution") and a bar chart of the share answered right per question, hardest
// first (class "questions"), both inline SVG; then the questions as a table. Every bar is a
// rect of class "bar" whose data-value attribute holds its figure (attempts, or percent right)
// and whose title tells it in words. Each test also has its figures (class "figures") and its
// item analysis (class "items", rows to look at again of class "look-again"). A section per
// student (class "student", a new page each in print) follows unless `students` is false, with
// their attempts and each attempt's answers folded in a details element on the screen and
// shown in full on paper. No table is wider than the printed page. The problems met in the
// input end the page.
// `analysed` says which attempts the page shows. Given a part at a time (an attempt's row, its
// answers) as it is made; `tests` must outlive the source.
ChunkSource htmlReport(const std::vector<TestSummary>& tests, const std::vector<Problem>& problems,
                       const QString& analysed = QStringLiteral("all attempts"),
                       bool students = true);

// Text made safe for XML: markup characters escaped, characters XML cannot hold dropped.
QString xmlText(const QString& text);

}  // namespace velmora
