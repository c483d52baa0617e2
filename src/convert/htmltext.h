// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// HTML as the plain text a reader sees: scripts and styles dropped with their contents, other
// tags dropped (paragraphs, line breaks, list items and cells as spaces), entities decoded.
QString htmlToPlain(const QString& html);
// Decodes character references: "&amp;", "&#233;", "&#xE9;" and the common named ones. An
// unknown name is left as it stands.
QString decodeEntities(const QString& text);
// The text with "&", "<" and ">" written as entities, for HTML.
QString escapeHtml(const QString& text);

}  // namespace velmora
