// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/bankpieces.h"

#include "convert/exportformats.h"
#include "convert/packedquestions.h"
#include "convert/questiontext.h"
#include "takingrules/choicegeneration.h"
#include "testfile/testwriter.h"

namespace velmora {

namespace {

// Bytes made before a piece is handed on.
constexpr qsizetype PieceBytes = 64 * 1024;

}  // namespace

// Makes a bank's bytes piece by piece as a small state machine. Each call of next runs make until
// there are bytes, while part_ moves from Start to Done and at_ remembers the question reached.
// The bytes gather in piece_ or lines_, which the next call empties, so a returned view must be
// used before then. Formats other than a test file pass through sound, whose decoder and XML
// reader carry their state from piece to piece. The questions and the random source are held by
// reference and must outlive the object.
BankPieces::BankPieces(const PackedQuestions& questions, QuestionFormat to, const QString& title,
                       bool tabs, RandomSource& random)
    : questions_(questions),
      to_(to),
      title_(title),
      separator_(tabs ? QLatin1Char('\t') : QLatin1Char(',')),
      random_(random) {}

std::optional<QByteArrayView> BankPieces::next() {
    piece_.clear();
    lines_.restart();
    // A part may make nothing, such as Aiken's start, so parts are run until bytes appear; an
    // empty piece would be taken for the end.
    while (piece_.isEmpty() && lines_.size() == 0 && make()) {
    }
    const QByteArrayView made = lines_.size() > 0 ? lines_.piece() : QByteArrayView(piece_);
    if (to_ == QuestionFormat::Velmora) return made;
    if (!sound(made)) return std::nullopt;
    // An empty piece means that every part is made. Only now does XML that merely ran out of bytes
    // become a fault.
    if (made.isEmpty() && !soundAtEnd()) return std::nullopt;
    return made;
}

bool BankPieces::make() {
    switch (part_) {
        case Part::Start:
            start();
            part_ = Part::Questions;
            return true;
        case Part::Questions:
            questions();
            if (at_ == questions_.count()) {
                part_ = Part::Block;
                // The block goes over the same questions a second time, from the first.
                at_ = 0;
            }
            return true;
        case Part::Block:
            block();
            return true;
        case Part::End:
            end();
            part_ = Part::Done;
            return true;
        case Part::Done:
            break;
    }
    return false;
}

void BankPieces::start() {
    switch (to_) {
        case QuestionFormat::Velmora:
            piece_ = testHeaderLine(title_);
            break;
        case QuestionFormat::Gift:
            piece_ = giftStart(title_).toUtf8();
            break;
        case QuestionFormat::MoodleXml:
            xml_ = std::make_unique<MoodleXmlWriter>();
            piece_ = xml_->take();
            break;
        case QuestionFormat::Sheet:
            piece_ = sheetHeader(questions_.anyStationary(), separator_).toUtf8();
            break;
        case QuestionFormat::Aiken:
            break;
    }
}

void BankPieces::questions() {
    // The size is tested before a question is added, so a piece may pass the limit by its last
    // question but does not cut one in two.
    for (; at_ < questions_.count() && lines_.size() + piece_.size() < PieceBytes; ++at_) {
        const ImportedQuestion q = questions_.at(at_);
        switch (to_) {
            case QuestionFormat::Velmora:
                // The block gives wrongAnswerLine the same at_ + 1, which ties own wrong answers
                // to their question.
                lines_.line({QString::number(at_ + 1), q.stationary, q.question, q.answer});
                break;
            case QuestionFormat::Sheet:
                piece_ += sheetRow(q, questions_.anyStationary(), separator_).toUtf8();
                break;
            case QuestionFormat::Gift:
                piece_ += giftQuestion(drawn(q)).toUtf8();
                break;
            case QuestionFormat::Aiken:
                piece_ += aikenQuestion(drawn(q)).toUtf8();
                break;
            case QuestionFormat::MoodleXml:
                xml_->question(drawn(q));
                // The writer's pending bytes are not seen by the loop's size test; moving them
                // into piece_ at the limit is what ends the loop.
                if (xml_->pending() >= PieceBytes) piece_ += xml_->take();
                break;
        }
    }
    if (to_ == QuestionFormat::MoodleXml) piece_ += xml_->take();
    if (to_ == QuestionFormat::Velmora && at_ == questions_.count()) {
        lines_.raw(testTrailerLine().toByteArray().constData());
    }
}

void BankPieces::block() {
    // Only a test file keeps own wrong answers, after its end record, when some question has.
    if (to_ != QuestionFormat::Velmora || questions_.withOwnWrongAnswers() == 0) {
        part_ = Part::End;
        return;
    }
    // Written on the first entry only: a block longer than one piece comes back here with at_
    // above 0.
    if (at_ == 0) lines_.raw(wrongAnswersHeaderLine().constData());
    for (; at_ < questions_.count() && lines_.size() + piece_.size() < PieceBytes; ++at_) {
        const ImportedQuestion q = questions_.at(at_);
        if (!q.wrong.isEmpty()) wrongAnswerLine(lines_, at_ + 1, ownWrongAnswersOf(q));
    }
    // Questions remain, so part_ stays at Block and the next call goes on from at_.
    if (at_ < questions_.count()) return;
    part_ = Part::End;
    lines_.raw(wrongAnswersEndLine().toByteArray().constData());
}

void BankPieces::end() {
    if (xml_) {
        xml_->end();
        piece_ = xml_->take();
        if (xml_->failed()) refusal_ = QStringLiteral("the XML writer failed");
    }
}

QuestionWithChoices BankPieces::drawn(const ImportedQuestion& q) {
    QStringList own;
    // Empty texts and repeats are dropped: "Rome", "Rome" and "" leave one own wrong answer, and
    // the other two are drawn.
    for (const QString& w : ownWrongAnswersOf(q)) {
        if (!w.isEmpty() && !own.contains(w)) own << w;
    }
    const auto answerOf = [this](qsizetype c) { return questions_.answer(c); };
    QuestionWithChoices out{shownQuestion(q), q.answer, {}, 0};
    // at_ is passed as the index of q, so this must run before at_ moves on.
    out.choices = selectionsFor(at_, questions_.count(), answerOf, std::move(own), random_);
    for (int n = 0; n < ChoiceCount; ++n) {
        // The four texts differ, so the answer is in one box only.
        if (out.choices[size_t(n)] == q.answer) out.right = n;
    }
    return out;
}

bool BankPieces::sound(QByteArrayView bytes) {
    if (!refusal_.isEmpty()) return false;
    // The decoder works only when its result becomes a QString, so this otherwise unused string is
    // what makes it read the bytes. It keeps its state between calls, so a character split between
    // two pieces is no error.
    const QString decoded = utf8_.decode(bytes);
    Q_UNUSED(decoded);
    if (utf8_.hasError()) {
        refusal_ = QStringLiteral("the file would not be UTF-8 throughout");
        return false;
    }
    if (to_ != QuestionFormat::MoodleXml || bytes.isEmpty()) return true;
    xmlCheck_.addData(bytes.toByteArray());
    while (!xmlCheck_.atEnd()) {
        const auto token = xmlCheck_.readNext();
        if (token == QXmlStreamReader::StartElement) ++xmlDepth_;
        // A root with one child takes the depth through 1, 2, 1 and 0, and only the 0 marks the
        // root as closed.
        if (token == QXmlStreamReader::EndElement && --xmlDepth_ == 0) xmlRootClosed_ = true;
    }
    // Running out of bytes is no fault until the last piece.
    if (xmlCheck_.error() == QXmlStreamReader::PrematureEndOfDocumentError) return true;
    return soundAtEnd();
}

bool BankPieces::soundAtEnd() {
    if (!refusal_.isEmpty()) return false;
    if (to_ != QuestionFormat::MoodleXml) return true;
    const bool premature = xmlCheck_.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    // Running out of bytes is a good end only once the root has closed; before that the document
    // is cut short.
    if (xmlCheck_.error() == QXmlStreamReader::NoError || (premature && xmlRootClosed_)) {
        return true;
    }
    refusal_ = QStringLiteral("the XML would not be well-formed at line %1: %2")
                   .arg(xmlCheck_.lineNumber())
                   .arg(xmlCheck_.errorString());
    return false;
}

}  // namespace velmora
