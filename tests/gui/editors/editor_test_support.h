// Rosters, controls by object name and a user's clicks and keys, shared by
// the tests of the roster editor and Define Teams.
#pragma once

#include "model/program_state.h"
#include "platform/beep.h"
#include "platform/control_array.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace grv::test {

// A team whose every slot holds a player that no other slot has the like of.
inline TeamRecord Full_Team(const std::string& city, const std::string& name, int seed)
{
    TeamRecord team;
    team.City = city;
    team.Name = name;
    team.Abbreviation = name.substr(0, 3);
    team.ScheduleName = name;
    for (int slot = 0; slot < SlotCount; ++slot) {
        PlayerRecord& player = team.Players[slot];
        player.FirstName = "F" + std::to_string(seed) + "_" + std::to_string(slot);
        player.LastName = "L" + std::to_string(seed) + "_" + std::to_string(slot);
        player.Number = static_cast<int16_t>(seed * 100 + slot);
        player.Face = static_cast<int16_t>((seed + slot) % 84);
        for (int a = 0; a < AttributeCount; ++a)
            player.Att[a] = static_cast<int16_t>((seed + slot + a) % 16);
    }
    return team;
}

inline ProgramState Roster_Of(std::vector<TeamRecord> teams)
{
    ProgramState state;
    state.TeamCount = static_cast<int16_t>(teams.size());
    if (teams.empty())
        teams.emplace_back();
    state.Teams = std::move(teams);
    return state;
}

template <typename T> T* Find(QWidget& form, const QString& name)
{
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}
template <typename T> T* Find(QWidget& form, const char* name, int index)
{
    return Find<T>(form, Control_Name(name, index));
}

// Gives the control the focus as a click would, then types text into it.
inline void Type_Into(QWidget* control, const QString& text)
{
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(control, text);
}

// Selects the whole text of a box that has the focus and types over it.
inline void Replace_Text(QWidget* control, const QString& text)
{
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(control, Qt::Key_Backspace);
    else
        QTest::keyClicks(control, text);
}

// Moves the focus on to another control, as Tab or a click there would.
inline void Leave_To(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
}

// Chooses the entry of a drop-down list as a user does: the list drops down,
// the entry is highlighted, Enter takes it and closes the list.
inline void Choose_Entry(QComboBox* combo, int index)
{
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, combo->count());
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(view->model()->index(index, combo->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
}
inline void Choose_Entry(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    Choose_Entry(combo, index);
}

inline QStringList Entries(QComboBox* combo)
{
    QStringList texts;
    if (combo != nullptr)
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    return texts;
}

// Shows a window and makes it the active one, so that focus events reach its controls.
inline void Show_Active(QWidget& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Every test starts and ends with the message, modal and beep hooks answering.
class EditorTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        DialogHook::Activate();
        BeepHook::Activate();
        ModalHook::Handlers.clear();
    }
    void TearDown() override
    {
        EXPECT_TRUE(ModalHook::Handlers.empty()) << "a queued dialog answer was not used";
        ModalHook::Handlers.clear();
        BeepHook::Deactivate();
        DialogHook::Deactivate();
    }
    static const std::vector<ShownMessage>& Messages() { return DialogHook::Messages; }
};

} // namespace grv::test
