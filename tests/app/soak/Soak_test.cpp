#include "app/soak/Soak.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class SoakTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "soak"; }

  // A run of the game without the services, its trail kept in `printed`.
  Soak::Figures RunSoak(const std::string& name, std::uint64_t seed, long steps, std::vector<std::string> replay = {}) {
    Soak::Options options;
    options.seed = seed;
    options.maxSteps = steps;
    options.folder = dir / name;
    options.seenPlayer = true;
    options.replay = std::move(replay);
    options.print = [this](const std::string& text) { printed += text + "\n"; };
    return Soak(options).Run();
  }

  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) { lines.push_back(line); }
    return lines;
  }

  std::string printed;
};

// The seed alone makes the run: two runs of one seed take the same steps, and the steps file a run leaves
// replays them step for step. Each run is a process of its own, as a replay is.
TEST_F(SoakTest, ASeedRunsTheSameStepsAgainAndItsStepsFileReplaysThem) {
  auto run = [&](const std::string& name, const std::string& arguments) {
    const std::filesystem::path folder = dir / name;
    const std::string command = std::string(RUZARUVI_SOAK_BINARY) + " --offline --dir " + folder.string() + " " +
                                arguments + " > " + (dir / (name + ".out")).string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << Read(dir / (name + ".out"));
    return Lines(folder / "steps.txt");
  };
  const std::vector<std::string> first = run("first", "--seed 11 --steps 150");
  ASSERT_GT(first.size(), 300u);
  EXPECT_EQ(first.front(), "# step 1");
  EXPECT_NE(std::find(first.begin(), first.end(), "# step 150"), first.end());
  EXPECT_EQ(run("again", "--seed 11 --steps 150"), first);
  EXPECT_EQ(run("replayed", "--seed 12 --replay " + (dir / "first" / "steps.txt").string()), first);
  EXPECT_NE(Read(dir / "first.out").find("soak: seed 11 clean: 150 steps"), std::string::npos)
      << Read(dir / "first.out");
}

// A steps file written by hand has no step marks: each line that is not a comment ends a step.
TEST(SoakSteps, AStepsFileIsReadStepByStep) {
  using Steps = std::vector<std::vector<std::string>>;
  struct Case {
    const char* what;
    std::vector<std::string> file;
    Steps steps;
  };
  const Case cases[] = {
      {"marked",
       {"# step 1", "pause", "frames 3", "resume", "# step 2", "# from A to B", "drag @1,1 @2,2 0.1"},
       Steps{{"pause", "frames 3", "resume"}, {"# from A to B", "drag @1,1 @2,2 0.1"}}},
      {"a quit the game made itself",
       {"# step 1", "key back", Soak::QuitByItselfLine, "# step 2", "wait 1"},
       Steps{{"key back"}, {"wait 1"}}},
      {"by hand",
       {"# a comment", "tap @3,4", "wait 1", "restart"},
       Steps{{"# a comment", "tap @3,4"}, {"wait 1"}, {"restart"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Soak::Steps(c.file), c.steps);
  }
}

// A failure names its seed, what broke, every step that led to it and how to run them again.
TEST_F(SoakTest, AFailurePrintsTheSeedTheStepsAndHowToReplayThem) {
  const Soak::Figures figures = RunSoak(
      "failing", 5, 0, {"wait 1", "# the next line names nothing on the screen", "tap #NoSuchObject", "wait 1"});
  ASSERT_EQ(figures.failures.size(), 1u) << printed;
  EXPECT_NE(figures.failures[0].find("step 2: the line \"tap #NoSuchObject\" could not be carried out"),
            std::string::npos)
      << figures.failures[0];
  EXPECT_EQ(figures.steps, 2);
  for (const std::string& part : {std::string("soak: FAILED at step 2 of seed 5"),
                                  std::string("  # step 1\n  wait 1\n  # step 2\n  # the next line names nothing"),
                                  std::string("  tap #NoSuchObject\n"), std::string("--seed 5 --steps 2 --seen"),
                                  "--replay " + (dir / "failing" / "steps.txt").string()}) {
    EXPECT_NE(printed.find(part), std::string::npos) << part << "\nin:\n" << printed;
  }
  EXPECT_EQ(Lines(dir / "failing" / "steps.txt"),
            (std::vector<std::string>{"# step 1", "wait 1", "# step 2", "# the next line names nothing on the screen",
                                      "tap #NoSuchObject"}));
}

}  // namespace
