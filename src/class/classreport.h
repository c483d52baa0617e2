// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/classsnapshot.h"

#include <QString>

namespace velmora {

// The class report as the window prints it, in the user's language: per test its figures,
// its attempts and its questions with the reasons to look at them again, as rich text for a
// QTextDocument (each test beginning a page).
QString classReportHtml(const ClassSnapshot& snapshot);

}  // namespace velmora
