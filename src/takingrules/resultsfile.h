// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/stringlist.h"

#include <QString>

namespace velmora {

// Makes a date-time text fit for a file name: "/" to "-", ":" to a space, and "\", "*", "?",
// the double quote, "<", ">", "|" and the space to "_".
QString CleanTimeStamp(const QString& stamp);
// Drops \ / : * ? " < > | from a student's name; spaces stay.
QString CleanStudentName(const QString& name);
// The test title and the cleaned student name as they go into a results file's name: what
// CleanStudentName drops and control characters are dropped (so neither can lead outside the
// results folder). The title, which begins the name, also loses its leading dots and spaces
// (so the file is never hidden); the name keeps them.
QString titleForFileName(const QString& title);
QString nameForFileName(const QString& cleanedName);

// Folder + title + "_" + name + "_" + percent + " percent_" + stamp + "_Results.csv", title
// and name as above. The file's name is kept within the file system's limit, with room for a
// save's temporary suffix: the title and the name are shortened, by whole characters, where
// needed, the shorter of the two keeping all it can.
QString resultsFileName(const QString& resultsFolder, const QString& title,
                        const QString& cleanedName, const QString& percent,
                        const QString& cleanedStamp);

// What one completed test records, item k for the question asked at position k.
struct AnswerRecords {
    const StringList& CorrectHolder;
    const StringList& TestQuestionStationary;
    const StringList& TestQuestionFluid;
    const StringList& CorrectAnswer;
    const StringList& AnswerChosen;
    const StringList& TestPosition1;
    const StringList& TestPosition2;
    const StringList& TestPosition3;
    const StringList& TestPosition4;
};

// The block a completion adds to a results file: the BOR line, the header, one line per asked
// question from first to last, and the EOR line, each ending in CR LF. Nothing is quoted. Every
// text is written whole, with a space for each control character (a line break among them),
// so each record stays one line.
QString resultsBlock(const QString& percent, const QString& cleanedName,
                     const QString& cleanedStamp, const QString& title, qsizetype first,
                     qsizetype last, const AnswerRecords& records);

}  // namespace velmora
