#pragma once

#include <QString>
#include <cstdint>

#include "display/kit/panelForm.h"
#include "display/kit/panelServices.h"
#include "display/kit/staleness.h"
#include "display/kit/vdisplay.h"

class TfrmHistoricPlot;

// A text panel's constants, read like its design.
struct TextPanelDesign {
    PanelFormNames names;
    // Design texts, shown until the first refresh tick.
    const char* titleCaption;
    const char* valueCaption;
    int nominalWidth;
    double barFactor;
};

// A text panel's history chart and how its value label opens it.
struct TextPanelChart {
    std::uint32_t colour;  // BGR colour value
    double initialValue;
    const char* units;
    double yMin;  // equal bounds: automatic axis
    double yMax;
    bool singleClick;  // else a double-click opens it
};

// What the four text panels share on the kit's form: the services, the staleness
// of their one value, the value label (colour by staleness, shown while the
// keyword is present, sized to its lines), the optional history chart fed once a
// second, and the width rule. They average nothing but the tilt, keep no
// settings and have no markers. A panel reads its value in UpdateData and shows
// it in UpdateDisplay through ShowValue.
class TTextPanel : public TPanelForm, public VDisplay {
    Q_OBJECT
public:
    ~TTextPanel() override;

    void SetAveraging(int) override {}
    void ResetMarkers() override {}
    void SaveSettings() override {}
    void AddToHistoricPlot() override;
    void LoadSettings(TfrmGuiSettings&) override {}
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override;

    // The value label's click: the chart with the identity conversion.
    void ShowHistory();

    // Null on a panel without a chart.
    TfrmHistoricPlot* Plot() const { return plot_; }
    const StalenessCounter& Staleness() const { return stale_; }
    QString Field() const { return services_.field; }

protected:
    TTextPanel(QWidget* owner, TFormConfig* config, TfrmSensorValues* values, const QString& field,
               const TextPanelDesign& design);

    // Makes the chart, titled with the given text; once, from the constructor.
    void AttachChart(const TextPanelChart& chart, const QString& title);
    // A panel whose width follows a text of its own rather than the window.
    void KeepWidth(int width);

    // One refresh tick's read.
    void ReadFailed() { stale_.Failed(); }
    void ReadSucceeded() { stale_.Succeeded(); }
    // The value label for this tick: fresh or stale colour, visible while
    // present, and its text.
    void ShowValue(const QString& text, bool present);
    // What the chart receives for a second whose reads succeeded.
    virtual double ChartSample() const { return 0.0; }

    QString Translate(const char* key) const;
    const PanelServices& Services() const { return services_; }

    void SectionsPlaced() override;

private:
    static constexpr int ValueMargin = 2;
    static constexpr int MinValuePixels = 11;

    void FitValueFont();

    PanelServices services_;
    StalenessCounter stale_;
    TextPanelDesign design_;
    TextPanelChart chart_{};
    TfrmHistoricPlot* plot_ = nullptr;
    int keptWidth_ = 0;
};
