// The birthday table as the greeting loop reads it: words in the player's language, voices and
// motions by character, and rows that lack cells.
#include "birthday/emote_chara/chara_action_data_manager.h"
#include "birthday/loader/user_birthday_csv_loader.h"
#include "tests/support/engine_test.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::SceneBirthday::EmoteChara::CharaActionDataManager;
using Rows = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;

/// Words for Japanese and English only, each beside its second line.
const Rows kTable = {
    {"キャラクターID", "セリフテキスト1(日本語)", "セリフテキスト2", "セリフテキスト1(English)",
     "セリフテキスト2", "ボイス1", "ボイス2", "モーションセットID"},
    {"3", "おめでとう", "", "Happy birthday", "", "vo003_b1", "vo003_b2", "喜び"},
    {"1", "おめでとう！", "今日は特別", "Happy birthday!", "Today is yours", "vo001_b1", "",
     "笑顔"},
    {"x", "？", "", "?", "", "", "", ""},
    // Cut short after the English words: no voices, no motion.
    {"5", "おめでとう", "", "Many happy returns"},
};

// The table under test sits in a singleton that Init fills, so it would outlive a test case. The
// fixture destroys it before the engine's own teardown, and the next case starts without the
// previous table.
class CharaActionTableTest : public EngineTest {
 protected:
  void TearDown() override {
    CharaActionDataManager::DestroySingleton();
    EngineTest::TearDown();
  }
};

TEST_F(CharaActionTableTest, EachCharacterReadsItsOwnLanguageOrElseEnglish) {
  CharaActionDataManager::Init(kTable, LanguageId::Japanese);
  EXPECT_EQ(CharaActionDataManager::Words(1), (Lines{"おめでとう！", "今日は特別"}));
  // The table has no Korean column, so the words come from the English pair. This second Init also
  // replaces the Japanese choice made above.
  CharaActionDataManager::Init(kTable, LanguageId::Korean);
  EXPECT_EQ(CharaActionDataManager::Words(1), (Lines{"Happy birthday!", "Today is yours"}));
  // An empty second cell is dropped, not returned as a blank line. The voices are read on their
  // own: this row has one line of words but still gives two voices.
  EXPECT_EQ(CharaActionDataManager::Words(3), (Lines{"Happy birthday"}));
  EXPECT_EQ(CharaActionDataManager::VoicePath(3), (Lines{"vo003_b1", "vo003_b2"}));
  EXPECT_EQ(CharaActionDataManager::MotionSetID(1), "笑顔");
}

TEST_F(CharaActionTableTest, IdsKeepTableOrderAndAnIdThatIsNoNumberIsZero) {
  CharaActionDataManager::Init(kTable, LanguageId::English);
  // The row whose id is "x" is kept under 0 in its own place, so the list is neither sorted by id
  // nor thinned of bad rows.
  EXPECT_EQ(CharaActionDataManager::CharaIDs(), (std::vector<int>{3, 1, 0, 5}));
  EXPECT_EQ(CharaActionDataManager::Words(0), (Lines{"?"}));
}

TEST_F(CharaActionTableTest, ARowShorterThanItsHeaderReadsTheMissingCellsAsEmpty) {
  CharaActionDataManager::Init(kTable, LanguageId::English);
  // This row has four cells under eight headers, so its second English line, both voices and the
  // motion must be read past its end.
  EXPECT_EQ(CharaActionDataManager::Words(5), (Lines{"Many happy returns"}));
  EXPECT_TRUE(CharaActionDataManager::VoicePath(5).empty());
  EXPECT_EQ(CharaActionDataManager::MotionSetID(5), "");
}

TEST_F(CharaActionTableTest, AnEmptyTableOrAnUnknownCharacterSpeaksItsErrorLine) {
  CharaActionDataManager::Init({}, LanguageId::English);
  // Words reports the missing table as a line to show, while VoicePath just returns nothing.
  EXPECT_EQ(CharaActionDataManager::Words(1), (Lines{"※ERROR※\n NULL characterActionsTable"}));
  EXPECT_TRUE(CharaActionDataManager::VoicePath(1).empty());
  CharaActionDataManager::Init(kTable, LanguageId::English);
  // With a table present the message is another one, and it names the id that was asked for.
  EXPECT_EQ(CharaActionDataManager::Words(42),
            (Lines{"※ERROR※\n指定されたキャラID【42】はテーブル内に存在しません。"}));
}

}  // namespace

namespace {

using TAVRO::SceneBirthday::Loader::UserBirthdayCSVLoader;

class BirthdayTableLoadTest : public GameTest {
 protected:
  // Loading fills a second singleton with the CSV rows, so both have to go before the game's
  // teardown.
  void TearDown() override {
    CharaActionDataManager::DestroySingleton();
    UserBirthdayCSVLoader::DestroySingleton();
    GameTest::TearDown();
  }
};

TEST_F(BirthdayTableLoadTest, TheSampleTableLoadsFromItsBundle) {
  LogIn();
  WaitForManifest();
  // Run finishes the load before CSVData is read on the next line; the login and the manifest come
  // first.
  Run(UserBirthdayCSVLoader::Load());
  CharaActionDataManager::Init(UserBirthdayCSVLoader::CSVData(), LanguageId::English);
  EXPECT_EQ(CharaActionDataManager::CharaIDs(), (std::vector<int>{1, 2, 3, 7}));
  EXPECT_EQ(CharaActionDataManager::Words(3), (Lines{"Happy birthday! Let me play you a song."}));
}

}  // namespace
