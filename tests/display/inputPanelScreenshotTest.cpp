/*
 * Builds the live-display window in English, French and Polish with a panel factory that keeps
 * only rain, custom and depth panels, feeds it two readings and saves a picture of each. A
 * connected start with the device's identification, a click on the markers button and repeated
 * refresh calls bring the panels up to date before the grab. The test then counts the gauge panels
 * and checks that none has clipped text.
 */
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "clippedLabels.h"
#include "display/customDisplay.h"
#include "display/depthDisplay.h"
#include "display/formStatus.h"
#include "display/panelFactory.h"
#include "display/rainDisplay.h"
#include "inputPanelFixture.h"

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
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Indexes 0, 1 and 2 select English, French and Polish for SetLanguage.
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        // Tags every failure below with the language code.
        SCOPED_TRACE(code);
        mainWindow.language->SetLanguage(index);
        // A new top-level window for each language, destroyed when the pass ends.
        auto window = std::make_unique<TFormStatus>(nullptr, inputPanels);
        window->SetConfig(&config);
        window->SetSensorValues(store.get());
        window->Start(MODE_CONNECTED, QStringLiteral("2381 \"ORVANTA PRO\" 3.02 [B] PV=4"));
        window->show();
        // Keeps the window's own width if it is already above 900 and otherwise widens it to 900;
        // the height is fixed at 625.
        window->resize(std::max(window->width(), 900), 625);
        window->BitBtnMarkersOnClick();
        QCoreApplication::processEvents();
        for (const QByteArray& payload :
             {line("12.5", "3.5", "0.5", "1234.567", "3", "12"),
              line("12.75", "4.25", "2.75", "1180.2", "4", "-3")}) {
            accept(payload);
            // Calls the refresh handler directly twenty times per payload instead of waiting for
            // the timer.
            for (int i = 0; i < 20; ++i) window->tmrRefreshTimer();
        }
        QCoreApplication::processEvents();

        const QImage picture = window->grab().toImage();
        const QString file = folder + QStringLiteral("/inputPanels_%1.png").arg(code);
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        // findChildren searches all descendants, so panels nested inside layouts and frames are
        // counted too.
        const auto panels = window->findChildren<TGaugePanel*>();
        EXPECT_EQ(panels.size(), 6);
        for (const TGaugePanel* panel : panels) {
            EXPECT_TRUE(clippedLabels(*panel).isEmpty())
                << clippedLabels(*panel).join("; ").toStdString();
        }
        window->close();
        // Empties the recorded message boxes so the next language starts with none.
        boxes->shown.clear();
    }
    mainWindow.language->SetLanguage(0);
}

}  // namespace
