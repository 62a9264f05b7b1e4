/*
 * Make_Control_Array<T, N> creates N controls parented to the given form and names each one with
 * Control_Name, as in "prefix(i)". An optional maker builds each control from its owner and index.
 */
#include "platform/control_array.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(ControlArray, EachControlIsAChildNamedByItsIndex)
{
    QWidget form;
    const auto boxes = Make_Control_Array<QComboBox, 12>(&form, "cmbAtt");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->parent(), &form);
        EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("cmbAtt(%1)").arg(i)), boxes[i]);
    }
    EXPECT_EQ(Control_Name("radPlayer", 0), QStringLiteral("radPlayer(0)"));
}

TEST(ControlArray, AMakerBuildsEachControlWithItsIndex)
{
    QWidget form;
    const auto texts =
        Make_Control_Array<QLineEdit, 3>(&form, "txtNumber", [](QWidget* owner, std::size_t i) {
            return new QLineEdit(QString::number(i * 10), owner);
        });
    EXPECT_EQ(texts[2]->text(), QStringLiteral("20"));
    EXPECT_EQ(texts[2]->objectName(), QStringLiteral("txtNumber(2)"));
}

} // namespace
} // namespace grv
