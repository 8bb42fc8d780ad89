#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "data/liveDataFixture.h"
#include "display/kit/gaugeDlg.h"
#include "display/kit/gaugePanel.h"
#include "display/kit/panelLabel.h"

#include "clippedText.h"

// Answers the gauge-range dialog like a user: types the two limits and presses
// Set (or Cancel), running the dialog's own check.
class RangeDialogUser final : public MessageService {
public:
    void showMessage(const QString& caption, const QString& text, MessageIcon) override {
        boxes.push_back(caption + QStringLiteral(": ") + text);
    }
    bool askYesNo(const QString&, const QString&) override { return false; }
    int execDialog(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        if (auto* range = qobject_cast<TfrmGaugeDlg*>(&dialog)) {
            shownTitle = range->laTitle->text();
            if (press) {
                range->edMin->setText(min);
                range->edMax->setText(max);
                range->accept();
            }
        }
        return dialog.result();
    }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }

    bool press = true;
    QString min;
    QString max;
    QString shownTitle;
    QStringList boxes;
};

// A connection's configuration and value store with the shipped default
// settings and translations, a live-display window to own the panels, and the
// program's range dialog.
class GaugePanelTest : public LiveData {
protected:
    void SetUp() override {
        LiveData::SetUp();
        frmGaugeDlg = &rangeDialog;
    }
    void TearDown() override {
        frmGaugeDlg = nullptr;
        if (user_) setMessageService(std::move(previousService));
    }

    // The sensor's configuration; the store then reads lines of its format.
    void connectTo(const SensorProfile& profile) {
        useProfile(profile);
        store = makeStore(&lines);
    }
    void connectToFormat(const QByteArray& report, const QByteArray& units) {
        useFormat(report, units);
        store = makeStore(&lines);
    }
    // One data line, then as many refresh ticks as asked.
    void feed(const QByteArray& payload) { ASSERT_EQ(store->ParseLine(queued(payload)), 0); }
    static void tick(VDisplay& panel, int times = 1, bool markers = false) {
        for (int i = 0; i < times; ++i) {
            panel.UpdateData();
            panel.UpdateDisplay(markers);
        }
    }
    template <typename Panel>
    Panel* make(const QString& field, double min, double max) {
        return new Panel(&window, &config, store.get(), field, min, max);
    }
    static QStringList scale(const TGaugePanel& panel) {
        QStringList texts;
        for (QLabel* label : panel.ScaleLabels()) texts << label->text();
        return texts;
    }
    // Installs a scripted user for the range dialog.
    RangeDialogUser& user() {
        if (!user_) {
            auto service = std::make_unique<RangeDialogUser>();
            user_ = service.get();
            previousService = setMessageService(std::move(service));
        }
        return *user_;
    }

    QueuedLines lines;
    std::unique_ptr<TfrmSensorValues> store;
    QWidget window;
    TfrmGaugeDlg rangeDialog;
    RangeDialogUser* user_ = nullptr;
    std::unique_ptr<MessageService> previousService;
};
