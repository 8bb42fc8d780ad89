/*
 * Shows the PRECIPI intensity as text on a plain panel form, with two unit buttons and a history
 * chart. UpdateData reads a raw value and its unit, averages the raw value, converts the average
 * into the shown unit as value_ and feeds MIN/MAX. UpdateDisplay formats value_ and the extremes
 * with the unit text. Button clicks, ApplyUnits and LoadSettings all change the unit through
 * SelectUnits, which also converts, redraws and saves. The constructor creates the buttons before
 * LayOutSections places them and loads the units only after the chart exists.
 */
#include "display/panels/precipIntensityDisplay.h"

#include "config/config.h"
#include "display/kit/bgrColour.h"
#include "display/kit/historicPlot.h"
#include "display/kit/historyLink.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "display/kit/valueSource.h"
#include "services/debugWin.h"
#include "services/exceptionBox.h"

namespace {

const QSize PrecipDesignSize(132, 417);
constexpr int NominalWidth = 130;
constexpr double BarFactor = 3.0 / 8.0;
constexpr double PlotInitial = 0.0;

const char* const Measurement = "PRECIPINTENSITY";
const char* const Field = "PRECIPI";

// One row per unit button, indexed by the Units enum (MmPerHour 0, InPerHour 1), so the order of
// UnitRows must match it.
struct IntensityUnit {
    const char* buttonName;
    const char* unitsText;  // the button's caption, after every number, in the settings
    const char* symbol;     // in the units file
};
const IntensityUnit UnitRows[] = {
    {"buUnitsMilsPerHour", "mm/h", "MM/H"},
    {"buUnitsInchesPerHour", "in/h", "IN/H"},
};

// Two buttons side by side in the button area, centred in the panel.
const QSize ButtonSize(48, 17);
constexpr int ButtonTop = 2;
constexpr int ButtonGap = 4;

}  // namespace

TfrmPrecipIntensityDisplay::TfrmPrecipIntensityDisplay(QWidget* owner, TFormConfig* config,
                                                       TfrmSensorValues* values,
                                                       const QString& field, double, double)
    : TPanelForm(owner, {"frmPrecipIntensityDisplay", "laTitle", "laReading", "laMin", "laMax"},
                 PrecipDesignSize),
      laTitle(titleLabel),
      laReading(valueLabel),
      laMin(minLabel),
      laMax(maxLabel),
      services_(PanelServices::Take(config, values, field)),
      settingsEntry_(PanelInput{}, QString::fromLatin1(Field), QString()),
      stale_(StalenessCounter::LimitFromSettings(services_.settings)) {
    laTitle->setText(QStringLiteral("Precipitation Intensity"));
    laReading->setText(QStringLiteral("2.5mm/min"));
    laMin->setText(QStringLiteral("Min: 0.0mm/min"));
    laMax->setText(QStringLiteral("Max: 2.5mm/min"));
    // Hidden at first. UpdateDisplay later sets both MIN and MAX visibility from whether PRECIPI
    // is present.
    laMin->hide();

    buUnitsMilsPerHour =
        new TPanelButton(QString::fromLatin1(UnitRows[MmPerHour].buttonName),
                         QString::fromLatin1(UnitRows[MmPerHour].unitsText), Panel1);
    buUnitsInchesPerHour =
        new TPanelButton(QString::fromLatin1(UnitRows[InPerHour].buttonName),
                         QString::fromLatin1(UnitRows[InPerHour].unitsText), Panel1);
    // Select is called with Units values, so the mm/h button is added first and the in/h button
    // second.
    unitButtons_.Add(buUnitsMilsPerHour);
    unitButtons_.Add(buUnitsInchesPerHour);
    connect(buUnitsMilsPerHour, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { buUnitsMilsPerHourClick(); }); });
    connect(buUnitsInchesPerHour, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { buUnitsInchesPerHourClick(); }); });
    connect(laReading, &TPanelLabel::clicked, this,
            [this] { RunGuarded([this] { laReadingClick(); }); });
    // Both buttons exist now, so SectionsPlaced no longer returns early and can place them.
    LayOutSections();

    // The chart takes the design title, before the translated one replaces it.
    QWidget* chartOwner = parentWidget() ? parentWidget() : this;
    plot_ =
        new TfrmHistoricPlot(chartOwner, laTitle->text(), BgrToRgb(BgrColour::clRed), PlotInitial);
    // Reads the saved unit text, mm/h when none is saved. It then applies it through the button
    // handler, which writes it back.
    LoadUnits(services_.settings);
    ApplyUnits();
    laTitle->setText(services_.Translate(QStringLiteral("PRECIPITATION_INTENSITY")));
}

