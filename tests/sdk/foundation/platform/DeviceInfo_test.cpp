#include "sdk/foundation/platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/runtime/Application.h"
#include "sdk/foundation/platform/DeviceInfoDefault.h"
#include "sdk/foundation/platform/DeviceInfoDesktop.h"
#include "sdk/foundation/platform/DeviceInfoWrapper.h"
#include "sdk/foundation/platform/EngineUtil/DeviceInfo.h"
#include "sdk/foundation/platform/EngineUtil/ScreenInfo.h"
#include "sdk/foundation/util/InMemoryPreferences.h"

namespace Qavix::Core::Platform {
namespace {

// Counts the questions asked and answers what the test sets.
class ScriptedDeviceInfo : public DeviceInfoDefault {
 public:
  ::Qavix::Core::Platform::FormFactor FormFactor() override {
    ++formFactorCalls;
    return formFactor;
  }
  std::string Manufacturer() override {
    ++manufacturerCalls;
    return manufacturer;
  }
  std::string LocaleCode() override { return locale; }
  double DeviceMemoryMB() override { return memory; }

  ::Qavix::Core::Platform::FormFactor formFactor = ::Qavix::Core::Platform::FormFactor::Phone;
  std::string manufacturer = "Maker";
  std::string locale = "de-DE";
  double memory = 1234.56789;
  int formFactorCalls = 0;
  int manufacturerCalls = 0;
};

class ThrowingDeviceInfo : public DeviceInfoBase {
 public:
  [[noreturn]] static void Fail() { throw std::runtime_error("no"); }
  std::string PersistentDataPath() override { Fail(); }
  TriState AreRemoteNotificationsEnabled() override { Fail(); }
  TriState AreNotificationsDisplayed() override { Fail(); }
  std::string CarrierName() override { Fail(); }
  std::string ConnectionType() override { Fail(); }
  TriState IsAdTrackingEnabled() override { Fail(); }
  std::string LocaleCode() override { Fail(); }
  std::string TimeZone() override { Fail(); }
  ::Qavix::Core::Platform::FormFactor FormFactor() override { Fail(); }
  ::Qavix::Core::Platform::ClientId ClientId() override { Fail(); }
  std::string OperatingSystem() override { Fail(); }
  ::Qavix::Core::Platform::Platform Platform() override { Fail(); }
  std::string Manufacturer() override { Fail(); }
  std::string DeviceModel() override { Fail(); }
  std::string DeviceUniqueIdentifier() override { Fail(); }
  std::string DeviceName() override { Fail(); }
  double DeviceMemoryMB() override { Fail(); }
  double CurrentMemoryMB() override { Fail(); }
  int ScreenHeight() override { Fail(); }
  int ScreenWidth() override { Fail(); }
  double ScreenDpi() override { Fail(); }
  std::string AndroidId() override { Fail(); }
  std::string GoogleAdvertisingId() override { Fail(); }
};

class DeviceInfoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DeviceInfo::SetOverrideIsTablet(std::nullopt);
    EngineUtil::DeviceInfo::OverrideLocaleCode.reset();
    DeviceInfo::Reset();
  }
};

TEST_F(DeviceInfoTest, ThrowingImplementationGivesFallbacks) {
  DeviceInfo::InitializeWithCustomImplementation(std::make_shared<ThrowingDeviceInfo>());
  EXPECT_EQ(DeviceInfo::PersistentDataPath(), "");
  EXPECT_EQ(DeviceInfo::CarrierName(), "Unknown");
  EXPECT_EQ(DeviceInfo::LocaleCode(), "Unknown");
  EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), "Unknown");
  EXPECT_EQ(DeviceInfo::AreNotificationsDisplayed(), TriState::Unknown);
  EXPECT_EQ(static_cast<int>(DeviceInfo::ClientId()), -1);
  EXPECT_EQ(static_cast<int>(DeviceInfo::Platform()), 6);
  EXPECT_EQ(static_cast<int>(DeviceInfo::FormFactor()), 0);
  EXPECT_EQ(DeviceInfo::DeviceMemoryMB(), 0);
  EXPECT_EQ(DeviceInfo::CurrentMemoryMB(), 0);
  EXPECT_EQ(DeviceInfo::ScreenWidth(), 0);
  EXPECT_EQ(DeviceInfo::ScreenDpi(), 0);
}

