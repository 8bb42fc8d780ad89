// Line assembly on the receive thread: bytes in, queued lines out.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "link/lineAssembler.h"

namespace {

// Concatenates `lines` copies of one complete line: STX, fields, ETX, checksum and CR LF.
QByteArray typicalStream(int lines) {
    const QByteArray line =
        "\x02Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,\x03"
        "2C\r\n";
    QByteArray stream;
    for (int i = 0; i < lines; ++i) stream += line;
    return stream;
}

void BM_LineAssembly(benchmark::State& state) {
    const QByteArray stream = typicalStream(100);
    LineAssembler assembler;
    QByteArray line;
    for (auto _ : state) {
        // Every byte is fed before any pop, so all 100 lines are queued and then drained; each
        // iteration leaves the assembler empty for the next one.
        for (const char c : stream) assembler.addByte(static_cast<std::uint8_t>(c));
        while (assembler.popLine(line)) benchmark::DoNotOptimize(line);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    // Items count lines: 100 per iteration.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LineAssembly);

}  // namespace

BENCHMARK_MAIN();
