#pragma once

#include <QPoint>

#include "widgets/corvelCompError.h"
#include "widgets/corvelImage.h"

// A vertical bar over a scale picture, gliding towards its target level one
// damped step per refresh tick. Operations return a CorvelCompError code.
class TCorvelGauge : public TCorvelImage {
    Q_OBJECT
public:
    explicit TCorvelGauge(QWidget* owner = nullptr);
    ~TCorvelGauge() override;

    // colour is 0xRRGGBB (a QRgb), not a BGR colour value: clRed is 0xFF0000.
    int Initialise(QPoint bottomLeft, QPoint topRight, double damping, double mass, QRgb colour,
                   double markerOffset, double markerWidth, double markerHalfHeight);
    int DrawBar();
    // A non-finite level is ignored.
    int SetNewHeight(double level);
    int UpdateGauge();
    // Markers draw over the last DrawBar; nothing while hidden or before Initialise.
    int DrawMinMaxMarkers(double minLevel, double maxLevel);
    int DrawExtraMarker(double level);
    int EnableLevel(bool enabled);
    int EnableExtra(bool enabled);
    int ShowLevel(bool shown);

    double Level() const { return level; }
    double Velocity() const { return velocity; }
    double Target() const { return target; }
    QPoint BottomLeft() const { return bottomLeft; }
    QPoint TopRight() const { return topRight; }
    QRgb Colour() const { return colour; }
    bool LevelEnabled() const { return levelEnabled; }
    bool ExtraEnabled() const { return extraEnabled; }
    bool LevelShown() const { return levelShown; }

private:
    void DrawMarker(double markerLevel);

    QPoint bottomLeft{0, 0};
    QPoint topRight{0, 0};
    double damping = 2.0;
    double mass = 10.0;
    QRgb colour = White;
    double level = 0.5;
    double target = 0.0;
    double velocity = 0.0;
    double markerWidth = 0.0;
    double markerHalfHeight = 0.0;
    double markerOffset = 0.0;
    bool levelEnabled = false;
    bool extraEnabled = false;
    bool levelShown = false;
};
