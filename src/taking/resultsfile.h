#pragma once

#include "storage/stringlist.h"

#include <QString>

// Makes a date-time text fit for a file name: "/" to "-", ":" to a space, and "\", "*", "?",
// the double quote, "<", ">", "|" and the space to "_".
QString CleanTimeStamp(const QString& stamp);
// Drops \ / : * ? " < > | from a student's name; spaces stay.
QString CleanStudentName(const QString& name);
// The test title as it goes into a results file's name: what CleanStudentName drops and
// control characters are dropped, so no title can lead outside the results folder.
QString titleForFileName(const QString& title);

// Folder + title + "_" + name + "_" + percent + " percent_" + stamp + "_Results.csv".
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
// question from first to last, and the EOR line, each ending in CR LF. Nothing is quoted.
QString resultsBlock(const QString& percent, const QString& cleanedName,
                     const QString& cleanedStamp, const QString& title, qsizetype first,
                     qsizetype last, const AnswerRecords& records);
