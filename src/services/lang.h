#pragma once

#include <QHash>
#include <QString>
#include <array>

class QObject;

// The translation table: captions, labels and prompts by upper-case key, in
// English (0), French (1) or Polish (2), from "translations.xml".
class TLanguage {
public:
    // Loads the translations file; throws std::runtime_error with a clear text
    // when it is missing, unreadable or not well-formed.
    explicit TLanguage(QObject* owner = nullptr,
                       const QString& fileName = QStringLiteral("translations.xml"));

    // The text of the key in the current language; the key itself when missing.
    QString Translate(const QString& key) const;
    // 0 English, 1 French, 2 Polish; applies to later lookups. Returns 0.
    int SetLanguage(int index);
    int LanguageIndex() const { return languageIndex_; }

private:
    static constexpr int LanguageCount = 3;
    struct Texts {
        std::array<QString, LanguageCount> text;
        int count = 0;  // translations the label holds, at most LanguageCount
    };

    int languageIndex_ = 0;
    // Read once: the panels translate on every refresh tick.
    QHash<QString, Texts> labels_;
};
