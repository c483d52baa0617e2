// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/htmltext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <cmark.h>
#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace velmora {

namespace {

// UTF-8 from the parser as text: a U+FEFF at its start is a character, not a byte-order mark.
QString textOf(const char* utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8));
}

// The Unicode superscripts and subscripts of the characters that have one.
QString raised(const QString& text, bool up) {
    static const QString plain = QStringLiteral("0123456789+-=()ni");
    static const QString supers = QStringLiteral(
        "\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B\u207C\u207D"
        "\u207E\u207F\u2071");
    static const QString subPlain = QStringLiteral("0123456789+-=()aeoxhklmnpst");
    static const QString subs = QStringLiteral(
        "\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u208A\u208B\u208C\u208D"
        "\u208E\u2090\u2091\u2092\u2093\u2095\u2096\u2097\u2098\u2099\u209A\u209B\u209C");
    const QString& from = up ? plain : subPlain;
    const QString& to = up ? supers : subs;
    QString out;
    for (const QChar c : text) {
        // The minus sign is written as the hyphen's superscript too.
        const qsizetype at = from.indexOf(c == QChar(0x2212) ? QLatin1Char('-') : c);
        if (at < 0) {
            return (up ? QStringLiteral("^(") : QStringLiteral("_(")) + text + QLatin1Char(')');
        }
        out += to.at(at);
    }
    return out;
}

QString attribute(const GumboElement& e, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, name);
    return a ? textOf(a->value) : QString();
}

// What a picture is named by: the last part of its address, or its alternative text for one
// held in the file itself.
QString pictureName(const GumboElement& e) {
    const QString src = attribute(e, "src").trimmed();
    const QString alt = attribute(e, "alt").simplified();
    if (src.isEmpty() || src.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        return alt.isEmpty() ? QCoreApplication::translate(
                                   "ImportReasons", "held in the file",
                                   "a picture without a name, in: the picture %1 is not shown")
                             : QStringLiteral("\"%1\"").arg(alt);
    }
    QString path = src.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    path = path.section(QLatin1Char('/'), -1);
    const QString name = QUrl::fromPercentEncoding(path.toUtf8());
    return name.isEmpty() ? src : name;
}

// The elements that stand on lines of their own.
constexpr std::array LineTags{
    GUMBO_TAG_P,          GUMBO_TAG_DIV, GUMBO_TAG_LI, GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_DL,
    GUMBO_TAG_DT,         GUMBO_TAG_DD,  GUMBO_TAG_TR, GUMBO_TAG_TD, GUMBO_TAG_TH, GUMBO_TAG_TABLE,
    GUMBO_TAG_H1,         GUMBO_TAG_H2,  GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6,
    GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_PRE, GUMBO_TAG_HR};

bool breaksLine(GumboTag tag) {
    return std::find(LineTags.begin(), LineTags.end(), tag) != LineTags.end();
}

void walk(const GumboNode* node, ShownText& out);

void walkChildren(const GumboVector& children, ShownText& out) {
    for (unsigned i = 0; i < children.length; ++i) {
        walk(static_cast<const GumboNode*>(children.data[i]), out);
    }
}

// An element whose children are not shown as they are: true, having shown what it shows.
bool walkOwnWay(const GumboElement& e, ShownText& out) {
    switch (e.tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_TEMPLATE:
        case GUMBO_TAG_HEAD:
            return true;
        case GUMBO_TAG_BR:
            out.text += QLatin1Char('\n');
            return true;
        case GUMBO_TAG_IMG:
            out.pictures.push_back(pictureName(e));
            return true;
        case GUMBO_TAG_SUP:
        case GUMBO_TAG_SUB: {
            ShownText inner;
            walkChildren(e.children, inner);
            const QString t = inner.text.simplified();
            if (!t.isEmpty()) out.text += raised(t, e.tag == GUMBO_TAG_SUP);
            out.pictures.insert(out.pictures.end(), inner.pictures.begin(), inner.pictures.end());
            return true;
        }
        default:
            return false;
    }
}

void walk(const GumboNode* node, ShownText& out) {
    switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            out.text += textOf(node->v.text.text);
            return;
        case GUMBO_NODE_COMMENT:
            return;
        case GUMBO_NODE_DOCUMENT:
            walkChildren(node->v.document.children, out);
            return;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            break;
    }
    const GumboElement& e = node->v.element;
    if (walkOwnWay(e, out)) return;
    const bool block = node->type == GUMBO_NODE_ELEMENT && breaksLine(e.tag);
    if (block) out.text += QLatin1Char('\n');
    walkChildren(e.children, out);
    if (block) out.text += QLatin1Char('\n');
}

