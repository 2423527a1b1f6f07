/*
 * These tests pin down the small helpers for preferences, currency balances, touch input and
 * inspector markers. The preference tests share a fixture that puts a store into the test world.
 * They write through the static helpers and look at the raw keys in that store, or plant raw keys
 * and read them back through the helpers. The touch tests work the same way, setting the touch
 * list on the current input before asking the helper about one index.
 */
#include "platform/device/Input.h"
#include "platform/device/PreferenceStore.h"
#include "support/TestWorld.h"
#include "utils/EnumFlagsAttribute.h"
#include "utils/PlayerPrefsExtended.h"
#include "utils/ReadOnlyAttribute.h"
#include "utils/Scene.h"
#include "utils/TagSelectorAttribute.h"
#include "utils/UniversalInput.h"
#include "utils/Wallet.h"

#include <type_traits>

namespace Shop {
// The order matters: Gems has the value 1, and the enumeration test expects that integer in the
// store.
enum class Currency { Coins, Gems };
// The wallet test expects these names inside its keys, as in "Wallet.Gems", so changing a text
// here changes the key.
inline std::string ToString(Currency currency) {
    return currency == Currency::Coins ? "Coins" : "Gems";
}
} // namespace Shop

namespace {

using Corvane::Utils::PlayerPrefsExtended;
using Corvane::Utils::UniversalInput;
using Engine::Color;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

// Preferences in memory only: the store's file lives in a folder that is never written here.
class Prefs : public Testing::TestWorld {
protected:
    // The world takes ownership of the store; the fixture keeps only a plain pointer to it.
    Prefs() { store = &world.Provide(std::make_unique<Engine::PreferenceStore>("")); }
    Engine::PreferenceStore* store;
};

// Only 1 reads as true. A stored 2 gives false even when the default is true, so a present key
// beats the default whatever it holds.
TEST_F(Prefs, TruthValuesAreTheIntegersOneAndZero) {
    PlayerPrefsExtended::SetBool("on", true);
    PlayerPrefsExtended::SetBool("off", false);
    store->SetInt("two", 2);
    EXPECT_EQ(store->GetInt("on"), 1);
    // The default of 9 shows that false is really written as 0 and not left out as a missing key.
    EXPECT_EQ(store->GetInt("off", 9), 0);
    const struct {
        const char* key;
        bool defaultValue;
        bool expected;
    } cases[] = {{"on", false, true},
                 {"off", true, false},
                 {"two", true, false},
                 {"missing", true, true},
                 {"missing", false, false}};
    // The key is printed on failure to show which row broke.
    for (const auto& c : cases)
        EXPECT_EQ(PlayerPrefsExtended::GetBool(c.key, c.defaultValue), c.expected) << c.key;
    EXPECT_FALSE(PlayerPrefsExtended::GetBool("missing"));
}

// Each channel has its own key, the name plus a suffix such as ".y" or ".a". Exact comparison
// works because the same float goes in and comes out.
TEST_F(Prefs, VectorsAndColoursAreOneFloatPerChannel) {
    PlayerPrefsExtended::SetVector2("v2", {1, 2});
    PlayerPrefsExtended::SetVector3("v3", {3, 4, 5});
    PlayerPrefsExtended::SetColor("c", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(store->GetFloat("v2.y"), 2.0f);
    EXPECT_EQ(store->GetFloat("v3.z"), 5.0f);
    EXPECT_EQ(store->GetFloat("c.a"), 0.4f);
    EXPECT_EQ(PlayerPrefsExtended::GetVector2("v2"), Vector2(1, 2));
    EXPECT_EQ(PlayerPrefsExtended::GetVector3("v3", {9, 9, 9}), Vector3(3, 4, 5));
    EXPECT_EQ(PlayerPrefsExtended::GetColor("c", Color::White()), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(PlayerPrefsExtended::GetVector3("none"), Vector3());
    // Without a default, a missing colour is zero in alpha too, so it is fully transparent and not
    // opaque black.
    EXPECT_EQ(PlayerPrefsExtended::GetColor("none"), (Color{0, 0, 0, 0}));
}

// The default is used only when ".x" or ".r" is missing. With just "p.x" = 7 stored, the default
// {1, 1, 1} is ignored and the absent channels read 0, giving (7, 0, 0). With just "q.y" stored,
// the whole default comes back and the 7 is ignored.
TEST_F(Prefs, DefaultingFormsTestOnlyTheFirstChannel) {
    store->SetFloat("p.x", 7);
    store->SetFloat("q.y", 7);
    store->SetFloat("c.r", 0.5f);
    store->SetFloat("d.g", 0.5f);
    EXPECT_EQ(PlayerPrefsExtended::GetVector3("p", {1, 1, 1}), Vector3(7, 0, 0));
    EXPECT_EQ(PlayerPrefsExtended::GetVector2("p", {1, 1}), Vector2(7, 0));
    EXPECT_EQ(PlayerPrefsExtended::GetVector3("q", {1, 1, 1}), Vector3(1, 1, 1));
    // Alpha is absent here as well, so it reads 0 although the default is white.
    EXPECT_EQ(PlayerPrefsExtended::GetColor("c", Color::White()), (Color{0.5f, 0, 0, 0}));
    EXPECT_EQ(PlayerPrefsExtended::GetColor("d", Color::White()), Color::White());
}

TEST_F(Prefs, PlainValuesAndEnumerationsGoStraightToTheStore) {
    PlayerPrefsExtended::SetInt("i", 4);
    PlayerPrefsExtended::SetFloat("f", 0.25f);
    PlayerPrefsExtended::SetString("s", "texto");
    PlayerPrefsExtended::SetEnum("e", Shop::Currency::Gems);
    EXPECT_EQ(PlayerPrefsExtended::GetInt("i"), 4);
    EXPECT_EQ(PlayerPrefsExtended::GetInt("none", -3), -3);
    EXPECT_EQ(PlayerPrefsExtended::GetFloat("f"), 0.25f);
    EXPECT_EQ(PlayerPrefsExtended::GetString("s"), "texto");
    EXPECT_EQ(PlayerPrefsExtended::GetString("none", "d"), "d");
    EXPECT_EQ(store->GetInt("e"), 1);
    // With no default to deduce from, the enumeration type must be named.
    EXPECT_EQ(PlayerPrefsExtended::GetEnum<Shop::Currency>("e"), Shop::Currency::Gems);
    EXPECT_EQ(PlayerPrefsExtended::GetEnum("none", Shop::Currency::Gems), Shop::Currency::Gems);
    PlayerPrefsExtended::DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    PlayerPrefsExtended::DeleteAll();
    EXPECT_FALSE(store->HasKey("s"));
    // The store's own save failure passes through: this store has no file.
    EXPECT_FALSE(PlayerPrefsExtended::Save());
}

// The balance runs 10.5 + 2 - 0.5 = 12, all exact in binary, so no tolerance is needed.
TEST_F(Prefs, WalletKeepsEachCurrencyUnderItsOwnKey) {
    EXPECT_EQ(Wallet::SAVE_PATTERN, "Wallet.{0}");
    Wallet::AddCurrency(Shop::Currency::Coins, 10.5f);
    Wallet::AddCurrency(Shop::Currency::Coins, 2);
    Wallet::RemoveCurrency(Shop::Currency::Coins, 0.5f);
    Wallet::AddCurrency(Shop::Currency::Gems, 3);
    EXPECT_EQ(Wallet::GetCurrency(Shop::Currency::Coins), 12.0f);
    EXPECT_EQ(store->GetFloat("Wallet.Coins"), 12.0f);
    EXPECT_EQ(store->GetFloat("Wallet.Gems"), 3.0f);
    // Clearing removes the key and does not store 0; a missing key then reads as a zero balance,
    // and the other currency keeps its 3.
    Wallet::Clear(Shop::Currency::Coins);
    EXPECT_FALSE(store->HasKey("Wallet.Coins"));
    EXPECT_EQ(Wallet::GetCurrency(Shop::Currency::Coins), 0.0f);
    EXPECT_EQ(Wallet::GetCurrency(Shop::Currency::Gems), 3.0f);
}

class Touches : public Testing::TestWorld {
protected:
    void SetTouches(std::vector<Engine::Touch> touches) {
        Engine::Input::Current().SetTouches(std::move(touches));
    }
};

// Began counts as both down and held, Ended only as up, and Canceled as none of the three, so code
// waiting for a release gets no answer from a cancelled touch.
TEST_F(Touches, QueriesFollowEachTouchsPhase) {
    const struct {
        TouchPhase phase;
        bool down;
        bool up;
        bool held;
    } cases[] = {
        {TouchPhase::Began, true, false, true},       {TouchPhase::Moved, false, false, true},
        {TouchPhase::Stationary, false, false, true}, {TouchPhase::Ended, false, true, false},
        {TouchPhase::Canceled, false, false, false},
    };
    for (const auto& c : cases) {
        // The touch at index 0 has another position and phase, so a helper that ignored its index
        // would fail here.
        SetTouches({{0, {5, 6}, TouchPhase::Stationary}, {1, {30, 40}, c.phase}});
        EXPECT_EQ(UniversalInput::GetInputDown(1), c.down) << static_cast<int>(c.phase);
        EXPECT_EQ(UniversalInput::GetInputUp(1), c.up) << static_cast<int>(c.phase);
        EXPECT_EQ(UniversalInput::GetInput(1), c.held) << static_cast<int>(c.phase);
        // The position is reported in every phase, even Ended and Canceled, with z set to 0.
        EXPECT_EQ(UniversalInput::GetInputPosition(1), Vector3(30, 40, 0));
    }
}

// Negative indexes are covered too. The origin is also a possible touch position, so a caller
// can't tell from the position alone that there is no touch.
TEST_F(Touches, NoTouchOrAnIndexBeyondTheTouchesAnswersFalseAndTheOrigin) {
    for (int index : {0, 1, -1}) {
        EXPECT_FALSE(UniversalInput::GetInputDown(index));
        EXPECT_FALSE(UniversalInput::GetInput(index));
        EXPECT_FALSE(UniversalInput::GetInputUp(index));
        EXPECT_EQ(UniversalInput::GetInputPosition(index), Vector3(0, 0, 0));
    }
    SetTouches({{0, {5, 6}, TouchPhase::Began}});
    EXPECT_TRUE(UniversalInput::GetInputDown(0));
    EXPECT_FALSE(UniversalInput::GetInputDown(1));
    EXPECT_EQ(UniversalInput::GetInputPosition(3), Vector3(0, 0, 0));
}

TEST(Records, SceneReferenceAndInspectorMarkers) {
    const Corvane::Utils::Scene level(3, "Level");
    EXPECT_EQ(level.BuildIndex(), 3);
    EXPECT_EQ(level.Name(), "Level");
    EXPECT_FALSE(Corvane::Utils::TagSelectorAttribute{}.UseDefaultTagFieldDrawer);
    // Being empty means these types carry no data; their presence on a field is all they say.
    EXPECT_TRUE(std::is_empty_v<Corvane::Utils::EnumFlagsAttribute>);
    EXPECT_TRUE(std::is_empty_v<Corvane::Utils::ReadOnlyAttribute>);
}

} // namespace
