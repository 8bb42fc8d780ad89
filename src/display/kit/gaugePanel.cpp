/*
 * Runs one gauge panel: each update it reads a sensor value, averages it and converts it to the
 * shown unit. It then draws the value as a bar with a value line, MIN/MAX lines and a history
 * chart. The order is: construct, then UseUnits or UseFixedUnit, then Start, because Start's
 * settings read and unit choice depend on HasUnits. Limits live in the limits row's unit
 * (limitMin_/limitMax_), the drawn range in the shown unit (gaugeMin_/gaugeMax_), and ClickUnit
 * derives the second from the first.
 */
#include "display/kit/gaugePanel.h"

#include <QDialog>
#include <QLabel>
#include <algorithm>

#include "config/config.h"
#include "display/kit/bgrColour.h"
#include "display/kit/gaugeDlg.h"
#include "display/kit/gaugeLevel.h"
#include "display/kit/historicPlot.h"
#include "display/kit/historyLink.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "services/debugWin.h"
#include "services/exceptionBox.h"
#include "widgets/corvelGauge.h"
#include "widgets/gaugeFace.h"

namespace {
// The gauge as designed: 33 x 209 with its bar area, and the damped motion
// and markers every gauge panel initialises it with.
const QSize GaugeDesignSize(33, 209);
const QPoint GaugeBottomLeft(13, 196);
const QPoint GaugeTopRight(16, 10);
constexpr double GaugeDamping = 25.0;
constexpr double GaugeMass = 25.0;
constexpr double MarkerOffset = 5.0;
constexpr double MarkerWidth = 7.0;
constexpr double MarkerHalfHeight = 7.0;
const char* const ScaleSuffixes[ScaleLabelCount] = {"0", "20", "40", "60", "80", "100"};
}  // namespace

// All three ranges start at rangeMin..rangeMax: the stored limits, the drawn range and the
// defaults that a missing settings entry can restore.
TGaugePanel::TGaugePanel(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                         const QString& field, double rangeMin, double rangeMax,
                         const GaugePanelDesign& design)
    : TPanelForm(owner, design.names),
      services_(PanelServices::Take(config, values, field)),
      input_(PanelInput::Parse(field)),
      stale_(StalenessCounter::LimitFromSettings(services_.settings)),
      design_(design),
      limitMin_(rangeMin),
      limitMax_(rangeMax),
      gaugeMin_(rangeMin),
      gaugeMax_(rangeMax),
      defaultMin_(rangeMin),
      defaultMax_(rangeMax) {
    titleLabel->setText(QString::fromUtf8(design.titleCaption));
    valueLabel->setText(QString::fromUtf8(design.valueCaption));
    minLabel->setText(QString::fromUtf8(design.minCaption));
    maxLabel->setText(QString::fromUtf8(design.maxCaption));

    gauge_ = new TCorvelGauge(gaugeRect1);
    gauge_->setObjectName(QString::fromLatin1(design.gaugeName));
    gauge_->setGeometry(QRect(QPoint(0, 0), GaugeDesignSize));
    gauge_->LoadPicture(GaugeDesignSize, GaugeFace(GaugeBottomLeft, GaugeTopRight));

    for (int i = 0; i < ScaleLabelCount; ++i) {
        auto* label = new QLabel(gaugeRect);
        label->setObjectName(QString::fromLatin1(design.scalePrefix) +
                             QString::fromLatin1(ScaleSuffixes[i]));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(PanelFonts::Line());
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(PanelFonts::FreshColour()));
        label->setPalette(pal);
        label->resize(design.scaleLabelSize);
        scaleLabels_[static_cast<std::size_t>(i)] = label;
    }

    // Double-clicking the value opens the history chart, and double-clicking the gauge opens the
    // range dialog, each run through RunGuarded.
    connect(valueLabel, &TPanelLabel::doubleClicked, this,
            [this] { RunGuarded([this] { ShowHistory(); }); });
    connect(gauge_, &TCorvelGauge::doubleClicked, this,
            [this] { RunGuarded([this] { EditRange(); }); });
    LayOutSections();
}

TGaugePanel::~TGaugePanel() = default;

