/*
 * Provides a fixture that opens the live-display window with an injected panel factory. The
 * factory builds StubPanel objects that append every call to one shared CallLog and can be made to
 * throw. Set throwingFields, throwing and widthRule before startWindow, because the factory reads
 * them as each panel is created. Each created panel is recorded in panels and copies the fixture's
 * widthRule. callsOf then picks log entries by operation name.
 */
#pragma once

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "data/liveDataFixture.h"
#include "display/formStatus.h"
#include "display/kit/vdisplay.h"
#include "display/panelFactory.h"

// Every call the stand-in panels receive, in order, as "FIELD:Operation(argument)".
using CallLog = QStringList;

// A stand-in display panel: records its calls; throws from the operations named in `throwing`.
class StubPanel final : public QWidget, public VDisplay {
public:
    // throwing is taken by value and moved into the member, so the caller's set is left unchanged.
    StubPanel(QWidget* owner, CallLog& log, PanelKind kind, const QString& field, double rangeMin,
              double rangeMax, std::set<QString> throwing = {})
        : QWidget(owner),
          kind(kind),
          field(field),
          rangeMin(rangeMin),
          rangeMax(rangeMax),
          log_(log),
          throwing_(std::move(throwing)) {
        // The "stub_" prefix plus the field name gives each panel a findable object name, for
        // example "stub_PRESS".
        setObjectName(QStringLiteral("stub_") + field);
        resize(100, 300);
    }

    void UpdateData() override { call(QStringLiteral("UpdateData")); }
    void UpdateDisplay(bool markersOn) override {
        // The flag is logged as 0 or 1, giving entries such as "PRESS:UpdateDisplay(1)".
        call(QStringLiteral("UpdateDisplay"), markersOn ? 1 : 0);
    }
    void SetAveraging(int samples) override { call(QStringLiteral("SetAveraging"), samples); }
    void ResetMarkers() override { call(QStringLiteral("ResetMarkers")); }
    void SaveSettings() override { call(QStringLiteral("SaveSettings")); }
    void AddToHistoricPlot() override { call(QStringLiteral("AddToHistoricPlot")); }
    void LoadSettings(TfrmGuiSettings& settings) override {
        // loadedFrom is set before the call is logged, so it is recorded even when LoadSettings is
        // set to throw.
        loadedFrom = &settings;
        call(QStringLiteral("LoadSettings"));
    }
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override {
        // The scroll width and layout are stored and the resize is applied before logging. A
        // throwing Resize therefore still leaves the new size in place.
        scrollWidth = scrollBox.width();
        lastLayout = layout;
        // Only the width changes; the height stays as it was, 300 unless changed elsewhere.
        if (widthRule) resize(widthRule(*this, scrollWidth), height());
        call(QStringLiteral("Resize"));
    }

    PanelKind kind;
    QString field;
    double rangeMin;
    double rangeMax;
    TfrmGuiSettings* loadedFrom = nullptr;
    // -1 means Resize has not been called.
    int scrollWidth = -1;
    PanelLayout lastLayout;
    // The width the panel takes on a resize, from the scroll box's; none keeps its width.
    std::function<int(const StubPanel&, int)> widthRule;

protected:
    // A grey frame with the field's name, so screenshots show where each panel lies.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QColor(128, 128, 128));
        // The frame is inset 4 pixels on every side, so adjacent panels show separate outlines.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
        painter.drawText(rect(), Qt::AlignCenter, field);
    }

private:
    // Every operation appends its entry first and then, if the operation is listed in throwing_,
    // throws. A failing call therefore still appears in the log.
    void call(const QString& operation, std::optional<int> argument = std::nullopt) {
        log_.append(field + QLatin1Char(':') + operation +
                    (argument ? QStringLiteral("(%1)").arg(*argument) : QString()));
        if (throwing_.count(operation)) throw std::runtime_error("stub panel failure");
    }

    // This is a reference, so the CallLog must outlive every panel that writes to it.
    CallLog& log_;
    std::set<QString> throwing_;
};

// The live-display window over the shipped default settings and a configuration
// read from a sensor profile, with stand-in panels.
class StatusWindowTest : public LiveData {
protected:
    // The lambda captures this, so the fixture's sets and widthRule are read at the moment each
    // panel is built, not when the factory is made.
    PanelFactory stubFactory() {
        return [this](PanelKind kind, QWidget* owner, TFormConfig*, TfrmSensorValues*,
                      const QString& field, double rangeMin, double rangeMax) -> CreatedPanel {
            auto* panel =
                new StubPanel(owner, calls, kind, field, rangeMin, rangeMax,
                              throwingFields.count(field) ? throwing : std::set<QString>{});
            panel->widthRule = widthRule;
            // The owner widget parents each panel, so these pointers are valid only while the
            // window that owns them lives.
            panels.push_back(panel);
            return panel;
        };
    }
    // A window started on the current configuration, on the screen given or the primary one.
    std::unique_ptr<TFormStatus> startWindow(ConnectionMode mode = MODE_CONNECTED,
                                             const QString& identity = QStringLiteral("1046"),
                                             QScreen* screen = nullptr) {
        auto window = std::make_unique<TFormStatus>(nullptr, stubFactory());
        // The screen is set before configuration and Start, so the window is placed on it before
        // its panels are laid out.
        if (screen) window->setScreen(screen);
        window->SetConfig(&config);
        window->SetSensorValues(store.get());
        window->Start(mode, identity);
        return window;
    }
    void SetUp() override {
        LiveData::SetUp();
        // The store reads from the lines queue, so tests queue raw lines there before parsing.
        store = makeStore(&lines);
    }
    // section(':', 1) keeps everything after the first colon, and the match is a prefix match.
    // "Update" therefore selects both "PRESS:UpdateData" and "PRESS:UpdateDisplay(1)".
    QStringList callsOf(const QString& operation) const {
        QStringList found;
        for (const QString& call : calls) {
            if (call.section(QLatin1Char(':'), 1).startsWith(operation)) found.append(call);
        }
        return found;
    }

    QueuedLines lines;
    std::unique_ptr<TfrmSensorValues> store;
    CallLog calls;
    std::vector<StubPanel*> panels;
    std::set<QString> throwingFields;
    std::set<QString> throwing;
    std::function<int(const StubPanel&, int)> widthRule;
};
