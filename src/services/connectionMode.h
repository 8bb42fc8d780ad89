#pragma once

#include <cstdint>

// The kind of a sensor connection.
enum ConnectionMode : std::int32_t {
    MODE_DISCONNECTED = 0,  // no port: the configuration window only (Skip)
    MODE_CONNECTED = 1,     // two-way line: the configuration is read in setup mode
    MODE_RECEIVING = 2,     // receive-only line: the configuration comes from a file
};
