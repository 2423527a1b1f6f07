/*
 * Checks upper and lower case on UTF-8 text with accented Portuguese letters, and that bytes which
 * are not valid UTF-8 come through unchanged.
 */
#include "platform/core/TextCase.h"

#include <gtest/gtest.h>

namespace {

struct CaseRow {
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
};

TEST(TextCase, MapsAccentedLettersAndKeepsTheRest) {
    const CaseRow rows[] = {
        {"trânsito", "TRÂNSITO", "trânsito"},
        {"dívidas", "DÍVIDAS", "dívidas"},
        {"ÁGUAS", "ÁGUAS", "águas"},
        {"São Paulo", "SÃO PAULO", "são paulo"},
        {"Mogi-Guaçu 2", "MOGI-GUAÇU 2", "mogi-guaçu 2"},
        {"", "", ""},
    };
    for (const CaseRow& row : rows) {
        EXPECT_EQ(Engine::TextCase::ToUpper(row.text), row.upper) << row.text;
        EXPECT_EQ(Engine::TextCase::ToLower(row.text), row.lower) << row.text;
    }
}

TEST(TextCase, InvalidBytesPassThrough) {
    // Two literals are needed: in one, the b would be read as part of the hex escape. The final
    // 0xC3 starts a two-byte character that never ends.
    const std::string broken = std::string("a\xff") + "b\xc3";
    EXPECT_EQ(Engine::TextCase::ToUpper(broken), std::string("A\xff") + "B\xc3");
}

} // namespace
