/*
 * Reads each label once into a hash keyed by name, keeping at most three texts per key; Translate
 * answers from that hash and falls back to the key itself.
 */
#include "services/lang.h"

#include "services/translations.h"

TLanguage::TLanguage(QObject*, const QString& fileName) {
    const TXMLlabelsType root = Loadlabels(fileName);
    root.ForEach([this](TXMLlabelType label) {
        const QString key = label.Get_name();
        if (labels_.contains(key)) return;  // the first label of a key wins
        Texts texts;
        texts.count = qMin(label.Count(), LanguageCount);
        for (int i = 0; i < texts.count; ++i) texts.text[i] = label.Get_Item(i).Get_Text();
        labels_.insert(key, texts);
    });
}

QString TLanguage::Translate(const QString& key) const {
    const auto found = labels_.constFind(key);
    if (found == labels_.constEnd()) return key;
    const int index = (languageIndex_ >= 0 && languageIndex_ < LanguageCount) ? languageIndex_ : 0;
    // An out-of-range language index reads as 0; a label holding two texts asked for index 2
    // returns the key.
    if (index >= found->count) return key;
    return found->text[index];
}

int TLanguage::SetLanguage(int index) {
    languageIndex_ = index;
    return 0;
}
