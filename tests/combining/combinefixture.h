// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combining/combinetests.h"
#include "files/datafolders.h"
#include "shell/windowslot.h"
#include "support/datatreefixture.h"
#include "support/scriptedprompt.h"
#include "support/testfilebuilder.h"
#include "testfile/testwriter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace velmora {

// Questions numbered the way no writer of ours numbers them, so renumbering shows.
inline std::vector<Question> sampleQuestions(const QString& tag, qsizetype n) {
    std::vector<Question> out;
    out.reserve(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QString k = QString::number(i);
        out.push_back({QStringLiteral("9"), tag + QStringLiteral(" stationary, ") + k,
                       tag + QStringLiteral(" fluid ") + k, tag + QStringLiteral(" answer ") + k});
    }
    return out;
}

// The questions in order, numbered 1, 2, 3 ...
inline std::vector<Question> renumbered(std::vector<Question> questions) {
    for (size_t i = 0; i < questions.size(); ++i) questions[i].number = QString::number(i + 1);
    return questions;
}

// A combine-tests window loaded through its slot, on a map with drive c: (the temporary
// tree), a ready drive d: and a drive e: that is not ready. Warnings are collected instead of
// shown.
class CombineFixture : public DataTreeFixture {
protected:
    CombineFixture() : DataTreeFixture(Folders::Made, TempTree::Drives::WithOtherDrives) {}

    CombineTests& open() {
        CombineTests& w = slot.get();
        w.open();
        return w;
    }

    // Puts a test file into c:\Test\Tests and remembers its questions as a reader gets them.
    void putTest(const QString& file, std::vector<Question> questions) {
        tree.put(QStringLiteral("c:\\Test\\Tests\\") + file,
                 TestFileBuilder(file.toUtf8()).questions(questions));
        sources[file] = std::move(questions);
    }
    void putBytes(const QString& file, const QByteArray& bytes, std::vector<Question> readable) {
        tree.put(QStringLiteral("c:\\Test\\Tests\\") + file, bytes);
        sources[file] = std::move(readable);
    }

    // What a user does: go to c:\Test\Tests and click each file name.
    void pick(CombineTests& w, std::initializer_list<QString> files) {
        ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
        w.File1.refresh();
        for (const QString& f : files) ASSERT_TRUE(w.File1.clickName(f)) << f.toStdString();
    }

    static void click(CommandButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }

    // The bytes a combination of the named sources must give.
    QByteArray combined(const QString& name, std::initializer_list<QString> files) const {
        std::vector<Question> all;
        for (const QString& f : files) {
            const auto& q = sources.at(f);
            all.insert(all.end(), q.begin(), q.end());
        }
        return TestFileBuilder(name.toUtf8()).questions(renumbered(std::move(all)));
    }

    QByteArray written(const QString& cleanedName) const {
        return tree.get(newTestPath(cleanedName));
    }

    // In the collecting state with these entries and nothing gathered.
    static void expectCollecting(const CombineTests& w, const QStringList& entries) {
        EXPECT_EQ(w.Combined, 0);
        EXPECT_EQ(w.DoneButton.caption(), QStringLiteral("Load"));
        EXPECT_EQ(w.RemoveSelected.caption(), QStringLiteral("Remove Selected"));
        EXPECT_EQ(w.TestsAdded.items().items(), entries);
        EXPECT_EQ(w.FileCount, entries.size());
        EXPECT_EQ(w.QuestionTotal, 0);
        EXPECT_EQ(w.TotalQuestions.caption(), QString());
    }

    QStringList warnings;
    ScriptedPrompt prompt{warnings};
    std::map<QString, std::vector<Question>> sources;
    WindowSlot<CombineTests> slot{
        [this] { return std::make_unique<CombineTests>(tree.drives(), prompt); }};
};

}  // namespace velmora
