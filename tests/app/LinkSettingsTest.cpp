/*
 * Checks how a store address is joined from a base and a package id, and which settings the world
 * hands out. The address cases need no world, while the service test gets a new one and so begins
 * without provided settings.
 */
#include "app/LinkSettings.h"

#include "support/TestWorld.h"

#include <memory>
#include <string>

namespace {

using Corvane::Quintara::LinkSettings;

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct StoreCase {
    std::string name;
    std::string base;
    std::string packageId;
    std::string expected;
};

class StoreAddress : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreAddress, JoinsTheBaseThePathAndTheEncodedId) {
    const StoreCase& c = GetParam();
    EXPECT_EQ(LinkSettings("", c.base, c.packageId).StoreUrl(), c.expected);
}

// Dots and underscores pass unchanged, but a hyphen becomes %2D. The letter ç is two bytes in
// UTF-8, hence %C3%A7. An empty base or id gives an empty address, not a partial one.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreAddress,
    ::testing::Values(StoreCase{"PlainId", "https://play.google.com", "com.corvane.calmera_app",
                                "https://play.google.com/store/apps/details?id=com.corvane.calmera_app"},
                      StoreCase{"TrailingSlashOnTheBase", "https://play.google.com/", "com.corvane.calmera",
                                "https://play.google.com/store/apps/details?id=com.corvane.calmera"},
                      StoreCase{"OtherCharactersAreEncoded", "https://store.test", "a-b c&d=e",
                                "https://store.test/store/apps/details?id=a%2Db%20c%26d%3De"},
                      StoreCase{"NonAsciiIsEncodedByteByByte", "https://store.test", "ç",
                                "https://store.test/store/apps/details?id=%C3%A7"},
                      StoreCase{"NoId", "https://play.google.com", "", ""},
                      StoreCase{"NoBase", "", "com.corvane.calmera", ""}),
    [](const ::testing::TestParamInfo<StoreCase>& param) { return param.param.name; });

class LinkService : public Testing::TestWorld {};

TEST_F(LinkService, CurrentIsTheProvidedSettingsOrEmptyOnes) {
    // The empty settings must be read first, since Provide changes what Current returns
    // afterwards.
    EXPECT_EQ(LinkSettings::Current().BlogUrl(), "");
    EXPECT_EQ(LinkSettings::Current().StoreUrl(), "");
    world.Provide<LinkSettings>(std::make_unique<LinkSettings>(
        "https://blog.test/", "https://play.google.com", "com.corvane.calmera"));
    EXPECT_EQ(LinkSettings::Current().BlogUrl(), "https://blog.test/");
    EXPECT_EQ(LinkSettings::Current().CompanionPackageId(), "com.corvane.calmera");
}

} // namespace
