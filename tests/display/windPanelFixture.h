#pragma once

#include <QByteArray>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <cmath>
#include <memory>

#include "data/liveDataFixture.h"
#include "display/dirDialDisplay.h"
#include "display/gaugeDlg.h"
#include "display/speedDialDisplay.h"
#include "widgets/CorvelDial.h"

// Answers the gauge-range dialog like a user: types the two limits and presses Set.
class RangeDialogUser final : public MessageService {
public:
    void showMessage(const QString&, const QString&, MessageIcon) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    int execDialog(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        if (auto* range = qobject_cast<TfrmGaugeDlg*>(&dialog)) {
            shownTitle = range->laTitle->text();
            range->edMin->setText(min);
            range->edMax->setText(max);
            range->accept();
        }
        return dialog.result();
    }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }

    QString min;
    QString max;
    QString shownTitle;
};

// Labels whose text does not fit: a single line wider than the label, or
// wrapped text taller than it.
inline QStringList clippedLabels(const QWidget& panel) {
    QStringList clipped;
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const bool fits = label->wordWrap()
                              ? metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                     Qt::TextWordWrap, label->text())
                                        .height() <= label->height()
                              : metrics.horizontalAdvance(label->text()) <= label->width();
        if (!fits) clipped << panel.objectName() + "/" + label->objectName() + ": " + label->text();
    }
    // Buttons measured in bold, as the chosen one shows its caption.
    for (const QPushButton* button : panel.findChildren<QPushButton*>()) {
        if (button->isHidden()) continue;
        QFont bold = button->font();
        bold.setBold(true);
        if (QFontMetrics(bold).horizontalAdvance(button->text()) + 2 > button->width()) {
            clipped << panel.objectName() + "/" + button->objectName() + ": " + button->text();
        }
    }
    return clipped;
}

// A sensor that reports every wind keyword the two dial panels show, in m/s,
// and lines built from a few readings.
class WindPanelTest : public LiveData {
protected:
    struct Reading {
        QByteArray dir = "045";
        QByteArray speed = "010.00";
        QByteArray uAxis = "+000.00";
        QByteArray heading = "123.46";
    };

    void SetUp() override {
        LiveData::SetUp();
        frmGaugeDlg = &rangeDialog;
        useFormat(
            "NODE,DIR,SPEED,CSPEED,AVGSPEED,AVGCSPEED,GSPEED,CGSPEED,U-AXIS,HEADING,AVGDIR,"
            "STATUS,CHECK",
            "-, -, MS, MS, MS, MS, MS, MS, MS, -, -, -, -");
        store = makeStore(&lines);
    }
    void TearDown() override {
        frmGaugeDlg = nullptr;
        if (user_) setMessageService(std::move(previousService_));
    }

    template <typename Panel>
    Panel* make(const QString& field, double min, double max) {
        return new Panel(&window, &config, store.get(), field, min, max);
    }
    static void tick(VDisplay& panel, int times = 1, bool markers = false) {
        for (int i = 0; i < times; ++i) {
            panel.UpdateData();
            panel.UpdateDisplay(markers);
        }
    }
    // Installs a scripted user for the range dialog.
    RangeDialogUser& user() {
        if (!user_) {
            auto service = std::make_unique<RangeDialogUser>();
            user_ = service.get();
            previousService_ = setMessageService(std::move(service));
        }
        return *user_;
    }

    void feed(const Reading& r) {
        feedPayload("Q," + r.dir + "," + r.speed + "," + r.speed + "," + r.speed + "," + r.speed +
                    "," + r.speed + "," + r.speed + "," + r.uAxis + "," + r.heading + "," + r.dir +
                    ",0000,");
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

    void feedPayload(const QByteArray& payload) { ASSERT_EQ(store->ParseLine(queued(payload)), 0); }

    QueuedLines lines;
    std::unique_ptr<TfrmSensorValues> store;
    QWidget window;
    TfrmGaugeDlg rangeDialog;

private:
    RangeDialogUser* user_ = nullptr;
    std::unique_ptr<MessageService> previousService_;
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
