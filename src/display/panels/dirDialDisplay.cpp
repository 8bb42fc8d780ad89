/*
 * Shows one wind or heading direction on a needle dial, or as text only for inputs and unlisted
 * fields. The field picks a Keyword row, and that row sets the value source, the title, whether a
 * dial is drawn, the decimals and the averaging. UpdateData reads a value, averages its cosine and
 * sine and tracks circular extremes. UpdateDisplay then draws the needle, markers and text,
 * turning the text into maritime degrees while that face is shown. The face choice is stored per
 * field and written back each time a face button handler runs.
 */
#include "display/panels/dirDialDisplay.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "display/kit/bgrColour.h"
#include "display/kit/historicPlot.h"
#include "display/kit/historyLink.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/kit/windDialFaces.h"
#include "display/panels/windDirection.h"
#include "services/exceptionBox.h"
#include "services/guiSettings.h"
#include "widgets/CorvelDial.h"

// One row of the field table: its report keyword, the value source, the title's translation key,
// whether a dial is drawn, whether values show one decimal, and whether the averaging window is
// held at 1.
struct TfrmDirDialDisplay::Keyword {
    const char* field;
    ReportField source;
    const char* titleKey;
    bool dial;
    bool oneDecimal;
    bool sensorAveraged;
};

namespace {

// Not named DesignSize: inside the panel's members that name is the kit form's
// 118-wide gauge design, which would hide this one.
constexpr QSize DialFormSize{209, 417};
constexpr int FaceSide = 208;
constexpr int TextWidth = 110;
// Passed to the history plot as its initial value.
constexpr double PlotInitial = -1e10;
constexpr int FaceRowTop = 22;
constexpr int ButtonHeight = 22;

double Radians(double degrees) { return degrees * winddir::Pi / 180.0; }

}  // namespace

const TfrmDirDialDisplay::Keyword& TfrmDirDialDisplay::KeywordOf(const QString& field) {
    // HEADING is the only row with one decimal. AVGDIR, GDIR and CGDIR are the only rows that hold
    // the averaging window at 1.
    static const Keyword keywords[] = {
        {"DIR", ReportField::Dir, "WIND_DIRECTION", true, false, false},
        {"CDIR", ReportField::CDir, "CORRECTED_WIND_DIRECTION", true, false, false},
        {"GPSHEADING", ReportField::GpsHeading, "GPS_HEADING", true, false, false},
        {"COMPASSH", ReportField::CompassH, "COMPASS_HEADING", true, false, false},
        {"HEADING", ReportField::Heading, "COMPASS_HEADING", true, true, false},
        {"AVGDIR", ReportField::AvgDir, "WMO_AVG_WIND_DIRECTION", true, false, true},
        {"AVGCDIR", ReportField::AvgCDir, "WMO_AVG_CORRECTED_WIND_DIRECTION", true, false, false},
        {"GDIR", ReportField::GDir, "WMO_GUST_WIND_DIRECTION", true, false, true},
        {"CGDIR", ReportField::CGDir, "WMO_CORRECTED_GUST_WIND_DIRECTION", true, false, true},
    };
    // An input (sensor type DIR), or any other field: DIR's reading as text only.
    static const Keyword other{"", ReportField::Dir, "WIND_DIRECTION", false, false, false};
    // No row has an empty field, so the empty string passed for inputs always falls through to
    // other.
    for (const Keyword& keyword : keywords) {
        if (field == QLatin1String(keyword.field)) return keyword;
    }
    return other;
}

