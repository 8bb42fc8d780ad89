// The live display on a screen shorter than its least height, on the offscreen
// platform given a tall and a short screen side by side
// (tests/fixtures/shortScreens.json); these cases run only from their own CTest
// entry.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "display/panelScrollBox.h"
#include "statusWindowSupport.h"

namespace {

const char* const PresetReport = "NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK";
const char* const PresetUnits = "-, -, MS, HPA, %, C, C, V, -, -";
constexpr int PanelWidth = 150;
// The panels' height in a window of the least height, 595, less header and footer.
constexpr int StripLeastHeight = 420;

class ShortScreens : public StatusWindowTest {
protected:
    void SetUp() override {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == QLatin1String("tall")) tall = screen;
            if (screen->name() == QLatin1String("short")) low = screen;
        }
        if (!tall || !low) {
            GTEST_SKIP() << "needs the two screens of tests/fixtures/shortScreens.json";
        }
        StatusWindowTest::SetUp();
        ASSERT_LT(low->availableGeometry().height(), TFormStatus::MinHeight);
        useFormat(PresetReport, PresetUnits);
        widthRule = [](const StubPanel&, int) { return PanelWidth; };
    }

    std::unique_ptr<TFormStatus> openOn(QScreen* screen) {
        auto window = startWindow(MODE_CONNECTED, QStringLiteral("1046"), screen);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    // Moves the window to the screen, as a user drags it there.
    static void moveTo(TFormStatus& window, QScreen* screen) {
        window.windowHandle()->setScreen(screen);
        window.move(screen->availableGeometry().topLeft());
        QCoreApplication::processEvents();
    }

    // The footer and every button in it inside the screen's free area.
    static void expectFooterInside(const TFormStatus& window, const QRect& area) {
        QList<QWidget*> parts = {window.paFooterBgnd};
        for (QPushButton* button : window.paFooterBgnd->findChildren<QPushButton*>()) {
            parts.append(button);
        }
        for (const QWidget* part : parts) {
            const QRect shown(part->mapToGlobal(QPoint()), part->size());
            EXPECT_TRUE(area.contains(shown)) << part->objectName().toStdString();
        }
    }

    // Scrolled down as far as it goes, every panel's foot is in view.
    void expectFeetReachable(const TFormStatus& window) {
        QScrollBar* down = window.sb1->verticalScrollBar();
        down->setValue(down->maximum());
        QCoreApplication::processEvents();
        const QRect viewport = window.sb1->viewport()->rect();
        for (const StubPanel* panel : panels) {
            const QRect shown(panel->mapTo(window.sb1->viewport(), QPoint()), panel->size());
            EXPECT_EQ(shown.bottom(), viewport.bottom()) << panel->field.toStdString();
        }
        down->setValue(0);
    }

    QScreen* tall = nullptr;
    QScreen* low = nullptr;
};

TEST_F(ShortScreens, TheWindowTakesTheFreeAreasHeightAndThePanelsScrollToTheirFeet) {
    auto window = openOn(low);
    const QRect area = low->availableGeometry();
    EXPECT_EQ(window->screen(), low);
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    EXPECT_EQ(window->height(), area.height());
    EXPECT_EQ(window->minimumSize(), QSize(TFormStatus::MinWidth, area.height()));
    expectFooterInside(*window, area);

    // Wide enough for the panels and the vertical scroll bar beside them.
    QScrollBar* down = window->sb1->verticalScrollBar();
    ASSERT_TRUE(down->isVisible());
    EXPECT_FALSE(window->sb1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window->width(), 6 * PanelWidth + 5 * TFormStatus::DividerWidth + down->width());
    for (const StubPanel* panel : panels) {
        EXPECT_EQ(panel->height(), StripLeastHeight);
        EXPECT_LE(panel->geometry().right(), window->sb1->viewport()->width() - 1);
    }
    expectFeetReachable(*window);

    // Made shorter by hand, it comes back to the free area's height, laid out alike.
    window->resize(window->width(), area.height() - 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->height(), area.height());
    expectFooterInside(*window, area);
    expectFeetReachable(*window);
}

TEST_F(ShortScreens, TheLeastSizeFollowsTheScreenTheWindowIsMovedTo) {
    auto window = openOn(tall);
    EXPECT_EQ(window->minimumSize(), QSize(TFormStatus::MinWidth, TFormStatus::MinHeight));
    EXPECT_FALSE(window->sb1->verticalScrollBar()->isVisible());

    moveTo(*window, low);
    const QRect area = low->availableGeometry();
    EXPECT_EQ(window->minimumHeight(), area.height());
    EXPECT_LE(window->height(), area.height());
    EXPECT_TRUE(window->sb1->verticalScrollBar()->isVisible());
    expectFooterInside(*window, area);
    expectFeetReachable(*window);

    moveTo(*window, tall);
    EXPECT_EQ(window->minimumSize(), QSize(TFormStatus::MinWidth, TFormStatus::MinHeight));
    EXPECT_GE(window->height(), TFormStatus::MinHeight);
    EXPECT_FALSE(window->sb1->verticalScrollBar()->isVisible());
}

}  // namespace
