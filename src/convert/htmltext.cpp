// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/htmltext.h"

#include <QHash>
#include <QRegularExpression>

#include <limits>

namespace velmora {

namespace {

const QHash<QString, char32_t>& namedEntities() {
    static const QHash<QString, char32_t> names{
        {QStringLiteral("amp"), U'&'},         {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},          {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},       {QStringLiteral("nbsp"), U' '},
        {QStringLiteral("ndash"), U'\u2013'},  {QStringLiteral("mdash"), U'\u2014'},
        {QStringLiteral("hellip"), U'\u2026'}, {QStringLiteral("lsquo"), U'\u2018'},
        {QStringLiteral("rsquo"), U'\u2019'},  {QStringLiteral("ldquo"), U'\u201C'},
        {QStringLiteral("rdquo"), U'\u201D'},  {QStringLiteral("laquo"), U'\u00AB'},
        {QStringLiteral("raquo"), U'\u00BB'},  {QStringLiteral("copy"), U'\u00A9'},
        {QStringLiteral("reg"), U'\u00AE'},    {QStringLiteral("deg"), U'\u00B0'},
        {QStringLiteral("times"), U'\u00D7'},  {QStringLiteral("divide"), U'\u00F7'},
        {QStringLiteral("plusmn"), U'\u00B1'}, {QStringLiteral("middot"), U'\u00B7'},
        {QStringLiteral("eacute"), U'\u00E9'}, {QStringLiteral("egrave"), U'\u00E8'},
        {QStringLiteral("aacute"), U'\u00E1'}, {QStringLiteral("agrave"), U'\u00E0'},
        {QStringLiteral("auml"), U'\u00E4'},   {QStringLiteral("ouml"), U'\u00F6'},
        {QStringLiteral("uuml"), U'\u00FC'},   {QStringLiteral("Auml"), U'\u00C4'},
        {QStringLiteral("Ouml"), U'\u00D6'},   {QStringLiteral("Uuml"), U'\u00DC'},
        {QStringLiteral("szlig"), U'\u00DF'},  {QStringLiteral("ccedil"), U'\u00E7'},
        {QStringLiteral("ntilde"), U'\u00F1'}, {QStringLiteral("euro"), U'\u20AC'},
        {QStringLiteral("pound"), U'\u00A3'},  {QStringLiteral("sup2"), U'\u00B2'},
        {QStringLiteral("sup3"), U'\u00B3'},   {QStringLiteral("frac12"), U'\u00BD'},
    };
    return names;
}

}  // namespace

QString decodeEntities(const QString& text) {
    static const QRegularExpression ref(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,10});"));
    QString out;
    qsizetype from = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex =
                name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
            code = char32_t(name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10));
        } else {
            code = namedEntities().value(name, 0);
        }
        // A reference to nothing, a surrogate or past Unicode stays as written.
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            out += m.captured(0);
        } else {
            out += QString::fromUcs4(&code, 1);
        }
    }
    out += QStringView(text).mid(from);
    return out;
}

namespace {

// The HTML is taken apart in four passes, each going once over the text: whatever it holds,
// a pass looks at every character a bounded number of times, so that a file of a million
// unclosed tags costs as much as a file of a million words.

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Where the next `needle` at or after `from` begins, -1 when there is none; once it has found
// none, it says so at once for every later start.
class NextOf {
public:
    NextOf(const QString& text, QLatin1String needle) : text_(text), needle_(needle) {}
    qsizetype from(qsizetype at) {
        if (at > found_ && found_ != None) found_ = text_.indexOf(needle_, at);
        if (found_ == -1) found_ = None;
        return found_ == None ? -1 : found_;
    }

private:
    static constexpr qsizetype None = std::numeric_limits<qsizetype>::max();
    const QString& text_;
    QLatin1String needle_;
    qsizetype found_ = -1;
};

// Comments, from "<!--" to the first "-->" after it.
QString withoutComments(const QString& s) {
    QString out;
    NextOf open(s, QLatin1String("<!--")), close(s, QLatin1String("-->"));
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = open.from(from);
        const qsizetype end = at < 0 ? -1 : close.from(at + 4);
        if (end < 0) break;
        out += QStringView(s).mid(from, at - from);
        from = end + 3;
    }
    out += QStringView(s).mid(from);
    return out;
}

// Whether `name` (lower case) stands at `at`, in any case, and ends a word there.
bool nameAt(QStringView s, qsizetype at, QLatin1String name) {
    if (at + name.size() > s.size()) return false;
    if (s.mid(at, name.size()).compare(name, Qt::CaseInsensitive) != 0) return false;
    return at + name.size() == s.size() || !isWordCharacter(s[at + name.size()]);
}

