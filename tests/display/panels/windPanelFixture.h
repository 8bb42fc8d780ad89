#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <cmath>

#include "display/panelFixture.h"
#include "display/panels/dirDialDisplay.h"
#include "display/panels/speedDialDisplay.h"
#include "widgets/CorvelDial.h"

// A sensor that reports every wind keyword the two dial panels show, in m/s,
// and lines built from a few readings.
class WindPanelTest : public GaugePanelTest {
protected:
    struct Reading {
        QByteArray dir = "045";
        QByteArray speed = "010.00";
        QByteArray uAxis = "+000.00";
        QByteArray heading = "123.46";
    };

    void SetUp() override {
        GaugePanelTest::SetUp();
        connectToFormat(
            "NODE,DIR,SPEED,CSPEED,AVGSPEED,AVGCSPEED,GSPEED,CGSPEED,U-AXIS,HEADING,AVGDIR,"
            "STATUS,CHECK",
            "-, -, MS, MS, MS, MS, MS, MS, MS, -, -, -, -");
    }

    void feed(const Reading& r) {
        GaugePanelTest::feed("Q," + r.dir + "," + r.speed + "," + r.speed + "," + r.speed + "," +
                             r.speed + "," + r.speed + "," + r.speed + "," + r.uAxis + "," +
                             r.heading + "," + r.dir + ",0000,");
    }
    void feedSpeed(const char* speed) {
        Reading r;
        r.speed = speed;
        feed(r);
    }
    void feedDir(const char* dir) {
        Reading r;
        r.dir = dir;
        feed(r);
    }
    void feedAxis(const char* axis) {
        Reading r;
        r.uAxis = axis;
        feed(r);
    }

    // Lays a panel out as the live-display window does for a window of one dial.
    static void layOut(VDisplay& panel, int scrollWidth = 300) {
        QWidget scrollBox;
        scrollBox.resize(scrollWidth, 400);
        panel.Resize(scrollBox, PanelLayout{1, 1, scrollWidth});
    }

    // Lets the needle come to rest at its target.
    static void settle(VDisplay& panel, int ticks = 400) {
        for (int i = 0; i < ticks; ++i) panel.UpdateDisplay(false);
    }

    QString tr(const char* key) const { return mainWindow.language->Translate(key); }
};

// Where a dial's picture lies inside its panel, to probe the rendered panel.
struct DialOnPanel {
    QPoint centre;
    double scale;  // panel pixels per picture pixel

    static DialOnPanel Of(const QWidget& panel, const TCorvelDial& dial) {
        const QPoint origin = dial.mapTo(&panel, QPoint(0, 0));
        return {origin + QPoint(dial.width() / 2, dial.height() / 2), dial.width() / 208.0};
    }
    // The panel pixel at radius (picture pixels) along a drawn angle, clockwise from 12.
    QPoint At(double drawnAngle, double radius) const {
        return centre +
               QPoint(static_cast<int>(std::lround(std::sin(drawnAngle) * radius * scale)),
                      static_cast<int>(std::lround(-std::cos(drawnAngle) * radius * scale)));
    }
};
