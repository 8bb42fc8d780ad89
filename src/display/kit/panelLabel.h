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
    // Text that shrinks its font (never below 8 pixels) while it is wider than
    // the label, so a long value or translation is never cut off. The font set
    // with setFont is the size it starts from.
    void SetFittedText(const QString& text);
    void SetFitToWidth(bool fit);
    QRgb TextColour() const { return colour_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Fit();

    QFont baseFont_;
    bool fitToWidth_ = false;
    bool fitting_ = false;
    QRgb colour_ = 0;
    bool colourSet_ = false;
};
