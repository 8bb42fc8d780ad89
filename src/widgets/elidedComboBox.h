#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

// A combo box whose entries may be wider than the box: the shown entry is cut in
// the middle, so its beginning and its end both stay readable, the open list cuts
// its entries the same way, and each entry's full text is its tooltip (the closed
// box's tooltip is the shown entry's). The entries' texts themselves are kept whole.
class ElidedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    // The current entry as the closed box shows it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString ShownText(const QStyleOptionComboBox& option) const;
    void CopyTextsToToolTips(int first, int last);
};
