/*
 * Checks that the shared static pool hands out distinct records, clears them on release and counts
 * them correctly.
 */
#include "core/game/GameActionPool.h"

#include <gtest/gtest.h>

namespace {

TEST(GameActionPoolTest, RecordsAreRecycledCleared) {
  GameActionPool::ReleaseAllGameActions();
  const std::size_t available = GameActionPool::AvailableCount();

  GameAction* first = GameActionPool::GetGameAction();
  first->CardRawIndex = 17;
  first->DidBreakHolderStructure = true;
  first->ActionIndex = 4;
  GameAction* second = GameActionPool::GetGameAction();
  EXPECT_NE(first, second);
  EXPECT_EQ(GameActionPool::InUseCount(), 2u);

  GameActionPool::ReleaseGameAction(first);
  EXPECT_EQ(*first, GameAction{});
  // A second release must not put the record in the pool twice.
  GameActionPool::ReleaseGameAction(first);
  EXPECT_EQ(GameActionPool::InUseCount(), 1u);

  GameActionPool::ReleaseAllGameActions();
  EXPECT_EQ(GameActionPool::InUseCount(), 0u);
  // With nothing in use, the pool holds its earlier stock or the two records just taken, whichever
  // is more: 0 becomes 2, 5 stays 5.
  EXPECT_EQ(GameActionPool::AvailableCount(), std::max<std::size_t>(available, 2u));

  // Had the double release stored one record twice, these two calls could return the same pointer.
  GameAction* again = GameActionPool::GetGameAction();
  GameAction* another = GameActionPool::GetGameAction();
  EXPECT_NE(again, another);
  EXPECT_EQ(*again, GameAction{});
  GameActionPool::ReleaseAllGameActions();
}

}  // namespace