TfrmPrecipIntensityDisplay::~TfrmPrecipIntensityDisplay() = default;

bool TfrmPrecipIntensityDisplay::LoadUnits(TfrmGuiSettings* store) {
    // A panel that is not PRECIPI returns before the preset, so unitsText_ keeps its old value and
    // LoadSettings skips ApplyUnits.
    if (services_.field != QLatin1String(Field)) {
        debugLine(QStringLiteral("ApplyUserSettings: shouldn't be here"));
        return false;
    }
    unitsText_ = QString::fromLatin1(UnitRows[MmPerHour].unitsText);
    settingsEntry_.ReadUnits(store, unitsText_);
    return true;
}

void TfrmPrecipIntensityDisplay::SaveUnits() {
    if (services_.field != QLatin1String(Field)) {
        debugLine(QStringLiteral("SaveUserSettings: shouldn't be here"));
        return;
    }
    // Always writes to the panel's own settings, whatever store LoadUnits last read. This runs on
    // every accepted SelectUnits.
    settingsEntry_.WriteUnits(services_.settings, unitsText_);
}

void TfrmPrecipIntensityDisplay::ApplyUnits() {
    // Comparisons are exact, so "MM/H" or "mm/hr" takes the default branch.
    if (unitsText_ == QLatin1String(UnitRows[MmPerHour].unitsText)) {
        buUnitsMilsPerHourClick();
    } else if (unitsText_ == QLatin1String(UnitRows[InPerHour].unitsText)) {
        buUnitsInchesPerHourClick();
    } else {
        debugLine(QStringLiteral("Default rain units"));
        buUnitsMilsPerHourClick();
    }
}

bool TfrmPrecipIntensityDisplay::SelectUnits(int units) {
    // Any value other than InPerHour counts as MmPerHour, so 7 selects mm/h.
    const IntensityUnit& unit = UnitRows[units == InPerHour ? InPerHour : MmPerHour];
    const QString measurement = QString::fromLatin1(Measurement);
    // The id is -1 without a config or when the units file lacks the symbol. The first call from
    // the constructor, with no button selected yet, still accepts it.
    const FieldUnit shown{measurement, services_.config
                                           ? services_.config->FindUnitIndex(
                                                 measurement, QString::fromLatin1(unit.symbol))
                                           : -1};
    // A unit the units file lacks is refused once a unit is shown.
    if (shown.unitId < 0 && unitButtons_.Selected() >= 0) return false;

    unitButtons_.Select(units == InPerHour ? InPerHour : MmPerHour);
    unitsText_ = QString::fromLatin1(unit.unitsText);
    shownUnit_ = shown;
    // The average so far in the new unit at once, and MIN/MAX restarted, so the
    // lines never show a number with the other unit's text.
    if (!receivedUnit_.measurement.isEmpty()) {
        // Same unit means the average needs no conversion. Otherwise ConvertUnits writes value_
        // from averaged_; without a config, value_ keeps its old number.
        if (receivedUnit_ == shownUnit_) {
            value_ = averaged_;
        } else if (services_.config) {
            services_.config->ConvertUnits(value_, receivedUnit_, averaged_, shownUnit_);
        }
    }
    extremes_.Restart();
    UpdateDisplay(false);
    // Every accepted choice is written back, including the one made at construction.
    SaveUnits();
    return true;
}

// Substring test on the unit text: "mm/h" gives true and "in/h" false. UpdateDisplay uses it to
// choose 3 decimals for mm and 5 for inches.
bool TfrmPrecipIntensityDisplay::ShowsMillimetres() const {
    return unitsText_.contains(QLatin1String("mm"));
}