// Where the closing tag of `name` that begins at or after `from` ends, past its ">"; -1 when
// none follows. Asked with ever later starts, it goes over the text once.
class ClosingTag {
public:
    ClosingTag(const QString& text, QLatin1String name) : text_(text), name_(name) {}
    qsizetype endFrom(qsizetype from) {
        if (from <= begin_) return end_;
        if (end_ < 0 && searched_) return -1;
        searched_ = true;
        for (qsizetype at = text_.indexOf(QLatin1String("</"), from); at >= 0;
             at = text_.indexOf(QLatin1String("</"), at + 2)) {
            if (text_.mid(at + 2, name_.size()).compare(name_, Qt::CaseInsensitive) != 0) continue;
            qsizetype k = at + 2 + name_.size();
            while (k < text_.size() && text_[k].isSpace()) ++k;
            if (k < text_.size() && text_[k] == QLatin1Char('>')) {
                begin_ = at;
                end_ = k + 1;
                return end_;
            }
        }
        begin_ = text_.size();
        end_ = -1;
        return -1;
    }

private:
    const QString& text_;
    QLatin1String name_;
    qsizetype begin_ = -1, end_ = -1;
    bool searched_ = false;
};

// Scripts and styles with what they hold, from the opening tag to its own closing tag.
QString withoutHiddenParts(const QString& s) {
    QString out;
    NextOf tagEnd(s, QLatin1String(">"));
    ClosingTag script(s, QLatin1String("script")), style(s, QLatin1String("style"));
    qsizetype from = 0;
    for (qsizetype at = s.indexOf(QLatin1Char('<')); at >= 0;
         at = s.indexOf(QLatin1Char('<'), at + 1)) {
        ClosingTag* closing = nameAt(s, at + 1, QLatin1String("script"))  ? &script
                              : nameAt(s, at + 1, QLatin1String("style")) ? &style
                                                                          : nullptr;
        if (!closing) continue;
        const qsizetype opened = tagEnd.from(at + 1);
        if (opened < 0) break;
        const qsizetype end = closing->endFrom(opened + 1);
        if (end < 0) continue;
        out += QStringView(s).mid(from, at - from);
        from = end;
        at = end - 1;
    }
    out += QStringView(s).mid(from);
    return out;
}

// Tags that break the text (paragraphs, line breaks, list items, cells) as one space, every
// other tag dropped.
const QLatin1String BreakingTags[] = {
    QLatin1String("p"),  QLatin1String("br"),    QLatin1String("div"), QLatin1String("li"),
    QLatin1String("ul"), QLatin1String("ol"),    QLatin1String("tr"),  QLatin1String("td"),
    QLatin1String("th"), QLatin1String("table"), QLatin1String("h1"),  QLatin1String("h2"),
    QLatin1String("h3"), QLatin1String("h4"),    QLatin1String("h5"),  QLatin1String("h6"),
};

bool opensBreakingTag(QStringView s, qsizetype at) {
    auto skipSpace = [&] {
        while (at < s.size() && s[at].isSpace()) ++at;
    };
    skipSpace();
    if (at < s.size() && s[at] == QLatin1Char('/')) ++at;
    skipSpace();
    for (const QLatin1String name : BreakingTags) {
        if (nameAt(s, at, name)) return true;
    }
    return false;
}

QString withBreaksAsSpaces(const QString& s) {
    QString out;
    NextOf tagEnd(s, QLatin1String(">"));
    qsizetype from = 0;
    for (qsizetype at = s.indexOf(QLatin1Char('<')); at >= 0;
         at = s.indexOf(QLatin1Char('<'), at + 1)) {
        if (!opensBreakingTag(s, at + 1)) continue;
        const qsizetype end = tagEnd.from(at + 1);
        if (end < 0) break;
        out += QStringView(s).mid(from, at - from);
        out += QLatin1Char(' ');
        from = end + 1;
        at = end;
    }
    out += QStringView(s).mid(from);
    return out;
}

QString withoutTags(const QString& s) {
    QString out;
    NextOf tagEnd(s, QLatin1String(">"));
    qsizetype from = 0;
    for (qsizetype at = s.indexOf(QLatin1Char('<')); at >= 0;
         at = s.indexOf(QLatin1Char('<'), at + 1)) {
        const qsizetype end = tagEnd.from(at + 1);
        if (end < 0) break;
        out += QStringView(s).mid(from, at - from);
        from = end + 1;
        at = end;
    }
    out += QStringView(s).mid(from);
    return out;
}

}  // namespace

QString htmlToPlain(const QString& html) {
    return decodeEntities(
        withoutTags(withBreaksAsSpaces(withoutHiddenParts(withoutComments(html)))));
}

QString escapeHtml(const QString& text) {
    return text.toHtmlEscaped();
}

}  // namespace velmora
