#pragma once

#include <QString>

class TFormConfig;

// Which auxiliary input a panel shows, from its field: "AN1".."AN10" first,
// then "DIG1".."DIG10", compared exactly (case-sensitive). Anything else is an
// internal report field.
struct PanelInput {
    bool isInput = false;
    bool isAnalog = false;
    int inputIndex = -1;  // 0..9 for an input

    static PanelInput Parse(const QString& field);

    bool IsDigital() const { return isInput && !isAnalog; }
    // "AN3" or "DIG3"; empty for an internal field.
    QString Name() const;
};

// The input-name line of an input panel: "AN3: name", or "AN3" alone when the
// configured name contains "CONFIGURED" (upper case) anywhere. Empty for an
// internal field, which never shows the line.
QString InputCaption(const PanelInput& input, const QString& configuredName);
QString InputCaption(const PanelInput& input, const TFormConfig* config);
