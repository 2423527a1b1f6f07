/*
 * Checks how JsonReader and XmlReader turn text into values looked up by exact name, and how they
 * refuse text they cannot take. A read gives a result that is asked for Ok first; then Value holds
 * the top object or root element, or Error the reason. Both readers accept a DataLimits of a byte
 * cap and a depth limit, which some tests set themselves to see where a text stops being accepted.
 */
#include "platform/data/JsonReader.h"
#include "platform/data/XmlReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::DataLimits;
using Engine::JsonReader;
using Engine::XmlReader;

// Writes the openings first and then the closings, so depth 2 with brackets gives "[[]]".
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// An object holding `depth` nested arrays.
std::string JsonNested(int depth) {
    // The object is a level of its own, so JsonNested(4) opens five containers.
    return "{\"a\":" + Nested(depth, "[", "]") + "}";
}

TEST(JsonReader, FillsByExactKeysAndReadsMissingOrMistypedValuesAsEmpty) {
    const auto read = JsonReader::ReadObject(
        R"({"city":"Campinas","City":"x","regionName":7,"ads":[{"url":"a"},3,{"link":"b"}]})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Text("city"), "Campinas");
    // The number 7 is not turned into "7". A mistyped value and a missing one both read as empty,
    // so a caller cannot tell them apart.
    EXPECT_EQ(read.Value().Text("regionName"), "");
    EXPECT_EQ(read.Value().Text("country"), "");
    const auto ads = read.Value().Objects("ads");
    // The 3 between the objects is skipped, so positions in this list are not those in the array:
    // ads[1] is the array's third entry.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].Text("url"), "a");
    EXPECT_EQ(ads[1].Text("link"), "b");
    EXPECT_TRUE(read.Value().Objects("city").empty());
}

TEST(JsonReader, UnreadableTextIsAFailureValue) {
    // The array and the string at the top are valid JSON; they are refused because ReadObject
    // takes only an object there. The 40 nested arrays run into the depth limit that applies when
    // the caller gives none.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"garbage", "<html>oops</html>"},
        {"empty", ""},
        {"truncated", R"({"ads":[{"url":"http://a)"},
        {"array at the top", R"([{"url":"a"}])"},
        {"string at the top", R"("ads")"},
        {"nested too deep", JsonNested(40)},
        {"invalid UTF-8", "{\"city\":\"\xff\xfe\"}"},
    };
    for (const auto& c : cases) {
        const auto read = JsonReader::ReadObject(c.text);
        EXPECT_FALSE(read.Ok()) << c.name;
        EXPECT_FALSE(read.Error().empty()) << c.name;
    }
}

TEST(JsonReader, TheByteCapAndDepthLimitAreTheCallersOwn) {
    const std::string object = R"({"city":"Campinas"})";
    // The cap is inclusive: a text of exactly that many bytes is read, and one byte less of
    // allowance refuses it.
    EXPECT_FALSE(JsonReader::ReadObject(object, DataLimits{object.size() - 1, 32}).Ok());
    EXPECT_TRUE(JsonReader::ReadObject(object, DataLimits{object.size(), 32}).Ok());
    // Counting the outer object, this is five levels under a limit of 6, and the next line eight
    // levels over it.
    EXPECT_TRUE(JsonReader::ReadObject(JsonNested(4), DataLimits{1024, 6}).Ok());
    EXPECT_FALSE(JsonReader::ReadObject(JsonNested(7), DataLimits{1024, 6}).Ok());
}

TEST(XmlReader, ReadsElementsByExactNameInDocumentOrder) {
    const auto read = XmlReader::ReadRoot(
        "<?xml version=\"1.0\"?><R a=\"1\"><x>one</x><X>no</X><x>two</x><y><![CDATA[c&d]]></y>"
        "<z>&lt;&amp;&#65;</z></R>");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Name(), "R");
    // X is another name than x and is not counted. Children gives the matches in order, while
    // Child gives the first one.
    ASSERT_EQ(read.Value().Children("x").size(), 2u);
    EXPECT_EQ(read.Value().Children("x")[1].Text(), "two");
    EXPECT_EQ(read.Value().Child("x")->Text(), "one");
    // CDATA is taken literally, so its & needs no escape, whereas references in ordinary text are
    // decoded: &#65; becomes A.
    EXPECT_EQ(read.Value().Child("y")->Text(), "c&d");
    EXPECT_EQ(read.Value().Child("z")->Text(), "<&A");
    // A missing child tests as false, so a caller has to check before using the arrow.
    EXPECT_FALSE(read.Value().Child("w"));
}

