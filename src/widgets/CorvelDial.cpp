/*
 * A dial widget on top of TCorvelImage. Initialise stores the needle and marker geometry and the
 * motion constants, then calls TakeFace; until then the drawing and motion methods report an error
 * and do nothing. Each tick, UpdateDial moves position and velocity one step towards target
 * through DialStep, then calls DrawAngle. DrawAngle calls RestoreFace and fills the needle
 * triangle on top. DrawMinMaxMarkers is meant to run after that, drawing over the same picture.
 */
#include "widgets/CorvelDial.h"

#include <cmath>

#include "widgets/corvelMotion.h"

TCorvelDial::TCorvelDial(QWidget* owner) : TCorvelImage(owner) {}

TCorvelDial::~TCorvelDial() = default;

int TCorvelDial::Initialise(double angleOffset_, int needleLength_, int needleTail_,
                            double needleHalfAngle_, double mass_, double damping_, bool wrap_,
                            double markerRadius_, double markerLength_, double markerHalfAngle_) {
    // A second call reports the error and keeps the first values.
    if (Initialised()) return ReportCorvelCompError(CORVEL_COMP_ERROR_DIAL_ALREADY_INITIALISED);
    angleOffset = angleOffset_;
    needleLength = needleLength_;
    needleTail = needleTail_;
    needleHalfAngle = needleHalfAngle_;
    mass = mass_;
    damping = damping_;
    wrap = wrap_;
    markerRadius = markerRadius_;
    markerLength = markerLength_;
    markerHalfAngle = markerHalfAngle_;
    TakeFace();
    return CORVEL_COMP_OK;
}

int TCorvelDial::DrawAngle() {
    if (!Initialised())
        return ReportCorvelCompError(CORVEL_COMP_ERROR_DIAL_UNINITIALISED_DRAW_ANGLE);
    RestoreFace();
    if (!needleShown) return CORVEL_COMP_OK;
    // The pen and the brush get the same colour, so the needle is one solid shape.
    const QRgb colour = needleEnabled ? White : Gray;
    SetPen(colour);
    SetBrush(colour);
    // The needle points at position plus angleOffset; markers use the same offset.
    const corvel::Triangle needle =
        corvel::NeedleTriangle(corvel::DialCentre(Picture().width(), Picture().height()),
                               position + angleOffset, needleLength, needleTail, needleHalfAngle);
    FillPolygon(needle.data(), static_cast<int>(needle.size()));
    return CORVEL_COMP_OK;
}

int TCorvelDial::SetNewAngle(double angle) {
    if (!Initialised()) {
        return ReportCorvelCompError(CORVEL_COMP_ERROR_DIAL_UNINITIALISED_SET_NEW_ANGLE);
    }
    // A non-finite angle leaves the previous target in place.
    if (std::isfinite(angle)) target = angle;
    return CORVEL_COMP_OK;
}

int TCorvelDial::UpdateDial() {
    if (!Initialised()) {
        return ReportCorvelCompError(CORVEL_COMP_ERROR_DIAL_UNINITIALISED_UPDATE_DIAL);
    }
    // One step per call; wrap is passed on to DialStep with the current position and velocity.
    const corvel::DialMotion next =
        corvel::DialStep({position, velocity}, target, mass, damping, wrap);
    position = next.position;
    velocity = next.velocity;
    // The result is DrawAngle's code.
    return DrawAngle();
}

int TCorvelDial::DrawMinMaxMarkers(double minAngle, double maxAngle) {
    // Before Initialise the picture is the face still to be taken: leave it clean.
    if (!needleShown || !Initialised()) return CORVEL_COMP_OK;
    // The pen turns silver; the brush keeps the needle's colour.
    SetPen(Silver);
    DrawMarker(minAngle);
    DrawMarker(maxAngle);
    return CORVEL_COMP_OK;
}

void TCorvelDial::DrawMarker(double angle) {
    // A non-finite marker angle is skipped; the other marker is still drawn.
    if (!std::isfinite(angle)) return;
    const corvel::Triangle marker = corvel::DialMarkerTriangle(
        corvel::DialCentre(Picture().width(), Picture().height()), angleOffset + angle,
        markerRadius, markerLength, markerHalfAngle);
    FillPolygon(marker.data(), static_cast<int>(marker.size()));
}

int TCorvelDial::SetNewFace(const QImage& face) {
    ReplaceFace(face);
    return CORVEL_COMP_OK;
}

int TCorvelDial::SetNewFace(QSize size, Drawing face) {
    ReplaceFace(size, std::move(face));
    return CORVEL_COMP_OK;
}

// Only stores the flag; DrawAngle reads it on its next call.
int TCorvelDial::EnableNeedle(bool enabled) {
    needleEnabled = enabled;
    return CORVEL_COMP_OK;
}

int TCorvelDial::ShowNeedle(bool shown) {
    needleShown = shown;
    return CORVEL_COMP_OK;
}
