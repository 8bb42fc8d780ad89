#include "app/reghandler.h"

// Placeholder until the key-value store exists: every read keeps its preset.
TRegistryHandler::TRegistryHandler(QObject*) {}

void TRegistryHandler::ReadString(const QString&, QString&) {}

void TRegistryHandler::ReadDword(const QString&, std::int32_t&) {}

void TRegistryHandler::WriteString(const QString&, const QString&) {}
