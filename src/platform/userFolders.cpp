#include "platform/userFolders.h"

#include <QDir>

namespace UserFolders {

namespace {
QString fromEnvironment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QDir::homePath() + fallback : value;
}
}  // namespace

QString dataHome() { return fromEnvironment("XDG_DATA_HOME", QStringLiteral("/.local/share")); }

QString configHome() { return fromEnvironment("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

}  // namespace UserFolders
