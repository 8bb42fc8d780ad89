/*
 * Runs the receive side of one connection on the event loop: WM_LINE_RECEIVED events start
 * ProcessRx, which drains the command layer's queue through takeQueuedLines. The 8-second timer,
 * started in the constructor, turns the lines counted since the last tick into a rate. The log
 * writer is owned here and made without a parent.
 */
#include "data/sensorValues.h"

#include <QEvent>
#include <QTimer>

#include "config/reportingFormat.h"
#include "data/logging.h"
#include "link/interface.h"
#include "link/resultCodes.h"
#include "platform/windowMessages.h"
#include "services/exceptionBox.h"

TfrmSensorValues::TfrmSensorValues(QObject* owner, TfrmInterface* commandLayer,
                                   TfrmReportingFormat* format, TRegistryHandler* registry,
                                   TLanguage* language)
    : QObject(owner),
      commandLayer_(commandLayer),
      format_(format),
      logging_(std::make_unique<TFormLogging>(nullptr, language, registry)) {
    setObjectName(QStringLiteral("frmSensorValues"));
    TimerDataRate = new QTimer(this);
    TimerDataRate->setObjectName(QStringLiteral("TimerDataRate"));
    TimerDataRate->setInterval(DataRatePeriodMs);
    connect(TimerDataRate, &QTimer::timeout, this, &TfrmSensorValues::TimerDataRateTimer);
    TimerDataRate->start();
}

TfrmSensorValues::~TfrmSensorValues() = default;

bool TfrmSensorValues::event(QEvent* event) {
    // Only the line announcement is handled here; every other event goes to QObject.
    if (event->type() != WM_LINE_RECEIVED) return QObject::event(event);
    ProcessRx();
    return true;
}

// A pass never nests: an announcement that arrives while one runs (a box shown
// from it runs the event loop) is served right after it, in order.
void TfrmSensorValues::ProcessRx() {
    if (inPass_) {
        ++deferredPasses_;
        return;
    }
    inPass_ = true;
    int passes = 1;
    while (passes > 0) {
        --passes;
        RunGuarded([this] { takeQueuedLines(); });
        // Passes asked for during this one are added after it: two announcements during a pass
        // give two more passes, each draining the queue again.
        passes += deferredPasses_;
        deferredPasses_ = 0;
    }
    inPass_ = false;
    // passEnded comes only after the last deferred pass, which is what PartsAfterPass waits for
    // before freeing this store.
    emit passEnded();
}

void TfrmSensorValues::takeQueuedLines() {
    if (!commandLayer_) return;
    for (;;) {
        int count = 0;
        commandLayer_->GetRxLineCount(count);
        if (count <= 0) return;
        QString line;
        if (commandLayer_->PopRxLine(line) != ERR_NONE) return;
        if (TfrmInterface::ValidateChecksum(line) != ERR_NONE) return;
        linesThisPeriod_ += 1.0;
        // The logging flag follows the newest write, so one failed write shows as not logging
        // until a later write succeeds.
        loggingOk_ = logging_->WriteLogLine(line) == ERR_NONE;
        {
            // The line count and the parse run together under parseLock_, so the count always
            // moves on with the values it describes.
            const std::lock_guard<std::mutex> lock(parseLock_);
            values_.countLine();
            ParseLine(line);
        }
    }
}

int TfrmSensorValues::ParseLine(const QString& line) { return values_.parse(line, format_); }

void TfrmSensorValues::TimerDataRateTimer() {
    // Lines per second over the 8-second period: 40 lines give 40 × 0.125 = 5.0.
    dataRate_ = linesThisPeriod_ * 0.125;
    // A period with no line marks every value stale, so getters answer ERR_NO_VALID_VALUE until
    // the next line.
    if (linesThisPeriod_ == 0.0) values_.invalidate();
    linesThisPeriod_ = 0.0;
}

int TfrmSensorValues::ShowLogging() {
    logging_->ShowModal();
    return ERR_NONE;
}

bool TfrmSensorValues::IsPresent(ReportField field) const {
    return format_ && format_->IsPresent(field);
}

bool TfrmSensorValues::IsAnalogPresent(int input) const {
    return format_ && format_->IsAnalogPresent(input);
}

bool TfrmSensorValues::IsDigitalPresent(int input) const {
    return format_ && format_->IsDigitalPresent(input);
}

QString TfrmSensorValues::GetAnalogUnitText(int input) const {
    return format_ ? format_->GetAnalogUnitText(input) : QString();
}

QString TfrmSensorValues::GetDigitalUnitText(int input) const {
    return format_ ? format_->GetDigitalUnitText(input) : QString();
}
