#pragma once

#include <QString>

class TFormConfig;
class TLanguage;
class TfrmGuiSettings;
class TfrmSensorValues;

// What every panel keeps from its construction: the connection's configuration
// model and value store (not owned), the program's settings store and
// translation table taken from the main window (not owned), and its field.
struct PanelServices {
    TFormConfig* config = nullptr;
    TfrmSensorValues* values = nullptr;
    TfrmGuiSettings* settings = nullptr;
    TLanguage* language = nullptr;
    QString field;

    // Takes settings and language from the main window (none without one).
    static PanelServices Take(TFormConfig* config, TfrmSensorValues* values, const QString& field);

    // The key's text in the current language; the key itself without a table.
    QString Translate(const QString& key) const;
};
