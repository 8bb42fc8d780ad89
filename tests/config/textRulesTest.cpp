/*
 * Pins the three static text helpers of the configuration model. StripResponseKey reduces a sensor
 * answer to what follows its first '=' with spaces removed, and reports false when there is no
 * '='. SplitString appends the pieces of a text to an existing list. ReplaceFields swaps named
 * fields for labels. Each row is passed through its helper and the input is echoed in any failure.
 */
#include <gtest/gtest.h>

#include "config/config.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"

namespace {

TEST(StripResponseKey, KeepsTheTextAfterTheFirstEqualsWithoutBlanks) {
    struct Case {
        QString in;
        bool ok;
        QString out;
    };
    const Case cases[] = {
        {"REPORT = DIR, SPEED", true, "DIR,SPEED"},
        {"SUBST AN1 = Wind Chill", true, "WindChill"},
        {"ANIP AN1 = 4-20MA, HIGH = 100, LOW = 0", true, "4-20MA,HIGH=100,LOW=0"},
        {"HIGH=100", true, "100"},
        {"K = a\tb ", true, "a\tb"},  // only the space character goes
        {"K =", true, ""},
        {"=", true, ""},
        {"UNDEFINED", false, "UNDEFINED"},
        {"ILLEGAL COMMAND LINE", false, "ILLEGAL COMMAND LINE"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        QString text = c.in;
        EXPECT_EQ(TFormConfig::StripResponseKey(text), c.ok) << c.in.toStdString();
        EXPECT_EQ(text, c.out) << c.in.toStdString();
    }
}

TEST(StripResponseKey, WritesItsSteps) {
    SystemDebugCapture debug;
    QString text = "REPORT = A, B";
    TFormConfig::StripResponseKey(text);
    // "Found = at 8" counts from 1: the '=' is the eighth character of "REPORT = A, B".
    EXPECT_EQ(debug.lines(), QStringList({"REPORT = A, B", "Found = at 8", "A,B"}));

    SystemDebugCapture second;
    QString keyless = "NO KEY";
    TFormConfig::StripResponseKey(keyless);
    EXPECT_EQ(second.lines(), QStringList({"NO KEY", "Unrecognised response structure."}));
}

TEST(SplitString, AppendsThePiecesAndDropsALastEmptyOne) {
    struct Case {
        QString text;
        QStringList pieces;
    };
    const Case cases[] = {
        {"A,,B,", {"A", "", "B"}}, {"A,B,", {"A", "B"}},      {",", {""}}, {"", {}}, {"A", {"A"}},
        {",A", {"", "A"}},         {" A , B", {" A ", " B"}},
    };
    for (const Case& c : cases) {
        QStringList list;
        TFormConfig::SplitString(list, c.text, ',');
        EXPECT_EQ(list, c.pieces) << c.text.toStdString();
    }
    // Pieces are appended after "X", which is kept.
    QStringList kept{"X"};
    TFormConfig::SplitString(kept, "A B", ' ');
    EXPECT_EQ(kept, QStringList({"X", "A", "B"}));
}

TEST(ReplaceFields, ReplacesNamesByLabelsIgnoringLetterCase) {
    struct Case {
        QString text;
        QStringList names;
        QStringList labels;
        QString result;
    };
    const Case cases[] = {
        {"NODE,WINDCHILL,STATUS,CHECK", {"WINDCHILL"}, {"AN1"}, "NODE,AN1,STATUS,CHECK"},
        {"WINDCHILL,CHECK", {"WINDCHILL", "windchill"}, {"AN1", "AN2"}, "AN1,CHECK"},
        {"Level,level", {"LEVEL"}, {"AN1"}, "AN1,AN1"},
        {"A,,B,", {"X"}, {"AN1"}, "A,,B"},
        {" A,B ", {}, {}, "A,B"},
        {"", {"X"}, {"AN1"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TFormConfig::ReplaceFields(c.text, c.names, ',', c.labels), c.result)
            << c.text.toStdString();
    }
}

}  // namespace
