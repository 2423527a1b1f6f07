/*
 * Pins the text TextForm::Of gives for strings, numbers, enums, pointers, optionals and class
 * types, and which values IsMissing counts as absent. The sample types sit in named namespaces
 * because a type without a text of its own is expected to show its dotted, namespace-qualified
 * name.
 */
#include "extensions/TextForm.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace Corvane::Quintara::Ads {
struct CityImageLink {};
} // namespace Corvane::Quintara::Ads

namespace Shop {
struct Price {
    int cents;
    std::string ToString() const { return std::to_string(cents / 100) + "." + std::to_string(cents % 100); }
};
enum class Coin { Gold, Silver };
// Declared after the header is included, so only lookup through Coin's own namespace can reach it;
// moving it out of Shop would hide it.
std::string ToString(Coin coin) {
    return coin == Coin::Gold ? "Gold" : "Silver";
}
} // namespace Shop

namespace {

using Corvane::Extensions::TextForm;

// Has no ToString, so its expected text is the underlying number: One gives "1".
enum class Plain { Zero, One };

// 57.300003f must print as "57.3", so the float form drops trailing noise. Pointers and optionals
// give the text of what they hold, or an empty text when they hold nothing.
TEST(TextForm, GivesEachKindOfValueItsText) {
    const auto link = std::make_shared<Corvane::Quintara::Ads::CityImageLink>();
    const std::shared_ptr<Shop::Price> noPrice;
    const char* noText = nullptr;
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {TextForm::Of(std::string("abc")), "abc"},
        {TextForm::Of("literal"), "literal"},
        {TextForm::Of(noText), ""},
        {TextForm::Of(42), "42"},
        {TextForm::Of(-7LL), "-7"},
        {TextForm::Of(0.5f), "0.5"},
        {TextForm::Of(57.300003f), "57.3"},
        {TextForm::Of(true), "True"},
        {TextForm::Of('x'), "x"},
        {TextForm::Of(Shop::Price{1250}), "12.50"},
        {TextForm::Of(Shop::Coin::Silver), "Silver"},
        {TextForm::Of(Plain::One), "1"},
        {TextForm::Of(*link), "Corvane.Quintara.Ads.CityImageLink"},
        {TextForm::Of(link), "Corvane.Quintara.Ads.CityImageLink"},
        {TextForm::Of(noPrice), ""},
        {TextForm::Of(std::make_unique<int>(3)), "3"},
        {TextForm::Of(std::optional<int>()), ""},
        {TextForm::Of(std::optional<int>(9)), "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// Only absence counts: zero, an empty string and an optional that holds an empty string are
// present values.
TEST(TextForm, MissingValuesAreNullPointersAndEmptyOptionals) {
    int value = 1;
    EXPECT_TRUE(TextForm::IsMissing(static_cast<int*>(nullptr)));
    EXPECT_FALSE(TextForm::IsMissing(&value));
    EXPECT_TRUE(TextForm::IsMissing(std::shared_ptr<int>()));
    EXPECT_TRUE(TextForm::IsMissing(std::optional<std::string>()));
    EXPECT_FALSE(TextForm::IsMissing(std::optional<std::string>("")));
    EXPECT_FALSE(TextForm::IsMissing(0));
    EXPECT_FALSE(TextForm::IsMissing(std::string()));
}

} // namespace
