#include "sdk/services/track/Taxonomy.h"

#include <gtest/gtest.h>

namespace Qavix::Qdk::Services::Track {
namespace {

TEST(TaxonomyTest, SameLevelsAreEqualAndHashAlike) {
  Taxonomy a("new_game", "menu", "complete", std::nullopt, "");
  Taxonomy b("new_game", "menu", "complete", std::nullopt, "");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
}

TEST(TaxonomyTest, SwappedLevelsHashAlikeButDiffer) {
  Taxonomy a("k", "p", "c", "f", "g");
  Taxonomy b("p", "k", "c", "g", "f");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
}

TEST(TaxonomyTest, NoneAndEmptyAreDifferentLevels) {
  EXPECT_NE(Taxonomy("k", std::nullopt, {}, {}, {}), Taxonomy("k", "", {}, {}, {}));
}

TEST(TaxonomyTest, TextForm) {
  EXPECT_EQ(Taxonomy("k", "p", std::nullopt, "f", "g").ToString(), "Kingdom =k,Phylum =p,Class =,Family =f,Genus =g");
}

TEST(TaxonomyTest, RotateBitsWrapsTheHighBits) {
  EXPECT_EQ(Taxonomy::RotateBits(0x80000001u, 2), 0x00000006u);
  EXPECT_EQ(Taxonomy::RotateBits(0x12345678u, 0), 0x12345678u);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
