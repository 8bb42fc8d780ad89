/*
 * Gathers the pointers a panel keeps from its construction; Translate falls back to the key when
 * no language table was found.
 */
#include "display/kit/panelServices.h"

#include "services/lang.h"
#include "services/mainServices.h"

PanelServices PanelServices::Take(TFormConfig* config, TfrmSensorValues* values,
                                  const QString& field) {
    PanelServices services;
    services.config = config;
    services.values = values;
    services.field = field;
    // Without the main window, settings and language stay null, so every user must check them.
    if (FormMain) {
        services.settings = FormMain->GetSettings();
        services.language = FormMain->GetLanguage();
    }
    return services;
}

QString PanelServices::Translate(const QString& key) const {
    return language ? language->Translate(key) : key;
}
