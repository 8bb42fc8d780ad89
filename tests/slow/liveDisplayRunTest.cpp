// The live display fed by the simulated sensor at 115200 baud through the
// receive thread, with logging on, for a while: every line sent is logged once,
// in order, and memory stays flat once the history rings are full.
//
// The short run is part of the suite. Longer runs are asked for by environment:
//   NIMBALO_LONG_RUN=1 ctest --test-dir build -R LiveDisplayRun.Long    (10 minutes, 20 lines/s)
//   NIMBALO_CPU_RUN=1  ctest --test-dir build -R LiveDisplayRun.Cpu     (60 s, 1 line/s)
// Each prints its figures: lines sent, records logged, CPU and resident memory.
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>
#include <set>

#include "data/liveDataFixture.h"
#include "data/logFileWriter.h"
#include "display/formStatus.h"
#include "fixtures/testSupport.h"
#include "link/comms.h"

namespace {

// Resident memory in kB.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// utime + stime in clock ticks of a /proc stat file (the process or one thread).
long cpuTicks(const QString& statPath) {
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();  // utime, stime
}

std::set<QString> threadIds() {
    const QStringList entries =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {entries.begin(), entries.end()};
}

// The line with sequence number n in its speed field, so that every record
// tells which line it came from.
QByteArray payloadFor(int n) {
    return "Q,045," + QByteArray::number(n / 100.0, 'f', 2).rightJustified(6, '0') +
           ",1013.2,045.0,+021.30,+008.90,+12.1,0000,";
}

void runEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct RunFigures {
    int sent = 0;
    std::int64_t accepted = 0;
    std::vector<int> logged;  // sequence numbers, in log order
    long rssStartKb = 0;
    long rssAfterMinuteKb = 0;
    long rssEndKb = 0;
    double cpuPercent = 0;         // the program's threads, the sensor's left out
    double processCpuPercent = 0;  // every thread
};

class LiveDisplayRun : public LiveData {
protected:
    RunFigures run(int seconds, double linesPerSecond) {
        RunFigures figures;
        useProfile(SensorProfiles::presetWind());
        logPath = dir.filePath(QStringLiteral("run.log"));
        logTo(logPath, true, 3600);

        PortsFolder ports;
        const std::set<QString> before = threadIds();
        SimSensor sensor;
        std::set<QString> sensorThreads;
        for (const QString& id : threadIds()) {
            if (!before.count(id)) sensorThreads.insert(id);
        }
        if (!sensor.publish(ports.path(), 3)) return figures;
        TComms comms(nullptr, 300, 0);
        PortParams params{9, 0, 0, 8, 0, 0};  // 115200 baud
        if (comms.Init(2, &params, 0) != ERR_NONE) return figures;
        TfrmInterface commandLayer;
        commandLayer.SetComms(&comms);
        auto store = makeStore(&commandLayer);
        commandLayer.StartRxService(store.get());
        commandLayer.SetRxServiceMode(RX_MODE_DATA);
        if (!waitUntil([&] { return sensor.portOpenedByProgram(); }, 5000)) return figures;

        auto window = std::make_unique<TFormStatus>();
        window->SetConfig(&config);
        window->SetSensorValues(store.get());
        window->Start(MODE_CONNECTED, QStringLiteral("1046 \"ORVANTA II\" 2.10 [A] PV=3"));
        window->resize(1200, 625);
        window->show();
        window->StartTimers();
        QCoreApplication::processEvents();

        QTimer sender;
        sender.setTimerType(Qt::PreciseTimer);
        QObject::connect(&sender, &QTimer::timeout, [&] {
            sensor.send(SimSensor::frame(payloadFor(figures.sent)));
            ++figures.sent;
        });
        sender.start(static_cast<int>(1000 / linesPerSecond));

        const auto sensorTicks = [&] {
            long ticks = 0;
            for (const QString& id : sensorThreads) {
                ticks += cpuTicks(QStringLiteral("/proc/self/task/%1/stat").arg(id));
            }
            return ticks;
        };
        // Measured from the first second on, once the window is up and drawn, with a
        // plain event loop as the program runs one (no polling of our own).
        runEventLoopFor(1000);
        figures.rssStartKb = residentKb();
        const long processStart = cpuTicks(QStringLiteral("/proc/self/stat"));
        const long sensorStart = sensorTicks();
        QElapsedTimer clock;
        clock.start();
        QTimer minuteMark;
        minuteMark.setSingleShot(true);
        QObject::connect(&minuteMark, &QTimer::timeout,
                         [&] { figures.rssAfterMinuteKb = residentKb(); });
        minuteMark.start(59'000);
        runEventLoopFor((seconds - 1) * 1000);
        const double elapsedTicks = clock.elapsed() / 1000.0 * sysconf(_SC_CLK_TCK);
        const long processTicks = cpuTicks(QStringLiteral("/proc/self/stat")) - processStart;
        figures.processCpuPercent = 100.0 * processTicks / elapsedTicks;
        figures.cpuPercent = 100.0 * (processTicks - (sensorTicks() - sensorStart)) / elapsedTicks;
        figures.rssEndKb = residentKb();
        sender.stop();

        waitUntil([&] { return store->GetLineNumber() >= figures.sent; }, 5000);
        window->close();
        window.reset();
        comms.StopRxService();
        QCoreApplication::processEvents();
        figures.accepted = store->GetLineNumber();
        store.reset();  // closes the log

        for (int n = 0;; ++n) {
            QFile log(LogFileWriter::numberedPath(logPath, n));
            if (!log.open(QIODevice::ReadOnly)) break;
            for (const QByteArray& record : log.readAll().split('\n')) {
                const QList<QByteArray> fields = record.split(',');
                if (fields.size() < 4 || !record.contains('\x02')) continue;
                figures.logged.push_back(qRound(fields[3].toDouble() * 100));
            }
        }
        return figures;
    }

    static void print(const char* name, const RunFigures& f) {
        std::printf(
            "%s: lines sent %d, accepted %lld, records logged %zu; RSS start %ld kB, after 1 min "
            "%ld kB, end %ld kB; CPU %.2f%% of one core (%.2f%% with the simulated sensor)\n",
            name, f.sent, static_cast<long long>(f.accepted), f.logged.size(), f.rssStartKb,
            f.rssAfterMinuteKb, f.rssEndKb, f.cpuPercent, f.processCpuPercent);
        std::fflush(stdout);
    }

    // Each line sent is logged exactly once, in order.
    static void expectEveryLineLoggedOnce(const RunFigures& f) {
        ASSERT_GT(f.sent, 0);
        EXPECT_EQ(f.accepted, f.sent);
        ASSERT_EQ(static_cast<int>(f.logged.size()), f.sent);
        for (int n = 0; n < f.sent; ++n) {
            ASSERT_EQ(f.logged[static_cast<size_t>(n)], n) << "record " << n;
        }
    }

    QString logPath;
};

TEST_F(LiveDisplayRun, ShortRunLogsEveryLineOnce) {
    const RunFigures figures = run(20, 20);
    print("short run", figures);
    expectEveryLineLoggedOnce(figures);
    EXPECT_TRUE(debugOutput.lines().filter(QStringLiteral("Error")).isEmpty())
        << debugOutput.lines().join('\n').toStdString();
}

TEST_F(LiveDisplayRun, LongRunKeepsMemoryFlat) {
    if (qEnvironmentVariableIsEmpty("NIMBALO_LONG_RUN")) GTEST_SKIP() << "set NIMBALO_LONG_RUN=1";
    const RunFigures figures = run(600, 20);
    print("long run", figures);
    expectEveryLineLoggedOnce(figures);
    // The history rings fill in the first minutes; beyond them nothing grows.
    EXPECT_LT(figures.rssEndKb - figures.rssAfterMinuteKb, 16 * 1024);
}

TEST_F(LiveDisplayRun, CpuAtOneLinePerSecond) {
    if (qEnvironmentVariableIsEmpty("NIMBALO_CPU_RUN")) GTEST_SKIP() << "set NIMBALO_CPU_RUN=1";
    const RunFigures figures = run(61, 1);
    print("cpu run", figures);
    expectEveryLineLoggedOnce(figures);
    EXPECT_LT(figures.cpuPercent, 3.0);
    EXPECT_LT(figures.rssEndKb, 120 * 1024);
}

}  // namespace