TEST_F(DeviceInfoTest, CachesStableFactsAndHonoursTheTabletOverride) {
  auto scripted = std::make_shared<ScriptedDeviceInfo>();
  DeviceInfo::InitializeWithCustomImplementation(scripted);
  EXPECT_EQ(DeviceInfo::FormFactor(), FormFactor::Phone);
  EXPECT_EQ(DeviceInfo::FormFactor(), FormFactor::Phone);
  EXPECT_EQ(scripted->formFactorCalls, 1);
  DeviceInfo::SetOverrideIsTablet(true);
  EXPECT_EQ(DeviceInfo::FormFactor(), FormFactor::Tablet);
  EXPECT_EQ(DeviceInfo::ClientId(), ClientId::AndroidTablet);
  DeviceInfo::SetOverrideIsTablet(std::nullopt);
  EXPECT_EQ(DeviceInfo::FormFactor(), FormFactor::Phone);
  EXPECT_EQ(scripted->formFactorCalls, 2);
  EXPECT_EQ(DeviceInfo::Manufacturer(), "Maker");
  scripted->manufacturer = "Other";
  EXPECT_EQ(DeviceInfo::Manufacturer(), "Maker");
  EXPECT_EQ(scripted->manufacturerCalls, 1);
  DeviceInfo::ClearCache();
  EXPECT_EQ(DeviceInfo::Manufacturer(), "Other");
  EXPECT_DOUBLE_EQ(DeviceInfo::DeviceMemoryMB(), 1234.56789);
  EXPECT_EQ(DeviceInfo::DeviceMemoryMB(), static_cast<double>(static_cast<float>(1234.56789)));
}

TEST_F(DeviceInfoTest, UniqueIdentifierIsStoredOnce) {
  auto prefs = std::make_shared<Util::InMemoryPreferences>();
  DeviceInfo::InitializeWithCustomImplementation(std::make_shared<DeviceInfoDesktop>(prefs));
  std::string id = DeviceInfo::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_EQ(prefs->GetString(DeviceInfoEngineCommon::deviceIdKey), id);
  DeviceInfo::ClearCache();
  EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
  DeviceInfo::InitializeWithCustomImplementation(std::make_shared<DeviceInfoDesktop>(prefs));
  EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
  DeviceInfo::InitializeWithCustomImplementation(
      std::make_shared<DeviceInfoDesktop>(std::make_shared<Util::InMemoryPreferences>()));
  EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, DesktopFactsFromTheSystem) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("ruzaruvi_device_" + std::to_string(::getpid()));
  fs::create_directories(root / "sys/class/dmi/id");
  fs::create_directories(root / "proc");
  fs::create_directories(root / "etc");
  std::ofstream(root / "sys/class/dmi/id/sys_vendor") << "ACME Computers\n";
  std::ofstream(root / "sys/class/dmi/id/product_name") << "Desk 3000\n";
  std::ofstream(root / "proc/meminfo") << "MemTotal:        8388608 kB\nMemFree: 1 kB\n";
  std::ofstream(root / "etc/machine-id") << "must-never-be-read\n";
  Engine::ApplicationOptions options;
  options.dpi = 320.0f;  // 540x960 at 320 dpi: a 3.4-inch phone
  Engine::Application app(options);
  DeviceInfoDesktop desktop(std::make_shared<Util::InMemoryPreferences>(), root.string());
  DeviceInfo::InitializeWithCustomImplementation(std::make_shared<DeviceInfoDesktop>(desktop));
  EXPECT_EQ(DeviceInfo::Manufacturer(), "ACME Computers");
  EXPECT_EQ(DeviceInfo::DeviceModel(), "Desk 3000");
  EXPECT_DOUBLE_EQ(DeviceInfo::DeviceMemoryMB(), 8192.0);
  EXPECT_EQ(DeviceInfo::Platform(), Platform::Android);
  EXPECT_EQ(DeviceInfo::FormFactor(), FormFactor::Phone);
  EXPECT_EQ(DeviceInfo::ClientId(), ClientId::AndroidPhone);
  EXPECT_EQ(DeviceInfo::CarrierName(), "Unknown");
  EXPECT_EQ(DeviceInfo::AndroidId(), "Unknown");
  EXPECT_EQ(DeviceInfo::GoogleAdvertisingId(), "Unknown");
  EXPECT_EQ(DeviceInfo::ConnectionType(), "Unknown");
  EXPECT_EQ(DeviceInfo::IsAdTrackingEnabled(), TriState::False);
  EXPECT_EQ(DeviceInfo::ScreenWidth(), 540);
  EXPECT_EQ(DeviceInfo::ScreenHeight(), 960);
  EXPECT_NE(DeviceInfo::OperatingSystem().find("Linux"), std::string::npos);
  EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier().find('-'), std::string::npos);
  EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), "must-never-be-read");
  ::unsetenv("LC_ALL");
  ::setenv("LANG", "fr_CA.UTF-8", 1);
  EXPECT_EQ(DeviceInfo::LocaleCode(), "fr_CA");
  ::setenv("LC_ALL", "de_AT.UTF-8", 1);
  EXPECT_EQ(DeviceInfo::LocaleCode(), "de_AT") << "LC_ALL wins over LANG";
  ::unsetenv("LC_ALL");
  ::setenv("TZ", "Europe/Lisbon", 1);
  EXPECT_EQ(DeviceInfo::TimeZone(), "Europe/Lisbon");
  ::unsetenv("TZ");
  fs::remove_all(root);
}

