#pragma once

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "display/kit/boldButtonGroup.h"
#include "display/kit/historyPlotting.h"
#include "display/kit/historyRing.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;

// The history chart of one display panel: the last minute by second, the last
// hour by minute and the last 24 hours by hour, decimated from a once-a-second
// feed. Samples stay in the stored unit; SetConversion only changes what is
// drawn. The chart is drawn when shown, on a view button and on SetYRange,
// never on AddSample. Owned by the live-display window; the chart view itself is
// made the first time the window is shown.
class TfrmHistoricPlot : public QWidget {
    Q_OBJECT
public:
    enum RingIndex { Seconds = 0, Minutes = 1, Hours = 2 };

    // colour is 0xRRGGBB.
    TfrmHistoricPlot(QWidget* owner, const QString& title, QRgb colour, double initialValue);
    ~TfrmHistoricPlot() override;

    void AddSample(double value);
    // Caption becomes "title (units)"; no redraw.
    void SetConversion(const QString& units, double fromOffset, double fromFactor, double toOffset,
                       double toFactor);
    // Equal bounds make the vertical axis automatic; then redraws.
    void SetYRange(double min, double max);

    void buLastMinClick();
    void buLastHourClick();
    void buLast24hoursClick();

    const HistoryRing& Ring(int index) const { return rings_[static_cast<std::size_t>(index)]; }
    int SelectedRing() const { return selectedRing_; }
    QString Title() const { return title_; }
    QString Units() const { return units_; }
    const ConversionFactors& Conversion() const { return conversion_; }
    // What the last redraw drew, and its axes.
    const std::vector<QList<QPointF>>& PlottedSegments() const { return plotted_; }
    bool AxisAutomatic() const { return automatic_; }
    double AxisMin() const { return axis_.min; }
    double AxisMax() const { return axis_.max; }
    QString BottomAxisTitle() const { return bottomTitle_; }
    int RedrawCount() const { return redraws_; }
    // Null until the window was first shown.
    QChartView* ChartView() const { return cht_; }

    QWidget* Panel1;
    QPushButton* buLastMin;
    QPushButton* buLastHour;
    QPushButton* buLast24hours;
    QLabel* laNoData;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void Select(int ring);
    void PlotSelected();
    void MakeChart();
    void ShowOnChart();
    void LayOut();

    QString title_;
    QRgb colour_;
    std::array<HistoryRing, 3> rings_;
    int secondCount_ = 0;
    int minuteCount_ = 0;
    int selectedRing_ = Seconds;
    QString units_;
    ConversionFactors conversion_;
    bool automatic_ = true;
    AxisRange axis_;
    AxisRange fixed_;
    std::vector<QList<QPointF>> plotted_;
    QString bottomTitle_;
    int redraws_ = 0;
    BoldButtonGroup viewButtons_;

    QChartView* cht_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    std::vector<QLineSeries*> series_;
};
