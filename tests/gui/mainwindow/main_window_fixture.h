// A fresh frmMain on a program folder of its own, with the dialog and message
// hooks answering for the user, and helpers to choose menu entries as a user does.
#pragma once

#include "documents/data_file.h"
#include "documents/file_io.h"
#include "documents/recent_files.h"
#include "mainwindow/frm_main.h"
#include "model/roster.h"
#include "platform/common_dialog.h"
#include "platform/message_box.h"
#include "ratings/rating_scale_file.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace grv::testing {

// A roster of count teams in which every field of every slot differs.
inline ProgramState Sample_Roster(int count)
{
    ProgramState state;
    New_Roster(state, CalendarDate{1994, 9, 4});
    state.Teams.assign(static_cast<std::size_t>(std::max(count, 1)), TeamRecord{});
    state.TeamCount = static_cast<int16_t>(count);
    for (int t = 0; t < count; ++t) {
        TeamRecord& team = state.Teams[t];
        team.City = "City" + std::to_string(t);
        team.Name = "Name" + std::to_string(t);
        team.Abbreviation = "AB" + std::to_string(t);
        team.ScheduleName = "SCHED" + std::to_string(t);
        for (int slot = 0; slot < SlotCount; ++slot) {
            PlayerRecord& player = team.Players[slot];
            player.FirstName = "First" + std::to_string(t) + "_" + std::to_string(slot);
            player.LastName = "Last" + std::to_string(t) + "_" + std::to_string(slot);
            player.Number = static_cast<int16_t>(slot);
            player.Face = static_cast<int16_t>((t * 7 + slot) % 84);
            for (int a = 0; a < AttributeCount; ++a)
                player.Att[a] = static_cast<int16_t>((slot + a + t) % 16);
        }
        for (int edition = 1; edition <= EditionCount; ++edition)
            team.EditionSlot[edition] = static_cast<int16_t>(edition == 4 ? -1 : t + edition);
    }
    state.GeneralInformation.Credits = "SAMPLE CREDITS";
    return state;
}

// A scale whose every weight and depth is set.
inline RatingScaleArray Sample_Scale(int seed)
{
    RatingScaleArray scale{};
    for (int p = 0; p < PositionCount; ++p) {
        for (int a = 0; a < AttributeCount; ++a)
            scale[p].Weight[a] = static_cast<int16_t>((p + a + seed) % 16);
        scale[p].DepthA = static_cast<int16_t>((p + seed) % 3);
        scale[p].DepthB = static_cast<int16_t>((p + seed) % 4);
    }
    return scale;
}

class MainWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        DialogHook::Activate();
        CommonDialog::Reset_Hook();
    }

    void TearDown() override
    {
        Window.reset();
        EXPECT_TRUE(CommonDialog::QueuedAnswers.empty()) << "a queued dialog answer was not used";
        EXPECT_TRUE(DialogHook::QuestionAnswers.empty()) << "a queued question answer was not used";
        CommonDialog::Reset_Hook();
        DialogHook::Deactivate();
    }

    std::string Program_Folder() const { return Folder.path().toStdString(); }
    std::string Path(const std::string& name) const { return Program_Folder() + "/" + name; }

    void Write(const std::string& name, const std::string& bytes)
    {
        Write_File_Atomically(Path(name), bytes);
    }
    std::string Read(const std::string& name) const { return Read_File_Bytes(Path(name)); }

    // The recent-file list the window will find in the user's store.
    void Seed_Recent(const std::vector<std::string>& paths)
    {
        for (std::size_t i = 0; i < paths.size(); ++i)
            Seed.emplace_back(std::to_string(i), paths[i]);
    }

    // Builds the window: start-up runs now.
    frmMain& Start()
    {
        auto store = std::make_unique<MemorySettingsStore>();
        for (const auto& [key, value] : Seed)
            store->Write_Value("recent", key, value);
        Store = store.get();
        Window = std::make_unique<frmMain>(Program_Folder(), std::move(store));
        Window->show();
        return *Window;
    }

    QAction* Entry(const char* name) const
    {
        auto* action = Window->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    QMenu* Menu(const char* name) const
    {
        auto* menu = Window->findChild<QMenu*>(name);
        EXPECT_NE(menu, nullptr) << name;
        return menu;
    }

    // Opens a menu and closes it again, so that its entries are enabled as the
    // user would find them.
    void Open_Menu(const char* menuName) const
    {
        QMenu* menu = Menu(menuName);
        if (menu == nullptr)
            return;
        menu->popup(QPoint(0, 0));
        menu->hide();
    }

    bool Enabled_In(const char* menuName, const char* entryName) const
    {
        Open_Menu(menuName);
        QAction* action = Entry(entryName);
        return action != nullptr && action->isEnabled();
    }

    // Chooses an entry as a user does: the menu opens, and only an entry that
    // is shown and enabled can be chosen.
    void Choose(const char* menuName, const char* entryName) const
    {
        Open_Menu(menuName);
        QAction* action = Entry(entryName);
        if (action == nullptr)
            return;
        if (!action->isEnabled() || !action->isVisible()) {
            ADD_FAILURE() << entryName << " cannot be chosen";
            return;
        }
        action->trigger();
    }

    const std::vector<ShownMessage>& Messages() const { return DialogHook::Messages; }

    QTemporaryDir Folder;
    std::vector<std::pair<std::string, std::string>> Seed;
    MemorySettingsStore* Store = nullptr;
    std::unique_ptr<frmMain> Window;
};

} // namespace grv::testing
