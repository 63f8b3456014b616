#include "core/platform/SolitairePlayerPrefsKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(SolitairePlayerPrefsKeysTest, ConstantsCarryTheStoredTexts) {
  // The one constant named apart from its text addresses the key the easy-to-win logic writes.
  EXPECT_EQ(SolitairePlayerPrefsKeys::EasyToWinTimerStartSecondsKey, "EasyToWinTimerStartSeconds");
  EXPECT_EQ(SolitairePlayerPrefsKeys::SeedNumber, "SeedNumber");
  EXPECT_EQ(SolitairePlayerPrefsKeys::BestMoveCount3Stat, "BestMoveCount3Stat");
  EXPECT_EQ(SolitairePlayerPrefsKeys::IdfaVariant1OfflineProgress, "IdfaVariant1OfflineProgress");
}

}  // namespace
