// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/sampletests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The resources' start-up function is declared outside any namespace, so it is called from here.
static void initSampleResources() {
    Q_INIT_RESOURCE(samples);
}

namespace velmora {

namespace {

// A sample is kept as plain facts, one question a line: stationary part, fluid part and
// answer, separated by tabs; lines starting with "#" are comments. The writer makes the test
// file from them, so the samples always have the program's own file layout.
SampleTest readSample(const QString& resourcePath) {
    SampleTest sample;
    sample.name = QFileInfo(resourcePath).completeBaseName();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return sample;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3) continue;
        sample.questions.push_back(
            {QString::number(sample.questions.size() + 1), fields[0], fields[1], fields[2]});
    }
    return sample;
}

}  // namespace

std::vector<SampleTest> sampleTests() {
    initSampleResources();
    std::vector<SampleTest> samples;
    const QDir folder(QStringLiteral(":/samples"));
    for (const QString& entry :
         folder.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        samples.push_back(readSample(folder.filePath(entry)));
    }
    return samples;
}

WriteOutcome writeSampleTests(const DriveMap& drives) {
    const QString folder = QString::fromLatin1(SamplesFolder);
    if (!drives.folderExists(folder) && !drives.makeFolder(folder)) {
        return {false, QStringLiteral("the folder %1 cannot be made").arg(folder)};
    }
    WriteOutcome first{true, {}};
    for (const SampleTest& sample : sampleTests()) {
        const WriteOutcome outcome = WriteTestFile(drives, folder, sample.name, sample.questions);
        if (!outcome.ok && first.ok) first = outcome;
    }
    return first;
}

}  // namespace velmora
