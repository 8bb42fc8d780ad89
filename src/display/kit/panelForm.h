#pragma once

#include <QSize>
#include <QWidget>

#include "display/kit/panelGeometry.h"
#include "display/kit/vdisplay.h"

class QLabel;
class TPanelLabel;

// Object names of a panel form's own labels; min and max may be null for a
// panel without MIN/MAX lines.
struct PanelFormNames {
    const char* form;
    const char* title;
    const char* value;
    const char* min = nullptr;
    const char* max = nullptr;
};

// The borderless form that the text and bar-gauge panels share, top to bottom:
//   Panel4    23 high, white: the input-name line laInputName (hidden until set)
//   gaugeRect fills the middle, white: holds the bar rectangle gaugeRect1
//             (empty on text panels) and whatever a panel puts beside it
//   Panel2    177 high, white: Panel3 (57: title, value), Panel5 (55: MIN and
//             MAX lines) and Panel1 (66: the panel's buttons or extra line)
// Text is grey; the value label's colour follows staleness. ResizeTo applies the
// width rule and the bar rectangle; BarPlaced lets a panel place its scale after.
class TPanelForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int InputStripHeight = 23;
    static constexpr int BottomHeight = 177;
    static constexpr int TitleAreaHeight = 57;
    static constexpr int LinesAreaHeight = 55;
    static constexpr int ButtonAreaHeight = 66;
    static constexpr int TitleHeight = 30;  // two lines of the title font
    static constexpr QSize DesignSize{118, 417};
    static constexpr QRect DesignBar{44, 8, 33, 209};

    TPanelForm(QWidget* owner, const PanelFormNames& names, QSize designSize = DesignSize);
    ~TPanelForm() override;

    // Shows the input-name line with the caption (plain text).
    void ShowInputName(const QString& caption);
    // Widens the panel (and its title label) when the title needs more room than
    // the panel has: as wide as the title wrapped onto its two lines needs, so a
    // long translation neither is cut off nor makes the panel very wide. The
    // width stays the panel's least on later resizes.
    void FitWidthToTitle();
    // The same for a one-line caption that must show whole (the temperature
    // panel's dew-point title): the panel is at least its width plus 6 pixels.
    void FitWidthToCaption(const QLabel& caption);
    // Width by the text and bar-gauge rule for nominal width W, then the bar
    // rectangle with factor k inside gaugeRect. The layout is kept so that a
    // later change of the panel's height lays the bar out again.
    void ResizeTo(const QWidget& scrollBox, const PanelLayout& layout, int nominalWidth, double k,
                  PanelGeometry::BarAnchor anchor = PanelGeometry::BarAnchor::Third);
    // The title on one line, plus 6 pixels.
    int TitleWidth() const;
    int WrappedTitleWidth() const;
    // Width by the dial panels' rule, for the dial shown or the text-only form;
    // then the sections.
    void ResizeAsDial(const QWidget& scrollBox, const PanelLayout& layout, bool dialShown);

    // A white panel of the form's kind, for panels that add areas of their own.
    static QWidget* WhitePanel(const char* name, QWidget* parent);

    QWidget* Panel4;
    QLabel* laInputName;
    QWidget* gaugeRect;
    QWidget* gaugeRect1;
    QWidget* Panel2;
    QWidget* Panel3;
    QWidget* Panel5;
    QWidget* Panel1;
    TPanelLabel* titleLabel;
    TPanelLabel* valueLabel;
    TPanelLabel* minLabel = nullptr;
    TPanelLabel* maxLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // After the bar rectangle moved: gauge panels place their scale labels here.
    virtual void BarPlaced() {}
    // After the sections were laid out: panels place their buttons in Panel1 here.
    virtual void SectionsPlaced() {}
    // Lays the sections out again (after a panel added controls to them).
    void LayOutSections();

private:
    void PlaceBar();
    // The least width the panel keeps from now on; widens it at once when narrower.
    void KeepWidthAtLeast(int width);

    PanelLayout layout_;
    bool hasLayout_ = false;
    double barFactor_ = 0.0;
    PanelGeometry::BarAnchor anchor_ = PanelGeometry::BarAnchor::Third;
    int minimumWidth_ = 0;
};