void TGaugePanel::UseUnits(const char* measurement, std::vector<GaugeUnit> units,
                           GaugeUnitChoice choice, int limitsRow) {
    measurement_ = QString::fromLatin1(measurement);
    units_ = std::move(units);
    choice_ = std::move(choice);
    limitsRow_ = limitsRow;
    for (const GaugeUnit& unit : units_) {
        auto* button = new TPanelButton(QString::fromLatin1(unit.buttonName),
                                        QString::fromUtf8(unit.caption), Panel1);
        // index is captured by value, so each button selects its own row; it equals the button's
        // position in units_ and in the bold group.
        const int index = static_cast<int>(unitButtons_.size());
        connect(button, &QPushButton::clicked, this,
                [this, index] { RunGuarded([this, index] { ClickUnit(index); }); });
        unitButtons_.push_back(button);
        unitGroup_.Add(button);
    }
    // limitsRow must index units_. The limits' unit takes that row's position when it is >= 0;
    // otherwise the config looks it up by symbol, and with no config the negative position stays.
    const GaugeUnit& base = units_[static_cast<std::size_t>(limitsRow_)];
    limitsUnit_ = {measurement_, base.position >= 0 || !services_.config
                                     ? base.position
                                     : services_.config->FindUnitIndex(
                                           measurement_, QString::fromLatin1(base.lookupSymbol))};
    LayOutSections();
}

void TGaugePanel::UseFixedUnit(const QString& unitSymbol, const char* valueFormat,
                               const char* lineFormat, ScaleRule scale) {
    unitSymbol_ = unitSymbol;
    fixedValueFormat_ = valueFormat;
    fixedLineFormat_ = lineFormat;
    fixedScale_ = scale;
}

void TGaugePanel::Start(const PanelValueSource& source, const GaugeSettingsRule& rule,
                        const QString& settingsKey, const QString& measurement) {
    source_ = source;
    rule_ = rule;
    settingsEntry_ = PanelSettingsEntry(input_, settingsKey, measurement);
    // Only input fields show the input's name, and a digital input hides the gauge unless the
    // design keeps it.
    if (input_.isInput) ShowInputName(InputCaption(input_, services_.config));
    if (input_.IsDigital() && !design_.gaugeForDigital) HideGauge();

    // The chart belongs to the panel's owner (the live-display window).
    QWidget* chartOwner = parentWidget() ? parentWidget() : this;
    // The chart is made here, so AddToHistoricPlot and ShowHistory need Start to have run.
    plot_ = new TfrmHistoricPlot(chartOwner, titleLabel->text(), BgrToRgb(design_.plotColour),
                                 design_.plotInitial);

    // Settings come first, so ApplyUnits picks the unit from the stored text and converts the
    // stored limits.
    ReadPanelSettings(services_.settings);
    ApplyUnits();
    gauge_->Initialise(GaugeBottomLeft, GaugeTopRight, GaugeDamping, GaugeMass,
                       BgrToRgb(design_.gaugeColour), MarkerOffset, MarkerWidth, MarkerHalfHeight);
}

void TGaugePanel::HideGauge() {
    gaugeHidden_ = true;
    gauge_->hide();
    for (QLabel* label : scaleLabels_) label->hide();
}

void TGaugePanel::ReadPanelSettings(TfrmGuiSettings* store) {
    // The limits row's text is the starting value handed to ReadUnits, which runs only when the
    // rule keeps units.
    if (HasUnits()) {
        unitsText_ = QString::fromUtf8(units_[static_cast<std::size_t>(limitsRow_)].unitsText);
        if (rule_.units) settingsEntry_.ReadUnits(store, unitsText_);
    }
    using Mode = PanelSettingsEntry::Mode;
    const Mode mode = settingsEntry_.GetMode();
    // Internal and digital entries keep limits only when the rule says so; any other mode always
    // keeps them.
    const bool limits = mode == Mode::Internal  ? rule_.internalLimits
                        : mode == Mode::Digital ? rule_.digitalLimits
                                                : true;
    if (!limits) return;
    double min = limitMin_;
    double max = limitMax_;
    // Stored limits win; they are in the limits row's unit, as WritePanelSettings saved them.
    if (settingsEntry_.ReadLimits(store, min, max)) {
        limitMin_ = min;
        limitMax_ = max;
        return;
    }
    const GaugeSettingsRule::Missing missing =
        mode == Mode::Internal ? rule_.internalMissing : rule_.inputMissing;
    // Missing limits go back to the constructor's range under Defaults; any other Missing value
    // keeps what the panel had.
    if (missing == GaugeSettingsRule::Missing::Defaults) {
        limitMin_ = defaultMin_;
        limitMax_ = defaultMax_;
    }
}

