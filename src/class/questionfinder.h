// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// A question's place in its test file: the file's real path and the question's row, from 0,
// among the file's questions (the row the test editor shows it in).
struct QuestionPlace {
    QString file;
    int row = 0;
};

// Looks through the test files (".csv", with their folders, links to folders not followed) of
// `folders` for a test titled `title` holding a question whose stationary and fluid parts,
// joined by a comma, are `key`, as results files name it. The first such file in path order.
std::optional<QuestionPlace> findQuestion(const QStringList& folders, const QString& title,
                                          const QString& key);

}  // namespace velmora
