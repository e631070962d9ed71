/*
 * Checks how a text is found for a key and a language, first on a LocalizeTable built from JSON in
 * the test, then through LocalizeManager, whose current table comes from the built-in resources or
 * from a downloaded bundle. The manager's tests start from the built-in table, so that they can
 * see a download replace it or a failed one take it away. ChangeDownloadedText rewrites the bundle
 * on the server and has to run before LoadDownloaded, which steps frames until the callback comes.
 */
#include "content/localize/localize_manager.h"

#include <gmock/gmock.h>

#include "core/crypt/md5.h"
#include "data/save/save_data.h"
#include "engine/bundle/archive.h"
#include "engine/reflect/json.h"
#include "engine/ui/text/text.h"
#include "tests/content/content_test.h"

namespace TAVRO::Localize {
namespace {

// Japanese first, as the packed tables have it.
const char kTableJson[] = R"({
  "keys": ["GREETING", "ONLY_JA", "COINS", "SHORT"],
  "_dicKeys": ["Japanese", "English", "Korean"],
  "_dicValues": [{"data": ["こんにちは", "日本語だけ", "コイン{0}枚", "短"]},
                 {"data": ["Hello", "", "{0} coin for one coin"]},
                 {"data": ["안녕하세요", ""]}],
  "_dicPluralKeys": ["coin", "ticket"],
  "_dicPluralValues": ["coins", "tickets"]
})";

TEST(LocalizeDataTest, ATextFallsBackByLanguageAndThenByTableOrder) {
  const LocalizeTable kTable(kTableJson);
  EXPECT_EQ(kTable.Get("GREETING", "Korean"), "안녕하세요");
  // A language that the table lacks goes to English, not to Japanese, although Japanese stands
  // first.
  EXPECT_EQ(kTable.Get("GREETING", "ChineseTraditional"), "Hello");
  // Korean and English both hold an empty text here, so the lookup goes on to the first language
  // in the table that has one.
  EXPECT_EQ(kTable.Get("ONLY_JA", "Korean"), "日本語だけ");
  EXPECT_EQ(kTable.Get("ONLY_JA", "English"), "日本語だけ");
  // Korean's list does not reach the key, so it has no text there.
  EXPECT_EQ(kTable.Get("SHORT", "Korean"), "");
  // English has three texts and SHORT is the fourth key. A list that is too short ends the lookup
  // with nothing, unlike an empty text, even though Japanese has a text for the key.
  EXPECT_EQ(kTable.Get("SHORT", "English"), "");
  EXPECT_EQ(kTable.Get("MISSING", "English"), "");
  EXPECT_THAT(kTable.GetKeys("^(C|S)"), ::testing::ElementsAre("COINS", "SHORT"));
}

TEST(LocalizeDataTest, LanguagesPairWithTheirTextsByPlaceAndANameTwiceIsMalformed) {
  const LocalizeTable extra(R"({"keys": ["K"], "_dicKeys": ["English", "Korean"],
                                "_dicValues": [{"data": ["en"]}]})");
  // There are two languages but one list of texts, so Korean is left without any and the lookup
  // falls back to English.
  EXPECT_EQ(extra.Get("K", "Korean"), "en");
  EXPECT_THROW(LocalizeTable(R"({"keys": ["K"], "_dicKeys": ["English", "English"],
                                 "_dicValues": [{"data": ["a"]}, {"data": ["b"]}]})"),
               std::invalid_argument);
  EXPECT_THROW(LocalizeTable(R"({"keys": ["K"], "_dicPluralKeys": ["coin", "coin"],
                                 "_dicPluralValues": ["coins", "coinz"]})"),
               std::invalid_argument);
}

