// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/choicedraw.h"
#include "convert/importquestions.h"
#include "convert/moodlexmlwriter.h"
#include "platform/randomsource.h"
#include "testfile/utf8lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

namespace velmora {

class PackedQuestions;

// The bytes of a bank's questions in a format, made some KiB at a time as the safe write asks
// for them (a StoppableChunkSource), so that the output is never held whole: a test file (its
// title cleaned) with the block of own wrong answers after its end record; a sheet as the
// questions stand (tab separated when `tabs`); or Aiken, GIFT (titled `title`) and Moodle
// XML with each question's three wrong answers, its own and those it lacks drawn by `random`
// as the program draws them, question by question. No question may lack choices
// (exportRefusal). The bytes of the other formats are checked as they go, and the pieces stop
// at a fault (refusal() says which): UTF-8 throughout, the XML well-formed.
class BankPieces {
public:
    BankPieces(const PackedQuestions& questions, QuestionFormat to, const QString& title, bool tabs,
               RandomSource& random);
    BankPieces(const BankPieces&) = delete;
    BankPieces& operator=(const BankPieces&) = delete;

    std::optional<QByteArrayView> next();
    const QString& refusal() const { return refusal_; }

private:
    enum class Part { Start, Questions, Block, End, Done };
    // The next bytes into piece_; false once every part is made.
    bool make();
    void start();
    void questions();
    void block();
    void end();
    QuestionWithChoices drawn(const ImportedQuestion& question);
    // Whether the bytes made so far are still a file of the format its readers can read.
    bool sound(QByteArrayView bytes);
    bool soundAtEnd();

    const PackedQuestions& questions_;
    const QuestionFormat to_;
    const QString title_;
    const QChar separator_;
    RandomSource& random_;
    Part part_ = Part::Start;
    qsizetype at_ = 0;  // the question made next
    QByteArray piece_;
    Utf8Lines lines_{64 * 1024};
    std::unique_ptr<MoodleXmlWriter> xml_;
    QStringDecoder utf8_{QStringDecoder::Utf8};
    QXmlStreamReader xmlCheck_;
    int xmlDepth_ = 0;
    bool xmlRootClosed_ = false;
    QString refusal_;
};

}  // namespace velmora