void TGaugePanel::WritePanelSettings() {
    if (HasUnits() && rule_.units) settingsEntry_.WriteUnits(services_.settings, unitsText_);
    using Mode = PanelSettingsEntry::Mode;
    const Mode mode = settingsEntry_.GetMode();
    const bool limits = mode == Mode::Internal  ? rule_.internalLimits
                        : mode == Mode::Digital ? rule_.digitalLimits
                                                : true;
    // Uses the same mode test as ReadPanelSettings, so only limits that would be read back are
    // written.
    if (limits) settingsEntry_.WriteLimits(services_.settings, limitMin_, limitMax_);
}

void TGaugePanel::ApplyUnits() {
    if (!HasUnits()) {
        gaugeMin_ = limitMin_;
        gaugeMax_ = limitMax_;
        RelabelScale();
        return;
    }
    // The fallback row is used, and the debug text written, when no compared row's unitsText
    // equals the stored one.
    int row = choice_.fallback;
    bool matched = false;
    for (int candidate : choice_.compared) {
        if (unitsText_ ==
            QString::fromUtf8(units_[static_cast<std::size_t>(candidate)].unitsText)) {
            row = candidate;
            matched = true;
            break;
        }
    }
    if (!matched) debugLine(QString::fromLatin1(choice_.debugText));
    // A unit the units file cannot give is refused; with nothing shown yet the
    // panel shows its limits' own unit.
    if (!ClickUnit(row) && unitRow_ < 0) ClickUnit(limitsRow_);
}

bool TGaugePanel::ClickUnit(int index) {
    // An out-of-range index refuses the click without changing anything.
    if (index < 0 || index >= static_cast<int>(units_.size())) return false;
    const GaugeUnit& unit = units_[static_cast<std::size_t>(index)];
    FieldUnit shown{measurement_, unit.position};
    // A negative position means the config finds the unit's id by symbol; without a config the id
    // is -1.
    if (unit.position < 0) {
        shown.unitId = services_.config ? services_.config->FindUnitIndex(
                                              measurement_, QString::fromLatin1(unit.lookupSymbol))
                                        : -1;
    }
    double min = limitMin_;
    double max = limitMax_;
    // Limits are converted only when the shown unit differs from theirs, and a non-zero
    // ConvertUnits result on either limit refuses the unit before any member changes.
    if (index != limitsRow_ && shown != limitsUnit_) {
        if (!services_.config ||
            services_.config->ConvertUnits(min, limitsUnit_, limitMin_, shown) != 0 ||
            services_.config->ConvertUnits(max, limitsUnit_, limitMax_, shown) != 0) {
            return false;
        }
    }
    // From here the unit is committed: the range, bold button, symbol and scale change together.
    // The extremes restart because they were in the previous unit, and the choice is saved.
    shownUnit_ = shown;
    gaugeMin_ = min;
    gaugeMax_ = max;
    unitRow_ = index;
    unitGroup_.Select(index);
    unitSymbol_ = QString::fromUtf8(unit.unitSymbol);
    unitsText_ = QString::fromUtf8(unit.unitsText);
    RelabelScale();
    extremes_.Restart();
    WritePanelSettings();
    UnitChanged();
    return true;
}

const GaugeUnit* TGaugePanel::CurrentUnit() const {
    if (unitRow_ < 0) return nullptr;
    return &units_[static_cast<std::size_t>(unitRow_)];
}

void TGaugePanel::RelabelScale() {
    const GaugeUnit* unit = CurrentUnit();
    // A unit row brings its own scale rule, while a fixed-unit panel uses the one from
    // UseFixedUnit.
    const auto texts = ScaleTexts(gaugeMin_, gaugeMax_, unit ? unit->scale : fixedScale_);
    for (int i = 0; i < ScaleLabelCount; ++i) {
        scaleLabels_[static_cast<std::size_t>(i)]->setText(texts[static_cast<std::size_t>(i)]);
    }
}

