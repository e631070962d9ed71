#include "content/bundles/manager.h"
#include "content/emote/emote_loader.h"
#include "scenario/stage/character_manager.h"
#include "tests/scenario/story_test.h"

namespace {

using TAVRO::Adv::CharacterManager;
using TAVRO::Adv::CharaDisplayPos;
using CharaData = TAVRO::Adv::Data::Character::Data;

class CharacterStageTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    manager = ShowXml(R"(
      <Panel name="Stage" anchor="fill">
        <Adv.CharacterManager emotePlayerPrefab="Adv/Character" charaPoses="#l #c #r #s"/>
        <Panel id="l" name="Left" anchor="bottom" pos="-460 0" size="720 1000"/>
        <Panel id="c" name="Center" anchor="bottom" size="720 1000"/>
        <Panel id="r" name="Right" anchor="bottom" pos="460 0" size="720 1000"/>
        <Panel id="s" name="Small" anchor="bottom" size="720 1000" scale="0.85"/>
      </Panel>)")
                  ->GetComponent<CharacterManager>();
  }
  void Enter(const std::string& id, CharaDisplayPos pos, float posZ = 0) {
    auto data = MakeShared<CharaData>();
    data->id = id;
    data->charaNo = std::stoi(id);
    data->displayPos = pos;
    data->posZ = posZ;
    Run(manager->On(id, data));
  }
  int PlaceInSlot(const std::string& id) const {
    return manager->Get(id)->transform()->GetSiblingIndex();
  }
  bool IsIn(const std::string& id) const {
    const auto character = manager->Get(id);
    return character && character->IsIn();
  }

  Ref<CharacterManager> manager;
};

TEST_F(CharacterStageTest, LeftAndRightStandTogetherAndTheCentreStandsAlone) {
  Enter("1", CharaDisplayPos::Left);
  Enter("6", CharaDisplayPos::Right);
  EXPECT_TRUE(IsIn("1"));
  EXPECT_TRUE(IsIn("6"));
  Enter("3", CharaDisplayPos::Left);
  EXPECT_FALSE(IsIn("1"));
  EXPECT_TRUE(IsIn("6"));
  Enter("9", CharaDisplayPos::Center);
  EXPECT_FALSE(IsIn("3"));
  EXPECT_FALSE(IsIn("6"));
  EXPECT_TRUE(IsIn("9"));
  Shot("stage_centre_alone");
}

// A depth given before a character first comes on stage places it among the slot's others.
TEST_F(CharacterStageTest, ADepthSetBeforeTheFirstEntranceOrdersTheSlot) {
  for (const auto& [posZ, inFront] : {std::pair{-6.0f, true}, std::pair{6.0f, false}}) {
    Enter("1", CharaDisplayPos::Left);
    const std::string later = inFront ? "2" : "3";
    Enter(later, CharaDisplayPos::Left, posZ);
    EXPECT_EQ(PlaceInSlot(later) > PlaceInSlot("1"), inFront) << "depth " << posZ;
  }
}

TEST_F(CharacterStageTest, AFifthCharacterSendsAwayTheOneEnteredLongestAgo) {
  using TAVRO::Emote::Loader;
  for (const std::string id : {"1", "2", "3", "4"}) Enter(id, CharaDisplayPos::Left);
  Enter("1", CharaDisplayPos::Left);
  ASSERT_TRUE(AssetBundles::Manager::GetLoadedAssetbundle(Loader::BundleNameOf(2)));
  // As a later "set_custom_chara" would: the record names another character than the puppet's.
  manager->Get("2")->CharaData->charaNo = 7;
  Enter("5", CharaDisplayPos::Right);
  EXPECT_FALSE(manager->Get("2"));
  EXPECT_TRUE(manager->Get("1"));
  EXPECT_EQ(manager->GetAll().size(), 4u);
  EXPECT_FALSE(AssetBundles::Manager::GetLoadedAssetbundle(Loader::BundleNameOf(2)));
}

