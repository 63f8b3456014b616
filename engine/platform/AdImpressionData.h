#pragma once

#include <optional>
#include <string>

namespace Engine {

// The mediation SDK's record of one impression, as it hands it with "impression tracked".
struct AdImpressionData {
  std::string AppVersion;
  std::string AdUnitId;
  std::string AdUnitName;
  std::string AdUnitFormat;
  std::string ImpressionId;
  std::string Currency;
  std::optional<double> PublisherRevenue;
  std::string AdGroupId;
  std::string AdGroupName;
  std::string AdGroupType;
  std::optional<int> AdGroupPriority;
  std::string Country;
  std::string Precision;
  std::string NetworkName;
  std::string NetworkPlacementId;
  std::string JsonRepresentation;
};

}  // namespace Engine
