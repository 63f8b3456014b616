#pragma once

// Ids of open recorded events and code flows. 0 means no id; ids order by their signed 32-bit
// difference, so ordering survives the counter wrapping.

#include <cstdint>
#include <functional>

namespace Qavix::Metrics::Analytics {

template <typename Tag>
struct AnalyticsId {
  static constexpr std::uint32_t InvalidId = 0;
  static constexpr std::uint32_t FirstValidId = 1;

  std::uint32_t Id = InvalidId;

  bool IsValid() const { return Id != InvalidId; }
  friend bool operator==(AnalyticsId a, AnalyticsId b) { return a.Id == b.Id; }
  friend bool operator<(AnalyticsId a, AnalyticsId b) { return CompareTo(a, b) < 0; }
  static std::int32_t CompareTo(AnalyticsId a, AnalyticsId b) { return static_cast<std::int32_t>(a.Id - b.Id); }
};

struct RecordedEventIdTag {};
struct CodeFlowIdTag {};
using RecordedEventId = AnalyticsId<RecordedEventIdTag>;
using CodeFlowId = AnalyticsId<CodeFlowIdTag>;

}  // namespace Qavix::Metrics::Analytics

template <typename Tag>
struct std::hash<Qavix::Metrics::Analytics::AnalyticsId<Tag>> {
  std::size_t operator()(Qavix::Metrics::Analytics::AnalyticsId<Tag> id) const noexcept {
    return std::hash<std::uint32_t>()(id.Id);
  }
};
