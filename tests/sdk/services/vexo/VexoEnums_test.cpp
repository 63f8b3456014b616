/*
 * Checks the conversions between enum value names and upper snake case codes, and the name tables
 * they are looked up in. Converting only reshapes the text; whether the name exists is decided
 * afterwards by FindByName.
 */
#include "sdk/services/vexo/VexoEnums.h"

#include <gtest/gtest.h>

namespace {

using namespace Qavix::Qdk::Services::Vexo;

struct SnakeCase {
  const char* name;
  const char* snake;
};

constexpr SnakeCase kSnake[] = {
    {"QidNotFound", "QID_NOT_FOUND"},
    {"LookupErrorClientidGroups", "LOOKUP_ERROR_CLIENTID_GROUPS"},
    {"InvalidPayload", "INVALID_PAYLOAD"},
    {"Unknown", "UNKNOWN"},
};

TEST(VexoEnumsTest, NamesTurnIntoUpperSnakeCase) {
  for (const auto& c : kSnake) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUpperSnakeCase(c.name), c.snake);
  }
}

TEST(VexoEnumsTest, CodesTurnIntoNames) {
  EXPECT_EQ(FromUpperSnakeCase("VARIANT_NOT_FOUND"), "VariantNotFound");
  // The case of the code does not matter; the capitals come from the underscores.
  EXPECT_EQ(FromUpperSnakeCase("variant_not_found"), "VariantNotFound");
  EXPECT_EQ(FindByName(AssignmentErrorNames(), FromUpperSnakeCase("VARIANT_NOT_FOUND")),
            AssignmentError::VariantNotFound);
  // An unknown code still converts to a name, and the miss shows only as an empty optional.
  EXPECT_FALSE(FindByName(AssignmentErrorNames(), FromUpperSnakeCase("NO_SUCH_THING")).has_value());
}

TEST(VexoEnumsTest, EveryValueHasItsName) {
  // The sizes are pinned, so a value added to a table needs its count raised here.
  EXPECT_EQ(VexoServiceErrorNames().size(), 20u);
  EXPECT_EQ(AssignmentErrorNames().size(), 14u);
  EXPECT_EQ(LogEventErrorNames().size(), 15u);
  EXPECT_EQ(ToString(VexoServiceError::InvalidPayload), "InvalidPayload");
  EXPECT_EQ(static_cast<int>(VexoServiceError::InvalidPayload), -117);
}

}  // namespace
