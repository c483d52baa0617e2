// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {

inline QString fixturePath(const char* name) {
    return QStringLiteral(VELMORA_CONVERT_FIXTURES "/") + QLatin1String(name);
}

// A file of the given bytes in a fresh folder, removed with this.
class ScratchFile {
public:
    ScratchFile(const QString& name, const QByteArray& bytes) : path_(dir_.filePath(name)) {
        QFile f(path_);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(bytes), bytes.size());
    }
    const QString& path() const { return path_; }
    QString sibling(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A question as the tests name it: its stationary part, question and answer.
using Q = std::vector<std::string>;

inline std::vector<Q> questionsOf(const ImportResult& r) {
    std::vector<Q> out;
    for (const ImportedQuestion& q : r.questions) {
        out.push_back(
            {q.stationary.toStdString(), q.question.toStdString(), q.answer.toStdString()});
    }
    return out;
}

inline std::vector<int> questionLines(const ImportResult& r) {
    std::vector<int> out;
    for (const ImportedQuestion& q : r.questions) out.push_back(q.line);
    return out;
}

// The lines and reasons of the questions left out.
inline std::vector<std::pair<int, std::string>> leftOutOf(const ImportResult& r) {
    std::vector<std::pair<int, std::string>> out;
    for (const ImportIssue& i : r.leftOut) out.emplace_back(i.line, i.why.toStdString());
    return out;
}

}  // namespace velmora
