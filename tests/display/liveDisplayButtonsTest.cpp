// The live display's coloured buttons are panels that act on a click only: no key
// reaches them, so the program-wide Return on a focused button never presses one.
// The history charts are windows of their own with ordinary buttons.
#include <QPushButton>

#include "display/formStatus.h"
#include "fixtures/sensorProfiles.h"
#include "panelFixture.h"

namespace {

using LiveDisplayButtons = GaugePanelTest;

TEST_F(LiveDisplayButtons, NoButtonOfTheWindowOrOfAnyPanelTakesTheFocus) {
    connectTo(SensorProfiles::manyFields());
    TFormStatus window;
    window.SetConfig(&config);
    window.SetSensorValues(store.get());
    window.Start(MODE_CONNECTED, QStringLiteral("12345 ORVANTA II 2.60 [A] PV=3"));
    ASSERT_GT(window.DisplayCount(), 10);
    int buttons = 0;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window) continue;  // a history chart's own window
        ++buttons;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    }
    EXPECT_GT(buttons, 20);
}

}  // namespace
