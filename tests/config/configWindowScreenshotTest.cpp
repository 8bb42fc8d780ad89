/*
 * Renders the configuration window in each of its three connection states, and then the
 * report-format dialog, once for each of three languages. Each grab is saved as a PNG under a
 * screenshots folder beside the test binary. The test also checks that the window keeps its fixed
 * size, that a pixel near the bottom-left has the footer colour, and that no visible caption is
 * wider than its control. The language is set on the fake main window before the model and window
 * are built inside the loop. It is reset to index 0 at the end so later tests start in the first
 * language.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "config/config.h"
#include "config/configWindow.h"
#include "config/requestReportFormat.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"

namespace {

// No caption runs past its control.
void expectCaptionsFit(QWidget& window) {
    // Buttons get a 6-pixel allowance for frame and padding, so a 98-pixel button fits a caption
    // up to 92 pixels wide. Buttons not visible in the window are skipped.
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&window)) continue;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 6)
            << b->objectName().toStdString() << ": " << b->text().toStdString();
    }
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        // Labels get no allowance: their text may use the full width. Empty or hidden labels are
        // skipped.
        if (l->text().isEmpty() || !l->isVisibleTo(&window)) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->objectName().toStdString() << ": " << l->text().toStdString();
    }
}

// Saves the window in each connection state and the report-format dialog, in each
// language, as build/screenshots/configWindow_<state>_<code>.png and
// reportFormat_<code>.png.
TEST(ConfigWindowPicture, EachStateInEnglishFrenchAndPolish) {
    SystemDebugCapture debug;
    FakeMainWindow mainWindow;
    MessageServiceGuard boxes;
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<ConnectionMode, const char*> states[] = {{MODE_DISCONNECTED, "disconnected"},
                                                             {MODE_CONNECTED, "connected"},
                                                             {MODE_RECEIVING, "receiving"}};
    const char* const codes[] = {"en", "fr", "pl"};

    // The index passed to SetLanguage is also the index into codes, so each file name carries the
    // code of the language it was shot in.
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(codes[language]);
        mainWindow.language->SetLanguage(language);
        TFormConfig model;
        TFormConfigWindow window(model);
        for (const auto& [state, name] : states) {
            // Every state uses the same identity text. Processing events after show lets the
            // window lay out and repaint before grab() reads it.
            model.SetConnection(state, QStringLiteral("ORVANTA II 0.00 [-] PV=3 HEATING=1"));
            window.show();
            QCoreApplication::processEvents();
            const QImage shot = window.grab().toImage();
            // An assertion rather than an expectation, because the pixel check at (5, 540) only
            // makes sense on a window of this size.
            ASSERT_EQ(shot.size(), QSize(749, 548));
            const QString file =
                folder + QStringLiteral("/configWindow_%1_%2.png")
                             .arg(QLatin1String(name), QLatin1String(codes[language]));
            EXPECT_TRUE(shot.save(file)) << file.toStdString();
            EXPECT_EQ(shot.pixelColor(5, 540), QColor(54, 54, 54)) << "footer";
            expectCaptionsFit(window);
            window.hide();
        }
        // FormatDialog is dereferenced directly, so the window must already hold its dialog when
        // constructed.
        TFormRequestReportFormat& dialog = *window.FormatDialog();
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.grab().toImage().save(
            folder + QStringLiteral("/reportFormat_%1.png").arg(QLatin1String(codes[language]))));
        expectCaptionsFit(dialog);
        dialog.hide();
    }
    // Puts the shared fake language back to index 0 so tests run after this one see the first
    // language.
    mainWindow.language->SetLanguage(0);
}

}  // namespace
