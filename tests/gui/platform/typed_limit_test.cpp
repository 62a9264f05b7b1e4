/*
 * Checks Limit_Typed_Length on a QLineEdit: typing and pasting may not take the text past the
 * limit, while text set by code is kept whole. Also checks that Hold_Stored_Texts and a typed
 * limit both let a box hold the longest stored text.
 */
#include "platform/typed_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace grv {
namespace {

class TypedLimit : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Limit_Typed_Length(Box, 4);
        Box.show();
        Box.setFocus();
    }
    QLineEdit Box;
};

TEST_F(TypedLimit, TypingStopsAtTheLimit)
{
    QTest::keyClicks(&Box, "ABCDEF");
    EXPECT_EQ(Box.text(), "ABCD");
    QTest::keyClick(&Box, Qt::Key_Backspace);
    // Backspace leaves ABC, so only X fits under the limit of 4.
    QTest::keyClicks(&Box, "XY");
    EXPECT_EQ(Box.text(), "ABCX");
}

TEST_F(TypedLimit, TextSetByCodeIsKeptWholeAndCanOnlyBeShortened)
{
    Box.setText("LONGER");
    EXPECT_EQ(Box.text(), "LONGER");
    QTest::keyClick(&Box, Qt::Key_End);
    QTest::keyClick(&Box, Qt::Key_Z);
    EXPECT_EQ(Box.text(), "LONGER");
    // Typing over one selected character keeps the length: refused too.
    QTest::keyClick(&Box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&Box, Qt::Key_Z);
    EXPECT_EQ(Box.text(), "LONGER");
    // Backspace still shortens text that is over the limit.
    QTest::keyClick(&Box, Qt::Key_Backspace);
    EXPECT_EQ(Box.text(), "LONGE");
    Box.setText("");
    EXPECT_EQ(Box.text(), "");
}

TEST_F(TypedLimit, APasteThatWouldPassTheLimitIsRefused)
{
    QTest::keyClicks(&Box, "AB");
    QApplication::clipboard()->setText("CDEF");
    // The paste is refused whole, not cut to fit: AB plus CDEF would be 6 characters.
    Box.paste();
    EXPECT_EQ(Box.text(), "AB");
    QApplication::clipboard()->setText("CD");
    Box.paste();
    EXPECT_EQ(Box.text(), "ABCD");
}

TEST(StoredTexts, TheLongestStoredTextIsHeldWholeWithOrWithoutATypedLimit)
{
    const QString longest(StoredTextLength, QLatin1Char('n'));
    QLineEdit held;
    Hold_Stored_Texts(held);
    QLineEdit limited;
    Limit_Typed_Length(limited, 50);
    // Even the box limited to 50 typed characters must take the longest stored text at full
    // length.
    for (QLineEdit* box : {&held, &limited}) {
        box->setText(longest);
        EXPECT_EQ(box->text().size(), StoredTextLength);
    }
}

} // namespace
} // namespace grv
