#include "app/lang.h"

// Placeholder until the translations file is read: every key reads as itself.
TLanguage::TLanguage(QObject*, const QString&) {}

QString TLanguage::Translate(const QString& key) const { return key; }

int TLanguage::SetLanguage(int index) {
    languageIndex_ = index;
    return 0;
}