class LocalizeManagerTest : public ContentTest {
 protected:
  // Gives the downloaded table its own text for a key.
  void ChangeDownloadedText(const std::string& key, const std::string& text) {
    const Path served = servedDir_ / "cdn/Android/localize/localize";
    const auto archive = engine::Archive::Open(served);
    LocalizeRecord record;
    engine::FromJsonOverwrite(archive->Read("localize.texts"), record);
    // A key that is not in the table gives the number of keys as its place, and at() then throws
    // for any language whose list is no longer than that.
    const size_t at = std::ranges::find(record.keys, key) - record.keys.begin();
    // Every language gets the text, so the test need not know which one is current. Each list must
    // reach the key's place.
    for (auto& language : record._dicValues) language.data.at(at) = text;
    WriteFile(served, engine::Archive::Build({{"localize.texts", engine::ToJson(record)}}));
    DownloadManifest();
    ChangeBundle("localize/localize");
    DownloadManifest();
  }

  void LoadDownloaded() {
    bool done = false;
    const Ref<GameObject> owner = GameObject::Create("Owner");
    // The callback carries no result: done says that the load has ended, not that it worked, so
    // callers ask IsLoaded.
    LocalizeManager::Load({owner, [&done] { done = true; }});
    for (int frame = 0; frame < 600 && !done; ++frame) host.RunFrame();
    Destroy(owner);
    ASSERT_TRUE(done);
  }
};

TEST_F(LocalizeManagerTest, ATextChangedOnlyInTheDownloadedTableShowsOnceItIsLoaded) {
  LocalizeManager::LoadFromResources();
  const std::string builtIn = LocalizeManager::Get("NETWORK_00003");
  ASSERT_FALSE(builtIn.empty());
  const Ref<Text> label =
      ShowXml(R"(<Text key="NETWORK_00003" size="400 80"/>)")->GetComponent<Text>();
  EXPECT_EQ(label->text, builtIn);

  ChangeDownloadedText("NETWORK_00003", "Try once more");
  LoadDownloaded();
  ASSERT_TRUE(LocalizeManager::IsLoaded());
  EXPECT_EQ(LocalizeManager::Get("NETWORK_00003"), "Try once more");
  // The label was made before the download and is not touched since; it takes up the new text by
  // itself within a frame.
  driver.Frames(1);
  EXPECT_EQ(label->text, "Try once more");
  // The bundle is let go once its table has been read.
  EXPECT_FALSE(AssetBundles::Manager::GetLoadedAssetbundle("localize/localize"));
}

TEST_F(LocalizeManagerTest, AFailedLoadLeavesNoTableAndStillCallsBack) {
  // With a table in place beforehand, the empty text at the end shows that a failed load drops the
  // old table and does not fall back to it.
  LocalizeManager::LoadFromResources();
  server.Fail("Android/localize/", Fault::Http500());
  DownloadManifest();
  LoadDownloaded();
  EXPECT_FALSE(LocalizeManager::IsLoaded());
  EXPECT_EQ(LocalizeManager::Get("NETWORK_00003"), "");
}

TEST_F(LocalizeManagerTest, PluralsTurnTheWordsAfterTheLastPlaceholder) {
  LocalizeManager::LoadFromResources();
  using Network::LanguageId;
  // Only what follows {1} is turned, so coin keeps its form. A text without a placeholder is
  // turned throughout, and Japanese is left as it is.
  EXPECT_EQ(LocalizeManager::ReplacePlural("{0} coin {1} ticket", LanguageId::English),
            "{0} coin {1} tickets");
  EXPECT_EQ(LocalizeManager::ReplacePlural("a ticket and a ticket", LanguageId::Korean),
            "a tickets and a tickets");
  EXPECT_EQ(LocalizeManager::ReplacePlural("{0} ticket", LanguageId::Japanese), "{0} ticket");

  struct Case {
    int count;
    const char* text;
  };
  // FormatPlural takes no language, so the one in the save data is set first.
  Data::SaveData::Instance().userData.SetLanguageId(LanguageId::English);
  // 0 and 2 take the plural while 1 and -3 keep the singular, so the rule is not simply that
  // everything but one is plural.
  for (const Case& c :
       {Case{1, "1 day"}, Case{0, "0 days"}, Case{2, "2 days"}, Case{-3, "-3 day"}}) {
    EXPECT_EQ(LocalizeManager::FormatPlural("POST_RIMIT_DAYS_RECEIVE_ITEM", c.count), c.text)
        << c.count;
  }
}

}  // namespace
}  // namespace TAVRO::Localize
