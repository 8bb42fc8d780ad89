/*
 * Builds the program name, and the title that adds the build-time version to it.
 */
#include "services/programTitle.h"

QString ProgramName() { return QStringLiteral("Nimbalo"); }

QString ProgramTitle() {
    return ProgramName() + QLatin1Char(' ') + QStringLiteral(NIMBALO_VERSION);
}
