/*
 * Resolves a 0-based port number to a device path, reading the environment and the override folder
 * afresh on each call. devicePath first looks for an entry named COM<n+1> in overrideFolder(), and
 * without one falls back to defaultDevicePath unless $NIMBALO_PORTS_DIR makes that folder the only
 * source.
 */
#include "platform/portMap.h"
#include "platform/userFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PortMap {

QString defaultDevicePath(int portNumber) {
    if (portNumber < 0 || portNumber >= PortCount) return {};
    if (portNumber < 16) return QStringLiteral("/dev/ttyUSB%1").arg(portNumber);
    // Example: port 20 is COM21 and maps to /dev/ttyACM4.
    if (portNumber < 32) return QStringLiteral("/dev/ttyACM%1").arg(portNumber - 16);
    if (portNumber < 64) return QStringLiteral("/dev/ttyS%1").arg(portNumber - 32);
    return {};
}

bool overrideFolderIsExclusive() { return !qEnvironmentVariableIsEmpty("NIMBALO_PORTS_DIR"); }

QString overrideFolder() {
    if (overrideFolderIsExclusive()) return qEnvironmentVariable("NIMBALO_PORTS_DIR");
    return UserFolders::configHome() + QStringLiteral("/Corvel/Nimbalo/ports");
}

QString devicePath(int portNumber) {
    if (portNumber < 0 || portNumber >= PortCount) return {};
    const QString entry =
        overrideFolder() + QStringLiteral("/COM") + QString::number(portNumber + 1);
    // A symlink to a device that is gone still counts as this port's entry.
    if (QFileInfo(entry).exists() || QFileInfo(entry).isSymLink()) return entry;
    if (overrideFolderIsExclusive()) return {};
    return defaultDevicePath(portNumber);
}

}  // namespace PortMap
