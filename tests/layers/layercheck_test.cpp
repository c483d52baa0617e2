// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/layercheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velmora {
namespace {

using Files = std::vector<std::pair<const char*, const char*>>;

// The design document of the sample tree, with a heading before the table and prose after it that
// must not be read as rows. The rows let storage use only its own headers, the taking rules use
// storage, the taking windows use the rules and storage, app use the three rows before it, and
// main use app alone. Because src/taking stands in two rows, only the source lists in its
// CMakeLists.txt tell which row a file belongs to.
const char* const Table =
    "# How it is built\n"
    "\n"
    "## Layers\n"
    "\n"
    "| folder | target | may include |\n"
    "| --- | --- | --- |\n"
    "| `src/storage` | `velmora_storage` | Qt Core only: files |\n"
    "| `src/taking` | `velmora_taking_rules` | storage, Qt Core: the rules |\n"
    "| `src/taking` | `velmora_taking` | the taking rules, storage (and Qt Widgets): windows |\n"
    "| `src/app` | `velmora_app` | all of the above: the program |\n"
    "| `src/main.cpp` | `velmora` | app: main |\n"
    "\n"
    "Prose after the table.\n";

// A small tree that keeps its layers; each case changes or adds some of its files.
const Files Tree = {
    {"docs/design.md", Table},
    {"src/storage/reader.h", "#pragma once\n#include <QString>\n"},
    {"src/storage/reader.cpp", "#include \"storage/reader.h\"\n\n#include <QFile>\n"},
    {"src/taking/CMakeLists.txt",
     "add_library(velmora_taking_rules STATIC\n    score.cpp score.h\n)\n"
     "add_library(velmora_taking STATIC window.cpp window.h)\n"},
    {"src/taking/score.h", "#pragma once\n#include \"storage/reader.h\"\n"},
    {"src/taking/score.cpp", "#include \"score.h\"\n"},
    {"src/taking/window.h", "#pragma once\n#include \"taking/score.h\"\n"},
    {"src/taking/window.cpp", "#include \"taking/window.h\"\n#include \"storage/reader.h\"\n"},
    {"src/app/program.cpp", "#include \"taking/window.h\"\n#include \"storage/reader.h\"\n"},
    {"src/main.cpp", "#include \"app/program.h\"\n"},
    {"src/app/program.h", "#pragma once\n"},
    {"src/CMakeLists.txt", "add_subdirectory(storage)\n"},
};

// One run of the check: the sample tree with some files replaced or added, and the faults that
// must come out of it.
struct Case {
    const char* name;
    // A path that Tree already has is overwritten whole, so a changed file must repeat the lines
    // it still needs. An empty list leaves the tree as it is.
    Files changes;
    // Each expected fault is a text that one line of the report holds.
    std::vector<const char*> faults;
};

class LayerCheck : public ::testing::TestWithParam<Case> {};

// Creates the parent folders first, since opening a file for writing does not make them, and
// truncates so that a second text for the same path leaves nothing of the first. A failed ASSERT
// here leaves only this helper: the test is marked as failed but its body runs on.
void put(const QDir& root, const char* path, const char* text) {
    const QString file = root.filePath(QString::fromUtf8(path));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Each case builds its own tree in a temporary folder, which is removed at the end, so no case
// sees the files of another. The whole check then runs on that folder just as it would on a real
// source tree, reading the table, the source lists and the includes from disk.
TEST_P(LayerCheck, ReportsEachFaultWithItsPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    // The base tree must be written before the changes: in the other order Tree would overwrite
    // them and the case would test the unchanged files.
    for (const auto& [path, text] : Tree) put(root, path, text);
    for (const auto& [path, text] : GetParam().changes) put(root, path, text);

    const LayerReport report = checkLayers(dir.path());
    // The count catches faults that the case does not expect, which the search for each expected
    // text below would miss. On a mismatch the whole report is printed.
    EXPECT_EQ(report.errors.size(), qsizetype(GetParam().faults.size()))
        << report.errors.join(QLatin1Char('\n')).toStdString();
    for (const char* fault : GetParam().faults) {
        // A fault text may be just a part of its line, as "src/extra.cpp: not in the layer table"
        // is. Exactly one line must hold it, so a fault reported twice fails as well.
        EXPECT_TRUE(report.errors.filter(QString::fromUtf8(fault)).size() == 1)
            << "expected once: " << fault << "\nreported:\n"
            << report.errors.join(QLatin1Char('\n')).toStdString();
    }
    // Tree holds nine .h and .cpp files: two in storage, four in taking, two in app and main.cpp.
    // Cases may add more, hence a lower bound. Without it, a check that read nothing would pass
    // the cases that expect no fault.
    EXPECT_GE(report.files, 9);
}

const Case Cases[] = {
    {"TheTreeAsItIs", {}, {}},
    {"StorageIncludingATakingRule",
     {{"src/storage/reader.cpp", "#include \"storage/reader.h\"\n\n#include \"taking/score.h\"\n"}},
     {"src/storage/reader.cpp:3: includes \"taking/score.h\" of velmora_taking_rules, which "
      "velmora_storage may not use (it may use only its own)"}},
    {"ARuleIncludingAWindowOfItsOwnFolder",
     {{"src/taking/score.cpp", "#include \"score.h\"\n  #  include \"window.h\"\n"}},
     {"src/taking/score.cpp:2: includes \"window.h\" of velmora_taking, which "
      "velmora_taking_rules may not use (it may use velmora_storage)"}},
    {"AWayUpThroughDotDot",
     {{"src/storage/reader.h", "#pragma once\n#include \"../app/program.h\"\n"}},
     {"src/storage/reader.h:2: includes \"../app/program.h\" of velmora_app"}},
    {"MainSkippingItsLayer",
     {{"src/main.cpp", "#include \"app/program.h\"\n#include \"storage/reader.h\"\n"}},
     {"src/main.cpp:2: includes \"storage/reader.h\" of velmora_storage, which velmora may not "
      "use (it may use velmora_app)"}},
    {"IncludesInCommentsAndOfTheSystemPassed",
     {{"src/storage/reader.cpp", "// #include \"taking/score.h\"\n#include <taking/score.h>\n"}},
     {}},
    {"AHeaderThatIsNowhere",
     {{"src/taking/window.cpp", "#include \"taking/gone.h\"\n"}},
     {"src/taking/window.cpp:1: includes \"taking/gone.h\", which is no file of src or tests"}},
    {"ANewFolderTheTableDoesNotList",
     {{"src/convert/convert.cpp", "#include \"app/program.h\"\n"}},
     {"src/convert: not in the layer table of docs/design.md"}},
    {"ANewFolderOnceListedIsChecked",
     {{"docs/design.md",
       "## Layers\n\n| folder | target | may include |\n| --- | --- | --- |\n"
       "| `src/storage` | `velmora_storage` | Qt Core only: files |\n"
       "| `src/taking` | `velmora_taking_rules` | storage: the rules |\n"
       "| `src/taking` | `velmora_taking` | the taking rules, storage: windows |\n"
       "| `src/app` | `velmora_app` | all of the above: the program |\n"
       "| `src/main.cpp` | `velmora` | app: main |\n"
       "| `src/convert` | `velmora_convert` | storage and the taking rules only (Qt Core): |\n"},
      {"src/convert/convert.cpp",
       "#include \"taking/score.h\"\n#include \"storage/reader.h\"\n#include "
       "\"taking/window.h\"\n"}},
     {"src/convert/convert.cpp:3: includes \"taking/window.h\" of velmora_taking, which "
      "velmora_convert may not use (it may use velmora_storage; velmora_taking_rules)"}},
    {"ATopLevelFileTheTableDoesNotList",
     {{"src/extra.cpp", "\n"}},
     {"src/extra.cpp: not in the layer table"}},
    {"AFileOfAFolderOfTwoTargetsInNeither",
     {{"src/taking/loose.h", "#pragma once\n"}},
     {"src/taking/loose.h: src/taking has several targets in the layer table of docs/design.md, "
      "and this file is in the source list of 0 of them"}},
    {"ARowNamingAnUnknownLayer",
     {{"docs/design.md",
       "## Layers\n\n| folder | target | may include |\n| --- | --- | --- |\n"
       "| `src/storage` | `velmora_storage` | Qt Core only: files |\n"
       "| `src/taking` | `velmora_taking_rules` | stroage: the rules |\n"
       "| `src/taking` | `velmora_taking` | the taking rules, storage: windows |\n"
       "| `src/app` | `velmora_app` | all of the above: the program |\n"
       "| `src/main.cpp` | `velmora` | app: main |\n"}},
     // The rules lose storage, so their one include of it is reported too.
     {"docs/design.md:6: the row of src/taking may include \"stroage\", which names no folder "
      "or target of the table",
      "src/taking/score.h:2: includes \"storage/reader.h\" of velmora_storage"}},
    {"ARowOfAFolderThatIsGone",
     {{"docs/design.md",
       "## Layers\n\n| folder | target | may include |\n| --- | --- | --- |\n"
       "| `src/storage` | `velmora_storage` | Qt Core only: files |\n"
       "| `src/taking` | `velmora_taking_rules` | storage: the rules |\n"
       "| `src/taking` | `velmora_taking` | the taking rules, storage: windows |\n"
       "| `src/app` | `velmora_app` | all of the above: the program |\n"
       "| `src/main.cpp` | `velmora` | app: main |\n"
       "| `src/editor` | `velmora_editor` | shell, storage: the editor |\n"}},
     {"docs/design.md:10: the row of src/editor may include \"shell\"",
      "docs/design.md:10: the layer table lists src/editor, which does not exist"}},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Trees, LayerCheck, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
