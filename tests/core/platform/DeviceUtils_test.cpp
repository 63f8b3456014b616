/*
 * A fake phone type is fed in through a replaceable source, and the phone check must accept the
 * GSM value alone among the four.
 */
#include "core/platform/DeviceUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceUtilsTest, OnlyAGsmPhoneCountsAsAPhone) {
  struct Case {
    int phoneType;
    bool phone;
  };
  constexpr Case cases[] = {{DeviceUtils::PHONE_TYPE_NONE, false},
                            {DeviceUtils::PHONE_TYPE_GSM, true},
                            {DeviceUtils::PHONE_TYPE_CDMA, false},
                            {DeviceUtils::PHONE_TYPE_SIP, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phoneType);
    DeviceUtils::SetPhoneTypeSource([&c] { return c.phoneType; });
    EXPECT_EQ(DeviceUtils::HasCellPhoneFeature(), c.phone);
  }
  // The last source refers to an element of the local array, so it is replaced before the array
  // goes away.
  DeviceUtils::SetPhoneTypeSource(nullptr);
  EXPECT_FALSE(DeviceUtils::HasCellPhoneFeature()) << "the desktop has no telephony";
  EXPECT_STREQ(DeviceUtils::TelephonyServiceString, "phone");
}

}  // namespace
