#include "velmorafixture.h"

#include <QDir>

namespace {

using Results = VelmoraFixture;

QByteArray stateCapitals() {
    return VelmoraFixture::testBytes("StateCapitals",
                                     {{"The Capital of :", "Alabama", "Montgomery"},
                                      {"The Capital of :", "Alaska", "Juneau"},
                                      {"The Capital of :", "Arizona", "Phoenix"},
                                      {"The Capital of :", "Arkansas", "Little Rock"},
                                      {"The Capital of :", "California", "Sacramento"},
                                      {"The Capital of :", "Colorado", "Denver"}});
}

double at(int slot, int of) {
    return (slot + 0.5) / of;
}

TEST_F(Results, WorkedExampleToTheByte) {
    // Asking order Arizona, Alabama, Colorado, Alaska, California, Arkansas: the numbers
    // 1..6 go to positions 1, 3, 0, 5, 4, 2.
    rng.script = {at(1, 6), at(3, 6), at(0, 6), at(5, 6), at(4, 6), at(2, 6)};
    // Choices, question by question in file order: the right list, then the other lists'
    // answers (as rows of the test) in ascending list number.
    const std::vector<std::pair<int, std::vector<int>>> choices = {{1, {3, 2, 5}}, {4, {3, 5, 4}},
                                                                   {2, {5, 1, 4}}, {3, {1, 0, 2}},
                                                                   {1, {2, 0, 3}}, {3, {1, 4, 0}}};
    for (const auto& [list, rows] : choices) {
        rng.script.push_back((list - 1 + 0.5) / 4);
        for (int row : rows) rng.script.push_back(at(row, 6));
    }
    typeName("Jane Doe");
    w->Option6.setValue(true);
    pick(stateCapitals(), "c:\\Test\\Tests\\NewTest", "StateCapitals.csv");
    EXPECT_TRUE(rng.script.empty());
    next();
    for (const char* chosen :
         {"Phoenix", "Montgomery", "Sacramento", "Juneau", "Sacramento", "Little Rock"}) {
        answer(chosen);
        if (w->TestFinished == 0) next();
    }
    const QString path =
        "c:\\Test\\Tests\\Results\\StateCapitals_Jane Doe_83.33 percent_3-15-2024_2 05 "
        "09_PM_Results.csv";
    EXPECT_EQ(w->ResultsPath, path);
    EXPECT_EQ(tree.get(path),
              QByteArray(
                  "BOR,83.33 %,Jane Doe,3-15-2024_2 05 09_PM,StateCapitals\r\n"
                  "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice "
                  "1,Choice 2,Choice 3,Choice 4\r\n"
                  "1,Correct,The Capital of "
                  ":,Arizona,Phoenix,Phoenix,Denver,Phoenix,Juneau,Sacramento\r\n"
                  "2,Correct,The Capital of :,Alabama,Montgomery,Montgomery,Montgomery,Little "
                  "Rock,Phoenix,Denver\r\n"
                  "3,Wrong,The Capital of "
                  ":,Colorado,Denver,Sacramento,Juneau,Sacramento,Denver,Montgomery\r\n"
                  "4,Correct,The Capital of :,Alaska,Juneau,Juneau,Little "
                  "Rock,Denver,Sacramento,Juneau\r\n"
                  "5,Correct,The Capital of "
                  ":,California,Sacramento,Sacramento,Sacramento,Phoenix,Montgomery,Little Rock\r\n"
                  "6,Correct,The Capital of :,Arkansas,Little Rock,Little "
                  "Rock,Juneau,Montgomery,Little Rock,Phoenix\r\n"
                  "EOR\r\n"));
}

class ResultsRun : public Results {
protected:
    void take(int right, const QString& name, const QByteArray& bytes = numberedTest(6)) {
        startTest(bytes, true, name);
        for (int k = 0; k < 6; ++k) {
            k < right ? answerRight() : answerWrong();
            if (w->TestFinished == 0) next();
        }
        ASSERT_EQ(w->TestFinished, 1);
    }
    QStringList resultFiles(const QString& folder = "c:\\Test\\Results") {
        return QDir(tree.real(folder)).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(ResultsRun, CompletionSwitchesToReview) {
    take(6, "Jane");
    EXPECT_FALSE(w->StartNext.visible());
    EXPECT_FALSE(w->StartNext.enabled());
    EXPECT_FALSE(w->SelectDone.enabled());
    for (CommandButton* b : {&w->Forward, &w->Backward, &w->CompleteButton}) {
        EXPECT_TRUE(b->visible());
        EXPECT_TRUE(b->enabled());
    }
    EXPECT_EQ(w->CurrentQuestion, w->LastQuestion);
}

TEST_F(ResultsRun, NameIsCleanedIntoBoxFileAndBorLine) {
    take(6, "Jane/Doe: 2*");
    EXPECT_EQ(w->Text1[0].text(), QStringLiteral("JaneDoe 2"));
    EXPECT_EQ(resultFiles(),
              QStringList{"T_JaneDoe 2_100 percent_3-15-2024_2 05 09_PM_Results.csv"});
    EXPECT_TRUE(
        tree.get("c:\\Test\\Results\\" + resultFiles()[0]).startsWith("BOR,100 %,JaneDoe 2,"));
}

TEST_F(ResultsRun, NameOfOnlyRemovedCharactersLeavesTwoUnderscores) {
    take(0, "\\/:*?\"<>|");
    EXPECT_TRUE(w->Text1[0].text().isEmpty());
    EXPECT_EQ(resultFiles(), QStringList{"T__0 percent_3-15-2024_2 05 09_PM_Results.csv"});
    EXPECT_TRUE(tree.get("c:\\Test\\Results\\" + resultFiles()[0]).startsWith("BOR,0 %,,"));
}

TEST_F(ResultsRun, TwoCompletionsInTheSameSecondShareOneFile) {
    take(6, "Jane");
    w->Form_Load();
    take(6, "Jane");
    const QByteArray text = tree.get("c:\\Test\\Results\\" + resultFiles()[0]);
    EXPECT_EQ(resultFiles().size(), 1);
    EXPECT_EQ(text.count("BOR,"), 2);
    EXPECT_EQ(text.count("EOR\r\n"), 2);
}

TEST_F(ResultsRun, CommasAreWrittenUnchanged) {
    take(6, "Jane",
         testBytes("Math,Set1", {{"a, b", "1,2", "x,y"},
                                 {"s", "f2", "B"},
                                 {"s", "f3", "C"},
                                 {"s", "f4", "D"},
                                 {"s", "f5", "E"},
                                 {"s", "f6", "F"}}));
    const QByteArray text = tree.get("c:\\Test\\Results\\" + resultFiles()[0]);
    EXPECT_TRUE(text.startsWith("BOR,100 %,Jane,3-15-2024_2 05 09_PM,Math,Set1\r\n"));
    EXPECT_TRUE(text.contains("\r\n1,Correct,a, b,1,2,x,y,x,y,"));
}

TEST_F(ResultsRun, MissingResultsFolderIsCreated) {
    typeName("Jane");
    w->Option5.setValue(true);
    tree.makeFolders("c:\\Quiz\\Math");
    pick(numberedTest(6), "c:\\Quiz\\Math");
    next();
    for (int k = 0; k < 6; ++k) {
        answerRight();
        if (w->TestFinished == 0) next();
    }
    EXPECT_EQ(resultFiles("c:\\Quiz\\Results").size(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ResultsRun, TitleThatWouldEscapeStaysInsideTheResultsFolder) {
    for (const char* title : {"..\\..\\x", "../../y"}) {
        w->Form_Load();
        take(6, "Jane", numberedTest(6, QString::fromUtf8(title)));
    }
    EXPECT_EQ(resultFiles(),
              (QStringList{"....x_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv",
                           "....y_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv"}));
    EXPECT_TRUE(tree.get("c:\\Test\\Results\\" + resultFiles()[0]).contains(",..\\..\\x\r\n"));
    EXPECT_TRUE(QDir(tree.root()).entryList(QDir::Files).isEmpty());
}

TEST_F(ResultsRun, ResultsThatCannotBeWrittenAreReportedAndReviewGoesOn) {
    QDir(tree.real("c:\\Test\\Results")).removeRecursively();
    tree.put("c:\\Test\\Results", "a file where the folder should be");
    take(6, "Jane");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("T_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv"));
    EXPECT_TRUE(w->Forward.enabled());
}

}  // namespace
