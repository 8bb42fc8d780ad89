/*
 * Builds and runs one wind-speed panel, laid out either as a needle dial with unit and marker
 * buttons or as a narrow text panel, chosen by the keyword row found for the field. Each
 * UpdateData reads a raw value with its unit, averages it in that unit and converts the average to
 * the shown unit for the value and extremes. UpdateDisplay then paints from those members without
 * reading again. ChooseUnit is the only place the shown unit changes: it converts the default
 * range, restarts extremes and gust, and writes settings. The marker buttons also write settings,
 * so every choice is stored as it is made. SectionsPlaced lays out the controls and has to cope
 * with being called before they exist.
 */
#include "display/panels/speedDialDisplay.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

#include "config/config.h"
#include "display/kit/bgrColour.h"
#include "display/kit/gaugeDlg.h"
#include "display/kit/historicPlot.h"
#include "display/kit/historyLink.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "display/kit/windDialFaces.h"
#include "services/debugWin.h"
#include "services/exceptionBox.h"
#include "services/guiSettings.h"
#include "widgets/CorvelDial.h"

// One row per known field: the report field to read, the translation key of the title, and the
// flags that pick the layout, the marker choice and the averaging.
struct TfrmSpeedDialDisplay::Keyword {
    const char* field;
    ReportField source;
    const char* titleKey;
    // True gives the dial layout; false hides the dial, units label and marker controls and
    // narrows the panel to TextWidth.
    bool dial;
    bool markerChoice;  // the gust line and the Max/Min or Max Gust choice
    bool gustLine;      // text layout: the wind axes show the gust line
    // When set, SetAveraging uses a one-sample window whatever it is asked for; the table sets it
    // for AVGSPEED, GSPEED and CGSPEED.
    bool sensorAveraged;
};

namespace {

using TKeyword = TfrmSpeedDialDisplay;

// Not named DesignSize: inside the panel's members that name is the kit form's
// 118-wide gauge design, which would hide this one.
constexpr QSize DialFormSize{208, 417};
// Side of every drawn face, used both for the hidden face images and for each SetNewFace on the
// dial.
constexpr int FaceSide = 208;
constexpr int TextWidth = 110;
constexpr double PlotInitial = -1e10;
// Height of each text line; SectionsPlaced stacks the min, max and gust lines at y = 0, 18 and 36.
constexpr int LineHeight = 18;
constexpr QSize ButtonSize{33, 22};
// Button rows inside the bottom button area.
constexpr int MarkerRowTop = 17;
// Dial layout: the unit buttons sit below the marker buttons, which start at MarkerRowTop with
// LabelMarkers above them.
constexpr int UnitRowTop = 41;
// Text layout: the unit buttons in two rows, m/s kph mph over kts fpm.
constexpr QPoint TextUnitButtons[] = {{1, 17}, {1, 41}, {69, 17}, {35, 17}, {35, 41}};
const QColor UnitsLabelColour(0xE6, 0xEC, 0xF2);

// LabelSpeedUnits sits on the face in the dead zone right of zero.
QPoint UnitsLabelAt(int side) {
    const double h = side / 2.0;
    // r is 0.3173 of the side. For a side of 208, h = 104 and r = 66; sin gives about 20.4 and cos
    // about 62.8. The label therefore lands at (124, 166), below and right of the centre, since
    // Qt's y grows downward.
    const double r = side * 0.6346153846153846 * 0.5;
    return {static_cast<int>(std::trunc(std::sin(0.31415927) * r + h)),
            static_cast<int>(std::trunc(r * std::cos(0.31415927) + h))};
}

}  // namespace

