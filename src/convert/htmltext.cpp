// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/htmltext.h"

#include <QHash>
#include <QRegularExpression>

namespace velmora {

namespace {

// Turns HTML into plain text with regular expressions, and character references into the
// characters they name. htmlToPlain strips the markup in a fixed order and passes what is left to
// decodeEntities, which looks names up in this table. Decoding comes last, so that an escaped "<"
// in the source ends as text and is not taken for a tag. The table and the patterns are built on
// first use and then shared by later calls; escapeHtml works the other way and uses none of them.
const QHash<QString, char32_t>& namedEntities() {
    // Keys are case-sensitive: "auml" and "Auml" are different letters.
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

// Makes a single pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<".
QString decodeEntities(const QString& text) {
    // The closing ";" is required. The digit limits keep each number well within 32 bits; a longer
    // one does not match and stays as written.
    static const QRegularExpression ref(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,10});"));
    QString out;
    // The end of the last reference; the text from here to the next one is copied unchanged.
    qsizetype from = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1Char('#'))) {
            // "#xE9" loses two characters and is read in base 16, "#233" loses one and is read in
            // base 10; both give 233.
            const bool hex =
                name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
            code = char32_t(name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10));
        } else {
            // An unknown name gives 0 and so stays as written, like "&#0;".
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

QString htmlToPlain(const QString& html) {
    // The back reference makes a script end only at a script's closing tag, not at a style's.
    static const QRegularExpression hidden(
        QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The word boundary keeps "p" from matching "pre", which is removed without a space.
    static const QRegularExpression breaking(
        QStringLiteral("<\\s*/?\\s*(p|br|div|li|ul|ol|tr|td|th|h[1-6]|table)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString s = html;
    // Comments go first: the tag pattern stops at the first ">", so a comment holding one would
    // leave its tail in the text.
    s.remove(comment);
    // Must precede the removal of tags, after which the script's code could not be told from text.
    s.remove(hidden);
    // Keeps words on both sides of a break apart: "one<br>two" becomes "one two".
    s.replace(breaking, QStringLiteral(" "));
    s.remove(tag);
    return decodeEntities(s);
}

// Qt's function also escapes the double quote.
QString escapeHtml(const QString& text) {
    return text.toHtmlEscaped();
}

}  // namespace velmora
