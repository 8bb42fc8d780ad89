// A translations file: read into the table and looked up in every language.
#include <QString>
#include <stdexcept>

#include "fuzzSupport.h"
#include "services/lang.h"
#include "services/translations.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSupport::initialise(argc, argv);
    return 0;
}

// A runtime_error from either reader ends the run quietly; the recorded messages are cleared
// either way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const QString& path = FuzzSupport::inputFile(data, size);
        TLanguage language(nullptr, path);
        const TXMLlabelsType labels = Loadlabels(path);
        // Five language indices, from -1 to 3, each looked up with an absent key and with every
        // label name read from the file.
        for (int index = -1; index <= 3; ++index) {
            language.SetLanguage(index);
            language.Translate(QStringLiteral("NO SUCH KEY"));
            labels.ForEach([&](TXMLlabelType label) { language.Translate(label.Get_name()); });
        }
    } catch (const std::runtime_error&) {
    }
    FuzzSupport::forgetMessages();
    return 0;
}
