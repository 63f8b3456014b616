#pragma once

// The five-level classification of an analytics record; any level may be none.

#include <optional>
#include <string>

namespace Qavix::Metrics::Analytics::Adapters {

// Forces callers to spell out the levels they pass.
enum class ParamEnforcer { UseNamedParameters };

class Taxonomy {
 public:
  using Level = std::optional<std::string>;

  Taxonomy() = default;
  Taxonomy(ParamEnforcer, Level kingdom, Level phylum = std::nullopt, Level clazz = std::nullopt,
           Level family = std::nullopt, Level genus = std::nullopt)
      : Kingdom(std::move(kingdom)),
        Phylum(std::move(phylum)),
        Class(std::move(clazz)),
        Family(std::move(family)),
        Genus(std::move(genus)) {}

  bool operator==(const Taxonomy& other) const = default;

  Level Kingdom;
  Level Phylum;
  Level Class;
  Level Family;
  Level Genus;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
