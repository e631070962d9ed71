#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "tools/pack/run.h"

namespace pack {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A source tree of one small feature, packed into a folder of its own.
class PackTest : public ::testing::Test {
 protected:
  PackTest()
      : root_(std::filesystem::temp_directory_path() / fmt::format("tavro-pack-{}", getpid())) {
    std::filesystem::remove_all(root_);
    Write("sample/demo/sounds.tsv",
          "path\tvoice\tnotes\nbundles/sound/se/_/menu001\tsine\tC5 E5\n"
          "bundles/sound/se/_/menu002\tbell\tG5:2\n");
    Write("sample/demo/bundles/sound/se/menu002/dependencies.list", "sound/se/menu001\n");
    Write("sample/demo/references.tsv",
          "field\tkind\ttarget\nmaster_demo.code\tbundle\tsound/se/{}\n");
  }
  ~PackTest() override { std::filesystem::remove_all(root_); }

  void Write(const std::string& path, const std::string& text) {
    engine::WriteFile(root_ / path, text);
  }
  Report Pack(std::filesystem::path stamp = {}) {
    return pack::Run({.source = root_,
                      .output = root_ / "packed",
                      .cache = root_ / "cache",
                      .stamp = std::move(stamp)});
  }

  std::filesystem::path root_;
};

TEST_F(PackTest, ANamedButMissingBundleIsAnErrorWithItsFileAndLine) {
  Write("sample/demo/bundles/sound/se/menu002/dependencies.list",
        "sound/se/menu001\nsound/se/gone\n");
  const Report report = Pack();
  EXPECT_THAT(report.errors,
              Contains(HasSubstr("sample/demo/bundles/sound/se/menu002/dependencies.list:2")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("sound/se/gone")));
  EXPECT_TRUE(std::filesystem::exists(root_ / "packed/cdn/Android/sound/se/menu001"));
  // A failed pack is never taken as current: mending the name packs again.
  Write("sample/demo/bundles/sound/se/menu002/dependencies.list", "sound/se/menu001\n");
  EXPECT_THAT(Pack().errors, ::testing::IsEmpty());
}

// An effect is named by its id, in code or in a layout; what it plays must be there.
TEST_F(PackTest, AnEffectWhoseSoundIsMissingIsAnErrorWithItsFileAndLine) {
  Write("src/demo/toast.cpp",
        "void Show() {\n  SePlayer::PlaySE(SeId::menu001);\n  SePlayer::PlaySE(SeId::menu006);\n"
        "  // SeId::menu009 is for later.\n  Sound::Manager::PlaySE(\"menu007\", true);\n}\n");
  Write("assets/demo/Button.xml", "<Panel>\n  <ModalButton seId=\"Cancel\"/>\n</Panel>\n");
  const Report report = Pack();
  EXPECT_THAT(report.errors, Contains(HasSubstr("src/demo/toast.cpp:3")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("\"sound/se/menu006\"")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("src/demo/toast.cpp:5")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("assets/demo/Button.xml:2")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("\"Se/common005\"")));
  for (const std::string& error : report.errors) {
    EXPECT_THAT(error, Not(HasSubstr("menu001"))) << "it is in the sample";
    EXPECT_THAT(error, Not(HasSubstr("menu009"))) << "a comment plays nothing";
  }
}

// The battle makes the numbers of the rivals' generic dancers, which no table names.
TEST_F(PackTest, TheBattlesGenericDancersMustHaveTheirCutInFaceAndLines) {
  Write("src/dance_battle/system/battle_rules.h", "#pragma once\n");
  const Report report = Pack();
  for (const std::string need :
       {"\"battle/cutin/chara/908\"", "\"battle/cutin/chara/914\"",
        "\"LittleCharaIcon/icon_chara_little_ch911\"", "\"sound/voice/vo913_battle001\"",
        "\"sound/voice/vo913_battle006_03\""}) {
    EXPECT_THAT(report.errors, Contains(HasSubstr(need)));
  }
  EXPECT_THAT(report.errors, Not(Contains(HasSubstr("\"sound/voice/vo913_battle001_01\""))));
}

// A rule's condition picks the rows it asks of: here the art of a high rarity, or of cards named.
TEST_F(PackTest, ACardThatHasAnAwakenedFormMustHaveItsArtInItsBundle) {
  Write("sample/demo/master/master_chara_card.tsv",
        "card_id\tcard_code\trarity\n1\tc001\t4\n2\tc002\t1\n3\tc003\t5\n4\tc004\t1\n");
  Write("sample/demo/references.tsv",
        "field\tkind\ttarget\twhen\n"
        "master_chara_card.card_code\tasset\tcard/{}/Card_M_{}_1\trarity>=4\n"
        "master_chara_card.card_code\tasset\tcard/{}/Card_L_{}_1\tcard_code=c003 c004\n");
  constexpr const char* kArt[] = {"c001/Card_M_c001_1", "c003/Card_M_c003_1", "c003/Card_L_c003_1",
                                  "c004/Card_L_c004_1"};
  for (const char* art : kArt) Write(fmt::format("sample/demo/bundles/card/{}.png", art), "art");
  EXPECT_THAT(Pack().errors, ::testing::IsEmpty());

  for (const char* art : {kArt[1], kArt[3]})
    std::filesystem::remove(root_ / fmt::format("sample/demo/bundles/card/{}.png", art));
  Report report = Pack();
  EXPECT_THAT(report.errors, Contains(HasSubstr("sample/demo/master/master_chara_card.tsv:4")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("bundle asset \"card/c003/Card_M_c003_1\"")));
  EXPECT_THAT(report.errors, Contains(HasSubstr("\"card/c004/Card_L_c004_1\"")));
  EXPECT_EQ(report.errors.size(), 2) << "c002 is of a low rarity and not named";

  Write("sample/demo/references.tsv",
        "field\tkind\ttarget\twhen\nmaster_chara_card.card_code\tasset\t{}\trarity>4 or so\n");
  EXPECT_THAT(Pack().errors, Contains(HasSubstr("sample/demo/references.tsv:2")));
}

// The game names some files by a character's number with three digits.
TEST_F(PackTest, ARuleCanNameAFileByARowsNumberWithThreeDigits) {
  Write("sample/demo/master/master_character.tsv", "character_id\n7\n1234\n");
  Write("sample/demo/references.tsv",
        "field\tkind\ttarget\nmaster_character.character_id\timage\tFace/face_ch{:03}\n");
  Write("sample/demo/images/Face/face_ch1234.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  const Report report = Pack();
  EXPECT_THAT(report.errors, Contains(HasSubstr("\"Face/face_ch007\"")));
  EXPECT_EQ(report.errors.size(), 1) << "the number of four digits is kept whole";
}

// A quest part is played by its shape: a story part reads its story, a battle without a story
// is a rhythm song, a battle between two stories a dance battle. A battle after one story alone
// would take its AP and then play nothing after the story.
TEST_F(PackTest, AQuestPartOfAShapeThatNothingPlaysIsAnErrorAtItsRow) {
  Write("sample/demo/master/master_battle_stage.tsv", "id\tcost_ap\n12\t5\n13\t5\n14\t5\n");
  Write("sample/demo/master/master_quest.json",
        "[{\"quest_id\": 1, \"quest_code\": \"001\", \"chapter\": [{\"no\": 1, \"mode\": [\n"
        "{\"mode_type\": 1, \"part\": [\n"
        "{\"id\": 11, \"part_type\": 3, \"scenario\": [{\"id\": 1, \"no\": 1}]},\n"
        "{\"id\": 12, \"part_type\": 2},\n"
        "{\"id\": 13, \"part_type\": 1, \"scenario\": [{\"id\": 2, \"no\": 1}, {\"id\": 3, "
        "\"no\": 2}]},\n"
        "{\"id\": 14, \"part_type\": 1, \"scenario\": [{\"id\": 4, \"no\": 1}]},\n"
        "{\"id\": 15, \"part_type\": 1},\n"
        "{\"id\": 16, \"part_type\": 3},\n"
        "{\"id\": 17, \"part_type\": 4}]}]}]}]\n");
  const Report report = Pack();
  constexpr const char* kFile = "sample/demo/master/master_quest.json";
  EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr(fmt::format("{}:6", kFile)),
                                            HasSubstr("part 14 is a battle with one story"))));
  EXPECT_THAT(report.errors,
              Contains(AllOf(HasSubstr(fmt::format("{}:7", kFile)),
                             HasSubstr("part 15 is a battle part without a stage"))));
  EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr(fmt::format("{}:8", kFile)),
                                            HasSubstr("part 16 is a story part without a story"))));
  EXPECT_EQ(report.errors.size(), 3) << "a story, a song, a dance and a chapter's end all play";
}

