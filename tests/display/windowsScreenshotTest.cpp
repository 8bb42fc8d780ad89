// Screenshots of the dialogs and windows of a connection in English, French and
// Polish, as build/screenshots/<window>_<code>.png: the logging dialog, the
// gauge-range dialog, the report-format dialog, the history chart, the debug
// window and the live display on the preset report and on many fields. No
// label's text is cut off.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <memory>

#include "config/requestReportFormat.h"
#include "data/logging.h"
#include "display/formStatus.h"
#include "display/kit/gaugeDlg.h"
#include "display/kit/historicPlot.h"
#include "panelFixture.h"
#include "services/debugWin.h"

namespace {

// This pairs the index passed to SetLanguage with the code used in file names.
struct Language {
    int index;
    const char* code;
};
// The three languages are visited in this order by every test below.
constexpr Language Languages[] = {{0, "en"}, {1, "fr"}, {2, "pl"}};

// Labels and buttons whose text does not fit.
QStringList clippedTexts(const QWidget& window) {
    // The result is empty only when neither the label check nor the button check finds a cut-off
    // text.
    return clippedLabels(window) + clippedButtons(window);
}

// This is the shared fixture for the dialog and window screenshots; TearDown restores the language
// even when a test stops early.
class WindowPicture : public GaugePanelTest {
protected:
    // Shows the window, saves its picture and checks that its texts fit.
    void save(QWidget& window, const QString& name, const char* code) {
        // The window is shown and events are processed so its geometry is final before it is
        // grabbed and its texts are measured.
        window.show();
        QCoreApplication::processEvents();
        const QString folder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
        ASSERT_TRUE(QDir().mkpath(folder));
        // Files are named after the window and the language, for example "loggingDialog_fr.png".
        const QString file = folder + QStringLiteral("/%1_%2.png").arg(name, QLatin1String(code));
        EXPECT_TRUE(window.grab().toImage().save(file)) << file.toStdString();
        // The check runs a second time only to build the failure message from the same list.
        EXPECT_TRUE(clippedTexts(window).isEmpty())
            << name.toStdString() << " " << code << ": "
            << clippedTexts(window).join("; ").toStdString();
        window.close();
    }
    void TearDown() override {
        // The language is reset before the base TearDown, so an assertion that aborts inside a
        // loop still leaves the first language active.
        mainWindow.language->SetLanguage(0);
        GaugePanelTest::TearDown();
    }

    // The live display on a report, fed with lines and refreshed.
    void liveDisplay(const QString& name, const SensorProfile& profile,
                     const std::vector<QByteArray>& feedLines, int width) {
        // The profile is connected once and shared by all three language passes.
        connectTo(profile);
        for (const Language& language : Languages) {
            SCOPED_TRACE(language.code);
            mainWindow.language->SetLanguage(language.index);
            TFormStatus window;
            window.SetConfig(&config);
            window.SetSensorValues(store.get());
            // The identity passed to Start is the profile's identity with its first three
            // characters dropped.
            window.Start(MODE_CONNECTED, QString::fromLatin1(profile.identity).mid(3));
            window.show();
            // The size is fixed after show, at the given width and 625 pixels high.
            window.resize(width, 625);
            window.BitBtnMarkersOnClick();
            QCoreApplication::processEvents();
            for (const QByteArray& line : feedLines) {
                feed(line);
                // Each fed line gets twenty refresh calls, the same pattern as the station window
                // test.
                for (int i = 0; i < 20; ++i) window.tmrRefreshTimer();
            }
            save(window, name, language.code);
            // Boxes collected during this language's pass are discarded so the next pass starts
            // empty.
            boxes->shown.clear();
        }
    }
};

TEST_F(WindowPicture, LoggingDialog) {
    for (const Language& language : Languages) {
        mainWindow.language->SetLanguage(language.index);
        // A new dialog is built for each language, after SetLanguage has run.
        TFormLogging dialog(nullptr, mainWindow.GetLanguage(), nullptr);
        save(dialog, QStringLiteral("loggingDialog"), language.code);
    }
}

TEST_F(WindowPicture, GaugeRangeDialog) {
    for (const Language& language : Languages) {
        mainWindow.language->SetLanguage(language.index);
        TfrmGaugeDlg dialog;
        // The range uses a title, a unit and limits of -35 to 70.
        dialog.SetRange(QStringLiteral("Temperature"), QStringLiteral("°C"), -35, 70);
        save(dialog, QStringLiteral("gaugeRangeDialog"), language.code);
    }
}

TEST_F(WindowPicture, ReportFormatDialog) {
    for (const Language& language : Languages) {
        mainWindow.language->SetLanguage(language.index);
        TFormRequestReportFormat dialog(
            nullptr, mainWindow.GetLanguage(),
            QStringLiteral("NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK"),
            [](const QString&) {});
        save(dialog, QStringLiteral("reportFormatDialog"), language.code);
    }
}

TEST_F(WindowPicture, HistoryChart) {
    for (const Language& language : Languages) {
        mainWindow.language->SetLanguage(language.index);
        QWidget owner;
        // The plot is parented to owner, so it is destroyed with owner at the end of each
        // iteration.
        auto* plot = new TfrmHistoricPlot(&owner, QStringLiteral("Temperature"), 0xFF0000, -1e10);
        // The samples climb from 20.0 to 22.9 in steps of 0.1 and restart every 30 samples: (i %
        // 30) / 10.0 gives 0.0 to 2.9, so 120 samples make four cycles.
        for (int i = 0; i < 120; ++i) plot->AddSample(20.0 + (i % 30) / 10.0);
        save(*plot, QStringLiteral("historyChart"), language.code);
    }
}

TEST_F(WindowPicture, DebugWindow) {
    for (const Language& language : Languages) {
        mainWindow.language->SetLanguage(language.index);
        TfrmDebugWin window;
        save(window, QStringLiteral("debugWindow"), language.code);
    }
}

TEST_F(WindowPicture, LiveDisplayOnThePresetReport) {
    // Two report lines are fed into a window 1200 pixels wide.
    liveDisplay(QStringLiteral("liveDisplayPreset"), SensorProfiles::presetWind(),
                {"Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,",
                 "Q,050,003.10,1013.4,046.0,+021.50,+009.10,+12.1,0000,"},
                1200);
}

TEST_F(WindowPicture, LiveDisplayOnManyFields) {
    // A single line of the many-fields profile is fed into a window 1600 pixels wide.
    liveDisplay(QStringLiteral("liveDisplayManyPanels"), SensorProfiles::manyFields(),
                {SensorProfiles::ManyFieldsLine}, 1600);
}

}  // namespace
