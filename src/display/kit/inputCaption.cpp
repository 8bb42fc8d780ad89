/*
 * Maps a panel field to its auxiliary input and builds the input-name caption from that input and
 * its configured name.
 */
#include "display/kit/inputCaption.h"

#include "config/config.h"

PanelInput PanelInput::Parse(const QString& field) {
    for (int n = 1; n <= 10; ++n) {
        // The match is exact, so "AN10" is matched only at n = 10; the stored index is zero-based,
        // so "AN10" gives 9.
        if (field == QStringLiteral("AN") + QString::number(n)) return {true, true, n - 1};
    }
    for (int n = 1; n <= 10; ++n) {
        if (field == QStringLiteral("DIG") + QString::number(n)) return {true, false, n - 1};
    }
    return {};
}

QString PanelInput::Name() const {
    if (!isInput) return {};
    return (isAnalog ? QStringLiteral("AN") : QStringLiteral("DIG")) +
           QString::number(inputIndex + 1);
}

QString InputCaption(const PanelInput& input, const QString& configuredName) {
    if (!input.isInput) return {};
    if (configuredName.contains(QStringLiteral("CONFIGURED"))) return input.Name();
    return input.Name() + QStringLiteral(": ") + configuredName;
}

QString InputCaption(const PanelInput& input, const TFormConfig* config) {
    QString name;
    // Without a configuration model the name stays empty, which gives "AN3: " with nothing after
    // the colon.
    if (config && input.isInput) {
        name = input.isAnalog ? config->GetAnalogInputName(input.inputIndex)
                              : config->GetDigitalInputName(input.inputIndex);
    }
    return InputCaption(input, name);
}