// Linear search over the static table; a field not in it gets the input row. The result refers to
// static storage, so keyword_ can hold the reference for the panel's whole life.
const TfrmSpeedDialDisplay::Keyword& TfrmSpeedDialDisplay::KeywordOf(const QString& field) {
    static const Keyword keywords[] = {
        {"SPEED", ReportField::Speed, "WIND_SPEED", true, true, false, false},
        {"CSPEED", ReportField::CSpeed, "CORRECTED_WIND_SPEED", true, true, false, false},
        {"GPSSPEED", ReportField::GpsSpeed, "GPS_SPEED", true, false, false, false},
        {"AVGSPEED", ReportField::AvgSpeed, "WMO_AVG_WIND_SPEED", true, false, false, true},
        {"AVGCSPEED", ReportField::AvgCSpeed, "WMO_AVG_CORRECTED_WIND_SPEED", true, false, false,
         false},
        {"GSPEED", ReportField::GustSpeed, "WMO_GUST_WIND_SPEED", true, false, false, true},
        {"CGSPEED", ReportField::CGSpeed, "WMO_CORRECTED_GUST_WIND_SPEED", true, false, false,
         true},
        {"U-AXIS", ReportField::UAxis, "U_AXIS", false, false, true, false},
        {"V-AXIS", ReportField::VAxis, "V_AXIS", false, false, true, false},
        {"W-AXIS", ReportField::WAxis, "W_AXIS", false, false, true, false},
    };
    // An input (sensor type SPEED): text only, without gust line.
    static const Keyword input{"", ReportField::Speed, "Speed", false, false, false, false};
    for (const Keyword& keyword : keywords) {
        if (field == QLatin1String(keyword.field)) return keyword;
    }
    return input;
}

