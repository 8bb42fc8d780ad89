#include "platform/userFolders.h"

#include <QDir>

namespace UserFolders {

namespace {
// A relative path in these variables is invalid and is ignored, as the base-directory
// rules say: it would name a different folder from each working directory.
QString fromEnvironment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty() || QDir::isRelativePath(value)) return QDir::homePath() + fallback;
    return value;
}
}  // namespace

QString dataHome() { return fromEnvironment("XDG_DATA_HOME", QStringLiteral("/.local/share")); }

QString configHome() { return fromEnvironment("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

}  // namespace UserFolders
