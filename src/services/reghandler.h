#pragma once

#include <QString>
#include <cstdint>

#include "platform/keyValueStore.h"

class QObject;

// The holder of the program's few stored values ("report", "reportUnitsDef",
// "txRetries"). A read of a missing value keeps the caller's preset and stores
// it. Failures only reach the debug log.
class TRegistryHandler {
public:
    explicit TRegistryHandler(QObject* owner = nullptr);

    void ReadString(const QString& name, QString& text);
    void ReadDword(const QString& name, std::int32_t& value);
    void WriteString(const QString& name, const QString& text);

private:
    // The program's key "Software\Corvel\Nimbalo\" lives in this store.
    KeyValueStore key;
};
