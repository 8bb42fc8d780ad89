#pragma once

#include "widgets/corvelCompError.h"
#include "widgets/corvelImage.h"

// A needle that turns over a round face, gliding towards its target one damped
// step per refresh tick. Operations return a CorvelCompError code.
class TCorvelDial : public TCorvelImage {
    Q_OBJECT
public:
    explicit TCorvelDial(QWidget* owner = nullptr);
    ~TCorvelDial() override;

    int Initialise(double angleOffset, int needleLength, int needleTail, double needleHalfAngle,
                   double mass, double damping, bool wrap, double markerRadius, double markerLength,
                   double markerHalfAngle);
    int DrawAngle();
    // A non-finite angle is ignored.
    int SetNewAngle(double angle);
    int UpdateDial();
    // Draws over the last DrawAngle; nothing while hidden or before Initialise.
    int DrawMinMaxMarkers(double minAngle, double maxAngle);
    int SetNewFace(const QImage& face);
    // The face as a drawing of that size, which a scaled screen shows sharp.
    int SetNewFace(QSize size, Drawing face);
    int EnableNeedle(bool enabled);
    int ShowNeedle(bool shown);

    double Position() const { return position; }
    double Velocity() const { return velocity; }
    double Target() const { return target; }
    double AngleOffset() const { return angleOffset; }
    bool Wrap() const { return wrap; }
    bool NeedleEnabled() const { return needleEnabled; }
    bool NeedleShown() const { return needleShown; }

private:
    void DrawMarker(double angle);

    int needleLength = 85;
    int needleTail = 30;
    double needleHalfAngle = 0.04;
    double angleOffset = 0.0;
    double mass = 1.0;
    double damping = 0.5;
    bool wrap = false;
    double markerRadius = 0.0;
    double markerLength = 0.0;
    double markerHalfAngle = 0.0;
    double position = 0.0;
    double velocity = 0.0;
    double target = 0.0;
    bool needleEnabled = false;
    bool needleShown = false;
};
