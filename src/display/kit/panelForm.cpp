/*
 * Builds the common frame of a display panel: an input-name strip at the top, a white gauge area
 * holding the bar widget, and a bottom area with the title and value, the MIN/MAX lines and a
 * button row. LayOutSections recomputes all geometry from the current size on each resize, then
 * calls the SectionsPlaced and BarPlaced hooks. ResizeTo or ResizeAsDial sets the width.
 * KeepWidthAtLeast records a minimum width that later ResizeTo calls respect. The bar is moved by
 * BarRectangle only after ResizeTo has stored a layout.
 */
#include "display/kit/panelForm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <algorithm>

#include "display/kit/bgrColour.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"

namespace {
// The input-name line's background: the toolkit's inactive caption gradient colour.
const QColor InputStripColour(215, 228, 242);

// Title, value and MIN/MAX labels all start in the fresh grey colour.
TPanelLabel* greyLabel(const char* name, QWidget* parent, const QFont& font) {
    auto* label = new TPanelLabel(QString::fromLatin1(name), parent);
    label->setFont(font);
    label->SetTextColour(PanelFonts::FreshColour());
    return label;
}
}  // namespace

QWidget* TPanelForm::WhitePanel(const char* name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    return panel;
}

TPanelForm::TPanelForm(QWidget* owner, const PanelFormNames& names, QSize designSize)
    : QWidget(owner) {
    setObjectName(QString::fromLatin1(names.form));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Panel4 = WhitePanel("Panel4", this);
    laInputName = new QLabel(QStringLiteral("Input"), Panel4);
    laInputName->setObjectName(QStringLiteral("laInputName"));
    laInputName->setTextFormat(Qt::PlainText);
    laInputName->setAlignment(Qt::AlignCenter);
    laInputName->setFont(PanelFonts::Line());
    laInputName->setAutoFillBackground(true);
    QPalette strip = laInputName->palette();
    strip.setColor(QPalette::Window, InputStripColour);
    strip.setColor(QPalette::WindowText, QColor::fromRgb(PanelFonts::FreshColour()));
    laInputName->setPalette(strip);
    // The name line stays hidden until ShowInputName is called.
    laInputName->hide();

    gaugeRect = WhitePanel("gaugeRect", this);
    gaugeRect1 = new QWidget(gaugeRect);
    gaugeRect1->setObjectName(QStringLiteral("gaugeRect1"));
    // The design rectangle of the bar; PlaceBar replaces it once a layout is known.
    gaugeRect1->setGeometry(DesignBar);

    Panel2 = WhitePanel("Panel2", this);
    Panel3 = WhitePanel("Panel3", Panel2);
    Panel5 = WhitePanel("Panel5", Panel2);
    Panel1 = WhitePanel("Panel1", Panel2);

    titleLabel = greyLabel(names.title, Panel3, PanelFonts::Title());
    titleLabel->setWordWrap(true);
    valueLabel = greyLabel(names.value, Panel3, PanelFonts::Value());
    valueLabel->SetFitToWidth(true);
    // When a panel's names leave out min or max, that label is not made, and LayOutSections skips
    // it.
    if (names.min) {
        minLabel = greyLabel(names.min, Panel5, PanelFonts::Line());
        minLabel->SetFitToWidth(true);
    }
    if (names.max) {
        maxLabel = greyLabel(names.max, Panel5, PanelFonts::Line());
        maxLabel->SetFitToWidth(true);
    }

    resize(designSize);
    // Called from the constructor, so the virtual SectionsPlaced and BarPlaced run in their
    // TPanelForm versions here, not in a subclass's overrides.
    LayOutSections();
}

TPanelForm::~TPanelForm() = default;

void TPanelForm::ShowInputName(const QString& caption) {
    laInputName->setText(caption);
    laInputName->show();
}

int TPanelForm::TitleWidth() const {
    // The 6 px added here is the same inset that WrappedTitleWidth subtracts from each trial
    // width.
    return QFontMetrics(titleLabel->font()).horizontalAdvance(titleLabel->text()) + 6;
}

