#pragma once

namespace Qavix::Core::Platform {

// The client kinds the maker's services know. NoValue marks a fact not read yet; the values 457 and
// 460 to 463 belong to web builds of other products and are never produced here.
enum class ClientId : int {
  Unknown = -1,
  Web = 1,
  iPhone = 2,
  AndroidPhone = 3,
  iPad = 8,
  AndroidTablet = 13,
  Kindle = 24,
  WP8 = 26,
  Metro = 27,
  PC = 273,
  MAC = 274,
  CoreRuntime = 348,
  WebGLFacebook = 438,
  NoValue = 464,
};

}  // namespace Qavix::Core::Platform
