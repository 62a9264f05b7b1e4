// Controls by object name, a user's clicks and keys, and small rosters for the
// tests of the face chooser, the trade dialog and the General Information window.
#pragma once

#include "model/program_state.h"
#include "platform/control_array.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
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

inline QStringList Entries(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}
inline QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The selected entry of a list box, or an empty text.
inline QString Selected_Entry(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

// Clicks an entry of a list box, as a user would.
inline void Click_Entry(QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list.scrollToItem(found.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(found.front()).center());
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
