#pragma once

namespace Qavix::Core::Util {

// The older client id type: as the platform facade's, except that iPad is 25 and there is no NoValue.
enum class ClientId : int {
  Unknown = -1,
  Web = 1,
  iPhone = 2,
  AndroidPhone = 3,
  AndroidTablet = 13,
  Kindle = 24,
  iPad = 25,
  WP8 = 26,
  Metro = 27,
  PC = 273,
  MAC = 274,
  CoreRuntime = 348,
  WebGLFacebook = 438,
};

}  // namespace Qavix::Core::Util
