/*
 * Covers the steps that turn an answer about the user's position into a place key: cleaning a
 * name, reading city, state and country from a geocoding XML answer, and reading the same three
 * from a JSON record. The two readers return a result that is either readable, possibly with
 * nothing in it, or an error, and the tests keep those outcomes apart. Callers must check Ok()
 * before they use the value.
 */
#include "app/geolocalization/GeocodeResponse.h"
#include "app/geolocalization/LocalizationStructure.h"
#include "app/geolocalization/URLCleaner.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Corvane::Quintara::Geolocalization;

// Hyphens, digits, slashes and question marks pass through unchanged, so a key may still hold
// characters that an address cannot carry. A place made up of dropped characters gives an empty
// key.
TEST(URLCleaner, LowerCasesTakesAccentsOffAndDropsSpacesAndApostrophes) {
    const struct {
        const char* place;
        const char* key;
    } cases[] = {
        {"São Paulo", "saopaulo"},
        {"Santa Bárbara d'Oeste", "santabarbaradoeste"},
        {"Mogi-Guaçu", "mogi-guacu"},
        {"ÁGUAS", "aguas"},
        {"", ""},
        {" ' ` \u00B4 ", ""},
        {"Ñuñoa Ü Ö Ï Ë", "nunoauoie"},
        {"Mäe 12/B?", "m\u00E4e12/b?"}, // ä is not in the table; nothing is escaped here
        {"ÀÃÂÉÈÊÍÌÎÓÒÕÔÚÙÛÇ", "aaaeeeiiioooouuuc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLCleaner::Clean(c.place), c.key) << c.place;
}

// Sizes are in bytes: an accented letter takes two in UTF-8, and its replacement is one plain
// letter or nothing. The two lookups by index pin the order of the table as well as its content.
TEST(URLCleaner, TheTableHoldsTwentySevenSingleCharacterKeys) {
    ASSERT_EQ(URLCleaner::m_ReplaceSpecialCharacters.size(), 27u);
    for (const auto& [key, replacement] : URLCleaner::m_ReplaceSpecialCharacters) {
        EXPECT_LE(key.size(), 2u);
        EXPECT_LE(replacement.size(), 1u);
    }
    EXPECT_EQ(URLCleaner::m_ReplaceSpecialCharacters[22].first, "\u00F1");
    EXPECT_EQ(URLCleaner::m_ReplaceSpecialCharacters[26].first, "\u00B4");
}

// Built to offer wrong picks: a first component that lists another type before the city's, a
// second state after the first, and a second result with a different city.
constexpr const char* Campinas = R"(<?xml version="1.0" encoding="UTF-8"?>
<GeocodeResponse>
 <status>OK</status>
 <result>
  <type>street_address</type>
  <address_component><long_name>Campinas</long_name><short_name>Campinas</short_name>
   <type>political</type><type>administrative_area_level_2</type></address_component>
  <address_component><long_name>Campinas</long_name><short_name>Campinas</short_name>
   <type>administrative_area_level_2</type><type>political</type></address_component>
  <address_component><long_name>São Paulo</long_name><short_name>SP</short_name>
   <type>administrative_area_level_1</type></address_component>
  <address_component><long_name>Segundo Estado</long_name><short_name>SE</short_name>
   <type>administrative_area_level_1</type></address_component>
  <address_component><long_name>Brasil</long_name><short_name>BR</short_name><type>country</type>
  </address_component>
 </result>
 <result>
  <address_component><long_name>Outra</long_name><type>administrative_area_level_2</type></address_component>
 </result>
</GeocodeResponse>)";

TEST(GeocodeResponse, PicksTheFirstComponentOfEachTypeFromTheFirstResult) {
    const auto read = GeocodeResponse::FromXml(Campinas);
    ASSERT_TRUE(read.Ok()) << read.Error();
    const GeocodeResponse& response = read.Value();
    // Counts the address components of the first result, not the results; the component of the
    // second result is left out.
    ASSERT_EQ(response.result.size(), 5u);
    EXPECT_EQ(response.result[0].type, "political") << "the first listed type";
    EXPECT_EQ(response.result[2].short_name, "SP");
    EXPECT_EQ(response.City(), "Campinas");
    EXPECT_EQ(response.State(), "São Paulo") << "the long name, not the abbreviation";
    EXPECT_EQ(response.Country(), "Brasil");
}

// A missing or empty result is a valid answer with nothing found, not an error. Joining the three
// names checks that all of them are empty.
TEST(GeocodeResponse, AnswersWithoutAResultAreReadableAndEmpty) {
    for (const char* text : {"<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>",
                             "<GeocodeResponse/>", "<GeocodeResponse><result/></GeocodeResponse>"}) {
        const auto read = GeocodeResponse::FromXml(text);
        ASSERT_TRUE(read.Ok()) << text;
        EXPECT_TRUE(read.Value().result.empty());
        EXPECT_EQ(read.Value().City() + read.Value().State() + read.Value().Country(), "");
    }
}

TEST(GeocodeResponse, AnotherRootOrTextThatIsNoXmlIsUnreadable) {
    // A std::string, because a literal cannot be appended to a plain character pointer.
    const std::string answer = Campinas;
    // The root's name must match exactly, in case and without a prefix, and nothing but the one
    // root element may hold content: text before it, text after it or a second root spoils an
    // otherwise good answer. So does an undeclared entity inside a name.
    for (const std::string& text :
         {std::string("<geocodeResponse/>"), std::string("<x:GeocodeResponse xmlns:x=\"u\"/>"), std::string(),
          std::string("{\"city\":1}"), std::string("<GeocodeResponse><result>"),
          std::string("junk<GeocodeResponse/>"), answer + "<GeocodeResponse/>", answer + "trailing",
          std::string(
              "<GeocodeResponse><result><address_component><long_name>A&bogus;B</long_name>"
              "<type>administrative_area_level_2</type></address_component></result></GeocodeResponse>")})
        EXPECT_FALSE(GeocodeResponse::FromXml(text).Ok()) << text;
}

// The comment and the CDATA section split each name into several nodes. Taking the first node
// alone would give "Cid" instead of "Cidade".
TEST(GeocodeResponse, ANameIsAllTheTextOfItsElement) {
    const auto read = GeocodeResponse::FromXml(
        "<GeocodeResponse><result><address_component><long_name>Cid<!--c-->ade</long_name>"
        "<type>administrative_area_level_2</type></address_component><address_component>"
        "<long_name>S\u00e3o <![CDATA[Paulo]]></long_name><type>administrative_area_level_1</type>"
        "</address_component></result></GeocodeResponse>");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().City(), "Cidade");
    EXPECT_EQ(read.Value().State(), "S\u00e3o Paulo");
}

TEST(LocalizationStructure, ReadsTheThreeKeysExactly) {
    // The key is "City" with a capital, so the city stays empty, while the unknown keys are passed
    // over without an error.
    const auto read = LocalizationStructure::FromJson(
        R"({"status":"success","City":"x","regionName":"São Paulo","country":"Brazil","lat":-22.9})");
    // The second condition guards the dereference below, since a readable answer may hold no
    // record.
    ASSERT_TRUE(read.Ok() && read.Value());
    EXPECT_EQ(*read.Value(), (LocalizationStructure{"", "São Paulo", "Brazil"}));
}

TEST(LocalizationStructure, AnEmptyBodyIsNoRecordAndAnythingButAnObjectIsUnreadable) {
    const auto empty = LocalizationStructure::FromJson("");
    ASSERT_TRUE(empty.Ok());
    EXPECT_FALSE(empty.Value());
    // "null" and "[]" are valid JSON and still fail: the record has to be an object.
    for (const char* text : {"[]", "garbage", "{\"city\":", "null"})
        EXPECT_FALSE(LocalizationStructure::FromJson(text).Ok()) << text;
}

} // namespace
