#pragma once

#include <QString>

// Maps the program's COM port numbers to device paths.
//
// Port numbers are 0-based (0 is COM1); COM1..COM100 exist. A folder of
// entries "COM1".."COM100" (each usually a symlink to a device) overrides the
// built-in table. With $NIMBALO_PORTS_DIR set, that folder is the whole map;
// otherwise entries in <config home>/Corvel/Nimbalo/ports/ override single
// ports and the rest come from the built-in table:
//   COM1-16 = /dev/ttyUSB0-15, COM17-32 = /dev/ttyACM0-15,
//   COM33-64 = /dev/ttyS0-31, COM65-100 unmapped.
namespace PortMap {

constexpr int PortCount = 100;

// The device path of a port number; empty when the port is not mapped.
QString devicePath(int portNumber);

// The built-in path, ignoring every override folder; empty when unmapped.
QString defaultDevicePath(int portNumber);

// The override folder in use: $NIMBALO_PORTS_DIR, or the config-home default.
QString overrideFolder();

// True when the override folder is the whole map ($NIMBALO_PORTS_DIR set).
bool overrideFolderIsExclusive();

}  // namespace PortMap
