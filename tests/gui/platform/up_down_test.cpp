/*
 * Checks the UpDown control: its two arrow buttons are found by object name, the up arrow sits
 * above the down arrow, and each click raises only that arrow's own signal. Clicking never moves
 * focus away from the line edit.
 */
#include "platform/up_down.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(UpDown, EachArrowSignalsItsOwnClickAndTakesNoFocus)
{
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* updown = new UpDown(&form);
    // A narrow, tall place, so that the two arrows stack one above the other.
    updown->setGeometry(0, 30, 17, 24);
    form.show();
    // The line edit holds focus first, so the focus check at the end shows that the clicks did not
    // take it.
    box->setFocus();

    QSignalSpy ups(updown, &UpDown::UpClick);
    QSignalSpy downs(updown, &UpDown::DownClick);
    auto* up = updown->findChild<QToolButton*>("UpArrow");
    auto* down = updown->findChild<QToolButton*>("DownArrow");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_LT(up->y(), down->y()); // the up arrow above the down arrow
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(downs.count(), 2);
    // Focus stays on the line edit even after three clicks on the arrows.
    EXPECT_EQ(form.focusWidget(), box);
    EXPECT_EQ(updown->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace grv
