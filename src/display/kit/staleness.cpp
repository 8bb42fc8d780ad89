/*
 * Turns a refresh period into the number of failed ticks after which a panel's value counts as
 * stale.
 */
#include "display/kit/staleness.h"

#include "services/guiSettings.h"

int StalenessCounter::LimitFor(int refreshMs) {
    if (refreshMs <= 0) refreshMs = PresetRefreshMs;
    // Integer division: 60 ms gives 166, and a period above 10000 ms gives 0, so a value is stale
    // from the start.
    return 10000 / refreshMs;
}

int StalenessCounter::LimitFromSettings(TfrmGuiSettings* settings) {
    int refreshMs = PresetRefreshMs;
    // The getter's answer is not used; refreshMs starts as the preset so that value stands unless
    // the getter writes another.
    if (settings) settings->GetRefreshMillseconds(refreshMs);
    return LimitFor(refreshMs);
}
