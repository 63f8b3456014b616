#pragma once

#include <memory>
#include <optional>
#include <string>

// Where the missions read their remote configuration: the variables of the experiments
// "Ruzaruvi_DailyMission" and "Ruzaruvi_DailyMission_List" of the last successful reply. The
// operations root installs its side over the experiment manager; until then every variable reads
// as missing, which leaves the configuration unusable and builds no list. Main thread only.
class IDailyMissionConfiguration {
 public:
  virtual ~IDailyMissionConfiguration() = default;

  // A variable of an experiment; none when either is missing.
  virtual std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                                   const std::string& variable) = 0;

  static IDailyMissionConfiguration* Installed();
  static void Install(std::shared_ptr<IDailyMissionConfiguration> configuration);
};