// The narrowest width at which the title wraps onto the lines its label holds.
int TPanelForm::WrappedTitleWidth() const {
    const QFontMetrics metrics(titleLabel->font());
    const QString text = titleLabel->text();
    const auto fits = [&](int w) {
        const QRect box = metrics.boundingRect(QRect(0, 0, w - 6, 1000), Qt::TextWordWrap, text);
        return box.width() <= w - 6 && box.height() <= TitleHeight;
    };
    // Binary search for the smallest width at which the wrapped title fits both w - 6 and
    // TitleHeight; a low end of 7 keeps the text width at least 1. For a 100 px title, high is 106
    // and the first trial is 56: if the title fits there, high becomes 56, otherwise low becomes
    // 57.
    int low = 7;
    int high = TitleWidth();
    // When even the single-line width fails, for example because one line is taller than
    // TitleHeight, that width is returned without a search.
    if (!fits(high)) return high;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(mid)) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return high;
}

void TPanelForm::FitWidthToTitle() { KeepWidthAtLeast(WrappedTitleWidth()); }

void TPanelForm::FitWidthToCaption(const QLabel& caption) {
    KeepWidthAtLeast(QFontMetrics(caption.font()).horizontalAdvance(caption.text()) + 6);
}

void TPanelForm::KeepWidthAtLeast(int width) {
    // The minimum only grows; the panel widens at once when the new width is larger and is never
    // narrowed here.
    minimumWidth_ = std::max(minimumWidth_, width);
    if (width > this->width()) resize(width, height());
}

void TPanelForm::ResizeTo(const QWidget& scrollBox, const PanelLayout& layout, int nominalWidth,
                          double k, PanelGeometry::BarAnchor anchor) {
    layout_ = layout;
    hasLayout_ = true;
    barFactor_ = k;
    anchor_ = anchor;
    // The text panel's width is computed from the scroll box but never falls below the minimum
    // recorded by KeepWidthAtLeast, for example for a long title.
    const int w = std::max(PanelGeometry::TextPanelWidth(scrollBox.width(), nominalWidth, layout),
                           minimumWidth_);
    setFixedWidth(w);
    LayOutSections();
}

void TPanelForm::ResizeAsDial(const QWidget& scrollBox, const PanelLayout& layout, bool dialShown) {
    // Stores no layout and ignores the recorded minimum width.
    setFixedWidth(dialShown ? PanelGeometry::DialPanelWidth(scrollBox.width(), layout)
                            : PanelGeometry::DialTextPanelWidth(scrollBox.width(), layout));
    LayOutSections();
}

void TPanelForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutSections();
}

void TPanelForm::LayOutSections() {
    const int w = width();
    const int h = height();
    Panel4->setGeometry(0, 0, w, InputStripHeight);
    laInputName->setGeometry(0, 0, w, 18);
    // When the panel is shorter than the strip plus the bottom area, the gauge area gets zero
    // height instead of a negative one.
    const int bottomTop = std::max(InputStripHeight, h - BottomHeight);
    gaugeRect->setGeometry(0, InputStripHeight, w, bottomTop - InputStripHeight);
    Panel2->setGeometry(0, bottomTop, w, BottomHeight);
    Panel3->setGeometry(0, 0, w, TitleAreaHeight);
    Panel5->setGeometry(0, TitleAreaHeight, w, LinesAreaHeight);
    Panel1->setGeometry(0, TitleAreaHeight + LinesAreaHeight, w, ButtonAreaHeight);
    titleLabel->setGeometry(0, 0, w, TitleHeight);
    valueLabel->setGeometry(0, TitleHeight, w, TitleAreaHeight - TitleHeight);
    if (minLabel) minLabel->setGeometry(0, 6, w, 20);
    if (maxLabel) maxLabel->setGeometry(0, 28, w, 20);
    // Subclass placement runs after the fixed sections, and the bar is placed last.
    SectionsPlaced();
    PlaceBar();
}

void TPanelForm::PlaceBar() {
    // Before the first ResizeTo there is no layout, so the bar keeps its design rectangle while
    // BarPlaced still runs; afterwards only its left edge, width and height change, and its top
    // stays at DesignBar's top.
    if (hasLayout_) {
        const PanelGeometry::BarRect bar =
            PanelGeometry::BarRectangle(gaugeRect->size(), size(), barFactor_, layout_, anchor_);
        gaugeRect1->setGeometry(bar.left, DesignBar.top(), bar.width, bar.height);
    }
    BarPlaced();
}