// Members are initialised in declaration order, and several use the ones before them: input_
// decides whether the keyword is looked up, and source_ reads either the input or the keyword's
// report field. limitsUnit_ marks rangeMin and rangeMax as SPEED at unit position 0, the unit
// ChooseUnit converts them from.
TfrmSpeedDialDisplay::TfrmSpeedDialDisplay(QWidget* owner, TFormConfig* config,
                                           TfrmSensorValues* values, const QString& field,
                                           double rangeMin, double rangeMax)
    : TPanelForm(owner,
                 {"frmSpeedDialDisplay", "LabelWindSpeedTitle", "LabelWindSpeed",
                  "LabelWindSpeedMin", "LabelWindSpeedMax"},
                 DialFormSize),
      dialArea(gaugeRect, {"CorvelDialWindSpeed", "ImageDialSpeedCentre"},
               windfaces::SpeedDialFace(speeddial::SpeedUnits[0].fullScale)),
      services_(PanelServices::Take(config, values, field)),
      input_(PanelInput::Parse(field)),
      keyword_(KeywordOf(input_.isInput ? QString() : field)),
      source_(PanelValueSource::For(input_, keyword_.source)),
      settingsEntry_(input_, field, QStringLiteral("SPEED")),
      stale_(StalenessCounter::LimitFromSettings(services_.settings)),
      limitsUnit_{QStringLiteral("SPEED"), 0} {
    // Short names for widgets that the base form and dial area create, so the rest of the file can
    // use the panel's own control names.
    CorvelDialWindSpeed = dialArea.dial;
    ImageDialSpeedCentre = dialArea.hub;
    LabelWindSpeedTitle = titleLabel;
    LabelWindSpeed = valueLabel;
    LabelWindSpeedMin = minLabel;
    LabelWindSpeedMax = maxLabel;
    // Only gaugeRect holds the dial area (see SectionsPlaced), so the second gauge rectangle is
    // kept out of view.
    gaugeRect1->hide();

    for (std::size_t i = 0; i < speeddial::SpeedUnits.size(); ++i) {
        const speeddial::SpeedUnit& unit = speeddial::SpeedUnits[i];
        // One hidden label per unit, each holding that unit's face drawn at FaceSide with its own
        // full scale; as children of this panel they go with it.
        faceImages[i] = new QLabel(this);
        faceImages[i]->setObjectName(QString::fromLatin1(unit.faceName));
        faceImages[i]->setPixmap(QPixmap::fromImage(
            windfaces::DrawSpeedDialFace(QSize(FaceSide, FaceSide), unit.fullScale)));
        faceImages[i]->hide();
    }

    // Parented to the dial square so it moves with the face, and positioned by PlaceUnitsLabel;
    // mouse events pass through it to the dial beneath.
    LabelSpeedUnits = new QLabel(QStringLiteral("m/s"), dialArea.paDialSquare);
    LabelSpeedUnits->setObjectName(QStringLiteral("LabelSpeedUnits"));
    LabelSpeedUnits->setTextFormat(Qt::PlainText);
    LabelSpeedUnits->setFont(PanelFonts::Line());
    LabelSpeedUnits->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette onFace = LabelSpeedUnits->palette();
    onFace.setColor(QPalette::WindowText, UnitsLabelColour);
    LabelSpeedUnits->setPalette(onFace);

    // Placeholder texts. The title is replaced by its translation below, and the value lines by
    // the first UpdateDisplay.
    LabelWindSpeedTitle->setText(QStringLiteral("Wind Speed"));
    LabelWindSpeed->setText(QStringLiteral("0.00m/s"));
    LabelWindSpeedMin->setText(QStringLiteral("Min: 0.00m/s"));
    LabelWindSpeedMax->setText(QStringLiteral("Max: 0.00m/s"));
    // The gust line, under min and max on Panel5. On the dial only SPEED and CSPEED show it; in
    // the text layout only the wind axes do.
    LabelGust = new TPanelLabel(QStringLiteral("LabelGust"), Panel5);
    LabelGust->setFont(PanelFonts::Line());
    LabelGust->SetTextColour(PanelFonts::FreshColour());
    LabelGust->setText(QStringLiteral("Gust: 0.00m/s"));

    LabelMarkers = new QLabel(QStringLiteral("Markers"), Panel1);
    LabelMarkers->setObjectName(QStringLiteral("LabelMarkers"));
    LabelMarkers->setTextFormat(Qt::PlainText);
    LabelMarkers->setFont(PanelFonts::Line());
    LabelMarkers->setAlignment(Qt::AlignCenter);
    QPalette grey = LabelMarkers->palette();
    grey.setColor(QPalette::WindowText, QColor::fromRgb(PanelFonts::FreshColour()));
    LabelMarkers->setPalette(grey);
    ButtonMarkersMaxMin =
        new TPanelButton(QStringLiteral("ButtonMarkersMaxMin"), QStringLiteral("Max/Min"), Panel1);
    ButtonMarkersGust =
        new TPanelButton(QStringLiteral("ButtonMarkersGust"), QStringLiteral("Max Gust"), Panel1);
    // markerGroup_ keeps one of the two marker buttons bold; the click handlers select which one.
    markerGroup_ = BoldButtonGroup{ButtonMarkersMaxMin, ButtonMarkersGust};
    // One button per SpeedUnits entry, added to unitGroup_ in the same order, so the index
    // ChooseUnit computes selects the matching button. unit is captured by reference into the
    // namespace-scope SpeedUnits array, which keeps ChooseUnit's address arithmetic valid. A click
    // on a unit the units file cannot convert to leaves everything as it was.
    for (std::size_t i = 0; i < speeddial::SpeedUnits.size(); ++i) {
        const speeddial::SpeedUnit& unit = speeddial::SpeedUnits[i];
        unitButtons[i] = new TPanelButton(QString::fromLatin1(unit.buttonName),
                                          QString::fromLatin1(unit.caption), Panel1);
        unitGroup_.Add(unitButtons[i]);
        connect(unitButtons[i], &QPushButton::clicked, this,
                [this, &unit] { RunGuarded([this, &unit] { ChooseUnit(unit); }); });
    }
    connect(ButtonMarkersMaxMin, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ButtonMarkersMaxMinClick(); }); });
    connect(ButtonMarkersGust, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ButtonMarkersGustClick(); }); });
    connect(LabelWindSpeed, &TPanelLabel::doubleClicked, this,
            [this] { RunGuarded([this] { LabelWindSpeedDblClick(); }); });

    // Title, and the input line for an input.
    LabelWindSpeedTitle->setText(services_.Translate(QString::fromLatin1(keyword_.titleKey)));
    // Inputs also show their name, taken from the configuration.
    if (input_.isInput) ShowInputName(InputCaption(input_, services_.config));

    // defaultMin_ and defaultMax_ keep the range in limitsUnit_. gaugeMin_ and gaugeMax_ hold it
    // in the shown unit, and ChooseUnit overwrites them with the converted defaults.
    defaultMin_ = rangeMin;
    defaultMax_ = rangeMax;
    gaugeMin_ = rangeMin;
    gaugeMax_ = rangeMax;
    // The plot is parented to the owner, not to this panel, and carries the translated title set
    // above.
    plot_ = new TfrmHistoricPlot(owner, LabelWindSpeedTitle->text(), BgrToRgb(BgrColour::clTeal),
                                 PlotInitial);

    // The layout follows the keyword row. Dial fields without the marker choice lose the marker
    // controls and the gust line. Text fields lose the dial as well and keep the gust line only
    // for the wind axes.
    dialShown_ = keyword_.dial;
    if (dialShown_) {
        if (!keyword_.markerChoice) {
            LabelMarkers->hide();
            ButtonMarkersMaxMin->hide();
            ButtonMarkersGust->hide();
            LabelGust->hide();
        }
    } else {
        dialArea.SetVisible(false);
        LabelSpeedUnits->hide();
        LabelMarkers->hide();
        ButtonMarkersMaxMin->hide();
        ButtonMarkersGust->hide();
        LabelGust->setVisible(keyword_.gustLine);
        resize(TextWidth, height());
    }

    LabelMarkers->setText(services_.Translate(QStringLiteral("MARKERS")));
    ButtonMarkersMaxMin->setText(services_.Translate(QStringLiteral("MAX_MIN")));
    ButtonMarkersGust->setText(services_.Translate(QStringLiteral("MAX_GUST")));

    CorvelDialWindSpeed->Initialise(speeddial::AngleOffset, 85, 30, 0.04, 20.0, 10.0, false, 85.0,
                                    7.0, 0.06);

    // Defaults that stand when nothing is stored: m/s and Max/Min markers.
    QString unitsText = QStringLiteral("m/s");
    bool showGust = false;
    ReadSettings(services_.settings, unitsText, showGust);
    // Set before ApplyUnitsText because ChooseUnit calls WriteSettings, which stores showGust_.
    // Left at its default false, it would overwrite a saved Max Gust choice in the store.
    showGust_ = showGust;
    ApplyUnitsText(unitsText);
    ApplyMarkerMode(showGust);
    LayOutSections();
}

