#pragma once

#include <QString>
#include <functional>

// The system debug output: every diagnostic line ends here (stderr), whatever
// the debug log window shows. Safe to call from any thread.
void systemDebug(const QString& text);

using SystemDebugSink = std::function<void(const QString&)>;

// Replaces where system debug lines go (tests capture them); returns the previous sink.
// An empty sink restores stderr.
SystemDebugSink setSystemDebugSink(SystemDebugSink sink);
