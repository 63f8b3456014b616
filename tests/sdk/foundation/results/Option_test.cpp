#include "sdk/foundation/results/Option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "sdk/foundation/results/Either.h"
#include "sdk/foundation/results/OptionExtensions.h"

namespace Qavix::Core {
namespace {

TEST(OptionTest, CreateAndSome) {
  auto absent = Option<std::shared_ptr<int>>::Create(nullptr);
  EXPECT_FALSE(absent.IsSet);
  auto someNull = Option<std::shared_ptr<int>>::Some(nullptr);
  EXPECT_TRUE(someNull.IsSet);
  EXPECT_EQ(someNull.ToString(), "Some()");
  EXPECT_EQ(Option<int>::Some(4).ToString(), "Some(4)");
  EXPECT_EQ(Option<int>::None().ToString(), "None");
}

TEST(OptionTest, Fallbacks) {
  EXPECT_EQ(Option<int>::None().ValueOrElse(7), 7);
  EXPECT_EQ(Option<int>::Some(0).ValueOrElse(7), 0);
  EXPECT_EQ(Option<int>::None().ValueOrDefault(), 0);
  EXPECT_TRUE(Option<int>::Some(3).Exists([](int v) { return v == 3; }));
  EXPECT_FALSE(Option<int>::None().Contains([](int) { return true; }));
  EXPECT_TRUE(Option<std::string>::Some("a").Contains(std::string("a")));
}

TEST(OptionTest, EnumeratesItsValue) {
  std::vector<int> seen;
  for (int v : Option<int>::Some(5)) seen.push_back(v);
  for (int v : Option<int>::None()) seen.push_back(v);
  EXPECT_EQ(seen, std::vector<int>{5});
}

TEST(OptionTest, EqualityComparesValuesOnly) {
  EXPECT_EQ(Option<int>::None(), Option<int>::Some(0));
  EXPECT_NE(Option<int>::Some(1), Option<int>::Some(0));
  EXPECT_EQ(Option<std::shared_ptr<int>>::None(), Option<std::shared_ptr<int>>::Some(nullptr));
  EXPECT_EQ(Option<std::shared_ptr<int>>::None().GetHashCode(), 0u);
  std::unordered_set<Option<int>, Option<int>::Comparer, Option<int>::Comparer> set;
  set.insert(Option<int>::None());
  set.insert(Option<int>::Some(0));
  EXPECT_EQ(set.size(), 1u);
}

TEST(OptionExtensionsTest, FlattenSkipsAbsent) {
  std::vector<Option<std::string>> options{Option<std::string>::Some("a"), Option<std::string>::None(),
                                           Option<std::string>::Some("b")};
  std::vector<std::string> values;
  for (const auto& v : OptionExtensions::Flatten(options)) values.push_back(v);
  EXPECT_EQ(values, (std::vector<std::string>{"a", "b"}));
  std::vector<std::pair<int, Option<int>>> pairs{{1, Option<int>::None()}, {2, Option<int>::Some(20)}};
  std::vector<std::pair<int, int>> flat;
  for (const auto& p : OptionExtensions::FlattenValues(pairs)) flat.push_back(p);
  EXPECT_EQ(flat, (std::vector<std::pair<int, int>>{{2, 20}}));
  std::vector<int> empty;
  EXPECT_FALSE(OptionExtensions::FirstOption(empty).IsSet);
  EXPECT_FALSE(OptionExtensions::FirstOption(static_cast<const std::vector<int>*>(nullptr)).IsSet);
  EXPECT_EQ(OptionExtensions::FirstOption(std::vector<int>{9, 8}).Value, 9);
}

TEST(EitherTest, SidesAndEquality) {
  auto left = Either<int, int>::Left(1);
  auto right = Either<int, int>::Right(1);
  EXPECT_FALSE((left == right));
  EXPECT_TRUE((left == Either<int, int>::Left(1)));
  EXPECT_EQ(left.ToString(), "Either(Left(1))");
  EXPECT_EQ(right.ToString(), "Either(Right(1))");
  using Refs = Either<std::shared_ptr<int>, std::string>;
  EXPECT_TRUE((Refs::Left(nullptr) == Refs::Left(nullptr)));
  EXPECT_EQ(Refs::Left(nullptr).GetHashCode(), 0u);
  Either<int, std::string> converted = std::string("err");
  EXPECT_EQ(converted.Match([](int v) { return std::to_string(v); }, [](const std::string& s) { return s; }), "err");
  int calls = 0;
  converted.Match([&](int) { calls += 1; }, [&](const std::string&) { calls += 10; });
  EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace Qavix::Core
