/*
 * Checks what is queued around launch and login, and how the country is taken from the device
 * locale. Device settings are changed before Launch, then the queue files are read back as
 * QueuedCall objects. The login test launches twice on the same preferences to tell what is sent
 * at each login from what is sent once.
 */
#include "operations/QTrackManager.h"

#include "OperationsFixture.h"

namespace OperationsTest {
namespace {

// The batches wait on a clock that stands still, so every call stays in the queue files to be read.
class QTrackManagerTest : public OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    TimeBatchesByHand();
  }
};

// The game's own associations; the analytics service sends its own identifiers with genus "Client".
std::vector<QueuedCall> Associations(const std::vector<QueuedCall>& calls, const std::string& attribute) {
  std::vector<QueuedCall> out;
  for (const auto& call : calls) {
    // An association is a call without a counter. The defaults passed to value() let calls that
    // lack a key be compared instead of throwing.
    if (call.fields.value("attribute", std::string()) == attribute && !call.fields.contains("counter") &&
        call.fields.value("genus", std::string()) != "Client") {
      out.push_back(call);
    }
  }
  return out;
}

TEST_F(QTrackManagerTest, TheFirstLoginSendsTheIdentifiersAndTheDeviceMappingOnce) {
  // Has to be set before the launch. It arrives inverted: tracking not allowed is sent as kingdom
  // "true", meaning limited.
  _device->adTracking = Qavix::Core::Platform::TriState::False;
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  auto calls = QueuedCalls();
  auto ids = Associations(calls, "unique_device_identifier");
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0].Text("value1"), "android-7");
  EXPECT_EQ(ids[0].Text("kingdom"), "true") << "ad tracking is limited";
  EXPECT_EQ(ids[0].Text("phylum"), "0.10.1");
  EXPECT_EQ(ids[0].Text("class"), "prod");
  EXPECT_EQ(ids[0].Text("family"), "android_id");
  EXPECT_EQ(ids[0].Text("genus"), "SDK");
  EXPECT_EQ(ids[1].Text("value1"), "gaid-9");
  EXPECT_EQ(ids[1].Text("family"), "google_aid");
  auto mapping = Associations(calls, "snuid_device_mapping");
  ASSERT_EQ(mapping.size(), 1u);
  EXPECT_EQ(mapping[0].Text("value1"), "android-7") << "the safe id is the android id while tracking is limited";
  EXPECT_EQ(mapping[0].fields.value("value2", 0), 47);
  EXPECT_EQ(mapping[0].fields.value("value3", 0), 1000);
  EXPECT_EQ(mapping[0].Text("value4"), "android-7");
  // This stored mark outlives Quit and is what the second launch is tested against.
  EXPECT_EQ(Engine::Preferences::GetInt("SNUIDDeviceMappingCompleted"), 1);

  Quit();
  // The queue files outlive the app too. Left in place, the first launch's two identifiers would
  // make the later count four, and its mapping would be found again.
  std::filesystem::remove_all(_folder / "trackCallsNormal");
  std::filesystem::remove_all(_folder / "trackCallsHigh");
  // Without this the earlier login would still be counted and the wait below would look for one
  // while two had been heard.
  _heard.clear();
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  calls = QueuedCalls();
  EXPECT_EQ(Associations(calls, "unique_device_identifier").size(), 2u);
  EXPECT_TRUE(Associations(calls, "snuid_device_mapping").empty()) << "once per installation";
}

// Only an underscore separates the parts: "en_US" gives "US", while "en-US", "en" and an empty
// locale give an empty country.
TEST_F(QTrackManagerTest, TheCountryIsTheSecondPartOfTheLocale) {
  struct Case {
    const char* locale;
    const char* country;
  };
  for (Case c : {Case{"en_US", "US"}, Case{"fr_FR", "FR"}, Case{"en", ""}, Case{"en-US", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.locale);
    _device->locale = c.locale;
    // The locale of the previous case could otherwise still be answered from the cache.
    Qavix::Core::Platform::DeviceInfo::ClearCache();
    EXPECT_EQ(QTrackManager::GetCountry(), c.country);
  }
}

TEST_F(QTrackManagerTest, TheAppStartIsQueuedOfflineAndNothingIsSent) {
  Offline();
  Launch();
  RunFor(2.0f);
  bool started = false;
  for (const auto& call : QueuedCalls()) {
    started |= call.fields.value("counter", std::string()) == "session" &&
               call.fields.value("kingdom", std::string()) == "started";
  }
  EXPECT_TRUE(started);
  EXPECT_TRUE(_server->Requests().empty());
}

}  // namespace
}  // namespace OperationsTest
