/*
 * Tests the gauge range dialog: its designed layout and texts, and how SetRange fills the title
 * and edits. It also covers which typed ranges Set accepts or rejects and with which message,
 * cancelling, a modal run with a correction, locale independence and the global pointer. For each
 * fixture test a scripted message service replaces the program's, recording every box and running
 * a script while a modal dialog is up; the previous service is put back afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "display/kit/gaugeDlg.h"
#include "fixtures/fakeServices.h"
#include "services/programTitle.h"
#include "widgets/corvelGauge.h"

namespace {

// Plays the user inside a modal run: the script types and presses buttons while
// the dialog is up; the run ends with whatever result the dialog was left with.
class ScriptedUser final : public MessageService {
public:
    // Records each box as a caption and text pair so tests can check both; nothing is displayed.
    void showMessage(const QString& caption, const QString& text, MessageIcon) override {
        boxes.emplace_back(caption, text);
    }
    bool askYesNo(const QString&, const QString&) override { return false; }
    // Starts from Rejected, so a script that closes nothing or closes by reject returns Rejected.
    // The dialog is shown so isVisible works inside the script, and whatever result the script
    // left is returned.
    int execDialog(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (script) script();
        const int result = dialog.result();
        dialog.hide();
        return result;
    }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }

    std::function<void()> script;
    std::vector<std::pair<QString, QString>> boxes;
};

class GaugeDialog : public ::testing::Test {
protected:
    // Keeps a raw pointer to the scripted user for the tests, plus the service installed before
    // it, which the destructor puts back.
    GaugeDialog() {
        auto user = std::make_unique<ScriptedUser>();
        user_ = user.get();
        previous_ = setMessageService(std::move(user));
    }
    ~GaugeDialog() override { setMessageService(std::move(previous_)); }

    void type(const QString& min, const QString& max) {
        dlg.edMin->setText(min);
        dlg.edMax->setText(max);
    }
    // Seeds both outputs with -1 so a GetRange that leaves one unset is visible.
    std::pair<double, double> range() const {
        double min = -1;
        double max = -1;
        dlg.GetRange(min, max);
        return {min, max};
    }

    ScriptedUser* user_;
    std::unique_ptr<MessageService> previous_;
    TfrmGaugeDlg dlg;
};

TEST_F(GaugeDialog, FormAsDesigned) {
    EXPECT_EQ(dlg.objectName(), "frmGaugeDlg");
    EXPECT_EQ(dlg.windowTitle(), "Set Gauge Range:");
    EXPECT_EQ(dlg.size(), QSize(255, 365));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dlg.isVisible());
    for (const char* name : {"laTitle", "Label2", "edMax", "Label3", "edMin",
                             "CorvelGaugeTemperature", "Set", "Cancel"}) {
        EXPECT_NE(dlg.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(dlg.laTitle->text(), "Sensor (units)");
    EXPECT_EQ(dlg.Label2->text(), "Max");
    EXPECT_EQ(dlg.Label3->text(), "Min");
    EXPECT_EQ(dlg.edMax->text(), "100");
    EXPECT_EQ(dlg.edMin->text(), "0");
    EXPECT_EQ(dlg.Set->text(), "Set");
    EXPECT_EQ(dlg.Cancel->text(), "Cancel");
    // The gauge is decoration: its scale picture, never initialised.
    EXPECT_FALSE(dlg.CorvelGaugeTemperature->Initialised());
    EXPECT_EQ(dlg.CorvelGaugeTemperature->Picture().size(), QSize(33, 217));
}

TEST_F(GaugeDialog, SetRangeShowsTitleUnitsAndThreeDecimals) {
    dlg.SetRange("Wind speed", "m/s", 0, 60);
    EXPECT_EQ(dlg.laTitle->text(), "Wind speed (m/s)");
    EXPECT_EQ(dlg.edMin->text(), "0.000");
    EXPECT_EQ(dlg.edMax->text(), "60.000");
    EXPECT_EQ(range(), std::make_pair(0.0, 60.0));

    dlg.SetRange("T", "C", -35, 70.12345);
    EXPECT_EQ(dlg.edMin->text(), "-35.000");
    EXPECT_EQ(dlg.edMax->text(), "70.123");
    // The edit shows 70.123, but GetRange returns the unrounded 70.12345, so the range is kept
    // apart from the edit text.
    EXPECT_EQ(range(), std::make_pair(-35.0, 70.12345));
}

TEST_F(GaugeDialog, TitleIsPlainText) {
    dlg.SetRange("<b>x</b>", "%1", 0, 1);
    // The title is plain text, so both the markup and the %1 in the units appear exactly as typed.
    EXPECT_EQ(dlg.laTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg.laTitle->text(), "<b>x</b> (%1)");
}

struct Entry {
    const char* name;
    const char* min;
    const char* max;
    const char* caption;  // null: the program's exception box
    const char* box;      // null when accepted
};

// Makes gtest print an entry by its name in failure messages.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class SetCheck : public GaugeDialog, public ::testing::WithParamInterface<Entry> {};

TEST_P(SetCheck, AcceptsOnlyFiniteNumbersWithMinBelowMaxAndAFiniteSpan) {
    const Entry& e = GetParam();
    // Every case starts from a valid range of 0 to 60, which a rejected entry must leave in place.
    dlg.SetRange("Temperature", "C", 0, 60);
    dlg.show();
    type(e.min, e.max);
    dlg.Set->click();
    // A null box means the entry must be accepted: the dialog closes as Accepted and GetRange
    // returns the typed numbers.
    if (e.box == nullptr) {
        EXPECT_TRUE(user_->boxes.empty());
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(range(), std::make_pair(QString(e.min).toDouble(), QString(e.max).toDouble()));
    } else {
        ASSERT_EQ(user_->boxes.size(), 1u);
        // Range errors use the caption Error; parse errors come in the program's exception box,
        // captioned with the program name.
        EXPECT_EQ(user_->boxes[0].first, e.caption == nullptr ? ProgramName() : e.caption);
        EXPECT_EQ(user_->boxes[0].second, e.box);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.edMin->text(), e.min);  // the user's texts stay
        EXPECT_EQ(dlg.edMax->text(), e.max);
        EXPECT_EQ(range(), std::make_pair(0.0, 60.0));
    }
    dlg.hide();
}

// Rejected are equal or reversed bounds and text that is not a finite number with a decimal point,
// including nan, -inf, empty text and a decimal comma. Also rejected are bounds whose difference
// overflows: -1e308 to 1e308 gives 2e308, above the double maximum of about 1.8e308. Accepted are
// 0 to 1e308, whose span is finite, and exponent forms such as 2.5E2.
INSTANTIATE_TEST_SUITE_P(
    Entries, SetCheck,
    ::testing::Values(
        Entry{"Equal", "10", "10", "Error", "Max must be greater than Min"},
        Entry{"MinAboveMax", "20", "10", "Error", "Max must be greater than Min"},
        Entry{"NotANumber", "abc", "10", nullptr, "'abc' is not a valid floating point value"},
        Entry{"Nan", "0", "nan", nullptr, "'nan' is not a valid floating point value"},
        Entry{"Infinite", "-inf", "10", nullptr, "'-inf' is not a valid floating point value"},
        Entry{"Empty", "0", "", nullptr, "'' is not a valid floating point value"},
        Entry{"DecimalComma", "0", "10,5", nullptr, "'10,5' is not a valid floating point value"},
        Entry{"SpanOverflows", "-1e308", "1e308", "Error",
              "The range is too large: Max - Min must be a finite number"},
        Entry{"SpanOverflowsNearLimits", "-1.7e308", "1.7e308", "Error",
              "The range is too large: Max - Min must be a finite number"},
        Entry{"JustAbove", "10", "10.001", nullptr, nullptr},
        Entry{"HugeFiniteSpan", "0", "1e308", nullptr, nullptr},
        Entry{"Negative", "-35", "70", nullptr, nullptr},
        Entry{"Exponent", "1e-3", "2.5E2", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

TEST_F(GaugeDialog, CancelChangesNothing) {
    dlg.SetRange("Pressure", "hPa", 900, 1100);
    // Cancel ends the run with no message box and leaves the range set by SetRange.
    user_->script = [this] {
        type("10", "5");  // not even checked
        dlg.Cancel->click();
    };
    EXPECT_EQ(dlg.ShowModal(), QDialog::Rejected);
    EXPECT_TRUE(user_->boxes.empty());
    EXPECT_EQ(range(), std::make_pair(900.0, 1100.0));

    user_->script = [this] {
        type("10", "20");
        dlg.reject();  // Escape or the close box
    };
    EXPECT_EQ(dlg.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(range(), std::make_pair(900.0, 1100.0));
}

TEST_F(GaugeDialog, ModalRunReturnsTheRangeAfterACorrection) {
    dlg.SetRange("Wind speed", "m/s", 0, 60);
    // The first Set fails on equal bounds and keeps the dialog open; the second, with 10.001, is
    // accepted and ends the run, so one box is left in total.
    user_->script = [this] {
        type("10", "10");
        dlg.Set->click();
        // A fatal assertion inside the script returns only from the lambda; the checks after
        // ShowModal still run.
        ASSERT_TRUE(dlg.isVisible());
        type("10", "10.001");
        dlg.Set->click();
    };
    EXPECT_EQ(dlg.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(user_->boxes.size(), 1u);
    EXPECT_EQ(range(), std::make_pair(10.0, 10.001));
}

TEST_F(GaugeDialog, NumbersUseAPointWhateverTheLocale) {
    const QLocale previous;
    // German uses a decimal comma, so a dialog that followed the locale would show -1,500 and
    // reject -1.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    dlg.SetRange("T", "C", -1.5, 2.25);
    EXPECT_EQ(dlg.edMin->text(), "-1.500");
    EXPECT_EQ(dlg.edMax->text(), "2.250");
    dlg.show();
    type("-1.5", "2.75");
    dlg.Set->click();
    // Restored right after the click, the last step that needs the German default.
    QLocale::setDefault(previous);
    EXPECT_TRUE(user_->boxes.empty());
    EXPECT_EQ(range(), std::make_pair(-1.5, 2.75));
}

TEST(GaugeDialogService, RecordedRunNeverBlocks) {
    // Uses the fake message service, whose modal runs return the results queued in dialogResults.
    MessageServiceGuard messages;
    TfrmGaugeDlg dlg;
    dlg.SetRange("Humidity", "%", 0, 100);
    messages->dialogResults.push_back(QDialog::Accepted);
    EXPECT_EQ(dlg.ShowModal(), QDialog::Accepted);
    // With the queue empty, the second run returns Rejected.
    EXPECT_EQ(dlg.ShowModal(), QDialog::Rejected);
}

TEST(GaugeDialogGlobal, ClearsTheProgramPointerWhenFreed) {
    // Deleting the dialog held by the global must reset the global to nullptr.
    frmGaugeDlg = new TfrmGaugeDlg;
    delete frmGaugeDlg;
    EXPECT_EQ(frmGaugeDlg, nullptr);
}

}  // namespace
