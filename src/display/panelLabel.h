#pragma once

#include <QLabel>
#include <QRgb>

// A panel's label: plain text, centred, reporting clicks (the value label opens
// the history chart) and keeping its text colour, which the panels set on every
// refresh tick by staleness.
class TPanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPanelLabel(const QString& objectName, QWidget* parent);

    // Sets the text colour only when it changes.
    void SetTextColour(QRgb colour);
    QRgb TextColour() const { return colour_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRgb colour_ = 0;
    bool colourSet_ = false;
};
