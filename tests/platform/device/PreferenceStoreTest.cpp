/*
 * Exercises a preference store kept in one JSON file: values set in memory, saved, then read by a
 * second store built on the same path. That second store is what proves the file's content, since
 * the first would answer from memory. Bad input has to cost no more than the entries it touches,
 * or the whole content if the file itself cannot be parsed, and is reported through the world's
 * log. The last test checks where the file lives, using environment variables that are restored
 * after each case.
 */
#include "platform/device/PreferenceStore.h"

#include "platform/device/PlayerPrefs.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using Engine::PreferenceStore;
namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class Preferences : public Testing::TestWorld {
protected:
    Preferences() {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string
        // and not a temporary or a literal.
        std::string pattern = (fs::temp_directory_path() / "quintara-prefs-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        // The quintara folder is not created here, so Save has to make it.
        file = folder / "quintara" / "preferences.json";
    }
    ~Preferences() override { fs::remove_all(folder); }

    void WriteFile(const std::string& text) const {
        // An ofstream does not create missing folders; without this the write would silently do
        // nothing.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Directory order is unspecified, so comparing the result with a fixed list works for a single
    // entry; more would need sorting.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(Preferences, ValuesComeBackFromTheFileAfterSave) {
    PreferenceStore store(file);
    store.SetInt("count", -42);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("whole", 2.0f);
    store.SetString("name", "Olá");
    EXPECT_FALSE(fs::exists(file)); // nothing is written before Save
    ASSERT_TRUE(store.Save());

    const PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("count"), -42);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    // 2.0 has no fraction, yet it must not come back from the file as an integer.
    EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
    EXPECT_EQ(reloaded.GetInt("whole", 7), 7); // a float stays a float
    EXPECT_EQ(reloaded.GetString("name"), "Olá");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Preferences, SavingReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    // The deleted key has to vanish from the file too, which would fail if Save merged into the
    // old content.
    store.DeleteKey("a");
    store.SetInt("b", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"preferences.json"});
    const PreferenceStore reloaded(file);
    EXPECT_FALSE(reloaded.HasKey("a"));
    EXPECT_EQ(reloaded.GetInt("b"), 3);
}

TEST_F(Preferences, EachKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    PreferenceStore store(file);
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    // Setting another kind replaces the value, so the integer 5 is gone and GetInt falls back to
    // its default.
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "text");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("k"));
}

TEST_F(Preferences, ACorruptFileLoadsAsEmptyWithAnErrorLine) {
    // In order: no JSON, JSON whose top is not an object, an object cut short, and an empty file.
    for (const char* text : {"not json at all", "[1, 2, 3]", "{\"a\": 1", ""}) {
        WriteFile(text);
        // The log gathers lines over the whole test, so it is emptied for the count of one to hold
        // in each round.
        log.Clear();
        const PreferenceStore store(file);
        // The cut-off text does contain a, but nothing from a broken file is kept.
        EXPECT_FALSE(store.HasKey("a")) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    }
}

TEST_F(Preferences, UnreadableEntriesAreSkippedAndTheRestKept) {
    WriteFile(R"({"list": [1], "huge": 99999999999, "ok": 4, "flag": true})");
    const PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("ok"), 4);
    EXPECT_FALSE(store.HasKey("list"));
    // 99999999999 is beyond the 32-bit maximum of 2147483647; the entry is dropped, not clamped.
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("flag"));
    // One line for each skipped entry: list, huge and flag.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(Preferences, AFailedSaveIsLoggedAndKeepsTheValues) {
    // A regular file cannot have children, so the folder for the preferences cannot be created.
    std::ofstream(folder / "blocked") << "a file where the folder should be";
    PreferenceStore store(folder / "blocked" / "preferences.json");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("a"), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
}

TEST_F(Preferences, PlayerPrefsUsesTheWorldsStore) {
    world.Provide(std::make_unique<PreferenceStore>(file));
    Engine::PlayerPrefs::SetInt("x", 3);
    EXPECT_EQ(Engine::PlayerPrefs::Store().File(), file);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("x"), 3);
    EXPECT_TRUE(Engine::PlayerPrefs::Save());
    // A separate store reads the file, which shows that Save wrote it and did not just keep the
    // value in memory.
    EXPECT_EQ(PreferenceStore(file).GetInt("x"), 3);
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
public:
    // A null value means the variable is unset for the scope. The old value is copied before the
    // change, because setenv may invalidate the pointer getenv returned.
    ScopedVariable(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name))
            m_Old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again, which differs from setting it to an
    // empty string.
    ~ScopedVariable() { m_Old ? ::setenv(m_Name, m_Old->c_str(), 1) : ::unsetenv(m_Name); }

private:
    // The pointer is kept, not the text, so the name has to outlive this object; string literals
    // do.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST(PreferenceStoreFile, LivesInTheUsersConfigurationFolder) {
    // XDG_CONFIG_HOME counts when it is an absolute path; unset, empty or relative, it gives way
    // to .config under HOME. With neither variable there is no file at all.
    const struct {
        const char* xdg;
        const char* home;
        std::optional<fs::path> expected;
    } cases[] = {
        {"/cfg", "/home/u", fs::path("/cfg/quintara/preferences.json")},
        {nullptr, "/home/u", fs::path("/home/u/.config/quintara/preferences.json")},
        {"relative/cfg", "/home/u", fs::path("/home/u/.config/quintara/preferences.json")},
        {"", "/home/u", fs::path("/home/u/.config/quintara/preferences.json")},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        // Both variables are put back at the end of each round, so no row sees the values of the
        // one before.
        const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(PreferenceStore::DefaultFile(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

} // namespace
