#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

#include "config/fieldUnit.h"
#include "config/reportFields.h"
#include "data/sensorValueStore.h"

class QEvent;
class QTimer;
class TFormLogging;
class TLanguage;
class TRegistryHandler;
class TfrmInterface;
class TfrmReportingFormat;

namespace SensorValueKinds {
// The output type of a keyword's getter, by what its field holds.
template <FieldKind kind>
struct Output {
    using Type = QString;  // the text kinds
};
template <>
struct Output<FieldKind::Number> {
    using Type = double;
};
template <>
struct Output<FieldKind::YesNo> {
    using Type = bool;
};
}  // namespace SensorValueKinds

// The live-data store of one connection: it takes the data lines that the
// receive thread announces with WM_LINE_RECEIVED, tests, counts, logs and parses
// them into its values, which the display reads through the typed getters. Every
// getter answers 0 with its outputs, or ERR_NO_VALID_VALUE with them untouched.
// An 8-second tick turns the line count into a rate and marks the values stale
// when no line came in.
class TfrmSensorValues : public QObject {
    Q_OBJECT
public:
    static constexpr int DataRatePeriodMs = 8000;
    static constexpr int InputCount = SensorValueStore::InputCount;

    // The registry holder only goes on to the log writer.
    TfrmSensorValues(QObject* owner, TfrmInterface* commandLayer, TfrmReportingFormat* format,
                     TRegistryHandler* registry, TLanguage* language);
    ~TfrmSensorValues() override;

    // One pass over the queued lines: each is tested, counted, logged and parsed,
    // in queue order; a line that fails its test is dropped and ends the pass.
    // Called while a pass runs, it runs one more pass after that one.
    void ProcessRx();
    // 0, ERR_BAD_REP_FORMAT_HANDLE or ERR_REPORT_FIELD_COUNT.
    int ParseLine(const QString& line);

    // Every known keyword: Get<Key>, and Is<Key>Present where the table has one.
#define NIMBALO_STORE_OPS_PLAIN(Key, keyword, alternative, kind)                 \
    int Get##Key(SensorValueKinds::Output<FieldKind::kind>::Type& value) const { \
        return read(ReportField::Key, value);                                    \
    }                                                                            \
    bool Is##Key##Present() const { return IsPresent(ReportField::Key); }
#define NIMBALO_STORE_OPS_HIDDEN(Key, keyword) \
    int Get##Key(double& value) const { return read(ReportField::Key, value); }
#define NIMBALO_STORE_OPS_UNIT(Key, ...)                      \
    int Get##Key(double& value, FieldUnit& unit) const {      \
        return values_.number(ReportField::Key, value, unit); \
    }                                                         \
    bool Is##Key##Present() const { return IsPresent(ReportField::Key); }
    NIMBALO_REPORT_FIELDS(NIMBALO_STORE_OPS_PLAIN, NIMBALO_STORE_OPS_HIDDEN, NIMBALO_STORE_OPS_UNIT,
                          NIMBALO_STORE_OPS_UNIT)
#undef NIMBALO_STORE_OPS_PLAIN
#undef NIMBALO_STORE_OPS_HIDDEN
#undef NIMBALO_STORE_OPS_UNIT

    // Inputs by index 0-9; another index answers ERR_NO_VALID_VALUE. A digital
    // count is the count of the newest line for every reader; a reader that adds
    // counts up adds one when GetLineNumber has moved on.
    int GetAnalog(int input, double& value, FieldUnit& unit) const {
        return values_.analog(input, value, unit);
    }
    int GetDigital(int input, double& count, FieldUnit& unit) const {
        return values_.digital(input, count, unit);
    }
    bool IsAnalogPresent(int input) const;
    bool IsDigitalPresent(int input) const;
    QString GetAnalogUnitText(int input) const;
    QString GetDigitalUnitText(int input) const;

    // By keyword, for callers that walk the keyword table.
    bool IsPresent(ReportField field) const;
    const SensorValueStore& Values() const { return values_; }

    // Accepted lines since the store was made; moves on by one per line.
    std::int64_t GetLineNumber() const { return values_.lineNumber(); }
    // Lines per second over the last 8-second period; 0 before the first tick.
    double GetDataRate() const { return dataRate_; }
    // The last log write succeeded (false while logging is off).
    bool IsLoggingOk() const { return loggingOk_; }
    // Shows the log writer's dialog modally; 0.
    int ShowLogging();
    TFormLogging* Logging() const { return logging_.get(); }
    // A pass is running (it may be waiting in a box).
    bool IsProcessing() const { return inPass_; }

    // The line-rate tick.
    void TimerDataRateTimer();

    QTimer* TimerDataRate;

signals:
    // A pass has ended (after any passes deferred while it ran).
    void passEnded();

protected:
    bool event(QEvent* event) override;

private:
    int read(ReportField field, double& value) const { return values_.number(field, value); }
    int read(ReportField field, bool& value) const { return values_.yesNo(field, value); }
    int read(ReportField field, QString& value) const { return values_.text(field, value); }
    void takeQueuedLines();

    TfrmInterface* commandLayer_;
    TfrmReportingFormat* format_;
    std::unique_ptr<TFormLogging> logging_;
    SensorValueStore values_;
    std::mutex parseLock_;
    double linesThisPeriod_ = 0.0;
    double dataRate_ = 0.0;
    bool loggingOk_ = false;
    bool inPass_ = false;
    int deferredPasses_ = 0;
};