TfrmSpeedDialDisplay::~TfrmSpeedDialDisplay() = default;

void TfrmSpeedDialDisplay::ReadSettings(TfrmGuiSettings* store, QString& unitsText,
                                        bool& showGust) const {
    settingsEntry_.ReadUnits(store, unitsText);
    // The gust choice exists only for rows with markerChoice (SPEED, CSPEED); for the others
    // showGust stays as passed in.
    if (keyword_.markerChoice && store) store->GetShowGust(services_.field, showGust);
}

// Runs on every unit or marker change, so the store holds the current choice as soon as it is
// made.
void TfrmSpeedDialDisplay::WriteSettings() {
    settingsEntry_.WriteUnits(services_.settings, QString::fromLatin1(unit_->unitsText));
    if (keyword_.markerChoice && services_.settings) {
        services_.settings->SetShowGust(services_.field, showGust_);
    }
}

void TfrmSpeedDialDisplay::ApplyUnitsText(const QString& unitsText) {
    bool isDefault = false;
    // isDefault only adds a debug line; the returned unit is tried either way.
    const speeddial::SpeedUnit& unit = speeddial::SavedSpeedUnit(unitsText, isDefault);
    if (isDefault) debugLine(QStringLiteral("Default speed units"));
    // m/s needs no conversion, so it is always there to fall back on.
    if (!ChooseUnit(unit)) ChooseUnit(speeddial::SpeedUnits[0]);
}

