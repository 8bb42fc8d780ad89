#pragma once

#include <QString>

// "Nimbalo", the name every window title and the exception box carry.
QString ProgramName();
// The program name and its version, e.g. "Nimbalo 1.0.0".
QString ProgramTitle();
