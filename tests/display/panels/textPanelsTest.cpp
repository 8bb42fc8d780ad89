/*
 * Exercises the four text panel classes on connections whose report each test chooses. The classes
 * are status text, tilt angle, sunshine hours and precipitation status. The tests cover titles by
 * keyword and language, value text and colour, staleness, averaging, chart samples, clicks that
 * open the chart, widths and the factory. Each test builds a store for its format, feeds lines,
 * then ticks panels with UpdateData followed by UpdateDisplay.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointF>
#include <QWidget>
#include <memory>

#include "data/liveDataFixture.h"
#include "display/kit/historicPlot.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/kit/staleness.h"
#include "display/panelFactory.h"
#include "display/panels/precipStatusDisplay.h"
#include "display/panels/solarHours.h"
#include "display/panels/statusDisplay.h"
#include "display/panels/tiltDisplay.h"

namespace {

// A connection whose report the test gives, a live-display window to own the
// panels, and the refresh tick as the window runs it.
class TextPanels : public LiveData {
protected:
    // The store must be rebuilt after useFormat so that it parses lines against the new report.
    void connectToFormat(const QByteArray& report, const QByteArray& units) {
        useFormat(report, units);
        store = makeStore(nullptr);
    }
    // Every fed line must parse with result 0, or the test stops.
    void feed(const QByteArray& payload) { ASSERT_EQ(store->ParseLine(queued(payload)), 0); }
    template <typename Panel>
    Panel& make(const char* field) {
        // The panel is created with the test window as its first argument, and the test works with
        // it by reference.
        return *new Panel(&window, &config, store.get(), QString::fromLatin1(field), 0.0, 0.0);
    }
    // One tick takes a new sample and then redraws, as the window's refresh does.
    static void tick(VDisplay& panel, int times = 1) {
        for (int i = 0; i < times; ++i) {
            panel.UpdateData();
            panel.UpdateDisplay(false);
        }
    }
    void setLanguage(int index) { mainWindow.GetLanguage()->SetLanguage(index); }
    // A single click sends a press and then a release at the label's centre. A double click sends
    // only the double-click event.
    static void click(QWidget* label, bool twice) {
        const QPointF at(label->width() / 2.0, label->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(
            label, twice ? static_cast<QEvent*>(&dbl) : static_cast<QEvent*>(&press));
        if (!twice) QCoreApplication::sendEvent(label, &release);
    }

    QWidget window;
    std::unique_ptr<TfrmSensorValues> store;
};

// ---- status text -----------------------------------------------------------

TEST_F(TextPanels, StatusTitlesFollowTheKeywordInTheLanguageAtConstruction) {
    // The report holds only STATUS, since these cases check titles and not values.
    connectToFormat("NODE,STATUS,CHECK", "-,-,-");
    struct Case {
        const char* field;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"STATUS", "Status", "État"},
        {"WINDSTAT", "Wind sensor status", "État du capteur de vent"},
        {"GPSLOCATION", "GPS location", "Position GPS"},
        {"GPSSTATUS", "GPS status", "État GPS"},
        {"TIME", "Time", "Heure"},
        {"ZORIENT", "Orientation", "Orientation"},
        {"USERINF", "User information", "Information utilisateur"},
        {"SUNR", "Sunrise", "Lever du soleil"},
        {"SNOON", "Solar noon", "Midi solaire"},
        {"SUNS", "Sunset", "Coucher du soleil"},
        {"SUNP", "Position of the sun", "Position du soleil"},
        {"TWIC", "Twilight civil", "Crépuscule civil"},
        {"TWIN", "Twilight nautical", "Crépuscule nautique"},
        {"TWIA", "Twilight astronomical", "Crépuscule astronomique"},
    };
    // Each keyword is built once in English and once in French. Ticking the English panel must not
    // change its title, because the language at construction decides the title.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        setLanguage(0);
        auto& english = make<TfrmStatusDisplay>(c.field);
        setLanguage(1);
        auto& french = make<TfrmStatusDisplay>(c.field);
        tick(english);
        EXPECT_EQ(english.titleLabel->text(), QString::fromUtf8(c.english));
        EXPECT_EQ(french.titleLabel->text(), QString::fromUtf8(c.french));
        EXPECT_EQ(english.titleLabel->objectName(), QStringLiteral("laTitle"));
        EXPECT_EQ(english.valueLabel->objectName(), QStringLiteral("laStatus"));
    }
}

// All five panels share one store and are ticked after each line.
TEST_F(TextPanels, StatusShowsTheSensorsTextsReshapedAndAsPlainText) {
    connectToFormat("NODE,STATUS,GPSLOCATION,GPSSTATUS,TIME,USERINF,CHECK", "-,-,-,-,-,-,-");
    auto& status = make<TfrmStatusDisplay>("STATUS");
    auto& location = make<TfrmStatusDisplay>("GPSLOCATION");
    auto& gps = make<TfrmStatusDisplay>("GPSSTATUS");
    auto& time = make<TfrmStatusDisplay>("TIME");
    auto& user = make<TfrmStatusDisplay>("USERINF");
    EXPECT_EQ(status.valueLabel->text(), QStringLiteral("----"));

    struct Case {
        const char* payload;
        const char* status;
        const char* location;
        const char* gps;
        const char* time;
        const char* user;
    };
    // A text with no colon gives an empty location, while a bad number keeps the location text as
    // it came. Printf-like text shows literally. Empty fields show "---", except USERINF, which
    // shows an empty text.
    const Case cases[] = {
        {"Q,<b>x</b>,51.5:-0.25:120,0305,2025-03-03T14:05:09,hello,", "<b>x</b>",
         "51.500000°lat\n-0.250000°lon\n120.0m", "Sats:5\nFix:Yes", "2025-03-03\n14:05:09",
         "hello"},
        {"Q,0000,51.5;0;0,FFFF,2024-05-01T12:00:00T,,", "0000", "", "Powercycling",
         "2024-05-01\n12:00:00T", ""},
        {"Q,0001,51.5:x:0,zz,14:05,%s%n,", "0001", "51.5:x:0", "zz", "14:05", "%s%n"},
        // Empty fields are failed reads: "---".
        {"Q,,,,,,", "---", "---", "---", "---", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        feed(c.payload);
        for (VDisplay* panel : {static_cast<VDisplay*>(&status), static_cast<VDisplay*>(&location),
                                static_cast<VDisplay*>(&gps), static_cast<VDisplay*>(&time),
                                static_cast<VDisplay*>(&user)}) {
            tick(*panel);
        }
        EXPECT_EQ(status.valueLabel->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(location.valueLabel->text(), QString::fromUtf8(c.location));
        EXPECT_EQ(gps.valueLabel->text(), QString::fromUtf8(c.gps));
        EXPECT_EQ(time.valueLabel->text(), QString::fromUtf8(c.time));
        EXPECT_EQ(user.valueLabel->text(), QString::fromUtf8(c.user));
    }
    // Plain text format is what keeps "<b>x</b>" from being rendered as bold.
    EXPECT_EQ(status.valueLabel->textFormat(), Qt::PlainText);
}

// A three-line location must make the value label at least three font lines tall. Its lower edge
// must also stay inside Panel3.
TEST_F(TextPanels, StatusValueLabelHoldsEveryLineOfItsText) {
    connectToFormat("NODE,GPSLOCATION,CHECK", "-,-,-");
    auto& location = make<TfrmStatusDisplay>("GPSLOCATION");
    tick(location);
    const int oneLine = location.valueLabel->height();
    feed("Q,51.5:-0.25:120,");
    tick(location);
    const QFontMetrics metrics(location.valueLabel->font());
    EXPECT_GE(location.valueLabel->height(), 3 * metrics.height());
    EXPECT_GT(location.valueLabel->height(), oneLine);
    // Nothing in front of it hides its lower lines.
    const QRect shown = location.valueLabel->geometry().translated(location.Panel3->pos());
    EXPECT_LE(shown.bottom(), location.Panel3->height() + location.Panel3->y());
}

// A text that reshapes to empty is still a good read and shows in the fresh colour. An empty field
// shows "---" and stays fresh for limit − 1 ticks, turning stale on the next one. The next good
// read makes it fresh again.
TEST_F(TextPanels, StatusFailedReadShowsDashesInTheFreshColourUntilTheLimit) {
    connectToFormat("NODE,GPSLOCATION,CHECK", "-,-,-");
    auto& location = make<TfrmStatusDisplay>("GPSLOCATION");
    feed("Q,no colon,");
    tick(location);
    EXPECT_EQ(location.valueLabel->text(), QString());
    EXPECT_EQ(location.valueLabel->TextColour(), PanelFonts::FreshColour());

    feed("Q,,");
    const int limit = location.Staleness().Limit();
    ASSERT_GT(limit, 1);
    tick(location, limit - 1);
    EXPECT_EQ(location.valueLabel->text(), QStringLiteral("---"));
    EXPECT_EQ(location.valueLabel->TextColour(), PanelFonts::FreshColour());
    tick(location);
    EXPECT_EQ(location.valueLabel->TextColour(), PanelFonts::StaleColour());
    feed("Q,1:2:3,");
    tick(location);
    EXPECT_EQ(location.valueLabel->TextColour(), PanelFonts::FreshColour());
}

// SUNR is not in the report, so its label is hidden and holds "---".
TEST_F(TextPanels, StatusValueShownWhileItsKeywordIsReported) {
    connectToFormat("NODE,STATUS,CHECK", "-,-,-");
    auto& reported = make<TfrmStatusDisplay>("STATUS");
    auto& missing = make<TfrmStatusDisplay>("SUNR");
    feed("Q,0000,");
    tick(reported);
    tick(missing);
    EXPECT_FALSE(reported.valueLabel->isHidden());
    EXPECT_TRUE(missing.valueLabel->isHidden());
    EXPECT_EQ(missing.valueLabel->text(), QStringLiteral("---"));
}

// Status panels have no chart, so averaging, marker reset and chart calls change nothing and no
// history plot is created under the window.
TEST_F(TextPanels, StatusNeitherAveragesNorChartsNorKeepsMarkers) {
    connectToFormat("NODE,STATUS,CHECK", "-,-,-");
    auto& status = make<TfrmStatusDisplay>("STATUS");
    feed("Q,0042,");
    tick(status);
    status.SetAveraging(2000);
    status.ResetMarkers();
    status.AddToHistoricPlot();
    tick(status);
    EXPECT_EQ(status.valueLabel->text(), QStringLiteral("0042"));
    EXPECT_EQ(status.Plot(), nullptr);
    EXPECT_EQ(window.findChildren<TfrmHistoricPlot*>().size(), 0);
}

// USERINF keeps the width of eighteen characters plus 60 at every window width. STATUS scales its
// nominal 125 and never drops below it. At 300 px, 300 × 125 / 400 = 93 is raised to 125; at 800
// px it becomes 250.
TEST_F(TextPanels, UserInformationKeepsItsTextWidthWhateverTheWindow) {
    connectToFormat("NODE,STATUS,USERINF,CHECK", "-,-,-,-");
    auto& user = make<TfrmStatusDisplay>("USERINF");
    auto& status = make<TfrmStatusDisplay>("STATUS");
    const int textWidth = QFontMetrics(user.valueLabel->font())
                              .horizontalAdvance(QStringLiteral("123456789012345678")) +
                          60;
    const PanelLayout layout{2, 0, 400};
    QWidget scrollBox;
    for (const int width : {300, 400, 800, 1600}) {
        SCOPED_TRACE(width);
        scrollBox.resize(width, 400);
        user.Resize(scrollBox, layout);
        status.Resize(scrollBox, layout);
        EXPECT_EQ(user.width(), textWidth);
        EXPECT_EQ(status.width(), std::max(125, width * 125 / 400));
    }
    // Eighteen characters of user information fit on the panel.
    feed("Q,0000,ABCDEFGHIJKLMNOPQR,");
    tick(user);
    EXPECT_LE(user.valueLabel->sizeHint().width(), user.width());
}

// ---- tilt -------------------------------------------------------------------

TEST_F(TextPanels, TiltTitleByWhatTheFieldContains) {
    // The title depends only on which keyword the field contains and on the current language. The
    // chart is titled the same way.
    connectToFormat("NODE,XTILT,YTILT,PITCH,ROLL,CHECK", "-,-,-,-,-,-");
    struct Case {
        const char* field;
        int language;
        const char* title;
    };
    const Case cases[] = {
        {"XTILT", 0, "Inclination (X)"},
        {"YTILT", 0, "Inclination (Y)"},
        {"PITCH", 0, "Pitch"},
        {"ROLL", 0, "Roll"},
        {"XTILTYTILT", 0, "Inclination (X)"},
        {"YTILT", 1, "Inclinaison (Y)"},
        {"ROLL", 2, "Przechył"},
        {"TILT", 0, "Inclination"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        setLanguage(c.language);
        auto& tilt = make<TfrmTiltDisplay>(c.field);
        EXPECT_EQ(tilt.titleLabel->text(), QString::fromUtf8(c.title));
        ASSERT_NE(tilt.Plot(), nullptr);
        EXPECT_EQ(tilt.Plot()->Title(), QString::fromUtf8(c.title));
        EXPECT_EQ(tilt.valueLabel->objectName(), QStringLiteral("LabelTilt"));
        EXPECT_EQ(tilt.titleLabel->objectName(), QStringLiteral("LabelTiltTitle"));
    }
}

// ROLL is not reported, yet its label stays shown at 0.0°. With averaging 2, the buffer starts as
// two copies of -12.34, and 20 replaces one: (-12.34 + 20) / 2 = 3.83, which shows as 3.8°. A
// failed read leaves the average and LastRaw alone. Shrinking the window without a new good read
// keeps 3.8°, and a later 1.25 shows as 1.2°.
TEST_F(TextPanels, TiltReadsItsAngleAveragedAndAlwaysShowsIt) {
    connectToFormat("NODE,YTILT,PITCH,CHECK", "-,-,-,-");
    auto& y = make<TfrmTiltDisplay>("YTILT");
    auto& roll = make<TfrmTiltDisplay>("ROLL");  // not in the format
    feed("Q,-12.34,5,");
    tick(y);
    tick(roll);
    EXPECT_EQ(y.valueLabel->text(), QStringLiteral("-12.3°"));
    EXPECT_FALSE(y.valueLabel->isHidden());
    EXPECT_FALSE(roll.valueLabel->isHidden());
    EXPECT_EQ(roll.valueLabel->text(), QStringLiteral("0.0°"));

    y.SetAveraging(2);  // filled with the last raw value
    feed("Q,20,5,");
    tick(y);
    EXPECT_DOUBLE_EQ(y.Averaged(), (-12.34 + 20.0) / 2.0);
    EXPECT_EQ(y.valueLabel->text(), QStringLiteral("3.8°"));
    feed("Q,,5,");
    tick(y);
    EXPECT_EQ(y.valueLabel->text(), QStringLiteral("3.8°"));
    EXPECT_DOUBLE_EQ(y.LastRaw(), 20.0);
    y.SetAveraging(1);
    tick(y);
    EXPECT_EQ(y.valueLabel->text(), QStringLiteral("3.8°"));  // no good read since
    feed("Q,1.25,5,");
    tick(y);
    EXPECT_EQ(y.valueLabel->text(), QStringLiteral("1.2°"));
}

// The seconds ring gets the value after a good read and StalenessCounter::FailedSample after an
// empty one. Tilt opens its chart only on a double click, with a fixed axis from -90 to 90.
TEST_F(TextPanels, TiltChartGetsTheAverageOrTheFailedMarkerAndOpensOnDoubleClick) {
    connectToFormat("NODE,XTILT,CHECK", "-,-,-");
    auto& tilt = make<TfrmTiltDisplay>("XTILT");
    feed("Q,4.5,");
    tick(tilt);
    tilt.AddToHistoricPlot();
    feed("Q,,");
    tick(tilt);
    tilt.AddToHistoricPlot();
    const auto& seconds = tilt.Plot()->Ring(TfrmHistoricPlot::Seconds);
    ASSERT_GE(seconds.points.size(), 2u);
    EXPECT_DOUBLE_EQ(seconds.points[seconds.points.size() - 2], 4.5);
    EXPECT_DOUBLE_EQ(seconds.points.back(), StalenessCounter::FailedSample);

    click(tilt.valueLabel, false);
    EXPECT_TRUE(tilt.Plot()->isHidden());
    click(tilt.valueLabel, true);
    EXPECT_FALSE(tilt.Plot()->isHidden());
    EXPECT_EQ(tilt.Plot()->Units(), QStringLiteral("°"));
    EXPECT_FALSE(tilt.Plot()->AxisAutomatic());
    EXPECT_DOUBLE_EQ(tilt.Plot()->AxisMin(), -90.0);
    EXPECT_DOUBLE_EQ(tilt.Plot()->AxisMax(), 90.0);
    tilt.Plot()->hide();
}

// ---- sunshine hours ----------------------------------------------------------

TEST_F(TextPanels, SunshineHoursWithTwoDecimalsUnderATitleThatFollowsTheLanguage) {
    // Before any line, the title and value come from the form as built ("Sunshine Hours", "1.2h").
    // From the first tick, the title follows the current language, while the chart keeps the
    // form's title. Values have two decimals, and a failed read keeps the last one.
    connectToFormat("NODE,SOLARHOURS,CHECK", "-,-,-");
    auto& hours = make<TfrmSolarHours>("SOLARHOURS");
    EXPECT_EQ(hours.titleLabel->text(), QStringLiteral("Sunshine Hours"));
    EXPECT_EQ(hours.valueLabel->text(), QStringLiteral("1.2h"));
    feed("Q,3.456,");
    tick(hours);
    EXPECT_EQ(hours.valueLabel->text(), QStringLiteral("3.46h"));
    EXPECT_EQ(hours.titleLabel->text(), QStringLiteral("Sunshine hours"));
    setLanguage(1);
    feed("Q,,");
    tick(hours);
    EXPECT_EQ(hours.titleLabel->text(), QStringLiteral("Heures d'ensoleillement"));
    EXPECT_EQ(hours.valueLabel->text(), QStringLiteral("3.46h"));
    EXPECT_EQ(hours.Plot()->Title(), QStringLiteral("Sunshine Hours"));
}

// Unlike tilt, the sunshine hours chart opens on a single click, with a fixed axis from 0 to 24 h.
// A value that is not reported stays hidden.
TEST_F(TextPanels, SunshineHoursHiddenWhileNotReportedAndChartOpensOnOneClick) {
    connectToFormat("NODE,STATUS,CHECK", "-,-,-");
    auto& hours = make<TfrmSolarHours>("SOLARHOURS");
    tick(hours);
    EXPECT_TRUE(hours.valueLabel->isHidden());
    click(hours.valueLabel, false);
    EXPECT_FALSE(hours.Plot()->isHidden());
    EXPECT_EQ(hours.Plot()->Units(), QStringLiteral("h"));
    EXPECT_FALSE(hours.Plot()->AxisAutomatic());
    EXPECT_DOUBLE_EQ(hours.Plot()->AxisMin(), 0.0);
    EXPECT_DOUBLE_EQ(hours.Plot()->AxisMax(), 24.0);
    hours.Plot()->hide();
}

// ---- precipitation status ------------------------------------------------------

TEST_F(TextPanels, PrecipitationStatusTranslatedAndChartedAsOneOrZero) {
    // The title stays the untranslated form text even in French, while the value is translated. A
    // failed read keeps the last text "Non" but charts FailedSample. "RAINY" counts as yes, and
    // the chart gets 1.0.
    connectToFormat("NODE,PRECIPS,CHECK", "-,-,-");
    setLanguage(1);
    auto& precip = make<TfrmPrecipStatusDisplay>("PRECIPS");
    EXPECT_EQ(precip.titleLabel->text(), QStringLiteral("Precip Status"));
    EXPECT_EQ(precip.valueLabel->objectName(), QStringLiteral("laPrecipStatus"));
    struct Step {
        const char* payload;
        const char* shown;
        double sample;
    };
    const Step steps[] = {
        {"Q,Y,", "Oui", 1.0},
        {"Q,N,", "Non", 0.0},
        {"Q,,", "Non", StalenessCounter::FailedSample},
        {"Q,RAINY,", "Oui", 1.0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.payload);
        feed(s.payload);
        tick(precip);
        precip.AddToHistoricPlot();
        EXPECT_EQ(precip.valueLabel->text(), QString::fromUtf8(s.shown));
        const auto& seconds = precip.Plot()->Ring(TfrmHistoricPlot::Seconds);
        EXPECT_DOUBLE_EQ(seconds.points.back(), s.sample);
    }
    EXPECT_EQ(precip.titleLabel->text(), QStringLiteral("Precip Status"));
    click(precip.valueLabel, true);
    EXPECT_EQ(precip.Plot()->Units(), QStringLiteral("-"));
    EXPECT_TRUE(precip.Plot()->AxisAutomatic());
    precip.Plot()->hide();
}

// ---- all four ------------------------------------------------------------------

TEST_F(TextPanels, WidthsFollowTheWindowFromTheirNominalWidth) {
    // Every form starts at 118 × 417 and then scales its nominal width by 900 / 600. The status
    // panel becomes 187, tilt 168, sunshine hours 177 and precipitation 132.
    connectToFormat("NODE,STATUS,CHECK", "-,-,-");
    QWidget scrollBox;
    scrollBox.resize(900, 400);
    const PanelLayout layout{4, 0, 600};
    struct Case {
        VDisplay* panel;
        QWidget* form;
        int nominal;
    };
    auto& status = make<TfrmStatusDisplay>("STATUS");
    auto& tilt = make<TfrmTiltDisplay>("PITCH");
    auto& hours = make<TfrmSolarHours>("SOLARHOURS");
    auto& precip = make<TfrmPrecipStatusDisplay>("PRECIPS");
    const Case cases[] = {{&status, &status, 125},
                          {&tilt, &tilt, 112},
                          {&hours, &hours, 118},
                          {&precip, &precip, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nominal);
        EXPECT_EQ(c.form->size(), QSize(118, 417));
        c.panel->Resize(scrollBox, layout);
        EXPECT_EQ(c.form->width(), 900 * c.nominal / 600);
    }
}

// Each kind must give a display of its own class, checked by dynamic_cast.
TEST_F(TextPanels, FactoryMakesTheFourClasses) {
    connectToFormat("NODE,STATUS,CHECK", "-,-,-");
    const auto made = [&](PanelKind kind, const char* field) {
        return CreatePanel(kind, &window, &config, store.get(), QString::fromLatin1(field), 0, 0);
    };
    EXPECT_NE(dynamic_cast<TfrmStatusDisplay*>(made(PanelKind::Status, "TIME").display), nullptr);
    EXPECT_NE(dynamic_cast<TfrmTiltDisplay*>(made(PanelKind::Tilt, "ROLL").display), nullptr);
    EXPECT_NE(dynamic_cast<TfrmSolarHours*>(made(PanelKind::SolarHours, "SOLARHOURS").display),
              nullptr);
    EXPECT_NE(
        dynamic_cast<TfrmPrecipStatusDisplay*>(made(PanelKind::PrecipStatus, "PRECIPS").display),
        nullptr);
}

}  // namespace