void TfrmPrecipIntensityDisplay::UpdateData() {
    double raw = 0.0;
    FieldUnit unit;
    // A non-zero result from Read is a failed read. The staleness counter is told, and value_, the
    // average and the extremes keep their last values.
    if (PanelValueSource::Keyword(ReportField::PrecipI).Read(services_.values, raw, unit) != 0) {
        stale_.Failed();
        return;
    }
    // A value the units file cannot show in the chosen unit counts as a failed read.
    double converted = raw;
    // When the reading's unit differs from the shown one, a trial conversion decides. No config,
    // or a non-zero result from ConvertUnits, fails the read. The result in converted is not used
    // further.
    if (unit != shownUnit_ &&
        (!services_.config || services_.config->ConvertUnits(converted, unit, raw, shownUnit_))) {
        stale_.Failed();
        return;
    }
    stale_.Succeeded();
    receivedUnit_ = unit;
    lastRaw_ = raw;
    // The raw value is averaged, so the average stays in the received unit and is converted afresh
    // on each read. lastRaw_ is kept for SetAveraging to refill the window.
    averager_.Add(raw, averaged_);
    if (unit == shownUnit_) {
        value_ = averaged_;
    } else {
        // config is non-null here, because the check above already failed the read when units
        // differ and there is no config.
        services_.config->ConvertUnits(value_, unit, averaged_, shownUnit_);
    }
    // MIN/MAX follow the shown-unit value, which is why SelectUnits restarts them.
    extremes_.Take(value_);
}

void TfrmPrecipIntensityDisplay::UpdateDisplay(bool) {
    // Presence alone decides visibility; freshness only sets the colour of the value text.
    const bool present = PanelValueSource::Keyword(ReportField::PrecipI).Present(services_.values);
    laReading->SetTextColour(PanelFonts::ColourFor(stale_.CheckFresh()));
    laReading->setVisible(present);
    laMin->setVisible(present);
    laMax->setVisible(present);
    const char* valueFormat = ShowsMillimetres() ? "%.3f%s" : "%.5f%s";
    const char* lineFormat = ShowsMillimetres() ? " %.3f%s" : " %.5f%s";
    laReading->SetFittedText(FormatNumberUnit(valueFormat, value_, unitsText_));
    const ExtremeLines lines = ExtremeLines::Of(services_.Translate(QStringLiteral("MIN")),
                                                services_.Translate(QStringLiteral("MAX")),
                                                extremes_, lineFormat, unitsText_, true);
    laMin->SetFittedText(lines.min);
    laMax->SetFittedText(lines.max);
}

void TfrmPrecipIntensityDisplay::SetAveraging(int samples) {
    // A negative count becomes 0 before the unsigned cast, so -5 gives size 0 instead of wrapping.
    // The window is then filled with the last raw value.
    averager_.SetSize(static_cast<std::uint32_t>(samples < 0 ? 0 : samples));
    averager_.Fill(lastRaw_);
}

// Reset restarts MIN and MAX from the value shown now, as on every other panel;
// before a first value there is nothing to restart from.
void TfrmPrecipIntensityDisplay::ResetMarkers() {
    if (!extremes_.Untouched()) extremes_.ResetTo(value_);
}

// Only the unit is stored; this panel keeps no limits.
void TfrmPrecipIntensityDisplay::SaveSettings() { SaveUnits(); }

void TfrmPrecipIntensityDisplay::AddToHistoricPlot() {
    // The chart gets averaged_, which is in the received unit rather than the shown value_.
    // laReadingClick passes the factors between the two units when it opens the history.
    plot_->AddSample(stale_.HistorySample(averaged_));
}

void TfrmPrecipIntensityDisplay::LoadSettings(TfrmGuiSettings& settings) {
    // Units are applied only when the store was read, which happens only for the PRECIPI field.
    if (LoadUnits(&settings)) ApplyUnits();
}

void TfrmPrecipIntensityDisplay::Resize(const QWidget& scrollBox, const PanelLayout& layout) {
    ResizeTo(scrollBox, layout, NominalWidth, BarFactor);
}

void TfrmPrecipIntensityDisplay::laReadingClick() {
    OpenHistory(plot_, unitsText_, FactorsBetween(services_.config, receivedUnit_, shownUnit_), 0,
                0);
}

void TfrmPrecipIntensityDisplay::SectionsPlaced() {
    // Guards layout passes that run before the buttons are created; the in/h button is created
    // last, so checking it covers both.
    if (!buUnitsInchesPerHour) return;
    // Centres the pair with the gap between them. For a Panel1 130 wide, (130 - 96 - 4) / 2 = 15,
    // which puts the buttons at x 15 and x 67.
    const int left = (Panel1->width() - 2 * ButtonSize.width() - ButtonGap) / 2;
    buUnitsMilsPerHour->setGeometry(QRect(QPoint(left, ButtonTop), ButtonSize));
    buUnitsInchesPerHour->setGeometry(
        QRect(QPoint(left + ButtonSize.width() + ButtonGap, ButtonTop), ButtonSize));
}
