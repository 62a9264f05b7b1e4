// A fixture that leaves every test hook of the platform layer empty before
// and after each test, so that no answer or record leaks into another test.
#pragma once

#include "platform/common_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"

#include <gtest/gtest.h>

class PlatformTest : public ::testing::Test
{
  protected:
    void SetUp() override { Reset_Hooks(); }
    void TearDown() override { Reset_Hooks(); }

    static void Reset_Hooks()
    {
        grv::DialogHook::Deactivate();
        grv::DialogHook::Messages.clear();
        grv::DialogHook::Inputs.clear();
        grv::DialogHook::Questions.clear();
        grv::CommonDialog::Reset_Hook();
        grv::ModalHook::Handlers.clear();
    }
};
