#pragma once

#include <QString>
#include <cstdint>

#include "services/connectionMode.h"

// One scan result: where a sensor was found and how it talks. The connection
// object keeps its own copy.
struct aDeviceCommsInfo {
    std::int32_t baudIndex = 0;   // 0..9 into the ten baud rates
    std::int32_t portIndex = -1;  // 0-based: COM1 is 0
    // The identity answer without "ID:"; "UNKNOWN_DEVICE" or "Unknown" on a
    // receive-only line; the text made from a parameter-definition file; empty for Skip.
    QString identity;
    QString baudText;  // "19200"
    ConnectionMode mode = MODE_DISCONNECTED;
    QString configFile;  // parameter-definition file of a receive-only line
};