// The locale takes Android's form, language_COUNTRY: the code that reads it cuts it at "_".
TEST(DesktopLocaleTest, PosixLocaleNamesGiveAndroidsForm) {
  struct Case {
    const char* posix;
    const char* android;
  };
  constexpr Case cases[] = {
      {"en_US.UTF-8", "en_US"}, {"de_DE.UTF-8@euro", "de_DE"}, {"pt_BR", "pt_BR"}, {"sr_RS@latin", "sr_RS"},
      {"EN_gb.utf8", "en_GB"},  {"fil_PH.UTF-8", "fil_PH"},    {"fr", "fr"},       {"", "en_US"},
      {"C", "en_US"},           {"C.UTF-8", "en_US"},          {"POSIX", "en_US"}, {"en-US", "en_US"},
      {"x1_YY", "en_US"},       {"en_USA", "en_US"},           {"_US", "en_US"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.posix);
    EXPECT_EQ(DeviceInfoDesktop::AndroidLocaleCode(c.posix), c.android);
  }
}

// Raw facts set by the test under the desktop's Android rules; counts what the rules ask.
class FakeHostFacts : public DeviceInfoDesktop {
 public:
  FakeHostFacts() : DeviceInfoDesktop(std::make_shared<Util::InMemoryPreferences>(), "/nonexistent-root") {}
  std::string Manufacturer() override { return manufacturer; }
  ::Qavix::Core::Platform::FormFactor FormFactor() override { return ::Qavix::Core::Platform::FormFactor::Tablet; }

  std::string manufacturer = "Google";
  bool playServices = true;
  int adTrackingAsks = 0;
  int advertisingIdAsks = 0;

 protected:
  bool IsGooglePlayServicesAvailable() override { return playServices; }
  TriState ReadIsAdTrackingEnabled() override {
    ++adTrackingAsks;
    return TriState::True;
  }
  std::string ReadGoogleAdvertisingId() override {
    ++advertisingIdAsks;
    return "ad-id-1";
  }
};

