#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Appends the pieces of the text between separators, in order: two separators
// in a row give an empty piece; a final empty piece (text ending with the
// separator, or an empty text) is not added. The list is not cleared first.
void AppendPieces(QStringList& list, const QString& text, QChar separator);
