#pragma once

#include <QString>

// Drops the characters a test name may not hold: / \ : * ? " < > | and the space.
QString CleanTestName(const QString& name);
// Replaces every double quote with an apostrophe.
QString QuotesToApostrophes(const QString& text);