TEST_F(DeviceInfoTest, ManufacturerAndPlayServicesDecideClientPlatformAndAdvertisingFacts) {
  struct Case {
    const char* manufacturer;
    bool playServices;
    ClientId client;
    Platform platform;
    bool asks;
  };
  constexpr Case cases[] = {
      {"Google", true, ClientId::AndroidTablet, Platform::Android, true},
      {"Google", false, ClientId::AndroidTablet, Platform::Android, false},
      {"Amazon", true, ClientId::Kindle, Platform::Amazon, false},
      {"AMAZON.COM Services", true, ClientId::Kindle, Platform::Amazon, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manufacturer);
    SCOPED_TRACE(c.playServices);
    auto facts = std::make_shared<FakeHostFacts>();
    facts->manufacturer = c.manufacturer;
    facts->playServices = c.playServices;
    DeviceInfo::InitializeWithCustomImplementation(facts);
    EXPECT_EQ(DeviceInfo::ClientId(), c.client);
    EXPECT_EQ(DeviceInfo::Platform(), c.platform);
    EXPECT_EQ(DeviceInfo::IsAdTrackingEnabled(), c.asks ? TriState::True : TriState::False);
    EXPECT_EQ(DeviceInfo::GoogleAdvertisingId(), c.asks ? "ad-id-1" : "Unknown");
    EXPECT_EQ(facts->adTrackingAsks, c.asks ? 1 : 0);
    EXPECT_EQ(facts->advertisingIdAsks, c.asks ? 1 : 0);
  }
}

TEST_F(DeviceInfoTest, MissingSystemFilesGiveUnknown) {
  DeviceInfo::InitializeWithCustomImplementation(
      std::make_shared<DeviceInfoDesktop>(std::make_shared<Util::InMemoryPreferences>(), "/nonexistent-root"));
  EXPECT_EQ(DeviceInfo::Manufacturer(), "Unknown");
  EXPECT_EQ(DeviceInfo::DeviceModel(), "Unknown");
  EXPECT_EQ(DeviceInfo::DeviceMemoryMB(), 0);
}

TEST_F(DeviceInfoTest, EngineFacadeOverrides) {
  auto scripted = std::make_shared<ScriptedDeviceInfo>();
  DeviceInfo::InitializeWithCustomImplementation(scripted);
  EngineUtil::DeviceInfo::OverrideLocaleCode = "fr-FR";
  EXPECT_EQ(EngineUtil::DeviceInfo::LocaleCode(), "fr-FR");
  EXPECT_EQ(DeviceInfo::LocaleCode(), "de-DE");
  EngineUtil::DeviceInfo::OverrideLocaleCode.reset();
  EXPECT_EQ(EngineUtil::DeviceInfo::LocaleCode(), "de-DE");
  EXPECT_EQ(EngineUtil::DeviceInfo::FormFactor(), EngineUtil::FormFactor::Phone);
  EngineUtil::DeviceInfo::SetOverrideIsTablet(true);
  EXPECT_EQ(DeviceInfo::FormFactor(), FormFactor::Tablet);
  EXPECT_EQ(EngineUtil::DeviceInfo::FormFactor(), EngineUtil::FormFactor::Tablet);
  EngineUtil::DeviceInfo::SetOverrideIsTablet(std::nullopt);
  scripted->formFactor = FormFactor::Unknown;
  DeviceInfo::ClearCache();
  EXPECT_EQ(EngineUtil::DeviceInfo::FormFactor(), EngineUtil::FormFactor::Tablet);
  EXPECT_EQ(EngineUtil::DeviceInfo::ClientId(), Util::ClientId::AndroidPhone);
  EXPECT_EQ(EngineUtil::DeviceInfo::Platform(), EngineUtil::Platform::Unknown);
}

TEST_F(DeviceInfoTest, WrapperForwards) {
  auto scripted = std::make_shared<ScriptedDeviceInfo>();
  DeviceInfoWrapper wrapper(scripted);
  EXPECT_EQ(wrapper.LocaleCode(), "de-DE");
  EXPECT_EQ(wrapper.Manufacturer(), "Maker");
  Engine::Application app;
  EXPECT_EQ(EngineUtil::ScreenInfo::Width(), 540);
  EXPECT_EQ(EngineUtil::ScreenInfo::Dpi(), 160.0f);
}

}  // namespace
}  // namespace Qavix::Core::Platform
