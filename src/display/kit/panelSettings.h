#pragma once

#include <QString>

#include "display/kit/inputCaption.h"

class TfrmGuiSettings;

// Where one panel keeps its settings: an internal report field in
// "InternalSensorPanelSettings" under its key; an input in the analog or digital
// section, in the input's entry ("AN3", "DIG3") under the measurement word.
// Each call goes to the store's getter or setter of that mode; which of them a
// panel calls (units, limits, flags) is the panel's own rule. Without a store
// every call does nothing and answers false.
class PanelSettingsEntry {
public:
    enum class Mode { Internal, Analog, Digital };

    PanelSettingsEntry(const PanelInput& input, const QString& internalKey,
                       const QString& measurement);

    Mode GetMode() const { return mode_; }
    // The internal key, or the input's measurement word.
    const QString& Key() const { return key_; }

    bool ReadUnits(TfrmGuiSettings* settings, QString& units) const;
    bool WriteUnits(TfrmGuiSettings* settings, const QString& units) const;
    // The getter answers false (limits untouched) when none are stored.
    bool ReadLimits(TfrmGuiSettings* settings, double& min, double& max) const;
    bool WriteLimits(TfrmGuiSettings* settings, double min, double max) const;

private:
    Mode mode_;
    QString input_;  // "AN3" / "DIG3"; empty for an internal field
    QString key_;
};