bool TGaugePanel::Convert(double value, const FieldUnit& from, double& result) const {
    // The same unit needs no config; otherwise a config must exist and its conversion must return
    // 0.
    if (from == shownUnit_) {
        result = value;
        return true;
    }
    return services_.config && services_.config->ConvertUnits(result, from, value, shownUnit_) == 0;
}

void TGaugePanel::UpdateData() {
    double raw = 0.0;
    FieldUnit unit;
    // A non-zero read counts as a failed read for staleness, and the extra data updates either
    // way.
    if (source_.Read(services_.values, raw, unit) != 0) {
        stale_.Failed();
    } else {
        TakeSample(raw, unit);
    }
    UpdateExtraData();
}

void TGaugePanel::TakeSample(double raw, const FieldUnit& unit) {
    // A value the units file cannot show in the panel's unit counts as a failed read.
    double probe = 0.0;
    // probe only tests whether the value converts, so an unconvertible sample changes neither the
    // average nor the extremes.
    if (HasUnits() && !Convert(raw, unit, probe)) {
        stale_.Failed();
        return;
    }
    stale_.Succeeded();
    receivedUnit_ = unit;
    lastRaw_ = raw;
    // The average stays in the unit the sample came in and is converted afterwards, so history
    // samples are in the received unit as well.
    averaged_ = Accumulate(raw);
    if (HasUnits()) {
        Convert(averaged_, unit, value_);
    } else {
        value_ = averaged_;
    }
    extremes_.Take(value_);
}

double TGaugePanel::Accumulate(double raw) {
    double averaged = raw;
    averager_.Add(raw, averaged);
    return averaged;
}

QString TGaugePanel::ValueText() const {
    const GaugeUnit* unit = CurrentUnit();
    return FormatNumberUnit(unit ? unit->valueFormat : fixedValueFormat_, value_, unitSymbol_);
}

void TGaugePanel::UpdateDisplay(bool markersOn) {
    const bool present = source_.Present(services_.values);
    // Freshness sets both the value text colour and whether the bar level is enabled.
    const bool fresh = stale_.CheckFresh();
    valueLabel->SetTextColour(PanelFonts::ColourFor(fresh));
    gauge_->ShowLevel(present);
    valueLabel->setVisible(present);
    minLabel->setVisible(present && design_.extremeLines);
    maxLabel->setVisible(present && design_.extremeLines);
    // Example: value 25 on a 0..100 gauge gives level 0.25; values outside the range clamp to 0 or
    // 1.
    gauge_->SetNewHeight(GaugeLevel(value_, gaugeMin_, gaugeMax_));
    gauge_->UpdateGauge();
    valueLabel->SetFittedText(ValueText());
    if (design_.extremeLines) {
        const GaugeUnit* unit = CurrentUnit();
        const ExtremeLines lines = ExtremeLines::Of(
            services_.Translate(QStringLiteral("MIN")), services_.Translate(QStringLiteral("MAX")),
            extremes_, unit ? unit->lineFormat : fixedLineFormat_, unitSymbol_, design_.noDataForm);
        minLabel->SetFittedText(lines.min);
        maxLabel->SetFittedText(lines.max);
    }
    if (!gaugeHidden_) {
        // Markers are drawn only when markers are on and the design has MIN/MAX lines; a hidden
        // gauge gets neither markers nor level changes.
        if (markersOn && design_.extremeLines) {
            gauge_->DrawMinMaxMarkers(GaugeLevel(extremes_.Min(), gaugeMin_, gaugeMax_),
                                      GaugeLevel(extremes_.Max(), gaugeMin_, gaugeMax_));
        }
        gauge_->EnableLevel(fresh);
    }
    UpdateExtra(markersOn);
}

void TGaugePanel::SetAveraging(int samples) {
    // Negative counts become 0 before the unsigned cast, where -1 would wrap to a huge size; Fill
    // is then given the last raw sample.
    averager_.SetSize(static_cast<std::uint32_t>(std::max(samples, 0)));
    averager_.Fill(lastRaw_);
    SetExtraAveraging(samples);
}

