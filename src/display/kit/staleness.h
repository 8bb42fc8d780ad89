#pragma once

class TfrmGuiSettings;

// How long a panel shows a value as fresh after its reads started failing.
// Every panel keeps one counter per shown quantity (the temperature panel a
// second one for its dew-point line).
class StalenessCounter {
public:
    // The chart sample of a second whose read failed.
    static constexpr double FailedSample = -999999.0;
    static constexpr int PresetRefreshMs = 60;

    // Failed ticks after which a value is stale: 10000 div refresh period.
    // A period that is not positive counts as the preset.
    static int LimitFor(int refreshMs);
    // The limit for the refresh period in the settings (section Status), the
    // preset when the store has none or there is no store.
    static int LimitFromSettings(TfrmGuiSettings* settings);

    explicit StalenessCounter(int limit) : limit_(limit) {}

    // One refresh tick's read.
    void Failed() { ++count_; }
    void Succeeded() { count_ = 0; }

    // Fresh while fewer than the limit of failed ticks followed the last good
    // read; once stale, the count is held at the limit so it never grows further.
    bool CheckFresh() {
        if (count_ < limit_) return true;
        count_ = limit_;
        return false;
    }
    // The value to give the history chart: FailedSample after any failed read
    // since the last good one.
    double HistorySample(double value) const { return count_ != 0 ? FailedSample : value; }

    int Count() const { return count_; }
    int Limit() const { return limit_; }

private:
    int limit_;
    int count_ = 0;
};
