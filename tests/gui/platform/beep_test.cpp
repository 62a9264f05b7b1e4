#include "platform/beep.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(Beep, TheHookCountsEachBeepFromZero)
{
    BeepHook::Activate();
    Beep();
    Beep();
    EXPECT_EQ(BeepHook::Count, 2);
    BeepHook::Activate();
    EXPECT_EQ(BeepHook::Count, 0);
    BeepHook::Deactivate();
    EXPECT_FALSE(BeepHook::Active());
    Beep(); // the real one: counted no more
    EXPECT_EQ(BeepHook::Count, 0);
}

} // namespace
} // namespace grv