void TGaugePanel::ResetMarkers() { extremes_.ResetTo(value_); }

void TGaugePanel::SaveSettings() { WritePanelSettings(); }

// The averaged value is in the received unit; ShowHistory supplies the factors from that unit to
// the shown one.
void TGaugePanel::AddToHistoricPlot() { plot_->AddSample(stale_.HistorySample(averaged_)); }

void TGaugePanel::LoadSettings(TfrmGuiSettings& settings) {
    ReadPanelSettings(&settings);
    // Units are reapplied after loading, so the loaded limits and unit text take effect at once.
    ApplyUnits();
}

void TGaugePanel::Resize(const QWidget& scrollBox, const PanelLayout& layout) {
    ResizeTo(scrollBox, layout, design_.nominalWidth, design_.barFactor, design_.anchor);
}

void TGaugePanel::ShowHistory() {
    const ConversionFactors factors =
        HasUnits() ? FactorsBetween(services_.config, receivedUnit_, shownUnit_)
                   : ConversionFactors{};
    OpenHistory(plot_, unitSymbol_, factors, gaugeMin_, gaugeMax_);
}

bool TGaugePanel::EditRange() {
    // Nothing happens without the shared dialog; the return tells whether the range changed.
    if (!frmGaugeDlg) return false;
    frmGaugeDlg->SetRange(titleLabel->text(), unitSymbol_, gaugeMin_, gaugeMax_);
    if (frmGaugeDlg->ShowModal() != QDialog::Accepted) return false;
    double min = gaugeMin_;
    double max = gaugeMax_;
    frmGaugeDlg->GetRange(min, max);
    if (!HasUnits()) {
        // Without units the limits and the drawn range are one and the same, so both take the
        // typed values.
        limitMin_ = gaugeMin_ = min;
        limitMax_ = gaugeMax_ = max;
        RelabelScale();
        WritePanelSettings();
        return true;
    }
    // Back to the unit the limits are kept in; the scale is then rebuilt from them.
    double baseMin = min;
    double baseMax = max;
    // Typed values are in the shown unit and go back to the limits' unit; a failed conversion
    // leaves everything as it was.
    if (shownUnit_ != limitsUnit_ &&
        (!services_.config ||
         services_.config->ConvertUnits(baseMin, shownUnit_, min, limitsUnit_) != 0 ||
         services_.config->ConvertUnits(baseMax, shownUnit_, max, limitsUnit_) != 0)) {
        return false;
    }
    limitMin_ = baseMin;
    limitMax_ = baseMax;
    // ApplyUnits reselects the unit from unitsText_, which recomputes the drawn range and saves
    // the new limits through ClickUnit.
    ApplyUnits();
    return true;
}

void TGaugePanel::SectionsPlaced() {
    if (unitButtons_.empty()) return;
    int left = units_.front().button.left();
    int right = left;
    for (const GaugeUnit& unit : units_) {
        left = std::min(left, unit.button.left());
        right = std::max(right, unit.button.right() + 1);
    }
    // Centres the buttons' design span in Panel1, using right() + 1 because QRect::right is
    // inclusive. Example: a span of 10..110 in width 200 gives shift (200 - 100) / 2 - 10 = 40, so
    // the buttons cover 50..150.
    const int shift = (Panel1->width() - (right - left)) / 2 - left;
    for (std::size_t i = 0; i < unitButtons_.size(); ++i) {
        unitButtons_[i]->setGeometry(units_[i].button.translated(shift, 0));
    }
}

void TGaugePanel::BarPlaced() {
    if (!gauge_ || !scaleLabels_.back()) return;
    gauge_->setGeometry(QRect(QPoint(0, 0), gaugeRect1->size()));
    // Positions come from the bar area and one label's size; the last label stands for all of
    // them, since each was resized to design.scaleLabelSize.
    const ScalePlacement placement =
        PlaceScaleLabels(gaugeRect1->geometry(), scaleLabels_.back()->size());
    for (int i = 0; i < ScaleLabelCount; ++i) {
        QLabel* label = scaleLabels_[static_cast<std::size_t>(i)];
        label->move(placement.left, placement.tops[static_cast<std::size_t>(i)]);
    }
}
