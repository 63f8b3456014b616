#pragma once

#include <optional>
#include <string>

// What the ads SDK reports for one paid ad impression, handed on unchanged by the ad service.
struct AdImpressionData {
  std::optional<std::string> appVersion;
  std::optional<std::string> adUnitId;
  std::optional<std::string> adUnitName;
  std::optional<std::string> adUnitFormat;
  std::optional<std::string> impressionId;
  std::optional<std::string> currency;
  std::optional<double> publisherRevenue;
  std::optional<std::string> adGroupId;
  std::optional<std::string> adGroupName;
  std::optional<std::string> adGroupType;
  std::optional<int> adGroupPriority;
  std::optional<std::string> country;
  std::optional<std::string> precision;
  std::optional<std::string> networkName;
  std::optional<std::string> networkPlacementId;
  std::optional<std::string> jsonRepresentation;
};
