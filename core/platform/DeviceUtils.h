#pragma once

#include <functional>

// Device tests of the card game core.
class DeviceUtils {
 public:
  static constexpr const char* TelephonyServiceString = "phone";
  // Android's telephony phone types.
  static constexpr int PHONE_TYPE_NONE = 0;
  static constexpr int PHONE_TYPE_GSM = 1;
  static constexpr int PHONE_TYPE_CDMA = 2;
  static constexpr int PHONE_TYPE_SIP = 3;

  // A GSM phone: false off Android and for telephony that reports none, CDMA or SIP.
  static bool HasCellPhoneFeature();

  // Where the phone type of the "phone" system service comes from; the desktop has no
  // telephony, so it reports none until a device profile says otherwise.
  static void SetPhoneTypeSource(std::function<int()> source);
};
