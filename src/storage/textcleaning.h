#pragma once

#include <QString>

// Drops the characters a test name may not hold: / \ : * ? " < > | and the space.
QString CleanTestName(const QString& name);
// The name a writer saves a test under: CleanTestName's result without control characters
// and without leading dots, so the saved file is never hidden. An empty result stays empty
// (the file is then ".csv").
QString savedTestName(const QString& typed);
// Replaces every double quote with an apostrophe.
QString QuotesToApostrophes(const QString& text);
