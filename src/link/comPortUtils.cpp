/*
 * Timing helpers for the serial exchanges. StartTimeout arms a one-shot timer; its slot stops the
 * timer and raises a flag that TimedOut reads after serving events. The flag therefore only
 * changes while events are processed on the timer's thread. Pause serves events itself; Delay only
 * sleeps.
 */
#include "link/comPortUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

TfrmComPortUtils::TfrmComPortUtils(QObject* owner) : QObject(owner), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("frmComPortUtils"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may fire up to 5% early, cutting an answer's wait short.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TfrmComPortUtils::Timer1Timer);
}

void TfrmComPortUtils::Delay(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void TfrmComPortUtils::Pause(int ms) {
    constexpr qint64 StepMs = 10;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents();
        const qint64 left = ms - timer.elapsed();
        if (left <= 0) return;
        // Sleeps the remaining time in slices of at most 10 ms, serving events between slices. A
        // ms of zero or less returns after one pass of events.
        QThread::msleep(static_cast<unsigned long>(qMin(left, StepMs)));
    }
}

void TfrmComPortUtils::StartTimeout(int ms) {
    Timer1->stop();
    QCoreApplication::processEvents();
    Timer1->setInterval(ms);
    // Cleared after the stop and the event pass, so a time-out of the previous run delivered in
    // that pass cannot leave the flag set.
    timeoutFlag_ = 0;
    Timer1->start();
    QCoreApplication::processEvents();
}

bool TfrmComPortUtils::TimedOut() {
    QCoreApplication::processEvents();
    return timeoutFlag_ != 0;
}

void TfrmComPortUtils::Timer1Timer() {
    Timer1->stop();
    timeoutFlag_ = 1;
}
