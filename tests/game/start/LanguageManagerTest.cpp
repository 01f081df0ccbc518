/*
 * Checks how game texts are loaded from XML, merged with English and looked up by key, and when
 * the chosen language is stored. LanguageManager keeps its table in static state, so the fixture
 * resets it before each test, while each engine brings its own settings and files. A lookup
 * initialises the manager by itself; other tests call SetLanguage or Init directly to reach
 * particular states. Missing or malformed resources must leave a predictable table behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/settings/Settings.h"
#include "game/start/LanguageManager.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The repeated greet stands last on purpose: loading English directly fails there, after the other
// entries have been read, whereas the merge into another language keeps the first value.
const char* kEnglish = R"(<?xml version="1.0"?>
<!-- outside the root is fine -->
<lang>
  <t key="greet">Hello</t>
  <t key="only_en">English only</t>
  <t key="lines">one//two///three</t>
  <t key="greet">Repeated, the first one wins in the merge</t>
</lang>)";

// Covers the text rules: nested elements and CDATA are joined, comments are dropped, blank text
// becomes empty, and an entry without a key is filed under the empty key.
const char* kSpanish = R"(<lang>
  <t key="greet">Hola</t>
  <t key="nested">a<b>b<![CDATA[&c]]></b> &amp; <!-- not text -->d</t>
  <t key="blank">   </t>
  <t>keyless</t>
</lang>)";

TestEngine::Files Languages(std::initializer_list<std::pair<const char*, const char*>> extra = {}) {
    TestEngine::Files files{{"Resources/Languages/english.xml", kEnglish},
                            {"Resources/Languages/spanish.xml", kSpanish}};
    for (auto& [name, text] : extra)
        files.emplace_back(std::string("Resources/Languages/") + name + ".xml", text);
    return files;
}

bool Logged(const std::string& line) {
    auto lines = engine::Log::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class LanguageManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without this the table of the previous test would survive and the first lookup would not
        // choose a language.
        LanguageManager::Reset();
        engine::Log::Clear();
    }
};

}  // namespace

TEST_F(LanguageManagerTest, FirstLookupChoosesTheDeviceLanguageAndMergesEnglish) {
    TestEngine e(Languages());
    e->GetDevice().SetLanguage(engine::SystemLanguage::Spanish);
    // The three lookups show the order of preference: the language's own text, then the English
    // one, then the key itself.
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "greet"), "Hola");
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "only_en"), "English only");
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "menu_hi"), "menu_hi");
    EXPECT_EQ(e->GetSettings().GetString("lang"), "spanish");
    EXPECT_TRUE(Logged("Languaje load spanish"));
    EXPECT_FALSE(Logged("default"));
}

TEST_F(LanguageManagerTest, EntryTextsFollowTheResourceFormat) {
    TestEngine e(Languages());
    LanguageManager::SetLanguage(e->GetServices(), "spanish");
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "nested"), "ab&c & d");
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "blank"), "");
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), ""), "keyless");
    // Double slashes become line breaks, taken from the left: in two///three the first two slashes
    // form the break and the third stays as text.
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "lines"), "one\ntwo\n/three");
}

TEST_F(LanguageManagerTest, UnknownDeviceLanguageLogsDefaultAndStoresEnglish) {
    TestEngine e(Languages());
    e->GetDevice().SetLanguage(engine::SystemLanguage::French);
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "greet"), "Hello");
    EXPECT_TRUE(Logged("default"));
    EXPECT_TRUE(Logged("Languaje load english"));
    // The first lookup stores its choice even though reading English ends in a failure at the
    // repeated key; a direct SetLanguage does not.
    EXPECT_EQ(e->GetSettings().GetString("lang"), "english");
}

TEST_F(LanguageManagerTest, FailedLoadsKeepWhatTheyHadAndStoreNothing) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> kept;
    };
    // Entries are added one by one, so a failure keeps those before it: repeated holds a and b,
    // but not c. Text that is not well-formed fails earlier, before the old table is cleared.
    const Case cases[] = {
        {"not_xml", "<lang><t key='a'>A</t>", {"greet"}},
        {"comment",
         "<lang><t key='a'>A</t><t key='b'>B</t><t key='c'>C</t><!-- x --><t key='d'>D</t></lang>",
         {"a", "b", "c"}},
        {"text_under_root", "<lang><t key='a'>A</t>stray<t key='b'>B</t></lang>", {"a"}},
        {"repeated",
         "<lang><t key='a'>A</t><t key='b'>B</t><t key='a'>again</t><t key='c'>C</t></lang>",
         {"a", "b"}},
        {"two_keyless", "<lang><t>one</t><t key='a'>A</t><t>two</t></lang>", {"", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageManager::Reset();
        TestEngine e(Languages({{c.name, c.text}}));
        LanguageManager::SetLanguage(e->GetServices(), "english");
        // Starts with no stored language, so the check at the end proves that the failed load
        // wrote none.
        e->GetSettings().DeleteKey("lang");
        LanguageManager::SetLanguage(e->GetServices(), c.name);
        std::vector<std::string> keys;
        for (auto& [k, v] : LanguageManager::Table())
            keys.push_back(k);
        std::sort(keys.begin(), keys.end());
        std::vector<std::string> expected = c.kept;
        // The old table survives here, so the expected keys are those of the English load made
        // above, not the list in the case.
        if (std::string(c.name) == "not_xml")
            expected = {"greet", "lines", "only_en"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        EXPECT_FALSE(e->GetSettings().HasKey("lang"));
    }
}

TEST_F(LanguageManagerTest, MissingResourceLeavesTableAndStoredLanguage) {
    TestEngine e(Languages());
    LanguageManager::SetLanguage(e->GetServices(), "spanish");
    // No such resource exists, so both the Spanish table and the stored name must stay. The path
    // with .. below is likewise not accepted as a language.
    LanguageManager::SetLanguage(e->GetServices(), "klingon");
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "greet"), "Hola");
    EXPECT_EQ(e->GetSettings().GetString("lang"), "spanish");
    LanguageManager::SetLanguage(e->GetServices(), "../english");
    EXPECT_EQ(e->GetSettings().GetString("lang"), "spanish");
}

TEST_F(LanguageManagerTest, EnglishIsReadOnceAndItsRepeatedKeyFailsTheLoad) {
    TestEngine e(Languages());
    LanguageManager::SetLanguage(e->GetServices(), "english");
    // The repeated greet makes this load fail, so the name is not stored, yet the entries read
    // before it are usable.
    EXPECT_FALSE(e->GetSettings().HasKey("lang"));
    EXPECT_EQ(LanguageManager::Table().at("greet"), "Hello");
    EXPECT_EQ(LanguageManager::Table().at("lines"), "one\ntwo\n/three");
}

TEST_F(LanguageManagerTest, SecondInitOnlyRetestsTheStoredLanguage) {
    TestEngine e(Languages());
    e->GetDevice().SetLanguage(engine::SystemLanguage::Thai);
    e->GetSettings().SetString("lang", "spanish");
    LanguageManager::Init(e->GetServices());
    // With the table already loaded from spanish, removing the key forces the second Init to
    // choose again from the Thai device.
    e->GetSettings().DeleteKey("lang");
    engine::Log::Clear();
    LanguageManager::Init(e->GetServices());
    EXPECT_EQ(e->GetSettings().GetString("lang"), "thai");
    // The new choice is stored but not loaded, so until something loads it the stored language and
    // the table differ.
    EXPECT_EQ(LanguageManager::GetText(e->GetServices(), "greet"), "Hola");
    EXPECT_FALSE(Logged("Languaje load thai"));
}
