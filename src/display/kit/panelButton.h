#pragma once

#include <QPushButton>

// A panel's small flat button (unit and face choices, the rain Reset): the
// panels' button colour with white text; its bold state shows the choice.
class TPanelButton : public QPushButton {
    Q_OBJECT
public:
    TPanelButton(const QString& objectName, const QString& caption, QWidget* parent);
};
