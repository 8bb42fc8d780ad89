#pragma once

#include <QList>
#include <QScrollArea>

// The live-display window's scroll box: a white, borderless strip that holds the
// panels and the dividers left to right. Panels fill its height, but never fall
// below its least height: a box shorter than that scrolls them up and down. Each
// keeps the width it gives itself, and Arrange stacks them again after a change.
class PanelScrollBox : public QScrollArea {
    Q_OBJECT
public:
    // How far a divider may tuck under the panel after it: its blank margin
    // either side of the line is wider than that.
    static constexpr int DividerTuck = 2;

    explicit PanelScrollBox(QWidget* parent = nullptr);

    // The height the panels keep however short the box gets (less the horizontal
    // scroll bar while that shows); 0, the preset, lets them shrink with it.
    void SetLeastHeight(int height);
    // True while the box is shorter than its least height: the vertical scroll
    // bar shows.
    bool ScrollsVertically() const { return height() < leastHeight_; }
    // The width the panels share: the box's own, less the vertical scroll bar's
    // while that shows.
    int PanelAreaWidth() const;

    // Adds a panel or a divider at the right end.
    void AddPanel(QWidget* panel);
    void AddDivider(QWidget* divider);
    // Places every item left to right by its current width. A strip a pixel or
    // two wider than the viewport still fits whole: its dividers tuck under the
    // panels by up to DividerTuck each, so no scroll bar appears for it.
    void Arrange();
    // The strip that holds the items.
    QWidget* Strip() const { return strip_; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    struct Item {
        QWidget* widget;
        bool divider;
    };

    QWidget* strip_;
    QList<Item> items_;
    int leastHeight_ = 0;
};
