/*
 * Drives the configuration window through a fixture that builds a fresh model and a window bound
 * to it for each test. Each test changes the connection through the model, then checks the visible
 * result: which buttons are shown or enabled, what closing does, and what lands in the debug
 * capture, the faked message service and the fake registry. The helpers look controls up by object
 * name, so renaming a control in the window breaks these tests. closedEvents processes pending
 * events before reading the fake main window's counter, so a close notice that was queued rather
 * than delivered at once is still counted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "config/config.h"
#include "config/configWindow.h"
#include "config/requestReportFormat.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"
#include "fixtures/testSupport.h"
#include "platform/clock.h"

namespace {

const QString Identity = QStringLiteral("ORVANTA II 0.00 [-] PV=3");

class ConfigWindow : public ::testing::Test {
protected:
    // Members are built in declaration order, so debug, mainWindow, boxes and model all exist
    // before this initializer makes the window from model.
    ConfigWindow() : window(std::make_unique<TFormConfigWindow>(model)) {}

    QPushButton* button(const char* name) const {
        return window->findChild<QPushButton*>(QLatin1String(name));
    }
    QLabel* label(const char* name) const {
        return window->findChild<QLabel*>(QLatin1String(name));
    }
    // isVisibleTo the window is true when the control would show once the window shows, so these
    // checks work while the window itself is still hidden.
    bool shown(QWidget* control) const { return control->isVisibleTo(window.get()); }
    int closedEvents() {
        QCoreApplication::processEvents();
        return mainWindow.handle.connectionClosedEvents;
    }
    QString registryValue(const QString& name) const {
        // Starts as "missing" so a key that ReadString does not fill reads back as "missing"
        // rather than an empty string.
        QString value = QStringLiteral("missing");
        mainWindow.registry->ReadString(name, value);
        return value;
    }

    SystemDebugCapture debug;
    FakeMainWindow mainWindow;
    MessageServiceGuard boxes;
    TFormConfig model;
    std::unique_ptr<TFormConfigWindow> window;
};

// Shown and enabled only while some connection exists, as the state table below expects.
const char* const BitButtons[] = {"BitBtnViewDisplay", "BitBtnDefineRxFormat", "BitBtnDisconnect"};
// Enabled only in the two-way connected state.
const char* const SensorButtons[] = {"ButtonGetDeviceSettings",     "ButtonSaveToDevice",
                                     "ButtonBackupDeviceConfig",    "ButtonRestoreDeviceConfig",
                                     "ButtonUploadCalibrationFile", "ButtonCreateEngineeringBackup",
                                     "ButtonRestoreEngineeringFile"};
// Enabled in every state, even with no sensor.
const char* const FileButtons[] = {"ButtonLoadConfigFile", "ButtonSaveConfigFile"};
// Exactly one of these is shown per state, paired with a state in the table below.
const char* const Pictures[] = {"ImageConnectionNone", "ImageConnectionFull",
                                "ImageConnectionHalf"};

TEST_F(ConfigWindow, EachConnectionStateAsTheWindowShowsIt) {
    struct Case {
        ConnectionMode state;
        const char* status;
        const char* picture;
        bool bitButtons;
        bool sensorButtons;
        QString unitName;
    };
    const Case cases[] = {
        {MODE_DISCONNECTED, "Disconnected", "ImageConnectionNone", false, false, " "},
        {MODE_CONNECTED, "Connected", "ImageConnectionFull", true, true, "ORVANTA II 0.00..."},
        {MODE_RECEIVING, "Receiving", "ImageConnectionHalf", true, false, "Unknown"},
    };
    // Counted before the loop, so only lines the three state changes add are compared. Exactly one
    // "No comms." is expected over the whole loop.
    const qsizetype noCommsBefore = debug.lines().count("No comms.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Marking the window busy before each change checks that every connection change leaves it
        // not busy.
        window->SetBusy();
        model.SetConnection(c.state, Identity);
        EXPECT_FALSE(window->IsBusy());
        EXPECT_EQ(label("LabelConnectionStatus")->text(), c.status);
        for (const char* picture : Pictures) {
            EXPECT_EQ(shown(window->findChild<QWidget*>(QLatin1String(picture))),
                      QLatin1String(picture) == c.picture)
                << picture;
        }
        for (const char* name : BitButtons) {
            EXPECT_EQ(shown(button(name)), c.bitButtons) << name;
            EXPECT_EQ(button(name)->isEnabled(), c.bitButtons) << name;
        }
        for (const char* name : SensorButtons) {
            EXPECT_EQ(button(name)->isEnabled(), c.sensorButtons) << name;
        }
        for (const char* name : FileButtons) EXPECT_TRUE(button(name)->isEnabled()) << name;
        // The identity is cut to the label's width; its start stays readable.
        const QString unitName = label("LabelUnitName")->text();
        // Only the connected state gets elided text. The table's "ORVANTA II 0.00..." is not
        // compared. The text must start with the device name and be at most 119 pixels wide in the
        // label's font.
        if (c.state == MODE_CONNECTED) {
            EXPECT_TRUE(unitName.startsWith("ORVANTA")) << unitName.toStdString();
            EXPECT_LE(label("LabelUnitName")->fontMetrics().horizontalAdvance(unitName), 119);
        } else {
            EXPECT_EQ(unitName, c.unitName);
        }
    }
    EXPECT_EQ(debug.lines().count("No comms.") - noCommsBefore, 1);
    // Never shown for good: the advanced group and its two engineering buttons.
    EXPECT_FALSE(shown(window->GroupBox2));
    EXPECT_FALSE(shown(button("ButtonCreateEngineeringBackup")));
    EXPECT_TRUE(shown(button("ButtonUploadCalibrationFile")));
}

TEST_F(ConfigWindow, FixedSizeAndNamedControls) {
    EXPECT_EQ(window->objectName(), "FormConfig");
    EXPECT_EQ(window->minimumSize(), QSize(749, 548));
    EXPECT_EQ(window->maximumSize(), QSize(749, 548));
    // Geometry is pinned exactly, so any layout change in the window must update these rectangles.
    EXPECT_EQ(button("BitBtnDefineRxFormat")->geometry(), QRect(337, 502, 98, 25));
    EXPECT_EQ(button("ButtonLoadConfigFile")->geometry(), QRect(24, 120, 137, 25));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nimbalo " NIMBALO_VERSION));
    // With WA_QuitOnClose off, closing this window does not end the application on its own.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(ConfigWindow, SkipShowsTheWindowWithOnlyTheFileButtonsLiveAndClosesOnce) {
    // An empty identity and no connection: showing the window must not ask any question.
    model.SetConnection(MODE_DISCONNECTED, QString());
    window->show();
    EXPECT_FALSE(window->IsBusy());
    EXPECT_TRUE(boxes->shown.empty()) << "no question without a sensor";
    for (const char* name : FileButtons) EXPECT_TRUE(button(name)->isEnabled());
    for (const char* name : SensorButtons) EXPECT_FALSE(button(name)->isEnabled());

    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // Exactly one close notice reaches the fake main window for one close.
    EXPECT_EQ(closedEvents(), 1);
}

TEST_F(ConfigWindow, CloseIsRefusedWhileBusy) {
    model.SetConnection(MODE_DISCONNECTED, QString());
    window->show();
    window->SetBusy();
    // Only buttons placed straight on the window are counted: twelve of them, and busy must
    // disable every one.
    const auto buttons = window->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(buttons.size(), 12);
    for (QPushButton* b : buttons) EXPECT_FALSE(b->isEnabled());

    // While busy, close is refused: the window stays visible, "Busy..." is logged and no close
    // notice is sent.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(debug.contains("Busy..."));
    EXPECT_EQ(closedEvents(), 0);

    // ShowConnectionState is expected to leave the window not busy, since the close below then
    // succeeds and sends its notice.
    window->ShowConnectionState();
    button("BitBtnDisconnect")->click();  // hidden when disconnected: nothing happens
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(closedEvents(), 1);
}

TEST_F(ConfigWindow, DisconnectClosesLikeTheCloseBox) {
    model.SetConnection(MODE_RECEIVING, Identity);
    window->show();
    // In the receiving state the disconnect button hides the window and sends one close notice,
    // the same as a close.
    button("BitBtnDisconnect")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(closedEvents(), 1);
}

TEST_F(ConfigWindow, ShowingATwoWayConnectionAsksAboutTheDownloadAndEndsNotBusy) {
    model.SetConnection(MODE_CONNECTED, Identity);
    // The same window is shown twice, answering No and then Yes. Each show must ask exactly one
    // question.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Yes" : "No");
        boxes->shown.clear();
        boxes->answers = {answer};
        window->show();
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].caption, mainWindow.language->Translate("QUERY"));
        EXPECT_EQ(boxes->shown[0].text, mainWindow.language->Translate("QUERY_CONFIG_DOWNLOAD"));
        // The debug line carries 6 for a Yes answer and 7 for No.
        EXPECT_TRUE(debug.contains(answer ? "Response: 6" : "Response: 7"));
        EXPECT_EQ(window->DownloadRequested(), answer);
        EXPECT_FALSE(window->IsBusy());
        EXPECT_TRUE(button("ButtonGetDeviceSettings")->isEnabled());
        // One clock tick clears the request, so a Yes answer lasts only until the next tick.
        window->TimerClockTimer();
        EXPECT_FALSE(window->DownloadRequested());
        window->hide();
    }
}

TEST_F(ConfigWindow, TheClockTicksEverySecondWhileHidden) {
    // setClockSource returns the previous source, which is put back below. The fixed time makes
    // the label text predictable.
    const ClockSource previous =
        setClockSource([] { return QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)); });
    ASSERT_FALSE(window->isVisible());
    // The window is never shown. Waiting 2500 ms allows more than two 1000 ms ticks for the label
    // to update. Because this is an expectation, the clock source is restored even if it fails.
    EXPECT_TRUE(
        waitUntil([&] { return label("LabelTime")->text() == "Mon 03 Mar 2025 14:05:09"; }, 2500));
    setClockSource(previous);
    EXPECT_EQ(window->TimerClock->interval(), 1000);
}

TEST_F(ConfigWindow, ViewDisplayShowsTheLiveDisplayAndHidesTheWindow) {
    QWidget display;
    // The model holds the live display form that the view button is expected to show.
    model.SetStatusForm(&display);
    model.SetConnection(MODE_RECEIVING, Identity);
    window->show();
    button("BitBtnViewDisplay")->click();
    EXPECT_TRUE(display.isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(debug.contains("View Display pressed."));
    EXPECT_EQ(closedEvents(), 0) << "hiding is not closing";
}

// Each case types into the report-format dialog through the message service's user hook, which
// runs while the dialog is open. The hook then presses Ok or Cancel. The cases trace three
// outcomes: Cancel keeps the previous report, Ok stores the typed text, and Ok on an empty edit
// stores an empty report.
TEST_F(ConfigWindow, DefineRxFormatWritesTheReportOnOkOnly) {
    model.SetConnection(MODE_RECEIVING, Identity);
    const QString before = model.Report();
    const QString units = model.Units();
    struct Case {
        const char* typed;
        bool ok;
        QString report;
        const char* result;
    };
    const Case cases[] = {
        {"NODE,TEMP,CHECK", false, before, "Modal result: 2"},
        {"NODE,TEMP,CHECK", true, "NODE,TEMP,CHECK", "Modal result: 1"},
        {"", true, "", "Modal result: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString shownBefore = model.Report();
        QString editShowed;
        // The hook checks that the edit opened with the report current before the click and that
        // the dialog received the model's units text.
        boxes->user = [&](QDialog& dialog) {
            auto& format = dynamic_cast<TFormRequestReportFormat&>(dialog);
            editShowed = format.EditFormatString->text();
            EXPECT_EQ(format.UnitsText(), units);
            format.EditFormatString->setText(QLatin1String(c.typed));
            (c.ok ? format.ButtonOk : format.ButtonCancel)->click();
        };
        // Writing "stale" first proves that the click itself writes the registry, including on
        // Cancel.
        mainWindow.registry->WriteString("report", "stale");
        button("BitBtnDefineRxFormat")->click();
        EXPECT_EQ(editShowed, shownBefore);
        EXPECT_EQ(model.Report(), c.report);
        // The modal result is logged as 2 for Cancel and 1 for Ok.
        EXPECT_TRUE(debug.contains(c.result));
        // Both values are written whatever the answer.
        EXPECT_EQ(registryValue("report"), c.report);
        EXPECT_EQ(registryValue("reportUnitsDef"), units);
    }
    // The next connections of this test program start from the presets again.
    mainWindow.registry->WriteString("report", TFormConfig::PresetReport);

    // The dialog object lives on after the modal run, so its names and default button can be read
    // here.
    const auto& dialog = *window->FormatDialog();
    EXPECT_EQ(dialog.objectName(), "FormRequestReportFormat");
    EXPECT_EQ(dialog.windowTitle(), mainWindow.language->Translate("REPORTING_FORMAT"));
    EXPECT_TRUE(dialog.ButtonOk->isDefault());
}

}  // namespace