// Each of the four languages has its own words for a text; marks, numbers and names may stand as
// the English has them.
TEST_F(PackTest, ATextWithNoTranslationOrItsEnglishLeftInAnotherLanguageIsAnErrorAtItsRow) {
  Write("assets/demo/texts.tsv",
        "key\ten\tja\tzh\tko\n"
        "DEMO_CLOSE\tClose\t閉じる\t關閉\t\n"
        "DEMO_HOT\tHOT\tHOT\t熱門\t인기\n"
        "DEMO_OK\tOK\tOK\t確定\t확인\n"
        "DEMO_MARKS\tLv. {0} UR+ {1:#,0} pt\tLv. {0} UR+ {1:#,0} pt\tLv. {0} UR+ {1:#,0} pt\t"
        "Lv. {0} UR+ {1:#,0} pt\n"
        "DEMO_TIME\tyyyy/MM/dd HH:mm\tyyyy/MM/dd HH:mm\tyyyy/MM/dd HH:mm\tyyyy/MM/dd HH:mm\n"
        "DEMO_OR\tor {0}\t{0}または\tor {0}\t또는 {0}\n");
  const Report report = Pack();
  EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr("assets/demo/texts.tsv:2"),
                                            HasSubstr("\"DEMO_CLOSE\" has no Korean text"))));
  EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr("assets/demo/texts.tsv:3"),
                                            HasSubstr("Japanese text of \"DEMO_HOT\""))));
  EXPECT_THAT(report.errors, Contains(AllOf(HasSubstr("assets/demo/texts.tsv:7"),
                                            HasSubstr("ChineseTraditional text of \"DEMO_OR\""))));
  EXPECT_EQ(report.errors.size(), 3) << "marks, placeholders and a date pattern are no words";
}

