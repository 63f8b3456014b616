#include "sdk/services/common/ServiceSession.h"

#include <gtest/gtest.h>

#include "sdk/foundation/util/TimeUtil.h"
#include "sdk/services/common/PreconditionCapture.h"

namespace {

using Qavix::Core::Util::Snid;
using Qavix::Core::Util::TimeUtil;
using Qavix::Qdk::Services::Common::Pid;
using Qavix::Qdk::Services::Common::Qid;
using Qavix::Qdk::Services::Common::ServiceSession;
using Qavix::Qdk::Services::Common::Snuid;

class ServiceSessionTest : public ::testing::Test {
 protected:
  void TearDown() override { TimeUtil::SetOverrideDateTimeUtc(std::nullopt); }

  static ServiceSession Make() { return ServiceSession(std::nullopt, Qid(42), Snid::QisGameAccount, Snuid("42")); }
};

TEST_F(ServiceSessionTest, DefaultQidKeepsDefaultsButStillTakesATokenSet) {
  PreconditionCapture capture;
  ServiceSession session(std::string("pw"), Qid(), Snid::Facebook, Snuid("9"));
  EXPECT_TRUE(capture.Contains("The Qid passed in cannot be a default Qid"));
  EXPECT_EQ(session.Qid().Value(), 0);
  EXPECT_EQ(static_cast<int>(session.Snid()), 0);
  EXPECT_FALSE(session.Snuid().IsSet());
  EXPECT_FALSE(session.Password().has_value());
  int raised = 0;
  session.TokenSet.Subscribe([&](const ServiceSession&) { ++raised; });
  session.SetToken(std::string("t"), Qavix::Core::Util::DateTime::UtcNow());
  EXPECT_TRUE(session.HasToken());
  EXPECT_EQ(raised, 1);
}

TEST_F(ServiceSessionTest, AbsentTokenChangesNothing) {
  auto session = Make();
  int raised = 0;
  session.TokenSet.Subscribe([&](const ServiceSession&) { ++raised; });
  session.SetToken(std::nullopt, {});
  EXPECT_FALSE(session.HasToken());
  EXPECT_EQ(raised, 0);
}

TEST_F(ServiceSessionTest, PidChangedOnlyOnChange) {
  auto session = Make();
  int raised = 0;
  session.PidChanged.Subscribe([&](const ServiceSession&) { ++raised; });
  session.SetPlayerId(Pid());
  EXPECT_TRUE(session.HasPlayerId());
  EXPECT_EQ(raised, 0);
  session.SetPlayerId(Pid(5));
  EXPECT_EQ(raised, 1);
  session.SetPlayerId(Pid(5));
  EXPECT_EQ(raised, 1);
}

TEST_F(ServiceSessionTest, ReadyUntilExpiryInclusive) {
  auto session = Make();
  using Qavix::Core::Util::DateTime;
  const DateTime expires = DateTime::FromParts(2020, 9, 13, 12, 26, 40, 0, DateTime::Kind::Utc);
  TimeUtil::SetOverrideDateTimeUtc(expires.AddSeconds(-3600));
  EXPECT_FALSE(session.Ready());  // no token yet
  session.SetToken(std::string("t"), expires);
  EXPECT_TRUE(session.Ready());
  TimeUtil::SetOverrideDateTimeUtc(expires);
  EXPECT_TRUE(session.Ready());
  TimeUtil::SetOverrideDateTimeUtc(expires.AddTicks(1));
  EXPECT_FALSE(session.Ready());
}

TEST_F(ServiceSessionTest, TextFormRedactsTheToken) {
  auto session = Make();
  session.SetToken(std::string("secret-token-value"), Qavix::Core::Util::DateTime::UtcNow());
  EXPECT_EQ(session.ToString().find("secret-token-value"), std::string::npos);
  EXPECT_NE(session.ToString().find("[redacted]"), std::string::npos);
}

}  // namespace
