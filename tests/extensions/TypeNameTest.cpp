/*
 * Checks the dotted name TypeName derives from a C++ type, the override through a FullTypeName
 * member, and the short name cut from either. The sample types stand at different namespace depths
 * because the depth shows in the expected result.
 */
#include "extensions/TypeName.h"

#include <gtest/gtest.h>

namespace Corvane::Quintara::Ads {
struct CityImageLink {};
} // namespace Corvane::Quintara::Ads

namespace Studio::Records {
// Declares a name that differs from its C++ spelling.
struct Renamed {
    static constexpr std::string_view FullTypeName = "Corvane.Quintara.Ads.Banner";
};
} // namespace Studio::Records

struct Global {};

namespace {

using Corvane::Extensions::TypeName;

TEST(TypeName, FullNameIsTheDottedNamespaceQualifiedName) {
    EXPECT_EQ(TypeName<Corvane::Quintara::Ads::CityImageLink>::FullName(),
              "Corvane.Quintara.Ads.CityImageLink");
    EXPECT_EQ(TypeName<Global>::FullName(), "Global");
}

TEST(TypeName, DeclaredNameWinsOverTheCppSpelling) {
    EXPECT_EQ(TypeName<Studio::Records::Renamed>::FullName(), "Corvane.Quintara.Ads.Banner");
}

// The cut works on the full name, so Renamed gives "Banner" from its declared name; Global has no
// dot and stays whole.
TEST(TypeName, ShortNameDropsEverythingUpToTheLastDot) {
    EXPECT_EQ(TypeName<Corvane::Quintara::Ads::CityImageLink>::ShortName(), "CityImageLink");
    EXPECT_EQ(TypeName<Studio::Records::Renamed>::ShortName(), "Banner");
    EXPECT_EQ(TypeName<Global>::ShortName(), "Global");
}

} // namespace
