/*
 * Routes each unit and gauge-limit read or write to the settings store's internal, analog or
 * digital accessor, by the mode fixed at construction. Every method returns false when no store is
 * given and otherwise passes the store's answer on unchanged.
 */
#include "display/kit/panelSettings.h"

#include "services/guiSettings.h"

// A non-input is Internal whatever isAnalog holds; an input is Analog or Digital by isAnalog, and
// its key is the measurement word rather than the internal key.
PanelSettingsEntry::PanelSettingsEntry(const PanelInput& input, const QString& internalKey,
                                       const QString& measurement)
    : mode_(!input.isInput   ? Mode::Internal
            : input.isAnalog ? Mode::Analog
                             : Mode::Digital),
      input_(input.Name()),
      key_(input.isInput ? measurement : internalKey) {}

bool PanelSettingsEntry::ReadUnits(TfrmGuiSettings* settings, QString& units) const {
    if (!settings) return false;
    switch (mode_) {
        case Mode::Internal:
            // Internal entries are found by key_ alone; input_ is not used in this mode.
            return settings->GetInternalUnits(key_, units);
        case Mode::Analog:
            // Analog and digital entries need both the input's name and the measurement word.
            return settings->GetAnalogUnits(input_, key_, units);
        case Mode::Digital:
            return settings->GetDigitalUnits(input_, key_, units);
    }
    // Reached only for a mode outside the three enumerators, answered as false.
    return false;
}

bool PanelSettingsEntry::WriteUnits(TfrmGuiSettings* settings, const QString& units) const {
    if (!settings) return false;
    switch (mode_) {
        case Mode::Internal:
            return settings->SetInternalUnits(key_, units);
        case Mode::Analog:
            return settings->SetAnalogUnits(input_, key_, units);
        case Mode::Digital:
            return settings->SetDigitalUnits(input_, key_, units);
    }
    return false;
}

bool PanelSettingsEntry::ReadLimits(TfrmGuiSettings* settings, double& min, double& max) const {
    if (!settings) return false;
    switch (mode_) {
        case Mode::Internal:
            return settings->GetInternalGaugeLimits(key_, min, max);
        case Mode::Analog:
            return settings->GetAnalogGaugeLimits(input_, key_, min, max);
        case Mode::Digital:
            return settings->GetDigitalGaugeLimits(input_, key_, min, max);
    }
    return false;
}

// The pair is handed to the store as given, without comparing min and max.
bool PanelSettingsEntry::WriteLimits(TfrmGuiSettings* settings, double min, double max) const {
    if (!settings) return false;
    switch (mode_) {
        case Mode::Internal:
            return settings->SetInternalGaugeLimits(key_, min, max);
        case Mode::Analog:
            return settings->SetAnalogGaugeLimits(input_, key_, min, max);
        case Mode::Digital:
            return settings->SetDigitalGaugeLimits(input_, key_, min, max);
    }
    return false;
}
