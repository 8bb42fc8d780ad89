#pragma once

#include <QObject>
#include <QString>

class QTimer;

// The serial channel's helper: a one-shot time-out that runs on the GUI thread's
// timers, a delay, and the serial layer's trace sink.
class TfrmComPortUtils : public QObject {
    Q_OBJECT
public:
    explicit TfrmComPortUtils(QObject* owner = nullptr);

    // Sleeps the calling thread.
    void Delay(int ms);
    // Waits on the GUI thread, serving pending events in short steps, so other
    // windows' timers and messages keep running during an exchange.
    static void Pause(int ms);
    void StartTimeout(int ms);
    // Processes pending events, then tells whether the time-out has fired.
    bool TimedOut();
    void Timer1Timer();
    bool PortOpenedHook() { return true; }
    void PortClosingHook() {}
    // Trace sink of the serial layer; traces are not kept.
    void Log(const QString&) {}

    QTimer* Timer1;

private:
    int timeoutFlag_ = 0;
};
