/*
 * A temperature gauge panel that, for the TEMP field, adds a dew-point line and marker. The
 * field's row gives the report field and the title, and the base TGaugePanel handles the main
 * reading. UpdateExtraData, UpdateExtra and SetExtraAveraging run the same read, average, convert
 * and display steps for the dew point, using their own staleness counter and averager. Whether the
 * dew point is shown is decided once, in the constructor.
 */
#include "display/panels/tempDisplay.h"

#include "config/config.h"
#include "data/sensorValues.h"
#include "display/kit/bgrColour.h"
#include "display/kit/gaugeLevel.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "display/panels/temperatureUnits.h"
#include "widgets/corvelGauge.h"

namespace {

const GaugePanelDesign Design{
    {"frmTempDisplay", "LabelTempTitle", "LabelTemperature", "LabelTempMin", "LabelTempMax"},
    "CorvelGaugeTemperature",
    "LabelTemp",
    QSize(30, 14),
    88,
    3.0 / 8.0,
    BgrColour::clRed,
    BgrColour::clRed,
    -1e10,
    true,  // "Min: -": a start value of 999999 degrees would read as a measurement
    "Temperature",
    "20.00°C",
    "Min: 0.00°C",
    "Max: 20.00°C",
};

struct TemperatureField {
    const char* keyword;
    ReportField field;
    const char* titleKey;  // null: the keyword itself, untranslated
};
const TemperatureField Fields[] = {
    {"TEMP", ReportField::Temp, "TEMPERATURE"},
    {"WCHILL", ReportField::WChill, "WIND_CHILL"},
    {"HEATIDX", ReportField::HeatIdx, "HEAT_INDEX"},
    {"WBTEMP", ReportField::WbTemp, "WET_BULB_TEMP"},
    {"WWBT", ReportField::Wwbt, "WWBT"},
    {"BGT", ReportField::Bgt, "BGT"},
    {"WBGT", ReportField::Wbgt, "WBGT"},
    {"WBGTD", ReportField::Wbgtd, "WBGTD"},
    {"PRT", ReportField::Prt, nullptr},
};

// Linear search; an unknown keyword gets the TEMP row.
const TemperatureField& FieldFor(const QString& keyword) {
    for (const TemperatureField& row : Fields) {
        if (keyword == QLatin1String(row.keyword)) return row;
    }
    return Fields[0];
}

const ScaleRule CelsiusScale{{"%02.0f"}, {"%.1f"}};
const ScaleRule WholeScale{{"%02.0f"}};

// Internal fields keep unit and limits (missing limits keep the current ones);
// analog inputs fall back to their range; digital inputs keep only the unit.
const GaugeSettingsRule Settings{true, true, false, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Defaults};

}  // namespace

// stale_ belongs to the base, which is built first, so the dew point's staleness counter starts
// with the same limit.
TfrmTempDisplay::TfrmTempDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                 const QString& field, double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design),
      dewStale_(stale_.Limit()) {
    // Decided once: only TEMP shows the dew point, and only if the sensor values report one now.
    // The labels are created either way so SectionsPlaced can place them.
    dewShown_ = field == QLatin1String("TEMP") && values && values->IsDewpointPresent();
    LabelDewPointTitle = new TPanelLabel(QStringLiteral("LabelDewPointTitle"), Panel1);
    LabelDewPointTitle->setFont(PanelFonts::Title());
    LabelDewPointTitle->SetTextColour(PanelFonts::FreshColour());
    LabelDewpoint = new TPanelLabel(QStringLiteral("LabelDewpoint"), Panel1);
    LabelDewpoint->setFont(PanelFonts::Secondary());
    LabelDewpoint->SetTextColour(PanelFonts::FreshColour());
    LabelDewpoint->setText(QStringLiteral("2.00°C"));
    LabelDewpoint->SetFitToWidth(true);
    LabelDewPointTitle->setVisible(dewShown_);
    LabelDewpoint->setVisible(dewShown_);

    const TemperatureField& row = FieldFor(field);
    // Inputs keep the title the base gave them, and PRT shows its keyword untranslated.
    if (!input_.isInput) {
        titleLabel->setText(row.titleKey ? services_.Translate(QString::fromLatin1(row.titleKey))
                                         : QString::fromLatin1(row.keyword));
    }
    LabelDewPointTitle->setText(services_.Translate(QStringLiteral("DEW_POINT")));
    FitWidthToTitle();
    // The dew-point title has one line: a long translation widens the panel.
    if (dewShown_) FitWidthToCaption(*LabelDewPointTitle);

    UseUnits("TEMP", TemperatureUnits(QSize(20, 18), {9, 35, 61}, 44, CelsiusScale, WholeScale),
             TemperatureUnitChoice(), 0);
    // Only the non-input PRT field passes "PRT" as the first key to Start; every other panel
    // passes "TEMP".
    const bool prt = !input_.isInput && row.field == ReportField::Prt;
    Start(PanelValueSource::For(input_, row.field), Settings,
          prt ? QStringLiteral("PRT") : QStringLiteral("TEMP"), QStringLiteral("TEMP"));
}

TfrmTempDisplay::~TfrmTempDisplay() = default;

void TfrmTempDisplay::UpdateExtraData() {
    double raw = 0.0;
    FieldUnit unit;
    // A failed read or an unconvertible unit marks the dew point stale and leaves its stored
    // values as they were.
    if (!services_.values || services_.values->GetDewpoint(raw, unit) != 0) {
        dewStale_.Failed();
        return;
    }
    // probe only tests that the raw unit converts; the shown value comes from the average below.
    double probe = 0.0;
    if (!Convert(raw, unit, probe)) {
        dewStale_.Failed();
        return;
    }
    dewStale_.Succeeded();
    dewLastRaw_ = raw;
    // Averaging is in the raw unit, as for the main value; dewLastRaw_ refills the window in
    // SetExtraAveraging.
    dewAverager_.Add(raw, dewAveraged_);
    Convert(dewAveraged_, unit, dewValue_);
}

void TfrmTempDisplay::UpdateExtra(bool markersOn) {
    // Nothing is drawn unless the dew point was present at construction.
    if (!dewShown_) return;
    const bool present = services_.values && services_.values->IsDewpointPresent();
    const bool fresh = dewStale_.CheckFresh();
    LabelDewpoint->SetTextColour(PanelFonts::ColourFor(fresh));
    // The text is refreshed before the presence check, so it keeps updating while the marker is
    // not drawn.
    LabelDewpoint->SetFittedText(FormatNumberUnit("%.1f%s", dewValue_, unitSymbol_));
    if (!present) return;
    // The marker uses the main gauge's range, so the dew point sits on the temperature scale.
    if (markersOn) gauge_->DrawExtraMarker(GaugeLevel(dewValue_, GaugeMin(), GaugeMax()));
    gauge_->EnableExtra(fresh);
}

void TfrmTempDisplay::SetExtraAveraging(int samples) {
    // Negative sample counts become 0, then the window is refilled with the last raw dew point.
    dewAverager_.SetSize(static_cast<std::uint32_t>(samples < 0 ? 0 : samples));
    dewAverager_.Fill(dewLastRaw_);
}

void TfrmTempDisplay::SectionsPlaced() {
    TGaugePanel::SectionsPlaced();
    // The base layout always runs; the dew-point labels are placed only once they exist.
    if (!LabelDewpoint) return;
    // The title takes 18 pixels from y = 2 and the value 22 pixels from y = 20, both across the
    // full panel width.
    LabelDewPointTitle->setGeometry(0, 2, Panel1->width(), 18);
    LabelDewpoint->setGeometry(0, 20, Panel1->width(), 22);
}
