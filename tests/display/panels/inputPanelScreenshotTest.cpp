#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "display/formStatus.h"
#include "display/panelFactory.h"
#include "display/panels/customDisplay.h"
#include "display/panels/depthDisplay.h"
#include "display/panels/rainDisplay.h"
#include "inputPanelFixture.h"
#include "panelPictures.h"

namespace {

// The rain, custom and depth panels; the window leaves out every other field.
CreatedPanel inputPanels(PanelKind kind, QWidget* owner, TFormConfig* config,
                         TfrmSensorValues* values, const QString& field, double rangeMin,
                         double rangeMax) {
    switch (kind) {
        case PanelKind::Rain:
        case PanelKind::Custom:
        case PanelKind::Depth:
            return CreatePanel(kind, owner, config, values, field, rangeMin, rangeMax);
        default:
            return {};
    }
}

using InputPanelPicture = InputPanelTest;

// build/screenshots/inputPanels_<code>.png: the live-display window with the
// rain total, the rain, custom and depth inputs and live values, in English,
// French and Polish; no text of theirs is cut off.
TEST_F(InputPanelPicture, LiveDisplayInThreeLanguages) {
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        SCOPED_TRACE(code);
        mainWindow.language->SetLanguage(index);
        const auto window = RunLiveDisplay(
            config, *store, inputPanels, 900,
            {line("12.5", "3.5", "0.5", "1234.567", "3", "12"),
             line("12.75", "4.25", "2.75", "1180.2", "4", "-3")},
            [this](const QByteArray& payload) { accept(payload); });
        SavePicture(*window, QStringLiteral("inputPanels_%1").arg(QLatin1String(code)),
                    window->findChildren<TGaugePanel*>());
        EXPECT_EQ(window->findChildren<TGaugePanel*>().size(), 6);
        window->close();
        boxes->shown.clear();
    }
    mainWindow.language->SetLanguage(0);
}

}  // namespace
