#include "sdk/services/track/TrackApi.h"

#include <gtest/gtest.h>

#include "sdk/services/track/TrackEnums.h"

namespace Qavix::Qdk::Services::Track {
namespace {

TEST(TrackApiTest, TableHoldsThirtyThreeTypesInIdOrder) {
  const auto& apis = TrackApi::TrackApis();
  ASSERT_EQ(apis.size(), 33u);
  for (std::size_t i = 0; i < apis.size(); ++i) EXPECT_EQ(apis[i].Id(), static_cast<int>(i));
  EXPECT_EQ(apis[0].TrackType(), "unknown");
  EXPECT_EQ(apis[4].TrackType(), "count");
  EXPECT_EQ(apis[24].TrackType(), "preinstallSendkey");
  EXPECT_EQ(apis[32].TrackType(), "visitSendKey");
  EXPECT_EQ(&TrackApi::LogCount, &apis[4]);
}

TEST(TrackApiTest, LookupIsCaseSensitive) {
  EXPECT_EQ(TrackApi::TrackApiByType("count").Id(), 4);
  EXPECT_EQ(TrackApi::TrackApiByType("Count").Id(), 0);
  EXPECT_EQ(TrackApi::TrackApiByType("").Id(), 0);
  EXPECT_EQ(TrackApi::TrackApiByType("socialNetworkTransition").Id(), 27);
}

TEST(TrackEnumsTest, Texts) {
  EXPECT_EQ(TrackEnums::ToText(Gender::Female), "female");
  EXPECT_EQ(TrackEnums::ToText(PerfMetric::MemUsage), "mem_usage");
  EXPECT_EQ(TrackEnums::ToText(Provider::PaypalEco), "paypal_eco");
  EXPECT_EQ(TrackEnums::ToText(NumFriendsMetric::NumNonFriendNeighbors), "num_non_friend_neighbors");
  EXPECT_EQ(TrackEnums::ToText(static_cast<Provider>(11)), std::nullopt);
  EXPECT_EQ(TrackEnums::ToText(static_cast<Gender>(-1)), std::nullopt);
}

TEST(TrackEnumsTest, StringToGenderIgnoresCase) {
  EXPECT_EQ(TrackEnums::StringToGender("MALE"), Gender::Male);
  EXPECT_EQ(TrackEnums::StringToGender("Female"), Gender::Female);
  EXPECT_EQ(TrackEnums::StringToGender("other"), Gender::Unknown);
  EXPECT_EQ(TrackEnums::StringToGender(""), Gender::Unknown);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
