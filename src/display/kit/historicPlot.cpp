/*
 * Keeps three decimated histories of a once-a-second feed and draws the selected one as a line
 * chart above a strip that holds the view buttons and a "NO DATA" label. AddSample only stores
 * values. PlotSelected turns the selected ring into converted line segments and an axis range.
 * ShowOnChart then hands them to the Qt chart, which exists only after the window is first shown.
 * SetConversion and SetYRange change how stored values are drawn, never the stored values.
 */
#include "display/kit/historicPlot.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPen>
#include <QPushButton>
#include <QValueAxis>

#include "display/kit/bgrColour.h"

namespace {
// The design client size of the window, and the height of the button strip along its bottom;
// LayOut gives the chart everything above the strip.
constexpr int ClientWidth = 535;
constexpr int ClientHeight = 254;
constexpr int StripHeight = 41;
}  // namespace

// A dialog-type window, so that the window manager knows it belongs to the live
// display (transient for it): it comes above that window and raises no other.
TfrmHistoricPlot::TfrmHistoricPlot(QWidget* owner, const QString& title, QRgb colour,
                                   double initialValue)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      title_(title),
      colour_(colour),
      rings_{HistoryRing(60, QStringLiteral("Time(secs)"), initialValue),
             HistoryRing(60, QStringLiteral("Time(mins)"), initialValue),
             HistoryRing(24, QStringLiteral("Time(hours)"), initialValue)} {
    setObjectName(QStringLiteral("frmHistoricPlot"));
    setWindowTitle(title);
    resize(ClientWidth, ClientHeight);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette strip = Panel1->palette();
    strip.setColor(QPalette::Window, BgrToQColor(BgrColour::cl3DDkShadow));
    Panel1->setPalette(strip);

    auto makeButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), Panel1);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    buLastMin = makeButton("buLastMin", "Last Min");
    buLastHour = makeButton("buLastHour", "Last Hour");
    buLast24hours = makeButton("buLast24hours", "Last 24 Hours");
    viewButtons_ = {buLastMin, buLastHour, buLast24hours};
    connect(buLastMin, &QPushButton::clicked, this, &TfrmHistoricPlot::buLastMinClick);
    connect(buLastHour, &QPushButton::clicked, this, &TfrmHistoricPlot::buLastHourClick);
    connect(buLast24hours, &QPushButton::clicked, this, &TfrmHistoricPlot::buLast24hoursClick);

    laNoData = new QLabel(QStringLiteral("NO DATA"), Panel1);
    laNoData->setObjectName(QStringLiteral("laNoData"));
    QFont noDataFont(QStringLiteral("Tahoma"));
    noDataFont.setPixelSize(19);
    laNoData->setFont(noDataFont);
    QPalette red = laNoData->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    laNoData->setPalette(red);

    // This runs before the chart view exists, so it places only the strip, the buttons and the
    // label; MakeChart calls LayOut again once the view is made.
    LayOut();
    // Selecting the seconds view here makes its button bold and computes the first segments;
    // ShowOnChart returns early because there is no chart yet.
    buLastMinClick();
}

TfrmHistoricPlot::~TfrmHistoricPlot() = default;

// The values pushed to minutes and hours are the sample at that moment, not averages: samples 60,
// 120 and so on each become a minute entry, and every 3600th sample becomes an hour entry.
void TfrmHistoricPlot::AddSample(double value) {
    // The first sample hides the label, and nothing here shows it again.
    laNoData->hide();
    rings_[Seconds].Push(value);
    if (++secondCount_ < 60) return;
    secondCount_ = 0;
    rings_[Minutes].Push(value);
    if (++minuteCount_ < 60) return;
    minuteCount_ = 0;
    rings_[Hours].Push(value);
}

void TfrmHistoricPlot::SetConversion(const QString& units, double fromOffset, double fromFactor,
                                     double toOffset, double toFactor) {
    // The factors are only stored here; the next PlotSelected applies them, which is why
    // OpenHistory follows this call with SetYRange, which redraws.
    conversion_ = {fromOffset, fromFactor, toOffset, toFactor};
    units_ = units;
    setWindowTitle(title_ + QStringLiteral(" (") + units + QStringLiteral(")"));
}

