/*
 * Holds the hashing and text form of the five-level classification; equality is defined in the
 * header.
 */
#include "sdk/services/track/Taxonomy.h"

#include <functional>

namespace Qavix::Qdk::Services::Track {

Taxonomy::Taxonomy(Level kingdom, Level phylum, Level clazz, Level family, Level genus)
    : _kingdom(std::move(kingdom)),
      _phylum(std::move(phylum)),
      _class(std::move(clazz)),
      _family(std::move(family)),
      _genus(std::move(genus)) {}

// Masking keeps the count within 0 to 31, and 0 returns early because shifting by 32 is undefined.
// Rotating 0x80000001 by 2 gives 0x00000006.
std::uint32_t Taxonomy::RotateBits(std::uint32_t val, int count) {
  count &= 31;
  if (count == 0) return val;
  return (val << count) | (val >> (32 - count));
}

namespace {
// An absent level adds nothing to the hash. Values of std::hash may differ between libraries, so
// do not store them.
std::uint32_t LevelHash(const Taxonomy::Level& level) {
  if (!level) return 0;
  auto h = std::hash<std::string>{}(*level);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}
}  // namespace

std::int32_t Taxonomy::GetHashCode() const {
  std::uint32_t h = 0;
  for (const Level* level : {&_kingdom, &_phylum, &_class, &_family, &_genus}) {
    h ^= RotateBits(LevelHash(*level), 2);
  }
  return static_cast<std::int32_t>(h);
}

std::string Taxonomy::ToString() const {
  auto text = [](const Level& l) { return l ? *l : std::string(); };
  return "Kingdom =" + text(_kingdom) + "," + "Phylum =" + text(_phylum) + "," + "Class =" + text(_class) + "," +
         "Family =" + text(_family) + "," + "Genus =" + text(_genus);
}

}  // namespace Qavix::Qdk::Services::Track
