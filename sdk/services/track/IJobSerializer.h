#pragma once

// Turns a job into one stored line and back. A stored line is data + "," + additional; it is cut
// at its LAST comma on reading, so data may hold commas and additional may not.

#include <string>

namespace Qavix::Qdk::Services::Track {

template <typename TJob>
class IJobSerializer {
 public:
  virtual ~IJobSerializer() = default;
  // One line without a line break.
  virtual std::string Serialize(const TJob& job) const = 0;
  // An empty job when the line does not make one.
  virtual TJob Deserialize(const std::string& data, const std::string& additional) const = 0;
};

}  // namespace Qavix::Qdk::Services::Track