void TfrmHistoricPlot::SetYRange(double min, double max) {
    // Equal bounds, for example 0 and 0, switch to the automatic axis and leave the last fixed
    // range as it was; unequal bounds become the new fixed range.
    automatic_ = (min == max);
    if (!automatic_) fixed_ = {min, max};
    PlotSelected();
}

void TfrmHistoricPlot::buLastMinClick() { Select(Seconds); }
void TfrmHistoricPlot::buLastHourClick() { Select(Minutes); }
void TfrmHistoricPlot::buLast24hoursClick() { Select(Hours); }

// Shared by the three view buttons: the index picks the ring and the bold button, then the chart
// redraws at once.
void TfrmHistoricPlot::Select(int ring) {
    selectedRing_ = ring;
    viewButtons_.Select(ring);
    PlotSelected();
}

void TfrmHistoricPlot::FormShow() { PlotSelected(); }

// Recomputes from the ring even while the window is hidden; redraws_ counts these recomputations
// whether or not a chart exists.
void TfrmHistoricPlot::PlotSelected() {
    const HistoryRing& ring = rings_[static_cast<std::size_t>(selectedRing_)];
    bottomTitle_ = ring.axisCaption;
    plotted_ = HistorySegments(ring, conversion_);
    axis_ = automatic_ ? AutomaticAxis(plotted_) : fixed_;
    ++redraws_;
    ShowOnChart();
}

void TfrmHistoricPlot::MakeChart() {
    chart_ = new QChart();
    chart_->legend()->hide();
    chart_->setTitle(QString());
    QLinearGradient background(0, 0, 0, 1);
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0.0, Qt::white);
    background.setColorAt(1.0, BgrToQColor(BgrColour::clSilver));
    chart_->setBackgroundBrush(background);
    axisX_ = new QValueAxis(chart_);
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_ = new QValueAxis(chart_);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);

    cht_ = new QChartView(chart_, this);
    cht_->setObjectName(QStringLiteral("cht"));
    cht_->setRenderHint(QPainter::Antialiasing);
    LayOut();
    cht_->show();
}

// Hands the last computed line and axes to the chart, when there is one.
void TfrmHistoricPlot::ShowOnChart() {
    if (!chart_) return;
    const int capacity = rings_[static_cast<std::size_t>(selectedRing_)].capacity;
    axisX_->setTitleText(bottomTitle_);
    // The x range matches the ring index that HistorySegments uses as x: 0..59 for seconds and
    // minutes, 0..23 for hours.
    axisX_->setRange(0, capacity - 1);
    axisX_->setTickCount(capacity == 24 ? 7 : 7);
    axisY_->setRange(axis_.min, axis_.max);
    // Series are only ever added, never removed. If one redraw has 3 segments and the next has 1,
    // the first series gets the new points and the other two are cleared but stay on the chart.
    while (series_.size() < plotted_.size()) {
        auto* series = new QLineSeries(chart_);
        QPen pen(QColor::fromRgb(colour_));
        pen.setWidth(2);
        series->setPen(pen);
        chart_->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
        series_.push_back(series);
    }
    for (std::size_t i = 0; i < series_.size(); ++i) {
        if (i < plotted_.size()) {
            series_[i]->replace(plotted_[i]);
        } else {
            series_[i]->clear();
        }
    }
}

// The chart view is made on the first show, and FormShow then redraws so that the new chart
// receives the segments computed while it did not exist.
void TfrmHistoricPlot::showEvent(QShowEvent* event) {
    if (!cht_) MakeChart();
    QWidget::showEvent(event);
    FormShow();
}

void TfrmHistoricPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void TfrmHistoricPlot::LayOut() {
    // The max with 0 keeps the strip on screen when the window is shorter than the strip.
    const int stripTop = std::max(0, height() - StripHeight);
    Panel1->setGeometry(0, stripTop, width(), StripHeight);
    if (cht_) cht_->setGeometry(0, 0, width(), stripTop);
    int x = 8;
    for (QPushButton* button : {buLastMin, buLastHour, buLast24hours}) {
        // Each button is at least 90 px wide, or its text width plus 8. With three 90 px buttons,
        // x ends at 302, so the label starts at 310 and takes the window width minus 318.
        const int w = std::max(90, button->sizeHint().width() + 8);
        button->setGeometry(x, 8, w, 25);
        x += w + 8;
    }
    laNoData->setGeometry(x + 8, 8, std::max(0, width() - x - 16), 25);
}
