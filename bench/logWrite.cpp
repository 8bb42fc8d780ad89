// One log write with rotation on, 100 log files already in the folder.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/logFileWriter.h"

namespace {

void BM_LogWriteWithRotation(benchmark::State& state) {
    // The folder and everything in it are removed when dir goes out of scope at the end of the
    // benchmark.
    QTemporaryDir dir;
    LogOptions options;
    options.path = dir.path() + QStringLiteral("/Nimbalo.log");
    options.enabled = true;
    options.rotate = true;
    options.addTimestamp = true;
    options.entriesPerFile = 1'000'000'000;
    // The 100 numbered files, each with a header and one entry, exist before the writer is
    // constructed, so the writer starts with all of them in the folder.
    for (int n = 0; n < 100; ++n) {
        QFile file(LogFileWriter::numberedPath(options.path, n));
        file.open(QIODevice::WriteOnly);
        file.write("Logfile\r\n000000,first\r\n");
    }
    LogFileWriter writer(options);
    const QByteArray line =
        "\x02Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,\x03"
        "2C";
    // The same line goes through write() each time, with the timestamp and rotation options set
    // above.
    for (auto _ : state) benchmark::DoNotOptimize(writer.write(line));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWriteWithRotation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