TEST(XmlReader, AnElementsTextIsAllItsOwnCharacterData) {
    // An element's text is joined from its pieces. Comments and processing instructions part the
    // pieces but add nothing, and a nested element keeps its text to itself, so c reads x + y + z.
    // In d, &#x43; gives C and &amp; gives &, while &lt; inside CDATA stays four plain characters.
    const auto read =
        XmlReader::ReadRoot("<r><a>Cid<!--c-->ade</a><b>Cid<![CDATA[ad]]>e</b>"
                            "<c>x<i>not mine</i>y<?pi z?>z</c><d>&#x43;&amp;<![CDATA[&lt;]]></d></r>");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Child("a")->Text(), "Cidade");
    EXPECT_EQ(read.Value().Child("b")->Text(), "Cidade");
    EXPECT_EQ(read.Value().Child("c")->Text(), "xyz");
    EXPECT_EQ(read.Value().Child("c")->Child("i")->Text(), "not mine");
    EXPECT_EQ(read.Value().Child("d")->Text(), "C&&lt;");
}

TEST(XmlReader, RefusesTextThatIsNotWellFormedXml) {
    // Fully expanded, b is only 10 x 10 = 100 characters, so no size cap would stop it. The bare
    // DOCTYPE row shows that the declaration alone is enough for a refusal.
    const std::string billionLaughs = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
                                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><l>&b;</l>";
    // Without a DTD, XML knows only its five predefined entities, hence the refusal of &bogus;.
    // Character 27 is not allowed in XML 1.0 even when written as a reference.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"entity bomb", billionLaughs},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>"},
        {"bare DOCTYPE", "<!DOCTYPE r><r/>"},
        {"undefined entity", "<r>A&bogus;B</r>"},
        {"junk before the root", "junk<r/>"},
        {"a second root", "<r><a>1</a></r><r/>"},
        {"text after the root", "<r/>trailing"},
        {"two declarations", "<?xml version=\"1.0\"?><?xml version=\"1.0\"?><r/>"},
        {"not closed", "<GeocodeResponse><result>"},
        {"crossed tags", "<r><a></r></a>"},
        {"invalid UTF-8", "<r>\xff\xfe</r>"},
        {"a control character", "<r>\x1b[31m</r>"},
        {"a control character by reference", "<r>&#27;</r>"},
        {"garbage", "{\"not\":\"xml\"}"},
        {"empty", ""},
        {"white space only", " \n"},
        {"nested too deep", Nested(40, "<a>", "</a>")},
    };
    for (const auto& c : cases) {
        const auto read = XmlReader::ReadRoot(c.text);
        EXPECT_FALSE(read.Ok()) << c.name;
        EXPECT_FALSE(read.Error().empty()) << c.name;
    }
}

TEST(XmlReader, TheByteCapAndDepthLimitAreTheCallersOwn) {
    const std::string small = "<r>text</r>";
    EXPECT_FALSE(XmlReader::ReadRoot(small, DataLimits{small.size() - 1, 32}).Ok());
    EXPECT_TRUE(XmlReader::ReadRoot(small, DataLimits{small.size(), 32}).Ok());
    // Only elements are nested here, which shows the depth limit to be inclusive: six levels pass
    // a limit of 6 and seven do not.
    EXPECT_TRUE(XmlReader::ReadRoot(Nested(6, "<a>", "</a>"), DataLimits{1024, 6}).Ok());
    EXPECT_FALSE(XmlReader::ReadRoot(Nested(7, "<a>", "</a>"), DataLimits{1024, 6}).Ok());
}

TEST(XmlReader, ReadsADeclaredEncodingAsUtf8) {
    // Byte e3 is "ã" in ISO-8859-1 but broken UTF-8 before an "o", so this text can be read only
    // by honouring the declaration.
    const auto read = XmlReader::ReadRoot("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>S\xe3o</r>");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Text(), "S\u00e3o");
}

} // namespace