// Goes through the click handlers so the bold button, showGust_ and the stored setting change
// together.
void TfrmSpeedDialDisplay::ApplyMarkerMode(bool showGust) {
    if (showGust) {
        ButtonMarkersGustClick();
    } else {
        ButtonMarkersMaxMinClick();
    }
}

// Equal units pass straight through without touching the configuration. Otherwise the
// configuration must exist, ConvertUnits must return 0 and the result must be finite. On any
// failure, result keeps whatever it held before.
bool TfrmSpeedDialDisplay::Convert(double value, const FieldUnit& from, const FieldUnit& to,
                                   double& result) const {
    if (from == to) {
        result = value;
        return true;
    }
    double converted = 0.0;
    if (!services_.config || services_.config->ConvertUnits(converted, from, value, to) != 0 ||
        !std::isfinite(converted)) {
        return false;
    }
    result = converted;
    return true;
}

// Both limits must convert before anything changes, so a failed choice leaves unit, range, face
// and markers as they were. A range set in the range dialog is replaced by the converted defaults.
bool TfrmSpeedDialDisplay::ChooseUnit(const speeddial::SpeedUnit& unit) {
    const FieldUnit shown{QStringLiteral("SPEED"), unit.position};
    double min = 0.0;
    double max = 0.0;
    if (!Convert(defaultMin_, limitsUnit_, shown, min) ||
        !Convert(defaultMax_, limitsUnit_, shown, max)) {
        debugLine(QStringLiteral("Speed units %1 not in the units file.")
                      .arg(QLatin1String(unit.unitsText)));
        return false;
    }
    shownUnit_ = shown;
    gaugeMin_ = min;
    gaugeMax_ = max;
    // The index comes from the element's address, so unit must be an element of
    // speeddial::SpeedUnits, not a copy; for example SpeedUnits[2] gives index 2.
    const int index = static_cast<int>(&unit - speeddial::SpeedUnits.data());
    unitGroup_.Select(index);
    CorvelDialWindSpeed->SetNewFace(QSize(FaceSide, FaceSide),
                                    windfaces::SpeedDialFace(unit.fullScale));
    unit_ = &unit;
    LabelSpeedUnits->setText(QString::fromLatin1(unit.unitsText));
    LabelSpeedUnits->adjustSize();
    // Gust and extremes were in the old unit, so they start again. value_ stays in the old unit
    // until the next UpdateData converts it.
    gust_ = 0.0;
    extremes_.Restart();
    WriteSettings();
    return true;
}

void TfrmSpeedDialDisplay::ButtonMarkersMaxMinClick() {
    markerGroup_.Select(ButtonMarkersMaxMin);
    showGust_ = false;
    WriteSettings();
}

void TfrmSpeedDialDisplay::ButtonMarkersGustClick() {
    markerGroup_.Select(ButtonMarkersGust);
    showGust_ = true;
    WriteSettings();
}

// A read error or an unconvertible unit counts as a failed read for the staleness counter and
// leaves every stored value as it was.
void TfrmSpeedDialDisplay::UpdateData() {
    double raw = 0.0;
    FieldUnit unit;
    if (source_.Read(services_.values, raw, unit) != 0) {
        stale_.Failed();
        return;
    }
    // A value the units file cannot bring to the shown unit counts as a failed read.
    double gust = 0.0;
    if (!Convert(raw, unit, shownUnit_, gust)) {
        stale_.Failed();
        return;
    }
    stale_.Succeeded();
    // Averaging happens in the received unit, so averaged_ and lastRaw_ are raw values; only
    // value_, the extremes and gust_ are in the shown unit.
    receivedUnit_ = unit;
    lastRaw_ = raw;
    averager_.Add(raw, averaged_);
    // The return value is ignored; if this conversion fails, value_ keeps its previous value.
    Convert(averaged_, receivedUnit_, shownUnit_, value_);
    extremes_.Take(value_);
    // gust_ is updated by speeddial::TrackGust from its previous value and the reading converted
    // before averaging.
    gust_ = speeddial::TrackGust(gust_, gust);
}

