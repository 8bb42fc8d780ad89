/*
 * Splits text on a separator by repeated forward searches.
 */
#include "services/textPieces.h"

void AppendPieces(QStringList& list, const QString& text, QChar separator) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0) break;
        list.append(text.mid(start, at - start));
        start = at + 1;
    }
    // For example, "a,,b," gives "a", an empty piece and "b".
    if (start < text.size()) list.append(text.mid(start));
}