TEST_F(PackTest, AMalformedSoundIsAnErrorAtItsRow) {
  Write("sample/demo/sounds.tsv",
        "path\tnotes\nbundles/sound/se/_/menu001\tC5\nbundles/sound/se/_/menu003\tH9\n");
  const Report report = Pack();
  EXPECT_THAT(report.errors, Contains(HasSubstr("sample/demo/sounds.tsv:3")));
}

TEST_F(PackTest, AnUnchangedTreeWritesNothingAndOneChangeRewritesItsOwnFiles) {
  ASSERT_GT(Pack().written, 0);
  EXPECT_EQ(Pack().written, 0);
  Write("sample/demo/sounds.tsv",
        "path\tvoice\tnotes\nbundles/sound/se/_/menu001\tsine\tC5 E5\n"
        "bundles/sound/se/_/menu002\tbell\tA5:2\n");
  // The changed bundle, and the manifest that names its new hash.
  EXPECT_EQ(Pack().written, 2);
}

// The build runs the pack again when anything the list names changes, and always after errors.
TEST_F(PackTest, ASuccessfulRunListsItsSourcesFoldersAndPackedFilesAndOneWithErrorsNone) {
  const std::filesystem::path stamp = root_ / "packed.stamp";
  ASSERT_THAT(Pack(stamp).errors, ::testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(stamp));
  const std::string list = engine::ReadFile(root_ / "packed.stamp.d").value_or("");
  EXPECT_TRUE(list.starts_with(stamp.string() + ":"));
  for (const char* named : {"/sample/demo/sounds.tsv ", "/sample/demo/bundles/sound/se ",
                            "/packed/cdn/Android/sound/se/menu001 ", "/packed/last_run.json "}) {
    EXPECT_THAT(list, HasSubstr(root_.string() + named));
  }
  Write("sample/demo/sounds.tsv", "path\tnotes\nbundles/sound/se/_/menu001\tH9\n");
  ASSERT_THAT(Pack(stamp).errors, Not(::testing::IsEmpty()));
  EXPECT_FALSE(std::filesystem::exists(stamp));
  EXPECT_FALSE(std::filesystem::exists(root_ / "packed.stamp.d"));
}

}  // namespace
}  // namespace pack