// On the stage a character idles with the stage's own loop, not the puppet library's, and its arms
// switch from the pattern they show.
TEST_F(CharacterStageTest, ACharacterIdlesWithTheStagesLoopAndSwitchesItsArms) {
  using OrbisUtil::Emote::EmotePlayer;
  Enter("1", CharaDisplayPos::Left);
  const auto puppet = manager->Get("1")->GetComponentInChildren<EmotePlayer>();
  ASSERT_TRUE(puppet && puppet->initialized());
  EXPECT_EQ(puppet->diffTimeline(0), "待機ループ00");
  manager->PlayMotion("1", "表情_笑顔", "仕草_うなずき", "姿勢_斜め", "B");
  EXPECT_EQ(puppet->mainTimeline(0), "表情_笑顔");
  EXPECT_EQ(puppet->mainTimeline(1), "姿勢_斜め");
  EXPECT_EQ(puppet->mainTimeline(2), "腕切替_AtoB");
  EXPECT_EQ(puppet->diffTimeline(0), "待機ループ00");
  EXPECT_EQ(puppet->diffTimeline(1), "仕草_うなずき");
  manager->PlayMotion("1", "", "", "", "C");
  EXPECT_EQ(puppet->mainTimeline(2), "腕切替_BtoC");
  manager->Get("1")->PlayDefaultMotion();
  EXPECT_EQ(puppet->mainTimeline(2), "腕切替_default");
  EXPECT_EQ(puppet->diffTimeline(0), "待機ループ00");
}

// Without a voice the mouth moves by itself while the line is typed, and shuts when it is done.
TEST_F(CharacterStageTest, AVoicelessLineMovesTheMouthUntilItHasBeenTyped) {
  Enter("1", CharaDisplayPos::Left);
  const auto lips = manager->Get("1")->GetComponentInChildren<OrbisUtil::Emote::LipSyncControl>();
  manager->StartAutoLipSync("1", "");
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    driver.Frames();
    widest = std::max(widest, lips->Openness());
  }
  EXPECT_GT(widest, 0.4f);
  manager->MessageFinished("1");
  driver.Seconds(0.5f);
  EXPECT_LT(lips->Openness(), 0.01f);
}

/// The marks of each feeling, over a character in each kind of slot, and how they end.
TEST_F(CharacterStageTest, AFeelingPopsOverTheCharacterAndGoesOnceItHasPlayed) {
  using TAVRO::Adv::FeelingType;
  Enter("1", CharaDisplayPos::Left);
  Enter("6", CharaDisplayPos::Right);
  manager->SetEmoticon("1", FeelingType::Romance);
  manager->SetEmoticon("6", FeelingType::Surprise);
  driver.Frames(12);
  Shot("stage_feelings");
  // Each feeling is a mark in front of the puppet and a glow behind it.
  const auto marks = [&] {
    return static_cast<int>(manager->GetComponentsInChildren<TAVRO::Adv::FeelingEffect>().size());
  };
  EXPECT_EQ(marks(), 4);
  // The shown variant of each mark pops as it appears.
  for (const auto& mark : manager->GetComponentsInChildren<TAVRO::Adv::FeelingEffect>()) {
    const auto pops = mark->GetComponentsInChildren<Animation>();
    EXPECT_FALSE(pops.empty());
    for (const auto& pop : pops) EXPECT_TRUE(pop->isPlaying());
  }
  driver.WaitUntil([&] { return marks() == 0; }, "the marks to play out");

  // Leaving takes a mark with it at once; a feeling without a variant shows nothing.
  manager->SetEmoticon("6", FeelingType::Sad);
  manager->SetEmoticon("1", FeelingType::None);
  driver.Frames(2);
  EXPECT_EQ(marks(), 2);
  Run(manager->Off("6"));
  EXPECT_EQ(marks(), 0);
}

}  // namespace
