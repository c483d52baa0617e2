// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues against the code as it stands: lupdate takes the code's texts into a copy of
// each catalogue, which must then hold no unfinished text and none the code no longer has;
// and every translation keeps its source's placeholders, access key and path texts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One message element of a catalogue; readCatalogue fills it and the Catalogue test judges it. A
// plain message has one entry in translations, a plural one an entry for each form.
struct Message {
    QString context;
    QString source;
    QString type;  // the translation's: "", "unfinished", "vanished", "obsolete"
    QStringList translations;
    bool plural = false;
};

// The messages of a catalogue file.
std::vector<Message> readCatalogue(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    // A file that does not open gives an empty list, which the Catalogue test refuses.
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    // Kept across messages, since a context's name stands once, ahead of all its messages.
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Replacing the whole message clears the translations of the one before, which would
            // otherwise pile up through the << below.
            m = Message{context,
                        {},
                        {},
                        {},
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds its forms as elements of their own.
            QString text;
            // Reads on to the translation's own end tag. The atEnd() check ends the loop on broken
            // XML, where that tag may never come.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                xml.readNext();
                // For a plural, readElementText() below takes the text of each form, so only the
                // characters between the forms gather here and are then ignored.
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    m.translations << xml.readElementText();
                }
            }
            // A plain translation gets its entry even when empty, so the Catalogue test can report
            // it; with no entry its loop would have nothing to check.
            if (m.translations.isEmpty()) m.translations << text;
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// What a translation must keep of its source: the places for values (%1, %n, sorted, since
// a language may order them otherwise), the access key's ampersand, the "c:\..." path texts
// and the file patterns of file dialogs.
QStringList kept(const QString& text) {
    // An ampersand counts only before a character that is neither a space nor another ampersand,
    // so "Salt && pepper" has no mark. The letter after it is not captured, leaving a translation
    // free to choose its own access key. A path ends at a quote, a space or a closing parenthesis.
    static const QRegularExpression marks(
        QStringLiteral(R"(%(?:\d+|n)|&(?=[^&\s])|c:\\[^"\s)]*|\*\.[a-z]+)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marks.globalMatch(text)) found << m.captured();
    // Repeats are not removed, so a placeholder used twice in the source must also stand twice in
    // the translation.
    found.sort();
    return found;
}

struct Kept {
    const char* text;
    QStringList marks;
};

class KeptMarks : public testing::TestWithParam<Kept> {};

TEST_P(KeptMarks, FindsWhatATranslationMustKeep) {
    EXPECT_EQ(kept(QString::fromUtf8(GetParam().text)), GetParam().marks);
}

// The first case has its numbers out of order to show the sorting; in the last, "*.csv" is a mark
// but the bare "*" is not, as no dot and letters follow it.
INSTANTIATE_TEST_SUITE_P(Texts, KeptMarks,
                         testing::Values(Kept{"Question %2 of %1: %3", {"%1", "%2", "%3"}},
                                         Kept{"Copied %n row(s)", {"%n"}}, Kept{"E&xit", {"&"}},
                                         Kept{"Salt && pepper", {}},
                                         Kept{"( saved in \"c:\\Test\\Tests\\NewTest\" folder )",
                                              {"c:\\Test\\Tests\\NewTest"}},
                                         Kept{"Results (*.csv);;All files (*)", {"*.csv"}}));

class Catalogue : public testing::TestWithParam<const char*> {};

TEST_P(Catalogue, HoldsEveryTextOfTheCodeTranslatedAndNoOther) {
    const QString name = QStringLiteral("velmora_%1.ts").arg(QString::fromLatin1(GetParam()));
    const QString sourceTree = QStringLiteral(VELMORA_SOURCE_DIR);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(sourceTree + QStringLiteral("/translations/") + name, copy));
    QProcess lupdate;
    // The argument "src" is relative and resolves against this folder, while the catalogue is
    // named by its path in the temporary folder.
    lupdate.setWorkingDirectory(sourceTree);
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                          QStringLiteral("none"),    QStringLiteral("-extensions"),
                          QStringLiteral("cpp,h"),   QStringLiteral("src"),
                          QStringLiteral("-ts"),     copy};
    // The English catalogue is held to plural texts only, since other English texts are shown as
    // the code has them.
    if (name == QLatin1String("velmora_en.ts")) arguments.insert(0, QStringLiteral("-pluralonly"));
    lupdate.start(QStringLiteral(VELMORA_LUPDATE), arguments);
    // Waits up to two minutes; the result is also false if lupdate could not be started.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Message> messages = readCatalogue(copy);
    // Without this, an unreadable or empty catalogue would pass the three checks at the end,
    // having nothing to report.
    ASSERT_FALSE(messages.empty());
    // Findings are gathered and reported together, so one run names every text that needs work.
    QStringList unfinished, gone, changed;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (m.type == QLatin1String("unfinished")) {
            unfinished << where;
        } else if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            gone << where;
        } else {
            // A plural form may say its number in words ("one row", "two rows").
            QStringList wanted = kept(m.source);
            // %n is taken from both sides, so a form may hold it or not: "Copied %n row(s)" and
            // "Copied one row" both come down to no marks. Other marks must still match.
            if (m.plural) wanted.removeAll(QStringLiteral("%n"));
            for (const QString& t : m.translations) {
                QStringList has = kept(t);
                if (m.plural) has.removeAll(QStringLiteral("%n"));
                // An empty translation is reported by itself, because its empty list of marks
                // would equal that of a source without any. The lists compare in order, which
                // works since kept() sorts both.
                if (t.isEmpty() || has != wanted)
                    changed << where + QStringLiteral(" as \"") + t + QLatin1Char('"');
            }
        }
    }
    const std::string update = " (run: cmake --build build --target update_translations)";
    EXPECT_TRUE(unfinished.isEmpty()) << "not translated yet" << update << ":\n"
                                      << unfinished.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(gone.isEmpty()) << "no longer in the code" << update << ":\n"
                                << gone.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(changed.isEmpty()) << "placeholders, access keys or paths not kept:\n"
                                   << changed.join(QLatin1Char('\n')).toStdString();
}

// The code completes the file name, as in velmora_de.ts, and the lambda makes it the test's suffix
// in place of an index.
INSTANTIATE_TEST_SUITE_P(Languages, Catalogue,
                         testing::Values("fr", "de", "es", "pt_BR", "ar", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
