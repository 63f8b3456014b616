/*
 * Checks how build details are read from JSON and what they say about market and device type,
 * first with made-up text and then with the build's own resource.
 */
#include "core/build/BuildInfo.h"

#include <gtest/gtest.h>

namespace {

// Bad input leaves defaults instead of raising an error. A name in other case is ignored, a market
// type given as text counts as 0, and an array or broken text yields empty fields. Among the
// market values tried, only 1 selects the other device type.
TEST(BuildModel, MembersAreMatchedByExactName) {
  struct Case {
    const char* json;
    const char* version;
    const char* number;
    int market;
    bool amazon;
  };
  constexpr Case cases[] = {
      {R"({"BuildVersion":"2.3.1","BuildNumber":"412","MarketType":1})", "2.3.1", "412", 1, true},
      {R"({"BuildVersion":"2.3.1","MarketType":0,"Extra":true,"buildnumber":"9"})", "2.3.1", "", 0, false},
      {R"({"MarketType":7})", "", "", 7, false},
      {R"({"MarketType":"1"})", "", "", 0, false},
      {R"([1,2])", "", "", 0, false},
      {"not json", "", "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    BuildModel model = BuildModel::FromJson(c.json);
    EXPECT_EQ(model.BuildVersion, c.version);
    EXPECT_EQ(model.BuildNumber, c.number);
    EXPECT_EQ(model.MarketType, c.market);
    EXPECT_EQ(BuildInfo::IsAmazon(model), c.amazon);
    EXPECT_EQ(BuildInfo::DeviceTypeOf(model), c.amazon ? DeviceType::Amazon : DeviceType::Android);
  }
}

// Reads the real resource, so the expected version has to change together with it.
TEST(BuildInfo, ThisIsAProductionAndroidBuildReadFromTheResource) {
  EXPECT_EQ(BuildInfo::Version(), "0.1.0");
  EXPECT_FALSE(BuildInfo::isAmazonMarket());
  EXPECT_EQ(BuildInfo::DeviceType(), DeviceType::Android);
  EXPECT_TRUE(BuildInfo::isProductionBuild());
  EXPECT_FALSE(BuildInfo::isDebugBuild());
  EXPECT_FALSE(BuildInfo::isAdhocBuild());
  EXPECT_TRUE(BuildInfo::isAndroid());
  EXPECT_FALSE(BuildInfo::isIOS());
}

}  // namespace
