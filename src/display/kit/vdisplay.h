#pragma once

class QWidget;
class TfrmGuiSettings;

// The live-display window's layout record that every panel's Resize reads.
struct PanelLayout {
    int displayCount = 0;  // panels built; 0 until the build is finished
    int dialCount = 0;     // panels among them that show a needle dial
    int baseWidth = 0;     // the window's width right after the panels were built
};

// What the live-display window asks of a display panel. Panels are QWidgets
// first and VDisplay second; the window keeps them only as VDisplay pointers,
// in creation order.
class VDisplay {
public:
    virtual ~VDisplay() = default;

    // Every refresh tick, on every panel, before any UpdateDisplay of that tick.
    virtual void UpdateData() = 0;
    // Every refresh tick, after all UpdateData calls.
    virtual void UpdateDisplay(bool markersOn) = 0;
    virtual void SetAveraging(int samples) = 0;
    virtual void ResetMarkers() = 0;
    virtual void SaveSettings() = 0;
    // Once a second.
    virtual void AddToHistoricPlot() = 0;
    virtual void LoadSettings(TfrmGuiSettings& settings) = 0;
    // On every resize of the window once the panels exist; scrollBox is the
    // window's scroll box, whose width the panel widths follow.
    virtual void Resize(const QWidget& scrollBox, const PanelLayout& layout) = 0;
};
