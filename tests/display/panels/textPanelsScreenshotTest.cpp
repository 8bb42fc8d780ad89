/*
 * Builds eleven text panels on one data line in each of three languages and saves a picture of the
 * row. It checks that every title and value label holds its whole text inside its form. The panels
 * are created through CreatePanel, placed left to right, refreshed and then grabbed as one image.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/liveDataFixture.h"
#include "display/kit/panelForm.h"
#include "display/kit/panelLabel.h"
#include "display/panelFactory.h"
#include "display/panels/precipStatusDisplay.h"
#include "display/panels/solarHours.h"
#include "display/panels/statusDisplay.h"
#include "display/panels/tiltDisplay.h"

namespace {

using TextPanelPicture = LiveData;

// Every text the panel shows fits its label: no line cut off at the side or the bottom.
void expectWhole(const QWidget* form, const TPanelLabel* label) {
    // The label's name and text go into the failure message, so a failure shows which text did not
    // fit.
    SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
    // A wrapping label is checked by the height it needs at its current width, and any other label
    // by its size hint on both axes.
    if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else {
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_LE(label->sizeHint().height(), label->height());
    }
    // The label's rectangle in form coordinates must also lie inside the form, so the form itself
    // does not cut off the label.
    const QRect inForm(label->mapTo(form, QPoint(0, 0)), label->size());
    EXPECT_TRUE(form->rect().contains(inForm));
}

// Saves a row of the four text panels, fed one data line, in each language as
// build/screenshots/textPanels_<code>.png and checks that no text is clipped.
TEST_F(TextPanelPicture, TextPanelsInEnglishFrenchAndPolish) {
    // The codes index the languages 0, 1 and 2 and name the saved files.
    const char* const codes[] = {"en", "fr", "pl"};
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList fields = {
        QStringLiteral("STATUS"),     QStringLiteral("GPSLOCATION"), QStringLiteral("GPSSTATUS"),
        QStringLiteral("TIME"),       QStringLiteral("TWIA"),        QStringLiteral("SNOON"),
        QStringLiteral("USERINF"),    QStringLiteral("XTILT"),       QStringLiteral("PITCH"),
        QStringLiteral("SOLARHOURS"), QStringLiteral("PRECIPS")};
    // Thirteen dashes cover NODE, the eleven fields and CHECK.
    useFormat("NODE," + fields.join(QLatin1Char(',')).toLatin1() + ",CHECK",
              "-,-,-,-,-,-,-,-,-,-,-,-,-");
    auto store = makeStore(nullptr);
    // The line holds one value per field, in order, and the test requires ParseLine to return 0
    // for it.
    ASSERT_EQ(store->ParseLine(queued("Q,<b>x</b>,-33.8688:151.2093:-4.35,0305,"
                                      "2025-03-03T14:05:09,17:42,12:01,ABCDEFGHIJKLMNOPQR,"
                                      "-12.34,88.8,3.456,Y,")),
              0);
    // Each kind pairs with the field at the same index: seven status panels, two tilt panels, then
    // sunshine hours and precipitation status.
    const std::vector<PanelKind> kinds = {
        PanelKind::Status, PanelKind::Status,     PanelKind::Status,      PanelKind::Status,
        PanelKind::Status, PanelKind::Status,     PanelKind::Status,      PanelKind::Tilt,
        PanelKind::Tilt,   PanelKind::SolarHours, PanelKind::PrecipStatus};

    // Every language gets a fresh window and fresh panels, so each title is built in that
    // language.
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(codes[language]);
        mainWindow.GetLanguage()->SetLanguage(language);
        QWidget window;
        window.setObjectName(QStringLiteral("FormStatus"));
        std::vector<CreatedPanel> panels;
        for (int i = 0; i < fields.size(); ++i) {
            CreatedPanel panel = CreatePanel(kinds[static_cast<std::size_t>(i)], &window, &config,
                                             store.get(), fields[i], 0.0, 0.0);
            ASSERT_NE(panel.display, nullptr);
            panels.push_back(panel);
        }
        QWidget scrollBox;
        scrollBox.resize(1300, 417);
        const PanelLayout layout{static_cast<int>(panels.size()), 0, 1300};
        // Left to right, a divider's width apart, as the live-display window places them.
        int x = 0;
        for (const CreatedPanel& panel : panels) {
            panel.display->Resize(scrollBox, layout);
            panel.widget->setGeometry(x, 0, panel.widget->width(), 417);
            // The next panel starts eleven pixels after this one's resized width, and the final x
            // becomes the window width.
            x += panel.widget->width() + 11;
            panel.display->UpdateData();
        }
        window.resize(x, 417);
        for (const CreatedPanel& panel : panels) panel.display->UpdateDisplay(false);
        window.show();
        QCoreApplication::processEvents();

        for (const CreatedPanel& panel : panels) {
            const auto* form = static_cast<TPanelForm*>(panel.widget);
            expectWhole(form, form->titleLabel);
            expectWhole(form, form->valueLabel);
        }
        // The top-left pixel must be white, so the grab must have captured the painted window
        // background.
        const QImage shot = window.grab().toImage();
        const QString file =
            folder + QStringLiteral("/textPanels_%1.png").arg(QLatin1String(codes[language]));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
        EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white));
    }
}

}  // namespace
