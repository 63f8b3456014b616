#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A component that native code calls back by method name on the scene object it was given.
class PlatformMessageReceiver {
 public:
  virtual ~PlatformMessageReceiver() = default;
  // False when the component has no method of that name.
  virtual bool OnPlatformMessage(std::string_view method, const std::string& argument) = 0;

  // Calls the method on the first component of the named object that has it; false when there is
  // no such object or method.
  static bool SendMessage(std::string_view objectName, std::string_view method, const std::string& argument);
};

}  // namespace Engine
