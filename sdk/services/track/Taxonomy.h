#pragma once

// The five-level classification every analytics event carries. Levels may be absent (none) or
// empty; the wire format leaves out both.

#include <cstdint>
#include <optional>
#include <string>

namespace Qavix::Qdk::Services::Track {

class Taxonomy {
 public:
  using Level = std::optional<std::string>;

  Taxonomy() = default;
  Taxonomy(Level kingdom, Level phylum, Level clazz, Level family, Level genus);

  const Level& Kingdom() const { return _kingdom; }
  const Level& Phylum() const { return _phylum; }
  const Level& Class() const { return _class; }
  const Level& Family() const { return _family; }
  const Level& Genus() const { return _genus; }
  void SetKingdom(Level v) { _kingdom = std::move(v); }
  void SetPhylum(Level v) { _phylum = std::move(v); }
  void SetClass(Level v) { _class = std::move(v); }
  void SetFamily(Level v) { _family = std::move(v); }
  void SetGenus(Level v) { _genus = std::move(v); }

  // Equal when all five levels are equal (ordinal; none equals none).
  bool operator==(const Taxonomy& other) const = default;
  // XOR of each level's hash rotated left by 2 bits: levels in another order hash alike.
  std::int32_t GetHashCode() const;
  std::string ToString() const;

  static std::uint32_t RotateBits(std::uint32_t val, int count);

 private:
  Level _kingdom;
  Level _phylum;
  Level _class;
  Level _family;
  Level _genus;
};

}  // namespace Qavix::Qdk::Services::Track