void TfrmSpeedDialDisplay::UpdateDisplay(bool markersOn) {
    // present only drives the dial branch, and inputs never get the dial layout.
    const bool present = !input_.isInput && source_.Present(services_.values);
    const bool fresh = stale_.CheckFresh();
    LabelWindSpeed->SetTextColour(PanelFonts::ColourFor(fresh));
    const double fullScale = unit_->fullScale;
    const QString unitsText = QString::fromLatin1(unit_->unitsText);
    if (dialShown_) {
        CorvelDialWindSpeed->ShowNeedle(present);
        LabelWindSpeed->setVisible(present);
        LabelWindSpeedMin->setVisible(present);
        LabelWindSpeedMax->setVisible(present);
        LabelGust->setVisible(present && keyword_.markerChoice);
        // The needle angle depends only on the value and the unit's full scale; gaugeMin_ and
        // gaugeMax_ do not move it.
        CorvelDialWindSpeed->SetNewAngle(speeddial::NeedleAngle(value_, fullScale));
        CorvelDialWindSpeed->UpdateDial();
        // No markers before the first value (nor after a unit change).
        if (markersOn && !extremes_.Untouched()) {
            // Max Gust mode draws both markers at the gust angle; otherwise the markers span the
            // tracked minimum and maximum.
            if (showGust_ && keyword_.markerChoice) {
                const double gust = speeddial::NeedleAngle(gust_, fullScale);
                CorvelDialWindSpeed->DrawMinMaxMarkers(gust, gust);
            } else {
                CorvelDialWindSpeed->DrawMinMaxMarkers(
                    speeddial::NeedleAngle(extremes_.Min(), fullScale),
                    speeddial::NeedleAngle(extremes_.Max(), fullScale));
            }
        }
    }
    LabelWindSpeed->setText(speeddial::FormatSpeed(*unit_, value_));
    // Without a language, the min and max lines keep their previous text.
    if (services_.language) {
        const ExtremeLines lines =
            ExtremeLines::Of(*services_.language, extremes_, unit_->lineFormat, unitsText, true);
        LabelWindSpeedMin->setText(lines.min);
        LabelWindSpeedMax->setText(lines.max);
    }
    // The gust line is refreshed even while hidden, so it is current when it becomes visible.
    LabelGust->setText(services_.Translate(QStringLiteral("GUST")) +
                       speeddial::FormatSpeedLine(*unit_, gust_));
    // Staleness only switches the needle through EnableNeedle; presence decides whether it is
    // shown.
    if (dialShown_) CorvelDialWindSpeed->EnableNeedle(fresh);
}

// For example, samples = 10 gives a 10-sample window for SPEED but 1 for AVGSPEED, and samples of
// 0 or less give 1. The window is then refilled from lastRaw_, the last raw reading.
void TfrmSpeedDialDisplay::SetAveraging(int samples) {
    const int window = keyword_.sensorAveraged ? 1 : samples;
    averager_.SetSize(window > 0 ? static_cast<std::uint32_t>(window) : 1u);
    averager_.Fill(lastRaw_);
}

// Gust and min/max both restart from the current shown value.
void TfrmSpeedDialDisplay::ResetMarkers() {
    gust_ = value_;
    extremes_.ResetTo(value_);
}

// Nothing to do here, because WriteSettings has already stored each change.
void TfrmSpeedDialDisplay::SaveSettings() {}

void TfrmSpeedDialDisplay::AddToHistoricPlot() {
    // averaged_ is in the received unit; LabelWindSpeedDblClick passes the factors from received
    // to shown unit to the history view.
    if (plot_) plot_->AddSample(stale_.HistorySample(averaged_));
}

