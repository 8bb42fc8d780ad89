/*
 * A gauge widget on top of TCorvelImage: a bar between bottomLeft and topRight, filled up to a
 * level that moves towards its target one damped step per UpdateGauge. Initialise stores the
 * corners, the motion constants, the colour and the marker geometry, then calls TakeFace. Until
 * then the drawing and motion methods report an error. DrawBar calls RestoreFace and fills the bar
 * polygon; the marker methods draw over it afterwards.
 */
#include "widgets/corvelGauge.h"

#include <cmath>

#include "widgets/corvelMotion.h"

TCorvelGauge::TCorvelGauge(QWidget* owner) : TCorvelImage(owner) {}

TCorvelGauge::~TCorvelGauge() = default;

int TCorvelGauge::Initialise(QPoint bottomLeft_, QPoint topRight_, double damping_, double mass_,
                             QRgb colour_, double markerOffset_, double markerWidth_,
                             double markerHalfHeight_) {
    // A second call reports the error and keeps the first values.
    if (Initialised()) return ReportCorvelCompError(CORVEL_COMP_ERROR_GAUGE_ALREADY_INITIALISED);
    bottomLeft = bottomLeft_;
    topRight = topRight_;
    damping = damping_;
    mass = mass_;
    // Drops the alpha byte and keeps red, green and blue, e.g. 0x80FF0000 becomes 0xFF0000.
    colour = colour_ & 0xFFFFFFu;
    markerOffset = markerOffset_;
    markerWidth = markerWidth_;
    markerHalfHeight = markerHalfHeight_;
    // Starts at rest, so the first step begins from zero speed.
    velocity = 0.0;
    TakeFace();
    return CORVEL_COMP_OK;
}

int TCorvelGauge::DrawBar() {
    if (!Initialised())
        return ReportCorvelCompError(CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_DRAW_BAR);
    RestoreFace();
    if (!levelShown) return CORVEL_COMP_OK;
    // Grey when disabled; the pen and the brush match, so the bar is one solid shape.
    const QRgb barColour = levelEnabled ? colour : Gray;
    SetPen(barColour);
    SetBrush(barColour);
    const corvel::Quad bar = corvel::BarPolygon(bottomLeft, topRight, level);
    FillPolygon(bar.data(), static_cast<int>(bar.size()));
    return CORVEL_COMP_OK;
}

int TCorvelGauge::SetNewHeight(double newLevel) {
    if (!Initialised()) {
        return ReportCorvelCompError(CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_SET_NEW_HEIGHT);
    }
    // A non-finite level leaves the previous target in place.
    if (std::isfinite(newLevel)) target = newLevel;
    return CORVEL_COMP_OK;
}

int TCorvelGauge::UpdateGauge() {
    if (!Initialised()) {
        return ReportCorvelCompError(CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_UPDATE_GAUGE);
    }
    // Unlike the dial's step, no wrap is passed.
    const corvel::GaugeMotion next = corvel::GaugeStep({level, velocity}, target, mass, damping);
    level = next.level;
    velocity = next.velocity;
    // The result is DrawBar's code.
    return DrawBar();
}

int TCorvelGauge::DrawMinMaxMarkers(double minLevel, double maxLevel) {
    // Before Initialise the picture is the face still to be taken: leave it clean.
    if (!levelShown || !Initialised()) return CORVEL_COMP_OK;
    // The pen turns silver; the brush keeps the bar's colour.
    SetPen(Silver);
    DrawMarker(minLevel);
    DrawMarker(maxLevel);
    return CORVEL_COMP_OK;
}

// The silver pen outlines the marker; the brush is white or grey depending on extraEnabled, which
// replaces the bar's colour in the brush.
int TCorvelGauge::DrawExtraMarker(double markerLevel) {
    if (!levelShown || !Initialised()) return CORVEL_COMP_OK;
    SetPen(Silver);
    SetBrush(extraEnabled ? White : Gray);
    DrawMarker(markerLevel);
    return CORVEL_COMP_OK;
}

void TCorvelGauge::DrawMarker(double markerLevel) {
    // A non-finite level is skipped; the other marker is still drawn.
    if (!std::isfinite(markerLevel)) return;
    const corvel::Triangle marker = corvel::GaugeMarkerTriangle(
        bottomLeft, topRight, markerLevel, markerOffset, markerWidth, markerHalfHeight);
    FillPolygon(marker.data(), static_cast<int>(marker.size()));
}

// Only stores the flag; DrawBar reads it on its next call.
int TCorvelGauge::EnableLevel(bool enabled) {
    levelEnabled = enabled;
    return CORVEL_COMP_OK;
}

int TCorvelGauge::EnableExtra(bool enabled) {
    extraEnabled = enabled;
    return CORVEL_COMP_OK;
}

int TCorvelGauge::ShowLevel(bool shown) {
    levelShown = shown;
    return CORVEL_COMP_OK;
}
