#pragma once

#include <QString>

class TLanguage;

// The lowest and highest shown value since the last reset. Starts (and restarts
// on a unit change) at 999999 / -999999, so the first value becomes both.
class ExtremesTracker {
public:
    static constexpr double StartMin = 999999.0;
    static constexpr double StartMax = -999999.0;

    // After a good read: strict comparisons.
    void Take(double value) {
        if (value > max_) max_ = value;
        if (value < min_) min_ = value;
    }
    // The window's Reset button: both become the value shown now.
    void ResetTo(double value) { min_ = max_ = value; }
    // Back to the start values (a change of the shown unit).
    void Restart() {
        min_ = StartMin;
        max_ = StartMax;
    }
    // No value taken since the start or the last restart.
    bool Untouched() const { return min_ == StartMin; }

    double Min() const { return min_; }
    double Max() const { return max_; }

private:
    double min_ = StartMin;
    double max_ = StartMax;
};

// The MIN and MAX lines under a value: the translated word and the number with
// a leading blank, written with the panel's format (" %.1f%s": number, unit).
struct ExtremeLines {
    QString min;
    QString max;

    // With noDataForm, an untouched tracker shows the word followed by " -";
    // without it the start values are printed as numbers.
    static ExtremeLines Of(const TLanguage& language, const ExtremesTracker& extremes,
                           const char* format, const QString& unit, bool noDataForm);
    // The same with the two words already translated.
    static ExtremeLines Of(const QString& minWord, const QString& maxWord,
                           const ExtremesTracker& extremes, const char* format, const QString& unit,
                           bool noDataForm);
};
