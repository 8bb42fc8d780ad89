/*
 * A gauge panel for rain amounts, in two modes chosen by field name. PRECIPT shows the sensor's
 * own total as text. Any other field adds each data line's value to a running total that the gauge
 * shows and Reset clears. Accumulate turns the base's raw reading into the shown value, ValueText
 * formats it, and UnitChanged redraws at once. The constructor sets the units and starts the
 * panel, hides the gauge for PRECIPT, and applies the units last so the gauge is drawn with them.
 */
#include "display/panels/rainDisplay.h"

#include <QLabel>

#include "data/sensorValues.h"
#include "display/kit/bgrColour.h"
#include "display/kit/magnitudeFormat.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "platform/messageService.h"
#include "services/exceptionBox.h"
#include "widgets/corvelGauge.h"

namespace {

const GaugePanelDesign Design{
    {"frmRainDisplay", "LabelRainTitle", "LabelRain", "LabelRainMin", "LabelRainMax"},
    "CorvelGaugeRain",
    "LabelRain",
    QSize(24, 14),
    110,
    3.0 / 10.0,
    BgrColour::clNavy,
    BgrColour::clAqua,
    0.0,
    false,
    "Total Rainfall",
    "0.000mm",
    "",
    "",
    true,
    PanelGeometry::BarAnchor::Centre,
    false,
};

const char* const SensorTotalField = "PRECIPT";
const char* const Measurement = "RAIN";

const ScaleRule Scale{{"%03.0f"}, {"%.1f"}};

// Symbols looked up in "RAIN"; the limits are kept in mm. The value line has
// its own formats (ValueText), so the table's value formats go unused.
std::vector<GaugeUnit> RainUnits() {
    return {
        {"ButtonRainUnitsMM", "mm", QRect(0, 6, 34, 18), -1, "MM", "mm", "mm", "%.3f%s", " %.3f%s",
         Scale},
        {"ButtonRainUnitsIN", "in", QRect(40, 6, 34, 18), -1, "IN", "in", "in", "%.3f%s", " %.3f%s",
         Scale},
    };
}
const GaugeUnitChoice UnitChoice{{0, 1}, 0, "Default rain units"};

const QRect ResetButton(0, 30, 74, 18);

// Units everywhere; limits for every input (missing ones keep the range) and
// none for the sensor's total.
const GaugeSettingsRule Settings{true, false, true, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Keep};

// Fewer decimals as the total grows; FormatForMagnitude picks a row by the value's size, and the
// 0.0 row comes last.
const MagnitudeFormat RunningTotalFormats[] = {
    {1000.0, "%.3f%s"},
    {10000.0, "%.2f%s"},
    {0.0, "%.0f%s"},
};

}  // namespace

// sensorTotal_ is set by an exact match on "PRECIPT"; every other field gets the running total.
TfrmRainDisplay::TfrmRainDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                 const QString& field, double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design),
      sensorTotal_(field == QLatin1String(SensorTotalField)) {
    // Neither mode shows MIN/MAX lines.
    minLabel->hide();
    maxLabel->hide();
    titleLabel->setText(services_.Translate(sensorTotal_ ? QStringLiteral("TOTAL_PRECIPITATION")
                                                         : QStringLiteral("TOTAL_RAINFALL")));
    buResetTotalRainfall =
        new TPanelButton(QStringLiteral("buResetTotalRainfall"), QStringLiteral("Reset"), Panel1);
    connect(buResetTotalRainfall, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { buResetTotalRainfallClick(); }); });
    // Every rain panel passes PRECIPT and RAIN to Start, whatever its field.
    UseUnits(Measurement, RainUnits(), UnitChoice, 0);
    Start(PanelValueSource::For(input_, ReportField::PrecipT), Settings,
          QString::fromLatin1(SensorTotalField), QString::fromLatin1(Measurement));
    // The sensor's total hides the gauge, its rectangle and Reset; the running total keeps all
    // three.
    if (sensorTotal_) {
        HideGauge();
        gaugeRect1->hide();
        buResetTotalRainfall->hide();
    }
    // The unit clicks before the gauge was initialised could not draw it.
    ApplyUnits();
}

TfrmRainDisplay::~TfrmRainDisplay() = default;

QString TfrmRainDisplay::PrecipTText(double value, const QString& unit) {
    // A unit text containing "mm" gets 3 decimals and others get 5. For example, 1.5 gives
    // "1.500mm" or "1.50000in".
    return FormatNumberUnit(unit.contains(QLatin1String("mm")) ? "%.3f%s" : "%.5f%s", value, unit);
}

QString TfrmRainDisplay::RunningTotalText(double value, const QString& unit) {
    return FormatNumberUnit(FormatForMagnitude(value, RunningTotalFormats), value, unit);
}

double TfrmRainDisplay::Accumulate(double raw) {
    // The sensor's total is already cumulative, so it passes straight through.
    if (sensorTotal_) return raw;
    // Every read of a line gives that line's value again: add it once.
    total_.Add(raw, services_.values ? services_.values->GetLineNumber() : 0);
    // Without a values object the line number is 0, so all such reads count as one line.
    return total_.Total();
}

QString TfrmRainDisplay::ValueText() const {
    return sensorTotal_ ? PrecipTText(Value(), unitSymbol_)
                        : RunningTotalText(Value(), unitSymbol_);
}

void TfrmRainDisplay::buResetTotalRainfallClick() {
    // Only a Yes answer clears the total.
    if (messages().askYesNo(QStringLiteral("Confirm"),
                            QStringLiteral("Do you want to reset total rainfall to zero?"))) {
        total_.Reset();
    }
}

void TfrmRainDisplay::SectionsPlaced() {
    // Base placement runs first. Reset is then centred in Panel1 at y 30; in a Panel1 110 wide, x
    // is (110 - 74) / 2 = 18.
    TGaugePanel::SectionsPlaced();
    // Guards layout passes that run before the Reset button is created.
    if (!buResetTotalRainfall) return;
    buResetTotalRainfall->setGeometry(
        ResetButton.translated((Panel1->width() - ResetButton.width()) / 2, 0));
}
