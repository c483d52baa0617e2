// SPDX-License-Identifier: GPL-3.0-or-later
// Save As into the question banks of learning platforms, as velmora-convert writes them.
#include "editorfixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QStatusBar>

namespace velmora {
namespace {

class EditorExports : public EditorFixture {
protected:
    // Save As from its keys, the file's name typed into the dialog.
    void saveAs(const QString& path) {
        whenShown<QFileDialog>([path](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            // Set whole, as a paste would, so the completer's list does not take the Return.
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

TEST_F(EditorExports, SaveAsWritesEachQuestionBankFormat) {
    const QString test = putTest("Numbered.csv", 6);
    ASSERT_TRUE(editor->openFile(test));
    table()->setFocus();
    struct Case {
        const char* name;
        QByteArray holds;  // how the file tells its format
        bool drawn;        // the run says the wrong answers were drawn
    };
    const Case cases[] = {
        {"bank.gift", "=a1", true},
        {"bank.txt", "ANSWER: ", true},
        {"bank.xml", "<question type=\"multichoice\">", true},
        {"bank.tsv", "Stationary part\tQuestion\tAnswer", false},
    };
    for (const Case& c : cases) {
        const QString path = tree.root() + QLatin1Char('/') + QString::fromLatin1(c.name);
        saveAs(path);
        const QByteArray bytes = bytesOf(path);
        EXPECT_TRUE(bytes.contains(c.holds)) << c.name << ":\n" << bytes.toStdString();
        EXPECT_TRUE(bytes.contains("a6")) << c.name;
        const QString said = editor->statusBar()->currentMessage();
        EXPECT_EQ(said.contains(QLatin1String("drawn")), c.drawn) << said.toStdString();
    }
    // Copies for other programs: the test is still its own file.
    EXPECT_EQ(editor->filePath(), test);
}

TEST_F(EditorExports, AFormatWithChoicesRefusesTooFewDifferentAnswers) {
    tree.put(QStringLiteral("c:\\Test\\Tests\\Few.csv"), TestFileBuilder("Few")
                                                             .question("s", "f1", "yes")
                                                             .question("s", "f2", "no")
                                                             .question("s", "f3", "yes")
                                                             .bytes());
    ASSERT_TRUE(editor->openFile(tree.real(QStringLiteral("c:\\Test\\Tests\\Few.csv"))));
    table()->setFocus();
    QString said;
    answerBox(QStringLiteral("OK"), &said);
    const QString path = tree.root() + QStringLiteral("/few.gift");
    saveAs(path);
    EXPECT_TRUE(said.contains(QLatin1String("2 different answers"))) << said.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace velmora
