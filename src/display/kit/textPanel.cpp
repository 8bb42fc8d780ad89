/*
 * A text-only panel on TPanelForm whose value label is coloured by staleness and can open a
 * history chart. The constructor takes the services and a staleness limit from the settings;
 * AttachChart creates the plot and wires the value label's click or double click to ShowHistory.
 * Each tick ShowValue colours and sets the text, and AddToHistoricPlot feeds the chart. Resize
 * applies the width rule, then any kept width; SectionsPlaced shrinks the value font and grows the
 * value label and Panel3 to hold its lines.
 */
#include "display/kit/textPanel.h"

#include <QFontMetrics>
#include <algorithm>

#include "display/kit/bgrColour.h"
#include "display/kit/historicPlot.h"
#include "display/kit/historyLink.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "services/exceptionBox.h"

// stale_ is built from services_.settings, so services_ must be constructed before it.
TTextPanel::TTextPanel(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                       const QString& field, const TextPanelDesign& design)
    : TPanelForm(owner, design.names),
      services_(PanelServices::Take(config, values, field)),
      stale_(StalenessCounter::LimitFromSettings(services_.settings)),
      design_(design) {
    titleLabel->setText(QString::fromUtf8(design.titleCaption));
    valueLabel->setText(QString::fromUtf8(design.valueCaption));
    // Laying out after the captions are set lets SectionsPlaced size the value label for them.
    LayOutSections();
}

TTextPanel::~TTextPanel() = default;

void TTextPanel::AttachChart(const TextPanelChart& chart, const QString& title) {
    chart_ = chart;
    // The chart belongs to the panel's owner (the live-display window).
    QWidget* chartOwner = parentWidget() ? parentWidget() : this;
    plot_ = new TfrmHistoricPlot(chartOwner, title, BgrToRgb(chart.colour), chart.initialValue);
    const auto open = [this] { RunGuarded([this] { ShowHistory(); }); };
    // singleClick picks which of the value label's signals opens the history.
    if (chart.singleClick) {
        connect(valueLabel, &TPanelLabel::clicked, this, open);
    } else {
        connect(valueLabel, &TPanelLabel::doubleClicked, this, open);
    }
}

void TTextPanel::KeepWidth(int width) { keptWidth_ = width; }

void TTextPanel::AddToHistoricPlot() {
    // Without a chart nothing is recorded; after any failed read since the last good one the chart
    // gets FailedSample instead of ChartSample().
    if (plot_) plot_->AddSample(stale_.HistorySample(ChartSample()));
}

void TTextPanel::Resize(const QWidget& scrollBox, const PanelLayout& layout) {
    ResizeTo(scrollBox, layout, design_.nominalWidth, design_.barFactor);
    // A kept width above 0 replaces the computed width, and the sections are laid out again at
    // that width.
    if (keptWidth_ > 0) {
        setFixedWidth(keptWidth_);
        LayOutSections();
    }
}

void TTextPanel::ShowHistory() {
    if (!plot_) return;
    OpenHistory(plot_, QString::fromUtf8(chart_.units), ConversionFactors{}, chart_.yMin,
                chart_.yMax);
}

void TTextPanel::ShowValue(const QString& text, bool present) {
    // CheckFresh only reads the count and holds it at the limit; the failed and good reads are
    // counted outside this method.
    valueLabel->SetTextColour(PanelFonts::ColourFor(stale_.CheckFresh()));
    // A hidden label still gets its colour and text, so it is current when shown again.
    valueLabel->setVisible(present);
    // SectionsPlaced runs only on a text change, not on every tick.
    if (valueLabel->text() != text) {
        valueLabel->setText(text);
        SectionsPlaced();
    }
}

QString TTextPanel::Translate(const char* key) const {
    return services_.Translate(QString::fromLatin1(key));
}

void TTextPanel::FitValueFont() {
    // A sensor text wider than the panel (a long GPS location in a wide font)
    // is drawn smaller rather than cut off at the sides.
    QFont font = PanelFonts::Value();
    const int room = width() - 2 * ValueMargin;
    const QString text = valueLabel->text();
    const auto widthIn = [&text](const QFont& f) {
        return QFontMetrics(f).boundingRect(QRect(), Qt::AlignCenter, text).width();
    };
    // Each fit starts from the full value font, so a shorter text grows back; MinValuePixels is
    // the floor.
    while (font.pixelSize() > MinValuePixels && widthIn(font) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    if (font != valueLabel->font()) valueLabel->setFont(font);
}

void TTextPanel::SectionsPlaced() {
    FitValueFont();
    // The value label grows downwards to hold every line of its text (GPS
    // location, time); the spacer areas below it are empty on text panels.
    const int top = valueLabel->y();
    // Example: top 30 and a hint of 40 give 40; a hint of 20 gives 27, filling to the title area's
    // bottom.
    const int height = std::max(TitleAreaHeight - top, valueLabel->sizeHint().height());
    valueLabel->setGeometry(0, top, width(), height);
    // Panel3 is stretched to the label's bottom, kept between 57 and 177: top 30 and height 40
    // give 70.
    Panel3->resize(Panel3->width(),
                   std::min(BottomHeight, std::max<int>(TitleAreaHeight, top + height)));
    // Raised so the grown Panel3 lies over the sections below it.
    Panel3->raise();
}