// Marker mode comes first, so showGust_ already holds the loaded value when ChooseUnit's
// WriteSettings stores it.
void TfrmSpeedDialDisplay::LoadSettings(TfrmGuiSettings& settings) {
    QString unitsText = QStringLiteral("m/s");
    bool showGust = false;
    ReadSettings(&settings, unitsText, showGust);
    ApplyMarkerMode(showGust);
    ApplyUnitsText(unitsText);
}

void TfrmSpeedDialDisplay::Resize(const QWidget& scrollBox, const PanelLayout& layout) {
    ResizeAsDial(scrollBox, layout, dialShown_);
}

// The dialog edits the range in the shown unit. Only an accepted dialog changes gaugeMin_ and
// gaugeMax_, and the next unit change replaces them again.
void TfrmSpeedDialDisplay::FormDblClick() {
    if (!frmGaugeDlg) return;
    frmGaugeDlg->SetRange(LabelWindSpeedTitle->text(), QString::fromLatin1(unit_->unitsText),
                          gaugeMin_, gaugeMax_);
    if (frmGaugeDlg->ShowModal() != QDialog::Accepted) return;
    frmGaugeDlg->GetRange(gaugeMin_, gaugeMax_);
}

void TfrmSpeedDialDisplay::LabelWindSpeedDblClick() {
    OpenHistory(plot_, QString::fromLatin1(unit_->unitsText),
                FactorsBetween(services_.config, receivedUnit_, shownUnit_), gaugeMin_, gaugeMax_);
}

void TfrmSpeedDialDisplay::mouseDoubleClickEvent(QMouseEvent* event) {
    // Accepted here so the double click does not also reach the parent widget.
    event->accept();
    RunGuarded([this] { FormDblClick(); });
}

void TfrmSpeedDialDisplay::SectionsPlaced() {
    // Called from the base form's constructor too, before this panel's controls exist.
    if (!LabelGust) return;
    // The min, max and gust lines fill the width one under another.
    const int w = width();
    LabelWindSpeedMin->setGeometry(0, 0, w, LineHeight);
    LabelWindSpeedMax->setGeometry(0, LineHeight, w, LineHeight);
    LabelGust->setGeometry(0, 2 * LineHeight, w, LineHeight);
    // The dial area follows gaugeRect, and the units label is re-placed for the new face size.
    dialArea.SetGeometry(gaugeRect->rect());
    PlaceUnitsLabel();
    // Text layout uses fixed positions, reading TextUnitButtons in the same order as the buttons.
    if (!dialShown_) {
        for (std::size_t i = 0; i < unitButtons.size(); ++i) {
            unitButtons[i]->setGeometry(QRect(TextUnitButtons[i], ButtonSize));
        }
        return;
    }
    // Dial layout: the marker choice above a row of the five unit buttons.
    const int count = static_cast<int>(unitButtons.size());
    // Example: w = 208 with five buttons gives step = 206 / 5 = 41. The buttons then start at x =
    // 1, 42, 83, 124 and 165, each 40 wide with a one-pixel gap.
    const int step = (w - 2) / count;
    for (int i = 0; i < count; ++i) {
        unitButtons[static_cast<std::size_t>(i)]->setGeometry(1 + i * step, UnitRowTop, step - 1,
                                                              ButtonSize.height());
    }
    // The caption over the two marker buttons, which share the width.
    const int half = (w - 2) / 2;
    LabelMarkers->setGeometry(1, 0, w - 2, MarkerRowTop);
    // For w = 208, half = 103, so the two marker buttons are each 102 wide, at x = 1 and x = 104.
    ButtonMarkersMaxMin->setGeometry(1, MarkerRowTop, half - 1, ButtonSize.height());
    ButtonMarkersGust->setGeometry(1 + half, MarkerRowTop, half - 1, ButtonSize.height());
}

void TfrmSpeedDialDisplay::PlaceUnitsLabel() {
    // Uses the dial square's current width, so the label follows any resize; SectionsPlaced calls
    // it after placing the dial area.
    const int side = dialArea.paDialSquare->width();
    LabelSpeedUnits->move(UnitsLabelAt(side));
}
