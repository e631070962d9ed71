#include <gmock/gmock.h>

#include <set>

#include "content/emote/emote_loader.h"
#include "content/sound/sound_manager.h"
#include "tests/content/content_test.h"

namespace TAVRO::Emote {
namespace {

using OrbisUtil::Emote::EmotePlayer;
using OrbisUtil::Emote::EmotePlayerBase;
using TimelineType = EmotePlayerBase::TimelineType;

class EmoteTest : public ContentTest {
 protected:
  EmoteTest() { DownloadManifest(); }
  void TearDown() override {
    AssetBundles::Manager::UnloadAssetAll(true);
    ContentTest::TearDown();
  }

  Ref<EmotePlayer> MakePuppet(Vec2 position, int charaId) {
    const Ref<GameObject> object = GameObject::Create(fmt::format("Puppet{}", charaId), Stage());
    object->transform()->SetSize(Vec2(540, 900));
    object->transform()->anchoredPosition = position;
    const Ref<EmotePlayer> player = object->AddComponent<EmotePlayer>();
    Run(Loader::LoadCharacter(player, charaId, 1, true, true, ""));
    return player;
  }

  static std::string ShownOf(const Ref<EmotePlayer>& player,
                             const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
      if (player->transform()->Find("Stage/" + part)->gameObject()->activeSelf()) return part;
    }
    return "";
  }
};

TEST_F(EmoteTest, APuppetTalksWithItsMouthFollowingTheVoice) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(-420, -40), 5);
  ASSERT_TRUE(player->initialized());
  EXPECT_EQ(EmotePlayerBase::GetDiffTimeLineLabel(player, 1), "待機ループ04");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_default");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::FACIAL, "表情_笑顔");

  Sound::Manager::PlayVoice("vo005_home001");
  for (int frame = 0; frame < 300 && Sound::Manager::IsLoadVoice(); ++frame) host.RunFrame();
  EmotePlayerBase::SetLipSynchInfo(player, Sound::Manager::CurrentVoiceSource(), nullptr);

  const std::vector<std::string> mouths = {"mouth_0", "mouth_1", "mouth_2"};
  std::set<std::string> seen;
  bool shot = false;
  while (Sound::Manager::isPlayVoice()) {
    host.RunFrame();
    const std::string mouth = ShownOf(player, mouths);
    seen.insert(mouth);
    if (!shot && mouth == "mouth_2") {
      const Ref<EmotePlayer> other = MakePuppet(Vec2(420, -40), 3);
      EmotePlayerBase::PlayTimeLineByOrderType(other, TimelineType::FACIAL, "表情_怒り");
      EmotePlayerBase::PlayTimeLineByOrderType(other, TimelineType::CHANGED_ARM, "B");
      other->tint = Color(0.75f, 0.8f, 1, 1);
      host.RunFrame();
      Shot("puppets_talking");
      shot = true;
    }
  }
  EXPECT_THAT(seen, ::testing::IsSupersetOf({"mouth_0", "mouth_2"}));
  for (int frame = 0; frame < 30; ++frame) host.RunFrame();
  EXPECT_EQ(ShownOf(player, mouths), "mouth_0");
  EXPECT_EQ(ShownOf(player, {"brows_normal", "brows_happy"}), "brows_happy");
}

TEST_F(EmoteTest, APuppetBlinks) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(0, 0), 7);
  std::set<std::string> seen;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    host.RunFrame();
    seen.insert(ShownOf(player, {"eyes_open", "eyes_closed"}));
  }
  EXPECT_THAT(seen, ::testing::UnorderedElementsAre("eyes_open", "eyes_closed"));
}

TEST_F(EmoteTest, ArmsSwitchFromThePatternShown) {
  const Ref<EmotePlayer> player = GameObject::Create("Puppet")->AddComponent<EmotePlayer>();
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "C");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "腕切替_default");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "C");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_AtoC");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "C");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_AtoC");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "B");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_CtoB");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 0), "");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 4), "");
  EmotePlayerBase::RefleshTimelines(player);
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_CtoB");
}

TEST(CostumeCodeTest, SevenDigitsHoldTheCharacterAndTheBody) {
  EXPECT_EQ(Loader::SplitCostumeCode("0050003"), std::make_pair(5, 3));
  EXPECT_EQ(Loader::SplitCostumeCode("abc"), std::make_pair(0, 0));
  EXPECT_EQ(Loader::AssetPathOf(5, 1), "ch0050001");
  EXPECT_EQ(Loader::BundleNameOf(5), "emote/chara005");
}

}  // namespace
}  // namespace TAVRO::Emote
