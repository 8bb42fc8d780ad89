#pragma once

#include <QList>
#include <QScrollArea>

// The live-display window's scroll box: a white, borderless strip that holds the
// panels and the dividers left to right. Panels fill its height; each keeps the
// width it gives itself, and Arrange stacks them again after a width change.
class PanelScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit PanelScrollBox(QWidget* parent = nullptr);

    // Adds a panel or a divider at the right end.
    void AddPanel(QWidget* panel);
    void AddDivider(QWidget* divider);
    // Places every item left to right by its current width.
    void Arrange();
    // The strip that holds the items.
    QWidget* Strip() const { return strip_; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    QWidget* strip_;
    QList<QWidget*> items_;
    QList<bool> fillsHeight_;
};
