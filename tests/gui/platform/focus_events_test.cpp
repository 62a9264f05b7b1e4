#include "platform/focus_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace grv {
namespace {

TEST(Focus_Events, RunWhenTheFocusMovesBetweenControlsOnly)
{
    QWidget form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    second->move(0, 30);
    std::string log;
    bool hadFocus = false;
    On_Focus_Events(
        *first,
        [&] {
            log += "got ";
            hadFocus = first->hasFocus();
        },
        [&] { log += "lost "; });
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    second->setFocus(Qt::TabFocusReason);
    log.clear(); // first had the focus from the window becoming active: no event, but leaving it is
                 // one

    first->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(hadFocus); // the control has the focus when its handler runs
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(log, "got lost ");

    // Another window becoming active is no move between controls.
    first->setFocus(Qt::MouseFocusReason);
    log.clear();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace grv
