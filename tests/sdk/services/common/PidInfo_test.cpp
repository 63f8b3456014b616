#include "sdk/services/common/PidInfo.h"

#include <gtest/gtest.h>

#include "sdk/services/common/QidInfo.h"

namespace {

using Qavix::Core::Util::Snid;
using Qavix::Qdk::Services::Common::Pid;
using Qavix::Qdk::Services::Common::PidInfo;
using Qavix::Qdk::Services::Common::Qid;
using Qavix::Qdk::Services::Common::QidInfo;

TEST(PidInfoTest, PrintsNetworkNameAndId) {
  const std::string text = PidInfo(Snid::QisGameAccount, Pid(5)).ToString();
  const bool knownName = text == "snid = QisGameAccount, pid = 5" || text == "snid = QavixAccountDraft6, pid = 5" ||
                         text == "snid = QavixIdentityService, pid = 5";
  EXPECT_TRUE(knownName) << text;
  EXPECT_EQ(QidInfo(Snid::Facebook, Qid(12)).ToString(), "snid = Facebook, qid = 12");
}

TEST(SnidTest, SharedValuesAreOneValue) {
  EXPECT_EQ(Snid::GooglePlay, Snid::GooglePlus);
  EXPECT_EQ(Snid::QavixLogin, Snid::EmailLogin);
  EXPECT_EQ(static_cast<int>(Snid::QisGameAccount), 47);
  EXPECT_TRUE(Qavix::Core::Util::IsDefinedSnid(104));
  EXPECT_FALSE(Qavix::Core::Util::IsDefinedSnid(999));
}

}  // namespace