// Elements that hold nothing, and elements that a start tag of their own name closes: neither
// nests deeper.
bool isVoid(QStringView name) {
    static const QStringList names{
        QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
        QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr")};
    return names.contains(name);
}

bool closesItsOwn(QStringView name) {
    static const QStringList names{
        QStringLiteral("p"),     QStringLiteral("li"),     QStringLiteral("dt"),
        QStringLiteral("dd"),    QStringLiteral("option"), QStringLiteral("optgroup"),
        QStringLiteral("tr"),    QStringLiteral("td"),     QStringLiteral("th"),
        QStringLiteral("tbody"), QStringLiteral("thead"),  QStringLiteral("tfoot")};
    return names.contains(name);
}

// The tag name, in lower case, that starts at `to` (a letter, then letters and digits, at most
// 16 of them); `to` moves past it. Empty where no name starts there.
QString tagNameAt(const QString& html, qsizetype& to) {
    const qsizetype from = to;
    while (to < html.size() && to - from < 16 && html[to].isLetterOrNumber() &&
           html[to].unicode() < 128)
        ++to;
    if (to == from || !html[from].isLetter()) return {};
    return html.mid(from, to - from).toLower();
}

// Whether the elements of the HTML may nest more than MostHtmlDepth deep. Its tags are
// followed once, start tags opening and end tags closing what they name when it is open,
// which is never less deep than the parser's tree: so the parser, and every walk of its tree,
// is only ever given HTML of bounded depth.
bool mayNestTooDeep(const QString& html) {
    static const QStringList rawText{QStringLiteral("script"),   QStringLiteral("style"),
                                     QStringLiteral("textarea"), QStringLiteral("title"),
                                     QStringLiteral("xmp"),      QStringLiteral("iframe"),
                                     QStringLiteral("noembed"),  QStringLiteral("noframes")};
    std::vector<QString> open;
    const qsizetype size = html.size();
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0 && at + 1 < size;
         at = html.indexOf(QLatin1Char('<'), at + 1)) {
        // A comment, and the text of a script and its like, hold no elements: they are
        // passed over whole, to their end or to the end of the HTML.
        if (QStringView(html).mid(at).startsWith(QLatin1String("<!--"))) {
            at = html.indexOf(QLatin1String("-->"), at + 4);
            if (at < 0) break;
            continue;
        }
        const bool end = html[at + 1] == QLatin1Char('/');
        qsizetype to = at + (end ? 2 : 1);
        const QString name = tagNameAt(html, to);
        if (name.isEmpty()) continue;
        if (end) {
            const auto it = std::find(open.rbegin(), open.rend(), name);
            if (it != open.rend()) open.erase(std::next(it).base(), open.end());
            continue;
        }
        if (rawText.contains(name)) {
            at = html.indexOf(QStringLiteral("</") + name, to, Qt::CaseInsensitive);
            if (at < 0) break;
            continue;
        }
        if (isVoid(name)) continue;
        if (closesItsOwn(name) && !open.empty() && open.back() == name) continue;
        open.push_back(name);
        if (qsizetype(open.size()) > MostHtmlDepth) return true;
    }
    return false;
}

}  // namespace

ShownText htmlToText(const QString& html) {
    if (mayNestTooDeep(html)) {
        return {{},
                {},
                QCoreApplication::translate(
                    "ImportReasons", "its HTML nests elements more than %1 deep; it is not read")
                    .arg(MostHtmlDepth)};
    }
    // Control characters show nothing in a browser; the parser would make them U+FFFD.
    QString shown = html;
    shown.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') ||
               (u >= 0x7F && u <= 0x9F);
    });
    const QByteArray utf8 = shown.toUtf8();
    // The parser's own record of the mistakes in the HTML is not kept: each entry copies the
    // elements open at that point, which for HTML full of unclosed elements grows with the
    // square of its size.
    static const GumboOptions options = [] {
        GumboOptions o = kGumboDefaultOptions;
        o.max_errors = 0;
        return o;
    }();
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> parsed(
        gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size())),
        [](GumboOutput* o) { gumbo_destroy_output(&options, o); });
    ShownText out;
    walk(parsed->document, out);
    // As a browser shows it: every run of white space one space, each line trimmed.
    QStringList lines = out.text.split(QLatin1Char('\n'));
    QStringList kept;
    for (const QString& l : lines) {
        const QString s = l.simplified();
        if (!s.isEmpty()) kept << s;
    }
    out.text = kept.join(QLatin1Char('\n'));
    return out;
}

QString htmlToPlain(const QString& html) {
    return htmlToText(html).text;
}

ShownText markdownToText(const QString& markdown) {
    const QByteArray utf8 = markdown.toUtf8();
    // Raw HTML in the text is kept for the HTML reader: nothing of it is ever shown as HTML.
    std::unique_ptr<char, void (*)(void*)> html(
        cmark_markdown_to_html(utf8.constData(), size_t(utf8.size()), CMARK_OPT_UNSAFE), std::free);
    return htmlToText(textOf(html.get()));
}

std::optional<QString> texIn(const QString& text) {
    static const QRegularExpression tex(
        QStringLiteral(
            "\\$\\$.+?\\$\\$|\\\\\\(.+?\\\\\\)|\\\\\\[.+?\\\\\\]|\\[tex\\].+?\\[/tex\\]"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const auto m = tex.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(0);
}

// Qt's function also escapes the double quote.
QString escapeHtml(const QString& text) {
    return text.toHtmlEscaped();
}

}  // namespace velmora
