#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/services/vexo/VexoEnums.h"

namespace Qavix::Qdk::Services::Vexo {

// An experiment event; its fields are kept only when the experiment and the payload are not empty.
class VexoEvent {
 public:
  VexoEvent(std::optional<std::string> experiment, VexoEventType type, std::optional<std::string> payload,
            std::map<std::string, std::string> attributes);

  std::optional<std::string> Experiment;
  VexoEventType Type = VexoEventType::View;
  std::optional<std::string> Payload;
  std::map<std::string, std::string> Attributes;
};

}  // namespace Qavix::Qdk::Services::Vexo
