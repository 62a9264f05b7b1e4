// Controls by object name, a user's clicks and keys, and small rosters for the
// tests of the face chooser, the trade dialog and the General Information window.
#pragma once

#include "model/program_state.h"
#include "platform/control_array.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace grv::dialogs_test {

template <typename T> T* Find(QWidget& form, const QString& name)
{
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}
template <typename T> T* Find(QWidget& form, const char* name, int index)
{
    return Find<T>(form, Control_Name(name, static_cast<std::size_t>(index)));
}

inline void Click(QWidget& form, const char* name)
{
    auto* button = Find<QAbstractButton>(form, QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Teams "City<t> Name<t>" with no player; the tests fill the slots they need.
inline ProgramState Empty_Teams(int count)
{
    ProgramState state;
    state.Teams.assign(static_cast<std::size_t>(std::max(count, 1)), TeamRecord{});
    state.TeamCount = static_cast<int16_t>(count);
    for (int t = 0; t < count; ++t) {
        state.Teams[t].City = "City" + std::to_string(t);
        state.Teams[t].Name = "Name" + std::to_string(t);
    }
    return state;
}

inline void Set_Player(ProgramState& state, int team, int slot, std::string first, std::string last)
{
    state.Teams[team].Players[slot].FirstName = std::move(first);
    state.Teams[team].Players[slot].LastName = std::move(last);
}

// Every test starts and ends with empty hooks; message boxes are recorded.
class DialogsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ModalHook::Handlers.clear();
        DialogHook::Activate();
    }
    void TearDown() override
    {
        EXPECT_TRUE(ModalHook::Handlers.empty()) << "a queued dialog answer was not used";
        ModalHook::Handlers.clear();
        DialogHook::Deactivate();
    }
};

} // namespace grv::dialogs_test