// Members initialise in the header's declaration order (services_, input_, keyword_, source_,
// stale_), so each can use the ones before it: the keyword needs the parsed input, and the source
// needs the keyword.
TfrmDirDialDisplay::TfrmDirDialDisplay(QWidget* owner, TFormConfig* config,
                                       TfrmSensorValues* values, const QString& field,
                                       double rangeMin, double rangeMax)
    : TPanelForm(owner,
                 {"frmDirDialDisplay", "LabelWindDirTitle", "LabelWindDir", "LabelWindDirMin",
                  "LabelWindDirMax"},
                 DialFormSize),
      dialArea(gaugeRect, {"CorvelDialWindDir", "ImageDialDirCentre"},
               windfaces::CompassFace(false)),
      services_(PanelServices::Take(config, values, field)),
      input_(PanelInput::Parse(field)),
      keyword_(KeywordOf(input_.isInput ? QString() : field)),
      source_(PanelValueSource::For(input_, keyword_.source)),
      stale_(StalenessCounter::LimitFromSettings(services_.settings)) {
    Q_UNUSED(rangeMin);
    Q_UNUSED(rangeMax);
    // These names point at widgets already built by the base form and the dial area.
    CorvelDialWindDir = dialArea.dial;
    ImageDialDirCentre = dialArea.hub;
    LabelWindDirTitle = titleLabel;
    LabelWindDir = valueLabel;
    LabelWindDirMin = minLabel;
    LabelWindDirMax = maxLabel;
    gaugeRect1->hide();

    // Both face pictures are drawn at the 208-pixel side and kept hidden; the dial gets its own
    // face through SetNewFace.
    ImageDialNSEW = new QLabel(this);
    ImageDialNSEW->setObjectName(QStringLiteral("ImageDialNSEW"));
    ImageDialNSEW->setPixmap(
        QPixmap::fromImage(windfaces::DrawCompassFace(QSize(FaceSide, FaceSide), false)));
    ImageDialNSEW->hide();
    ImageDialMaritime = new QLabel(this);
    ImageDialMaritime->setObjectName(QStringLiteral("ImageDialMaritime"));
    ImageDialMaritime->setPixmap(
        QPixmap::fromImage(windfaces::DrawCompassFace(QSize(FaceSide, FaceSide), true)));
    ImageDialMaritime->hide();

    LabelWindDirTitle->setText(QStringLiteral("Wind Direction"));
    LabelWindDir->setText(QString::fromUtf8("0.00\u00B0"));
    LabelWindDirMin->setText(QString::fromUtf8("Min: 0.00\u00B0"));
    LabelWindDirMax->setText(QString::fromUtf8("Max: 0.00\u00B0"));
    ButtonMaritime =
        new TPanelButton(QStringLiteral("ButtonMaritime"), QStringLiteral("Maritime"), Panel1);
    ButtonNSEW = new TPanelButton(QStringLiteral("ButtonNSEW"), QStringLiteral("NSEW"), Panel1);
    faceGroup_ = BoldButtonGroup{ButtonNSEW, ButtonMaritime};
    connect(ButtonNSEW, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ButtonNSEWClick(); }); });
    connect(ButtonMaritime, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ButtonMaritimeClick(); }); });
    connect(LabelWindDir, &TPanelLabel::doubleClicked, this,
            [this] { RunGuarded([this] { LabelWindDirDblClick(); }); });

    // The translated title replaces the English preset set above and also names the history plot
    // created below.
    LabelWindDirTitle->setText(services_.Translate(QString::fromLatin1(keyword_.titleKey)));
    if (input_.isInput) ShowInputName(InputCaption(input_, services_.config));
    plot_ = new TfrmHistoricPlot(owner, LabelWindDirTitle->text(), BgrToRgb(BgrColour::clFuchsia),
                                 PlotInitial);

    dialShown_ = keyword_.dial;
    // Text-only panels hide the dial and the face buttons and narrow to 110 pixels.
    if (!dialShown_) {
        dialArea.SetVisible(false);
        ButtonMaritime->hide();
        ButtonNSEW->hide();
        resize(TextWidth, height());
    }

    ButtonNSEW->setText(services_.Translate(QStringLiteral("NSEW")));
    ButtonMaritime->setText(services_.Translate(QStringLiteral("MARITIME")));

    CorvelDialWindDir->Initialise(0.0, 85, 30, 0.04, 20.0, 10.0, true, 85.0, 7.0, 0.06);

    // Starts on the compass face when there are no settings. SetFace goes through a click handler,
    // so the choice is saved straight back.
    bool maritime = false;
    if (services_.settings) services_.settings->GetShowMaritime(services_.field, maritime);
    SetFace(maritime);
    LayOutSections();
}

TfrmDirDialDisplay::~TfrmDirDialDisplay() = default;

void TfrmDirDialDisplay::SetFace(bool maritime) {
    if (maritime) {
        ButtonMaritimeClick();
    } else {
        ButtonNSEWClick();
    }
}

void TfrmDirDialDisplay::ButtonNSEWClick() {
    faceGroup_.Select(ButtonNSEW);
    // showMaritime_ also decides whether UpdateDisplay turns the shown numbers into maritime
    // degrees.
    showMaritime_ = false;
    SaveSettings();
    CorvelDialWindDir->SetNewFace(QSize(FaceSide, FaceSide), windfaces::CompassFace(false));
}

void TfrmDirDialDisplay::ButtonMaritimeClick() {
    faceGroup_.Select(ButtonMaritime);
    showMaritime_ = true;
    SaveSettings();
    CorvelDialWindDir->SetNewFace(QSize(FaceSide, FaceSide), windfaces::CompassFace(true));
}

void TfrmDirDialDisplay::UpdateData() {
    double degrees = 0.0;
    FieldUnit unit;
    // A failed read, or a NaN or infinite value, counts against freshness and leaves value_, the
    // averages and the extremes as they were.
    if (source_.Read(services_.values, degrees, unit) != 0 || !std::isfinite(degrees)) {
        stale_.Failed();
        return;
    }
    stale_.Succeeded();
    lastRaw_ = degrees;
    // Averaging cosine and sine keeps readings either side of north together: 350° and 10° give a
    // mean vector of (cos 10°, 0), pointing north, where a plain mean of degrees would give 180°.
    const double r = degrees * winddir::Pi * (1.0 / 180.0);
    double meanCos = 0.0;
    double meanSin = 0.0;
    cosAverager_.Add(std::cos(r), meanCos);
    sinAverager_.Add(std::sin(r), meanSin);
    value_ = winddir::MeanDirection(meanCos, meanSin);
    winddir::TrackCircularExtremes(value_, minValue_, maxValue_);
}

