// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a test file in a data tree, picked through the main window's chooser on
// the offscreen platform, as a student picks one: File > Take Test, then a click on the file.
// The window either ends the program (no test, too few questions, too few different answers)
// or holds a loaded test whose state agrees with what the reader gives for the same bytes:
// questions, asking order and choices. The window is made once per process and reset for
// every input.
#include "choicecheck.h"
#include "files/datafolders.h"
#include "files/drivemap.h"
#include "fuzzcheck.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "seededrandom.h"
#include "shell/about.h"
#include "support/offscreenwarnings.h"
#include "support/velmoraprobe.h"
#include "taking/velmora.h"
#include "takingrules/choicerequirement.h"
#include "takingrules/testlimits.h"
#include "testfile/ownwronganswers.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace velmora;

namespace {

const QString FileName = QStringLiteral("t.csv");

struct World {
    QTemporaryDir home;
    DriveMap drives = DriveMap::withHome(home.path());
    SystemClock clock;
    SeededRandom random;
    RecordingEnd end;
    WindowSlot<About> about{[] { return std::make_unique<About>(); }};
    // Records every question about unwritable results and drops them, so no run waits.
    struct RecordingPrompt : Prompt {
        QStringList messages;
        void warn(QWidget&, const QString& m) override { messages << m; }
        void inform(QWidget&, const QString& m) override { messages << m; }
        ResultsChoice choose(QWidget&, const QString& m) override {
            messages << m;
            return ResultsChoice::Discard;
        }
        QString saveAsFileName(QWidget&, const QString&) override { return {}; }
    } prompt;
    Velmora window{VelmoraServices{drives, clock, random, end, about, {}, {}, prompt}};
};

World* world = nullptr;

// What the reader and the taking rules make of the bytes, independently of the window.
struct Expected {
    bool loads = false;
    QString title;
    qsizetype questions = 0;
    StringList lists[RecordFieldCount];
    // By question index, from the block after the end record when it has no flaw.
    std::vector<OwnWrongAnswers> own;
};

Expected expectedFor(const QByteArray& bytes) {
    Expected e;
    // The bytes read from memory in small pieces, the text settled as the loader settles it.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    OpenTestFile file(std::move(buffer));
    qsizetype rows = -1;
    file.readRecords([&](RecordReader& reader) {
        TestRecord last = reader.ReadRecord();
        rows = -1;
        e.own.clear();
        if (!isTestHeader(last)) return;
        e.title = last.fields[1];
        // The records counted apart from the loop: every record read, the end one included.
        qsizetype records = 0;
        {
            auto copy = std::make_unique<QBuffer>();
            copy->setData(bytes);
            copy->open(QIODevice::ReadOnly);
            OpenTestFile again(std::move(copy));
            again.readRecords([&records](RecordReader& r) {
                records = 0;
                TestRecord t = r.ReadRecord();
                if (!isTestHeader(t)) return;
                while (!isEndRecord(t) && t.complete) {
                    r.ReadRecord(t);
                    ++records;
                }
            });
        }
        rows = runQuestionLoop(reader, last, {&e.lists[0], &e.lists[1], &e.lists[2], &e.lists[3]},
                               LoaderRowLimit);
        if (!isEndRecord(last) || rows < 2) return;
        WrongAnswerContext context;
        context.questionCount = records - 1;
        context.answerOf = [&e](qsizetype i) { return e.lists[3].item(i); };
        context.knownAnswers = context.keptQuestions = rows - 1;
        const WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context);
        if (!block.usable()) return;
        e.own.resize(size_t(rows - 1));
        for (const OwnWrongEntry& entry : block.entries)
            e.own[size_t(entry.question)] = entry.wrong;
    });
    if (rows < 0) return e;
    e.questions = rows - 1;
    if (e.questions < MinimumQuestions) return e;
    QStringList answers;
    for (qsizetype i = 0; i < e.questions; ++i) answers << e.lists[3].item(i);
    e.loads = questionsWithoutEnoughChoices(answers, e.own).empty();
    return e;
}

void requireLoadedAsExpected(const Velmora& w, const Expected& e) {
    const qsizetype n = e.questions;
    require(VelmoraProbe::state(w).TestLoaded.isSet(), "a test that loads is marked loaded");
    require(
        VelmoraProbe::state(w).FirstQuestion == 0 && VelmoraProbe::state(w).LastQuestion == n - 1,
        "the loader counts the questions");
    require(n <= MaximumQuestions, "at most 498 questions are used");
    require(w.Label5.caption() == e.title, "the title is the header's second field");
    require(w.TotalNumber.caption() == QString::number(n), "the total shown is the count");
    require(VelmoraProbe::state(w).CurrentQuestion == 0, "asking starts at the first position");
    QSet<QString> order;
    for (qsizetype i = 0; i < n; ++i) {
        require(VelmoraProbe::state(w).Data1.item(i) == QString::number(i + 1),
                "questions are numbered in order");
        require(VelmoraProbe::state(w).Data2.item(i) == e.lists[1].item(i) &&
                    VelmoraProbe::state(w).Data3.item(i) == e.lists[2].item(i) &&
                    VelmoraProbe::state(w).Data4.item(i) == e.lists[3].item(i),
                "the window holds the questions the reader gives");
        require(VelmoraProbe::state(w).Temp.item(i).isEmpty(),
                "every question was placed in the asking order");
        bool ok = false;
        const int k = VelmoraProbe::state(w).random.item(i).toInt(&ok);
        require(ok && k >= 1 && k <= n, "asking positions hold question numbers");
        order.insert(VelmoraProbe::state(w).random.item(i));
    }
    require(order.size() == n, "the asking order is a permutation");
    require(VelmoraProbe::state(w).Data4.item(n).isEmpty(),
            "the row behind the last question is blank");
    requireChoicesHold(
        VelmoraProbe::state(w).Data4, 0, n - 1,
        {&VelmoraProbe::state(w).SelectionPosition1, &VelmoraProbe::state(w).SelectionPosition2,
         &VelmoraProbe::state(w).SelectionPosition3, &VelmoraProbe::state(w).SelectionPosition4},
        e.own);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "loader_fuzz";
    static char* argv[] = {name, nullptr};
    // The application and the window live for the whole process.
    new QApplication(argc, argv);
    velmora::dropOffscreenRaiseWarning();
    QApplication::setStyle(QStringLiteral("Fusion"));
    world = new World;
    require(world->home.isValid(), "a temporary folder for drive c:");
    world->window.Form_Load();
    world->window.form().setShown(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto path =
        world->drives.nativePath(QString::fromLatin1(TestsFolder) + QLatin1Char('\\') + FileName);
    QFile file(*path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "the test file is written");
    file.close();

    Velmora& w = world->window;
    world->end.ended = false;
    w.Form_Load();
    bool clicked = false;
    try {
        w.mnuOpenTestItem_Click();
        clicked = VelmoraProbe::loadTestFile(w).get().File1.clickName(FileName);
    } catch (const ProgramEnded&) {
        // The chooser's click already stops an ending; this is for one that gets past it.
    }
    require(clicked, "the chooser lists the test file");

    const Expected e = expectedFor(bytes);
    require(world->end.ended == !e.loads, "the program ends exactly when the test cannot load");
    if (e.loads) {
        requireLoadedAsExpected(w, e);
    } else {
        require(!VelmoraProbe::state(w).TestLoaded.isSet(),
                "a test that ends the program is not marked loaded");
    }
    require(world->prompt.messages.isEmpty(), "loading shows no message");
    QCoreApplication::processEvents();
    return 0;
}
