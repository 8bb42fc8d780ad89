/*
 * Sends diagnostic lines to an installed sink, or else to stderr as UTF-8 plus a newline, under
 * one mutex.
 */
#include "platform/systemDebug.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex sinkMutex;
SystemDebugSink currentSink;
}  // namespace

void systemDebug(const QString& text) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (currentSink) {
        // The sink runs with the lock held, so a sink that calls systemDebug would block on this
        // non-recursive mutex.
        currentSink(text);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

SystemDebugSink setSystemDebugSink(SystemDebugSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    SystemDebugSink previous = std::move(currentSink);
    currentSink = std::move(sink);
    return previous;
}