void TfrmDirDialDisplay::UpdateDisplay(bool markersOn) {
    // present only matters on a dial, where it hides the needle and the three value labels while
    // the source reports nothing.
    const bool present = !input_.isInput && source_.Present(services_.values);
    const bool fresh = stale_.CheckFresh();
    LabelWindDir->SetTextColour(PanelFonts::ColourFor(fresh));
    double v = value_;
    double lo = minValue_;
    double hi = maxValue_;
    if (dialShown_) {
        CorvelDialWindDir->ShowNeedle(present);
        LabelWindDir->setVisible(present);
        LabelWindDirMin->setVisible(present);
        LabelWindDirMax->setVisible(present);
        // The needle and markers take the averaged degrees as they are; only the text below is
        // turned into maritime degrees.
        CorvelDialWindDir->SetNewAngle(Radians(value_));
        CorvelDialWindDir->UpdateDial();
        if (markersOn) CorvelDialWindDir->DrawMinMaxMarkers(Radians(minValue_), Radians(maxValue_));
        if (showMaritime_) {
            v = winddir::MaritimeDegrees(v);
            lo = winddir::MaritimeDegrees(lo);
            hi = winddir::MaritimeDegrees(hi);
        }
    }
    const bool oneDecimal = keyword_.oneDecimal;
    LabelWindDir->setText(winddir::FormatDirection(v, oneDecimal, false));
    LabelWindDirMin->setText(services_.Translate(QStringLiteral("MIN")) +
                             winddir::FormatDirection(lo, oneDecimal, true));
    LabelWindDirMax->setText(services_.Translate(QStringLiteral("MAX")) +
                             winddir::FormatDirection(hi, oneDecimal, true));
    if (dialShown_) CorvelDialWindDir->EnableNeedle(fresh);
}

void TfrmDirDialDisplay::SetAveraging(int samples) {
    // AVGDIR, GDIR and CGDIR keep a window of 1. A zero or negative count also becomes 1, so
    // samples 0 gives size 1.
    const int window = keyword_.sensorAveraged ? 1 : samples;
    const std::uint32_t size = window > 0 ? static_cast<std::uint32_t>(window) : 1u;
    const double r = lastRaw_ * winddir::Pi / 180.0;
    cosAverager_.SetSize(size);
    sinAverager_.SetSize(size);
    // Both averagers are seeded with the last raw reading's components, not with the averaged
    // value_.
    cosAverager_.Fill(std::cos(r));
    sinAverager_.Fill(std::sin(r));
}

void TfrmDirDialDisplay::ResetMarkers() {
    minValue_ = value_;
    maxValue_ = value_;
}

void TfrmDirDialDisplay::SaveSettings() {
    if (services_.settings) services_.settings->SetShowMaritime(services_.field, showMaritime_);
}

void TfrmDirDialDisplay::AddToHistoricPlot() {
    if (plot_) plot_->AddSample(stale_.HistorySample(value_));
}

void TfrmDirDialDisplay::LoadSettings(TfrmGuiSettings& settings) {
    // maritime starts at the current face before the getter is asked, and SetFace then saves
    // whatever results.
    bool maritime = showMaritime_;
    settings.GetShowMaritime(services_.field, maritime);
    SetFace(maritime);
}

void TfrmDirDialDisplay::Resize(const QWidget& scrollBox, const PanelLayout& layout) {
    ResizeAsDial(scrollBox, layout, dialShown_);
}

void TfrmDirDialDisplay::LabelWindDirDblClick() {
    // Degrees, with the default conversion factors and bounds 0 and 360.
    OpenHistory(plot_, QString::fromUtf8("\u00B0"), ConversionFactors{}, 0.0, 360.0);
}

void TfrmDirDialDisplay::SectionsPlaced() {
    // Called from the base form's constructor too, before this panel's controls exist.
    if (!ButtonNSEW) return;
    dialArea.SetGeometry(gaugeRect->rect());
    // The two buttons split the width less a pixel at each side. At the 209 design width, half is
    // 103, so NSEW spans x 1 to 102 and Maritime spans x 104 to 205.
    const int half = (width() - 2) / 2;
    ButtonNSEW->setGeometry(1, FaceRowTop, half - 1, ButtonHeight);
    ButtonMaritime->setGeometry(1 + half, FaceRowTop, half - 1, ButtonHeight);
}
