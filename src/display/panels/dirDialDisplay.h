/*
 * Declares the direction dial panel: a kit panel form that also implements VDisplay's update,
 * averaging, marker, settings, plot and resize calls. The public widget pointers and accessors
 * expose its controls and current state. The private members carry the services, the parsed input,
 * the chosen keyword row, and the averaging and extremes state.
 */
#pragma once

#include <QString>

#include "display/kit/average.h"
#include "display/kit/boldButtonGroup.h"
#include "display/kit/dialArea.h"
#include "display/kit/panelForm.h"
#include "display/kit/panelServices.h"
#include "display/kit/staleness.h"
#include "display/kit/valueSource.h"
#include "display/kit/vdisplay.h"

class QLabel;
class TFormConfig;
class TPanelButton;
class TPanelLabel;
class TfrmHistoricPlot;
class TfrmSensorValues;

// One direction quantity on a wrapping needle dial over a compass or maritime
// face, averaged as a vector and with its extremes kept on the circle; DIR
// inputs as text only. Degrees as received: there is no unit choice.
class TfrmDirDialDisplay : public TPanelForm, public VDisplay {
    Q_OBJECT
public:
    // The extremes start with min above max, before any reading.
    static constexpr double StartMin = 359.0;
    static constexpr double StartMax = 0.0;

    TfrmDirDialDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                       const QString& field, double rangeMin, double rangeMax);
    ~TfrmDirDialDisplay() override;

    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;
    void SetAveraging(int samples) override;
    void ResetMarkers() override;
    void SaveSettings() override;
    void AddToHistoricPlot() override;
    void LoadSettings(TfrmGuiSettings& settings) override;
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override;

    void ButtonNSEWClick();
    void ButtonMaritimeClick();
    // The history chart on the value.
    void LabelWindDirDblClick();

    QLabel* ImageDialNSEW = nullptr;
    QLabel* ImageDialMaritime = nullptr;
    // dialArea is held by value; it builds the dial and hub that CorvelDialWindDir and
    // ImageDialDirCentre then point to.
    TDialArea dialArea;
    TCorvelDial* CorvelDialWindDir = nullptr;
    DrawnPicture* ImageDialDirCentre = nullptr;
    TPanelLabel* LabelWindDirTitle = nullptr;
    TPanelLabel* LabelWindDir = nullptr;
    TPanelLabel* LabelWindDirMin = nullptr;
    TPanelLabel* LabelWindDirMax = nullptr;
    TPanelButton* ButtonMaritime = nullptr;
    TPanelButton* ButtonNSEW = nullptr;

    bool ShowMaritime() const { return showMaritime_; }
    bool DialShown() const { return dialShown_; }
    double Value() const { return value_; }
    double MinValue() const { return minValue_; }
    double MaxValue() const { return maxValue_; }
    TfrmHistoricPlot* Plot() const { return plot_; }

protected:
    void SectionsPlaced() override;

private:
    struct Keyword;
    static const Keyword& KeywordOf(const QString& field);

    void SetFace(bool maritime);

    PanelServices services_;
    PanelInput input_;
    // A reference into KeywordOf's static table, so it stays valid for the panel's life. It must
    // stay declared after input_, which it is initialised from.
    const Keyword& keyword_;
    PanelValueSource source_;
    StalenessCounter stale_;
    TfrmHistoricPlot* plot_ = nullptr;
    // Running means of the direction's cosine and sine, resized together by SetAveraging.
    TAverage cosAverager_;
    TAverage sinAverager_;
    BoldButtonGroup faceGroup_;
    bool showMaritime_ = false;
    bool dialShown_ = true;
    // The latest unaveraged reading in degrees, used to seed the averagers when the window
    // changes.
    double lastRaw_ = 0.0;
    double value_ = 0.0;
    double minValue_ = StartMin;
    double maxValue_ = StartMax;
};
