#include "sdk/services/common/ServicesSettings.h"

#include <gtest/gtest.h>

#include "sdk/services/common/PreconditionCapture.h"

namespace {

using Qavix::Qdk::Services::Common::ServicesSettings;

TEST(ServicesSettingsTest, ConstructorStoresArgumentsWhenAllChecksPass) {
  ServicesSettings settings("app", "https://example.test/", 10.0f, true, 512u);
  EXPECT_EQ(settings.QavixAppId(), "app");
  EXPECT_EQ(settings.QavixServiceUrl(), "https://example.test/");
  EXPECT_EQ(settings.ServiceTimeoutTimeSpan(), std::chrono::seconds(10));
  EXPECT_FLOAT_EQ(settings.ServiceTimeout(), 10.0f);
  EXPECT_EQ(settings.MinimumCompressionLength, 512u);
}

TEST(ServicesSettingsTest, NegativeTimeoutStoresNothing) {
  PreconditionCapture capture;
  ServicesSettings settings("app", "https://example.test/", -1.0f, true, 100u);
  EXPECT_TRUE(capture.Contains("serviceTimeout >= 0f"));
  EXPECT_FALSE(settings.QavixAppId().has_value());
  EXPECT_FALSE(settings.QavixServiceUrl().has_value());
  EXPECT_EQ(settings.ServiceTimeoutTimeSpan().count(), 0);
  EXPECT_EQ(settings.MinimumCompressionLength, 512u);
}

TEST(ServicesSettingsTest, EachMissingArgumentIsReported) {
  PreconditionCapture capture;
  ServicesSettings settings(std::nullopt, std::nullopt, 1.0f, true, 512u);
  EXPECT_TRUE(capture.Contains("qavixAppId"));
  EXPECT_TRUE(capture.Contains("serviceUrl"));
  EXPECT_FALSE(settings.QavixAppId().has_value());
}

TEST(ServicesSettingsTest, CompressionDependsOnMinimumLengthAlone) {
  ServicesSettings off("app", "u/", 1.0f, true, std::nullopt);
  EXPECT_FALSE(off.MinimumCompressionLength.has_value());
  ServicesSettings on("app", "u/", 1.0f, false, 512u);
  EXPECT_EQ(on.MinimumCompressionLength, 512u);
}

TEST(ServicesSettingsTest, TimeoutSecondsRoundToMilliseconds) {
  ServicesSettings settings("app", "u/", 0.0125f, true, 512u);
  EXPECT_EQ(settings.ServiceTimeoutTimeSpan(), std::chrono::milliseconds(13));
}

TEST(ServicesSettingsBuilderTest, DefaultsAndCopy) {
  ServicesSettings::Builder builder;
  EXPECT_FALSE(builder.QavixAppId.has_value());
  EXPECT_EQ(builder.QavixServiceUrl, ServicesSettings::DefaultServiceUrl());
  EXPECT_EQ(builder.ServiceTimeoutTimeSpan, std::chrono::seconds(10));
  EXPECT_EQ(builder.MinimumCompressionLength, 512u);
  EXPECT_EQ(builder.ThreadDispatcher, nullptr);

  ServicesSettings source("app", "https://x.test/", 3.0f, true, 64u);
  ServicesSettings::Builder copy(source);
  auto built = copy.Build();
  EXPECT_EQ(built->QavixAppId(), "app");
  EXPECT_EQ(built->QavixServiceUrl(), "https://x.test/");
  EXPECT_EQ(built->ServiceTimeoutTimeSpan(), std::chrono::seconds(3));
  EXPECT_EQ(built->MinimumCompressionLength, 64u);
}

TEST(ServicesSettingsBuilderTest, BuildReportsFailuresAndKeepsTheValues) {
  PreconditionCapture capture;
  ServicesSettings::Builder builder;
  builder.QavixServiceUrl = "";
  builder.ServiceTimeoutTimeSpan = std::chrono::milliseconds(-5);
  auto built = builder.Build();
  EXPECT_TRUE(capture.Contains("ServicesSettings.QavixAppId"));
  EXPECT_TRUE(capture.Contains("QavixServiceUrl is null/empty."));
  EXPECT_TRUE(capture.Contains("ServiceTimeoutTimeSpan is negative."));
  EXPECT_EQ(built->QavixServiceUrl(), "");
  EXPECT_EQ(built->ServiceTimeoutTimeSpan(), std::chrono::milliseconds(-5));
}

}  // namespace
