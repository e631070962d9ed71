/*
 * Drives puppets through whole frames and checks what they show. The fixture downloads the
 * manifest from the local content server, and most tests then load a character onto the stage, run
 * frames and look at which parts are active, where the rig stands or what the screen holds.
 * Changes to a puppet are generally followed by a frame before they are checked. The drawing test
 * compares two puppets pixel by pixel, one of them drawn through a render texture. A few tests use
 * a bare player, built-in resources or the naming functions alone.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/emote/emote_loader.h"
#include "content/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/canvas_group.h"
#include "tests/content/content_test.h"

namespace TAVRO::Emote {
namespace {

using OrbisUtil::Emote::EmotePlayer;
using OrbisUtil::Emote::EmotePlayerBase;
using OrbisUtil::Emote::LipSyncControl;
using TimelineType = EmotePlayerBase::TimelineType;

class EmoteTest : public ContentTest {
 protected:
  // The base constructor has already started the server and set its address, which the download
  // needs.
  EmoteTest() { DownloadManifest(); }
  void TearDown() override {
    // Bundles belong to the static manager, so they are dropped here or the next test would find
    // them loaded.
    AssetBundles::Manager::UnloadAssetAll(true);
    ContentTest::TearDown();
  }

  // Runs the load to its end before returning, so a caller can use the puppet at once. It always
  // takes body 1 and an empty tag, and hangs the puppet under the stage object.
  Ref<EmotePlayer> MakePuppet(Vec2 position, int charaId) {
    const Ref<GameObject> object = GameObject::Create(fmt::format("Puppet{}", charaId), Stage());
    object->transform()->SetSize(Vec2(540, 900));
    object->transform()->anchoredPosition = position;
    const Ref<EmotePlayer> player = object->AddComponent<EmotePlayer>();
    Run(Loader::LoadCharacter(player, charaId, 1, true, true, ""));
    return player;
  }

  // Returns the first of the parts, in the order given, whose own active flag is set, or an empty
  // string when none is. Each name must exist under the puppet's Stage, as the result of Find is
  // used directly.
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
  // These labels are there straight after loading, before the test has played a timeline.
  EXPECT_EQ(EmotePlayerBase::GetDiffTimeLineLabel(player, 1), "待機ループ04");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_default");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::FACIAL, "表情_笑顔");

  Sound::Manager::PlayVoice("vo005_home001");
  // The limit of 300 frames keeps a voice that never finishes loading from hanging the test. The
  // source is taken only afterwards, when the voice is there to follow.
  for (int frame = 0; frame < 300 && Sound::Manager::IsLoadVoice(); ++frame) host.RunFrame();
  EmotePlayerBase::SetLipSynchInfo(player, Sound::Manager::CurrentVoiceSource(), nullptr);

  const std::vector<std::string> mouths = {"mouth_0", "mouth_1", "mouth_2"};
  std::set<std::string> seen;
  bool shot = false;
  while (Sound::Manager::isPlayVoice()) {
    host.RunFrame();
    const std::string mouth = ShownOf(player, mouths);
    seen.insert(mouth);
    // Takes one picture, at the first wide-open mouth, with a second puppet beside the first in
    // another face, arm pattern and tint. The flag keeps later open mouths from loading more
    // puppets.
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
  // The half-open mouth_1 is not required, since the mouth may pass it between two frames.
  EXPECT_THAT(seen, ::testing::IsSupersetOf({"mouth_0", "mouth_2"}));
  // Gives the mouth time to close after the voice ends. The smile set before the voice must still
  // be there, as the brows below show.
  for (int frame = 0; frame < 30; ++frame) host.RunFrame();
  EXPECT_EQ(ShownOf(player, mouths), "mouth_0");
  EXPECT_EQ(ShownOf(player, {"brows_normal", "brows_happy"}), "brows_happy");
}

// A mouth that holds each shape of a voice for its interval moves one way until it takes the next;
// one that takes a shape every frame opens and shuts many times in half a second of the voice.
TEST_F(EmoteTest, TheMouthHoldsEachShapeOfAVoiceForItsInterval) {
  struct Case {
    float interval;
    bool turns;
  };
  // An interval of 0 takes a new shape every frame and must turn; one of 10 outlasts the 30 frames
  // and must not.
  for (const Case& c : {Case{0, true}, Case{10, false}}) {
    SCOPED_TRACE(c.interval);
    Sound::Manager::PlayVoice("vo005_home001");
    for (int frame = 0; frame < 300 && Sound::Manager::IsLoadVoice(); ++frame) host.RunFrame();
    ASSERT_TRUE(Sound::Manager::isPlayVoice());
    const Ref<LipSyncControl> mouth =
        GameObject::Create("Mouth", Stage())->AddComponent<LipSyncControl>();
    mouth->audioSource = Sound::Manager::CurrentVoiceSource();
    mouth->transitionInterval = c.interval;
    int turns = 0;
    float last = 0;
    float lastStep = 0;
    for (int frame = 0; frame < 30; ++frame) {
      host.RunFrame();
      const float step = mouth->Openness() - last;
      // A turn is a change of direction, found by the sign of the product. Openness of 0, 0.2,
      // 0.5, 0.3 gives steps 0.2, 0.3 and -0.2, and the last product, -0.06, counts one turn.
      if (step * lastStep < 0) ++turns;
      // Frames without movement keep the last direction, so 0.2, 0, -0.1 still counts as a turn.
      if (step != 0) lastStep = step;
      last = mouth->Openness();
    }
    // If the voice had ended within the 30 frames, a still mouth would prove nothing about the
    // interval.
    ASSERT_TRUE(Sound::Manager::isPlayVoice());
    EXPECT_EQ(turns > 0, c.turns);
    Destroy(mouth->gameObject());
  }
}

TEST_F(EmoteTest, APuppetBlinks) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(0, 0), 7);
  std::set<std::string> seen;
  // Blinks come at their own time, so the test watches 480 frames. The exact match below also
  // fails if some frame shows neither state of the eyes, as that adds an empty string to the set.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    host.RunFrame();
    seen.insert(ShownOf(player, {"eyes_open", "eyes_closed"}));
  }
  EXPECT_THAT(seen, ::testing::UnorderedElementsAre("eyes_open", "eyes_closed"));
}

// In a rectangle taller than the rig, a puppet stands in the middle, or on the lower edge.
TEST_F(EmoteTest, APuppetAlignedToTheBottomStandsOnTheRectanglesLowerEdge) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(0, 0), 7);
  player->transform()->SetSize(Vec2(540, 1500));
  const auto& rig = player->data()->record();
  // In the puppet's own units, from its middle.
  const auto lowestPoint = [&] {
    // The frame lets a changed size or alignment reach the stage object before it is measured.
    host.RunFrame();
    const Ref<Transform> stage = player->transform()->Find("Stage");
    // Half the scaled height below the stage's position. A rig 1000 high at scale 0.9, standing at
    // 0, would have its lowest point at -450, well above the rectangle's edge at -750.
    return stage->anchoredPosition.y - rig.height / 2 * stage->localScale.y;
  };
  const float bottom = -1500.0f / 2;
  EXPECT_GT(lowestPoint(), bottom + 1) << "in the middle";
  player->alignment = EmotePlayer::TransformAlignment::BOTTOM;
  EXPECT_NEAR(lowestPoint(), bottom, 0.5f);
}

// Aligned to its eyes, a puppet has its eye line on the rectangle's middle, wherever the rig has
// them; in the middle it has not.
TEST_F(EmoteTest, APuppetAlignedToTheEyesHasItsEyeLineOnTheRectanglesMiddle) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(0, 0), 7);
  // In the puppet's own units.
  const auto eyesFromTheMiddle = [&] {
    host.RunFrame();
    const Ref<Transform> eyes = player->transform()->Find("Stage/eyes_open/Picture");
    // Converts the world position of the open eyes' picture to the puppet's units, where 0 is the
    // middle line.
    return player->transform()->InverseTransformPoint(eyes->position()).y;
  };
  EXPECT_GT(eyesFromTheMiddle(), 100) << "centred, the eyes are well above the middle";
  player->alignment = EmotePlayer::TransformAlignment::EYES;
  EXPECT_NEAR(eyesFromTheMiddle(), 0, 0.5f);
}

TEST_F(EmoteTest, ArmsSwitchFromThePatternShown) {
  // No character is loaded here: the arm labels follow from the calls alone. The label names the
  // change from the pattern shown to the one asked for, so each call depends on those before it.
  const Ref<EmotePlayer> player = GameObject::Create("Puppet")->AddComponent<EmotePlayer>();
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "C");
  // With no pattern shown yet there is nothing to switch from, and the label stays empty.
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "腕切替_default");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "C");
  // The default pattern counts as A, so asking for C gives the switch from A to C.
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_AtoC");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "C");
  // Asking for the pattern already shown changes nothing.
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_AtoC");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "B");
  // The switch starts from C, where the last one ended, and not from the default.
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_CtoB");
  EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::CHANGED_ARM, "Invalid");
  // An unknown pattern leaves the last switch in place, and so does the refresh at the end.
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_CtoB");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 0), "");
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 4), "");
  EmotePlayerBase::RefleshTimelines(player);
  EXPECT_EQ(EmotePlayerBase::GetMainTimeLineLabel(player, 3), "腕切替_CtoB");
}

TEST_F(EmoteTest, AnImmediateFadeStopsTheFadeUnderWay) {
  const Ref<EmotePlayer> player = GameObject::Create("Puppet")->AddComponent<EmotePlayer>();
  player->tint.a = 0;
  EmotePlayerBase::TweenAlpha(player, 1, 0.25f, 0);
  host.RunFrame();
  EmotePlayerBase::TweenAlpha(player, 0, 0, 0);
  // Runs on well past the quarter second of the first fade. Were that fade still alive, it would
  // have raised the alpha from 0 by now.
  for (int frame = 0; frame < 30; ++frame) host.RunFrame();
  EXPECT_EQ(player->tint.a, 0);
}

// The mean difference of the channels, from 0 to 255, between the puppets' rectangles on the
// screen, and the share of the first one's pixels that are not the background.
struct Likeness {
  double difference = 0;
  double covered = 0;
};

// Compares the first puppet's rectangle with the pixels the same distance along from the second.
// Both must stand at the same height, and the first must be the left one, since only a horizontal,
// rightward shift is allowed for.
Likeness Compare(const Ref<EmotePlayer>& first, const Ref<EmotePlayer>& second) {
  const engine::Bitmap screen = engine::Renderer::Capture();
  const Ref<engine::Camera> camera = engine::Camera::ForLayer(first->gameObject()->layer);
  const auto corners = first->transform()->GetWorldCorners();
  const Vec3 low = camera->WorldToScreenPoint(corners[0]);
  const Vec3 high = camera->WorldToScreenPoint(corners[2]);
  // The distance between the two in whole pixels. At one pixel a unit, puppets at -420 and 420
  // give 840.
  const int shift =
      static_cast<int>(std::lround(camera->WorldToScreenPoint(second->transform()->position()).x -
                                   camera->WorldToScreenPoint(first->transform()->position()).x));
  // The top left pixel stands for the background, so nothing may be drawn there and the background
  // must be one plain colour.
  const uint8_t* corner = screen.row(0);
  Likeness likeness;
  long samples = 0;
  // Screen points count up from the bottom and bitmap rows down from the top, so the two ends
  // swap. On a screen 1080 high, low.y 50 and high.y 950 give rows 130 to 1029. Parts off the
  // screen are cut away.
  for (int y = std::max(0, screen.height - static_cast<int>(high.y));
       y < std::min(screen.height, screen.height - static_cast<int>(low.y)); ++y) {
    const uint8_t* row = screen.row(y);
    for (int x = std::max(0, static_cast<int>(low.x)); x < static_cast<int>(high.x); ++x) {
      // Past the right edge the second puppet has no pixel to compare, so the rest of the row is
      // left out.
      if (x + shift >= screen.width) break;
      bool background = true;
      for (int channel = 0; channel < 3; ++channel) {
        likeness.difference += std::abs(row[4 * x + channel] - row[4 * (x + shift) + channel]);
        // Only a pixel equal in all three colour channels counts as background; alpha is not
        // looked at.
        background &= row[4 * x + channel] == corner[channel];
      }
      likeness.covered += background ? 0 : 1;
      ++samples;
    }
  }
  // With nothing to compare, gives the worst result, which fails the checks on likeness and avoids
  // a division by zero.
  if (samples == 0) return {255, 0};
  // Three channels were summed for each sample: a sum of 900 over 100 pixels is a mean of 3.
  return {likeness.difference / (3.0 * samples), likeness.covered / samples};
}

TEST_F(EmoteTest, APuppetLooksTheSameDrawnThroughARenderTexture) {
  const Ref<EmotePlayer> direct = MakePuppet(Vec2(-420, -40), 5);
  const Ref<EmotePlayer> drawn = MakePuppet(Vec2(420, -40), 5);
  EmotePlayerBase::SetRenderTextureSize(drawn, 2048, 2048);
  EmotePlayerBase::SetDrawRenderTexture(drawn, true);
  for (const Ref<EmotePlayer>& player : {direct, drawn}) {
    EmotePlayerBase::PlayTimeLineByOrderType(player, TimelineType::FACIAL, "表情_笑顔");
    // No voice is given; the automatic lip sync moves the mouths instead. Both puppets are set up
    // alike before the next frame, so that they stay in step.
    EmotePlayerBase::SetLipSynchInfo(player, nullptr, nullptr)->autoLipSync = true;
  }
  host.RunFrame();
  ASSERT_TRUE(drawn->renderTexture());
  // No finer than the 1920x1080 screen.
  EXPECT_EQ(drawn->renderTexture()->size(), Vec2(1920, 1920));
  // The texture's size must not change the puppet's own rectangle.
  EXPECT_EQ(drawn->transform()->rect().size(), Vec2(540, 900));

  struct Moment {
    std::string name;
    std::function<bool()> reached;
  };
  // Both must show the part in the same frame, or the comparison would be between two different
  // poses.
  const auto shows = [&](const std::vector<std::string>& parts, const std::string& part) {
    return ShownOf(direct, parts) == part && ShownOf(drawn, parts) == part;
  };
  const std::vector<Moment> moments = {
      {"open_mouth",
       [&] {
         return shows({"mouth_0", "mouth_1", "mouth_2"}, "mouth_2");
       }},
      {"closed_eyes",
       [&] {
         return shows({"eyes_open", "eyes_closed"}, "eyes_closed");
       }},
      {"tinted",
       // Tints both, and is reached once a frame has shown the tint.
       [&] {
         const Color rosy(1, 0.6f, 0.6f, 1);
         const bool tinted = direct->tint == rosy;
         direct->tint = drawn->tint = rosy;
         return tinted;
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    int frames = 0;
    // A frame runs before each check. The tint is therefore set at the first check and reported at
    // the second, one frame later, and no frame comes between the moment being reached and the
    // comparison.
    do host.RunFrame();
    while (!moment.reached() && ++frames < 60 * 8);
    ASSERT_TRUE(moment.reached());
    const Likeness likeness = Compare(direct, drawn);
    // Two empty rectangles would be perfectly alike, so the puppet must cover a good part of its
    // own.
    EXPECT_GT(likeness.covered, 0.3);
    // Drawing through a texture may alter pixels slightly. The limit drops to 1 at the end, when
    // both are drawn directly.
    EXPECT_LT(likeness.difference, 3.0);
    Shot("puppet_through_texture_" + moment.name);
  }

  // The texture holds the puppet itself, filling its height.
  const engine::Bitmap texture = engine::Renderer::ReadPixels(*drawn->renderTexture());
  const uint8_t* middle = texture.row(texture.height / 2);
  // The fourth byte of a pixel is its alpha. The puppet covers the centre, while the square
  // texture stays clear at its left edge because the puppet is narrower than it is high.
  EXPECT_GT(middle[4 * (texture.width / 2) + 3], 0);
  EXPECT_EQ(texture.row(texture.height / 2)[3], 0);

  EmotePlayerBase::SetDrawRenderTexture(drawn, false);
  host.RunFrame();
  EXPECT_FALSE(drawn->renderTexture());
  EXPECT_LT(Compare(direct, drawn).difference, 1.0);
}

TEST_F(EmoteTest, APuppetMayTakeItsTextureOnlyWhileAGroupFadesIt) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(0, 0), 5);
  EmotePlayerBase::SetDrawRenderTexture(player, true);
  player->SetTextureOnlyWhileFaded(true);
  host.RunFrame();
  EXPECT_FALSE(player->renderTexture()) << "opaque";
  const Ref<engine::CanvasGroup> group =
      player->transform()->parent()->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.35f;
  host.RunFrame();
  EXPECT_TRUE(player->renderTexture()) << "faded, so that it fades as one picture";
  group->alpha = 1;
  host.RunFrame();
  EXPECT_FALSE(player->renderTexture());
}

TEST_F(EmoteTest, ABillboardTurnsThePuppetToItsCamera) {
  const Ref<EmotePlayer> player = MakePuppet(Vec2(0, 0), 5);
  const Ref<engine::Camera> camera = GameObject::Create("Viewer")->AddComponent<engine::Camera>();
  camera->transform()->localEulerAngles = Vec3(0, 35, 0);
  EmotePlayerBase::SetBillboardInfo(player, camera);
  host.RunFrame();
  const Quat facing = camera->transform()->rotation();
  // The puppet takes the camera's rotation itself. The angles are in radians, so the tolerance is
  // about 0.06 degrees.
  EXPECT_LT(
      glm::length(glm::eulerAngles(player->transform()->rotation()) - glm::eulerAngles(facing)),
      1e-3f);
}

TEST_F(EmoteTest, AnUntaggedPuppetOnTheHomeIsClosedWithTheHomesContent) {
  using OrbisUtil::Scene::SceneManager;
  // The current scene is shared by the whole process, so it is put back at the end for later
  // tests.
  const SceneId before = SceneManager::CurrentSceneId();
  const std::string bundle = Loader::BundleNameOf(1);
  for (const SceneId scene : {SceneId::SceneHomeNew, SceneId::SceneAdv}) {
    SceneManager::SetCurrentSceneId(scene);
    MakePuppet(Vec2(0), 1);
    ASSERT_TRUE(AssetBundles::Manager::GetLoadedAssetbundle(bundle));
    AssetBundles::Manager::UnloadAssetByTagWithout("home");
    // The puppet was loaded with an empty tag. On the home its bundle must survive the unloading
    // of everything not tagged home; in the other scene it must go.
    EXPECT_EQ(static_cast<bool>(AssetBundles::Manager::GetLoadedAssetbundle(bundle)),
              scene == SceneId::SceneHomeNew)
        << EnumName(scene);
    // Empties the manager so that the next scene starts with the bundle unloaded.
    AssetBundles::Manager::UnloadAssetAll(true);
  }
  SceneManager::SetCurrentSceneId(before);
}

TEST_F(EmoteTest, APuppetBuiltIntoTheGameLoadsWithoutItsBundle) {
  const Path assets = dataDir() / "assets";
  // The folder and file names follow ResourcePathOf for character 9, body 1. The rig has one part,
  // which needs the one picture written beside it.
  const Path folder = assets / "Bundle/emote/chara009/0001";
  WriteFile(folder / "ch0090001.rig",
            R"({"width": 4, "height": 4, "parts": [{"name": "body"}],
                "animations": [{"name": "待機ループ04", "loop": true, "difference": true}]})");
  WriteFile(folder / "body.png", Bitmap(4, 4, engine::PixelFormat::Opaque).EncodePng());
  Resources::AddFolder(assets);

  const Ref<EmotePlayer> player =
      GameObject::Create("Puppet", Stage())->AddComponent<EmotePlayer>();
  // Only body 1 was written. The failed load must leave the player uninitialized but still able to
  // take the right body next.
  EXPECT_FALSE(Run(Loader::LoadFromResources(player, 9, 2))) << "no such body built in";
  EXPECT_FALSE(player->initialized());
  EXPECT_TRUE(Run(Loader::LoadFromResources(player, 9, 1)));
  EXPECT_TRUE(player->initialized());
  // The animation is listed here because the rig marks it as a difference.
  EXPECT_THAT(EmotePlayerBase::GetDiffTimelineList(player), testing::Contains("待機ループ04"));
}

// The character is padded to three digits and the body to four, so 5 and 1 become 005 and 0001. A
// bundle is named by the character alone, so its bodies share it.
TEST(CostumeCodeTest, ACharacterAndBodyNameTheirBundleAndPuppet) {
  EXPECT_EQ(Loader::AssetPathOf(5, 1), "ch0050001");
  EXPECT_EQ(Loader::ResourcePathOf(5, 1), "Bundle/emote/chara005/0001/ch0050001");
  EXPECT_EQ(Loader::BundleNameOf(5), "emote/chara005");
}

}  // namespace
}  // namespace TAVRO::Emote
