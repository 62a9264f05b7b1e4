// Rosters and clicks shared by the wizard and chooser tests.
#pragma once

#include "model/program_state.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace grv::test {

// A roster of the given (City, Name) pairs; EditionSlot 0 everywhere, as data files saved
// before imports placed their teams hold it.
inline ProgramState Roster_Of(const std::vector<std::pair<std::string, std::string>>& teams)
{
    ProgramState state;
    // Teams always holds at least one record, so an empty pair list yields one blank TeamRecord
    // with TeamCount 0.
    state.Teams.assign(std::max<std::size_t>(teams.size(), 1), TeamRecord{});
    for (std::size_t i = 0; i < teams.size(); ++i) {
        state.Teams[i].City = teams[i].first;
        state.Teams[i].Name = teams[i].second;
    }
    // TeamCount covers only the given pairs, and the int16_t cast keeps the roster below 32768
    // teams.
    state.TeamCount = static_cast<int16_t>(teams.size());
    return state;
}

template <typename T> T* Child(QWidget& form, const QString& name)
{
    // A missing control adds a nonfatal failure naming it and still returns null, so callers
    // follow up with ASSERT_NE.
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

inline void Click(QWidget& form, const QString& name)
{
    auto* button = Child<QAbstractButton>(form, name);
    // A fatal assertion in a helper leaves only the helper, not the calling test; the recorded
    // failure still fails the test.
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QString Text_Of(QWidget& form, const QString& name)
{
    // A label is looked for before a button; a name that matches neither adds a failure and
    // returns an empty string.
    if (auto* label = form.findChild<QLabel*>(name))
        return label->text();
    if (auto* button = form.findChild<QAbstractButton*>(name))
        return button->text();
    ADD_FAILURE() << "no control " << name.toStdString();
    return {};
}

inline QString Row_Name(const char* control, int row)
{
    // For example, control "cmd" and row 2 give "cmd(2)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(row);
}

inline QStringList List_Texts(QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Clicks the entry of lstTeams at row, as a user would.
inline void Click_Entry(QListWidget& list, int row,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QListWidgetItem* item = list.item(row);
    ASSERT_NE(item, nullptr);
    // Scrolling first keeps the item's rectangle inside the viewport, which is the widget that
    // takes mouse clicks for the items.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(item).center());
}

// Chooser answers, queued for the next Show_Modal.
inline void Answer_Chooser_With_Entry(const QString& entry)
{
    // The handler looks for the entry's exact text; when several rows match, the first is clicked,
    // unlike the chooser test, which clicks the last.
    ModalHook::Handlers.push_back([entry](QDialog& chooser) {
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("lstTeams"));
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        Click_Entry(*list, list->row(found.front()));
        Click(chooser, QStringLiteral("cmdOK"));
    });
}
inline void Answer_Chooser_With_Cancel()
{
    ModalHook::Handlers.push_back(
        [](QDialog& chooser) { Click(chooser, QStringLiteral("cmdCancel")); });
}
inline void Answer_Chooser_With_Close_Box()
{
    ModalHook::Handlers.push_back([](QDialog& chooser) { chooser.close(); });
}

// Every test starts and ends without queued dialog answers.
class DialogTest : public ::testing::Test
{
  protected:
    // Clearing here means answers left by an earlier failed test cannot answer this test's
    // dialogs.
    void SetUp() override { ModalHook::Handlers.clear(); }
    void TearDown() override
    {
        // A queued answer still here means a dialog the test expected never appeared. Clearing
        // afterwards keeps the next test clean even after a failure.
        EXPECT_TRUE(ModalHook::Handlers.empty()) << "a queued dialog answer was not used";
        ModalHook::Handlers.clear();
    }
};

} // namespace grv::test
