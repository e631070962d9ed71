/*
 * Drives the stage's direction effects, restores, picture windows and script rows on a small stage
 * built from XML, and ends with one run through a real story. The fixture hands the stage's parts
 * to a play setting, the setting to a runner, and the runner to the direction manager with each
 * start. Tests then step the driver by frames or seconds and read transforms, camera flags and the
 * screen filter, so every check depends on how much time was stepped before it. Whatever else a
 * command needs, such as a loader, a chapter record or the window list, the test puts on the
 * runner first.
 */
#include "content/sound/sound_manager.h"
#include "core/ui/render/kawase_blur.h"
#include "core/ui/render/sepia_urp.h"
#include "scenario/commands/base.h"
#include "scenario/direction/direction_manager.h"
#include "scenario/message.h"
#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "scenario/stage/asset_loader.h"
#include "scenario/stage/bg_manager.h"
#include "scenario/stage/character_manager.h"
#include "scenario/stage/item_window.h"
#include "tests/scenario/story_test.h"

namespace {

using TAVRO::Adv::BgManager;
using TAVRO::Adv::CharaDisplayPos;
using TAVRO::Adv::DirectionId;
using TAVRO::Adv::Main;
using TAVRO::Adv::WindowStillDepth;
using TAVRO::Adv::WindowStillPos;
using TAVRO::Adv::WindowStillSize;

// The camera is found by its object's name, so an object of that name with a Camera must already
// be in the scene.
bool PostProcessed(std::string_view camera) {
  return GameObject::Find(camera)->GetComponent<Camera>()->renderPostProcessing;
}

/// The effects on a stage of their own: a background with its two layers and the two cameras.
class ScreenEffectTest : public StoryTest {
 protected:
  // The base set-up runs first, then the stage is built, and only then can its parts be looked up
  // and handed to the setting and the runner.
  void SetUp() override {
    StoryTest::SetUp();
    // The back layer starts inactive and the front one rests at (10, 20). The shake and heartbeat
    // tests compare against exactly these values, so a change here has to be carried over to them.
    const Ref<GameObject> stage = ShowXml(R"(
      <Panel name="EffectStage" anchor="fill">
        <Panel name="Bg" id="bg" anchor="fill">
          <BgManager views="#back #front"/>
          <Image id="back" name="BgBack" anchor="fill" active="false">
            <Bg.View image="#back"/>
          </Image>
          <Image id="front" name="BgFront" anchor="fill" pos="10 20" color="@plum" gradient="@night">
            <Bg.View image="#front"/>
          </Image>
        </Panel>
        <Panel name="Characters" anchor="fill">
          <Adv.CharacterManager emotePlayerPrefab="Adv/Character" charaPoses="#l #c #r #s"/>
          <Panel id="l" name="Left" anchor="bottom" pos="-460 0" size="720 1000"/>
          <Panel id="c" name="Center" anchor="bottom" size="720 1000"/>
          <Panel id="r" name="Right" anchor="bottom" pos="460 0" size="720 1000"/>
          <Panel id="s" name="Small" anchor="bottom" size="720 1000" scale="0.85"/>
        </Panel>
        <ScreenFilter name="ScreenFilter" anchor="fill" active="false"/>
      </Panel>)");
    characters = stage->GetComponentInChildren<TAVRO::Adv::CharacterManager>();
    bg = stage->GetComponentInChildren<BgManager>();
    front = bg->GetTransform(BgManager::Order::Front);
    auto setting = New<TAVRO::Adv::PlaySetting>();
    setting->bgManager = bg;
    setting->charaManager = characters;
    // The stage itself serves as the root for both the effects and the UI, which keeps what they
    // make within reach of a search from the stage.
    setting->transDirectionRoot = stage->transform();
    setting->transUIRoot = stage->transform();
    filter = stage->transform()
                 ->Find("ScreenFilter")
                 ->GetComponent<TAVRO::Adv::Direction::ScreenFilter>();
    setting->screenFilter = filter;
    // Each pair holds the address of a field of the setting, so the loop creates a camera and
    // stores it there in one go. With an empty culling mask the cameras draw no objects; the tests
    // only read their post-processing flags.
    for (const auto& [name, camera] : {std::pair{"EffectBgCamera", &setting->cameraBg},
                                       std::pair{"EffectCharaCamera", &setting->cameraChara}}) {
      *camera = GameObject::Create(name, stage->transform())->AddComponent<Camera>();
      (*camera)->cullingMask = 0;
    }
    runner = New<Main>();
    runner->PlaySetting = setting;
    runner->host = stage->AddComponent<TAVRO::Adv::AdvCoroutineManager>();
    effects = New<TAVRO::Adv::Direction::Manager>();
  }
  // A time of -1 leaves the length to the effect: a fade-in then takes one second and the
  // two-colour flash half a second. The 3 passed on is the size behind the blur test's four
  // passes. One frame is stepped after the start, so a test that must see the starting frame
  // itself calls Start directly.
  void Begin(DirectionId id, float time = -1, bool bgOnly = false,
             CharaDisplayPos pos = CharaDisplayPos::Invalid) {
    effects->Start(runner, id, time, Color(0, 0, 0, 1), bgOnly, 3, pos);
    driver.Frames();
  }
  /// The character's object, standing at `pos`.
  Ref<Transform> Enter(const std::string& id, CharaDisplayPos pos) {
    auto data = MakeShared<TAVRO::Adv::Data::Character::Data>();
    data->id = id;
    // The id doubles as the character's number, so it has to be numeric: std::stoi throws on
    // anything else.
    data->charaNo = std::stoi(id);
    data->displayPos = pos;
    // The entrance is run before the lookup, so that the manager has the character to give back.
    Run(characters->On(id, data));
    return characters->Get(id)->transform();
  }
  // Searches from the background's parent, the whole stage, because an effect's component need not
  // sit under the background. The result is null when there is none.
  template <class T>
  Ref<T> Effect() const {
    return bg->transform()->parent()->GetComponentInChildren<T>();
  }
  // Two frames pass after the end, so that the checks that follow see the stage once the effect's
  // objects are gone and the cameras' flags are settled.
  void End(DirectionId id) {
    effects->End(id);
    driver.Frames(2);
  }

  Ref<BgManager> bg;
  Ref<TAVRO::Adv::Direction::ScreenFilter> filter;
  Ref<TAVRO::Adv::CharacterManager> characters;
  // The same transform is kept for the whole test, so it can still be followed while the heartbeat
  // has it under another parent.
  Ref<Transform> front;
  Ref<Main> runner;
  Ref<TAVRO::Adv::Direction::Manager> effects;
};

TEST_F(ScreenEffectTest, AVerticalShakeOfNoTimeSwaysFiftyUnitsForASecondAndComesBackExactly) {
  Begin(DirectionId::BgShake_V, 0);
  EXPECT_TRUE(PostProcessed("EffectBgCamera"));
  // The back layer, inactive in the XML, is switched on for the shake and has to be off again
  // afterwards.
  EXPECT_TRUE(bg->GetTransform(BgManager::Order::Back)->gameObject()->activeSelf());
  float highest = 0;
  float lowest = 0;
  // The loop must stay shorter than the shake's one second, because the effect is expected to be
  // running after it. Heights are taken relative to the resting 20, so a sway of fifty means y
  // between 70 and -30, while x stays at 10.
  for (int frame = 0; frame < 20; ++frame) {
    driver.Frames();
    EXPECT_FLOAT_EQ(front->anchoredPosition.x, 10);
    highest = std::max(highest, front->anchoredPosition.y - 20);
    lowest = std::min(lowest, front->anchoredPosition.y - 20);
  }
  EXPECT_FLOAT_EQ(highest, 50);
  EXPECT_FLOAT_EQ(lowest, -50);
  EXPECT_TRUE(effects->IsExecute(DirectionId::BgShake_V));
  driver.Seconds(1);
  EXPECT_FALSE(effects->IsExecute(DirectionId::BgShake_V));
  // The comparison is exact: the layer has to be put back at its resting place, not merely stop
  // near it.
  EXPECT_EQ(front->anchoredPosition, Vec2(10, 20));
  EXPECT_FALSE(bg->GetTransform(BgManager::Order::Back)->gameObject()->activeSelf());
  EXPECT_FALSE(PostProcessed("EffectBgCamera"));
}

TEST_F(ScreenEffectTest, AHeartbeatEndedMidBeatGivesTheLayerBackUnscaledAndUnturned) {
  // Ten seconds is far longer than the test steps, so the effect is surely cut off by End and does
  // not run out by itself.
  Begin(DirectionId::BgShake_Hartbeat, 10);
  driver.Seconds(0.08f);
  const Ref<GameObject> beatRoot = GameObject::Find("BeatRoot");
  ASSERT_TRUE(beatRoot);
  // While it beats, the layer hangs under BeatRoot, which carries the scale. The end must return
  // the layer to the background before the root goes, or the layer would go with it.
  EXPECT_EQ(front->parent(), beatRoot->transform());
  EXPECT_GT(beatRoot->transform()->localScale.x, 1);
  End(DirectionId::BgShake_Hartbeat);
  EXPECT_FALSE(GameObject::Find("BeatRoot"));
  EXPECT_EQ(front->parent(), bg->transform());
  EXPECT_EQ(front->anchoredPosition, Vec2(10, 20));
  // The layer has no scale or turn of its own in the XML, so matching the background's world
  // values shows that nothing of the beat was left in it by the change of parent.
  EXPECT_EQ(front->lossyScale(), bg->transform()->lossyScale());
  EXPECT_EQ(front->rotation(), bg->transform()->rotation());
  EXPECT_FALSE(PostProcessed("EffectBgCamera"));
}

TEST_F(ScreenEffectTest, ABlurOfSizeThreeReachesFourPassesAndItsEndRemovesIt) {
  Begin(DirectionId::BgBlur, 0);
  // The pass count is read a little after the start, once the blur has had time to grow to its
  // full strength.
  driver.Seconds(0.12f);
  const Ref<KawaseBlur> blur = Effect<KawaseBlur>();
  ASSERT_TRUE(blur);
  EXPECT_EQ(blur->passes, 4);
  EXPECT_TRUE(PostProcessed("EffectBgCamera"));
  EXPECT_FALSE(PostProcessed("EffectCharaCamera"));
  // Ended directly and followed by a single frame, where the End helper would step two: the blur
  // has to be gone by the very next frame.
  effects->End(DirectionId::BgBlur);
  driver.Frames();
  // Either outcome counts as removed: a destroyed component makes the reference false, and one
  // that is still there must be inactive.
  EXPECT_FALSE(blur && blur->IsActive());
  EXPECT_FALSE(PostProcessed("EffectBgCamera"));
}

TEST_F(ScreenEffectTest, ACharacterShakeAtAPlaceMovesOnlyWhoStandsThereAndWithoutOneEveryone) {
  const Ref<Transform> left = Enter("1", CharaDisplayPos::Left);
  const Ref<Transform> right = Enter("6", CharaDisplayPos::Right);
  const Vec2 leftRest = left->anchoredPosition;
  const Vec2 rightRest = right->anchoredPosition;
  // The first round names a place and moves one character; the second passes Invalid, which stands
  // for no place, and moves both.
  for (const CharaDisplayPos pos : {CharaDisplayPos::Right, CharaDisplayPos::Invalid}) {
    Begin(DirectionId::CharaShake_H, 0.5f, false, pos);
    bool leftMoved = false;
    bool rightMoved = false;
    for (int frame = 0; frame < 10; ++frame) {
      driver.Frames();
      // Movement is gathered over all ten frames, since a swaying character may be exactly at rest
      // on any single one of them.
      leftMoved |= left->anchoredPosition != leftRest;
      rightMoved |= right->anchoredPosition != rightRest;
      EXPECT_FLOAT_EQ(right->anchoredPosition.y, rightRest.y);
    }
    EXPECT_EQ(leftMoved, pos == CharaDisplayPos::Invalid);
    EXPECT_TRUE(rightMoved);
    // The ten frames and this half second together outlast the shake. Both characters must be back
    // at rest here, because the next round measures against the same positions.
    driver.Seconds(0.5f);
    EXPECT_FALSE(effects->IsExecute(DirectionId::CharaShake_H));
    EXPECT_EQ(left->anchoredPosition, leftRest);
    EXPECT_EQ(right->anchoredPosition, rightRest);
  }
}

// Each camera stays post-processed while any running effect still wants it.
TEST_F(ScreenEffectTest, EndingOneEffectLeavesTheLooksOfTheOthers) {
  // With bgOnly set, the greying claims the background camera alone, while the sepia started next
  // claims both.
  Begin(DirectionId::Monochrome, -1, true);
  EXPECT_TRUE(PostProcessed("EffectBgCamera"));
  EXPECT_FALSE(PostProcessed("EffectCharaCamera"));
  Begin(DirectionId::Sepia);
  Begin(DirectionId::BgBlur);
  // This shake runs out by itself during the 0.2 seconds below, so its own clean-up is also tested
  // against the looks still running.
  Begin(DirectionId::BgShake_H, 0.05f);
  driver.Seconds(0.2f);
  End(DirectionId::BgBlur);
  // With the blur gone, greying and sepia hold the background camera and sepia alone holds the
  // characters' camera. Ending sepia therefore frees the characters' camera, and ending the
  // greying frees the last one.
  EXPECT_TRUE(PostProcessed("EffectBgCamera"));
  EXPECT_TRUE(PostProcessed("EffectCharaCamera"));
  EXPECT_TRUE(Effect<SepiaURP>()->bEnable);
  End(DirectionId::Sepia);
  EXPECT_TRUE(PostProcessed("EffectBgCamera"));
  EXPECT_FALSE(PostProcessed("EffectCharaCamera"));
  End(DirectionId::Monochrome);
  EXPECT_FALSE(PostProcessed("EffectBgCamera"));
}

// A row that waits for a fade or a blind still waits when the play has nothing to draw it on.
TEST_F(ScreenEffectTest, FadesAndBlindsTakeTheirTimeWithoutAFilter) {
  runner->PlaySetting->screenFilter = nullptr;
  for (const auto& [id, seconds] :
       {std::pair{DirectionId::FadeOut, 1.0f}, std::pair{DirectionId::BlindIn, 2.0f}}) {
    Begin(id);
    // Four fifths of the length gives a lower bound: the fade must still run at 0.8 seconds and
    // the blind at 1.6. An effect that gave up at once for want of a filter would fail here.
    driver.Seconds(seconds * 0.8f);
    EXPECT_TRUE(effects->IsExecute(id)) << EnumName(id);
    driver.WaitUntil([&] { return !effects->IsExecute(id); }, std::string(EnumName(id)));
  }
}

// A fade-in covers the screen on its row's frame and uncovers it over a second; a flash lasts its
// time, and the two-colour one ends clear.
TEST_F(ScreenEffectTest, FadesAndFlashesCoverTheScreenForTheirTimes) {
  struct Case {
    DirectionId id;
    float time;
    float seconds;
  };
  // The third number is the length expected for the time given: a white flash of time 0 still
  // lasts 0.1 seconds, and one of 0.3 lasts just that.
  for (const auto& [id, time, seconds] :
       {Case{DirectionId::FadeIn, -1, 1}, Case{DirectionId::Flash_White, 0, 0.1f},
        Case{DirectionId::Flash_White, 0.3f, 0.3f}, Case{DirectionId::Flash_Red_White, -1, 0.5f}}) {
    SCOPED_TRACE(fmt::format("{} for {}", EnumName(id), time));
    // Started without Begin, because no frame may pass before the filter is read: a fade-in covers
    // fully at once, while a flash starts from clear.
    effects->Start(runner, id, time, Color(0, 0, 0, 1), false, 3, CharaDisplayPos::Invalid);
    EXPECT_TRUE(filter->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(filter->Alpha(), id == DirectionId::FadeIn ? 1 : 0);
    // Two steps of 60% straddle the end. For the 0.1 second flash the first check falls at 0.06,
    // while it runs, and the second just after 0.12, when it is over and the filter switched off.
    driver.Seconds(seconds * 0.6f);
    EXPECT_TRUE(effects->IsExecute(id));
    EXPECT_GT(filter->Alpha(), 0);
    driver.Seconds(seconds * 0.6f);
    driver.Frames(3);
    EXPECT_FALSE(effects->IsExecute(id));
    EXPECT_FALSE(filter->gameObject()->activeSelf());
    if (id == DirectionId::Flash_Red_White) EXPECT_FLOAT_EQ(filter->Alpha(), 0);
  }
}

// A still is held by its name even on a stage without its animated view, and let go once no later
// row brings it back.
TEST_F(ScreenEffectTest, AStillIsLetGoOnlyWhenNoLaterRowBringsItBack) {
  runner->loader = New<TAVRO::Adv::AssetLoader>();
  auto script = MakeShared<TAVRO::Adv::ScriptData>();
  for (const std::string keyword : {"still_on", "still_off", "still_on", "still_off"}) {
    // Ids count from 1 while the positions in the script count from 0, so the row at position 0
    // gets id 1.
    TAVRO::Adv::Command row{.id = script->CommandCount() + 1, .commandName = keyword};
    if (keyword == "still_on") row.args[0] = "c001_1";
    script->commands.push_back(row);
  }
  runner->script = script;
  // Held by reference, so each check in the loop reads the setting's present value.
  const std::string& held = runner->PlaySetting->currentStillCardCode;
  // The off row at position 1 keeps the name because position 2 shows the still again; the one at
  // position 3 has no row after it and clears it.
  for (const auto& [at, expected] :
       {std::pair{0, "c001_1"}, {1, "c001_1"}, {2, "c001_1"}, {3, ""}}) {
    // The play's position has to match the row being run, since what counts as a later row depends
    // on it.
    script->Progress = at;
    const auto row = TAVRO::Adv::CommandList::CreateInstance(script->commands[at].commandName);
    row->Init(runner);
    row->SetCommand(script->commands[at]);
    Run(row->Exec());
    EXPECT_EQ(held, expected) << "after row " << at;
  }
}

// "end_direction" with a number that names no effect ends none of those that run; 0 ends all.
TEST_F(ScreenEffectTest, EndingANumberWithoutAnEffectLeavesTheOthersRunning) {
  // The command reaches the effects through the runner, so the runner must hold the same manager
  // that Begin starts them in.
  runner->DirectionManager = effects;
  const auto endDirection = [&](std::string id) {
    const auto row = TAVRO::Adv::CommandList::CreateInstance("end_direction");
    // The row gets its runner first, then its arguments, and is run last; the other hand-made rows
    // in these tests keep the same order.
    row->Init(runner);
    TAVRO::Adv::Command cmd{.id = 1, .commandName = "end_direction"};
    cmd.args[0] = std::move(id);
    row->SetCommand(cmd);
    Run(row->Exec());
    driver.Frames(2);
  };
  Begin(DirectionId::Overlay);
  Begin(DirectionId::Rain);
  endDirection("99");
  EXPECT_TRUE(effects->IsExecute(DirectionId::Overlay));
  EXPECT_TRUE(effects->IsExecute(DirectionId::Rain));
  endDirection("0");
  EXPECT_FALSE(effects->IsExecute(DirectionId::Overlay));
  EXPECT_FALSE(effects->IsExecute(DirectionId::Rain));
}

// The slats of a blind are the filter's only while it runs: an overlay after it is plain.
TEST_F(ScreenEffectTest, ABlindClosesOverTheStageAndLeavesNoSlatsToTheOverlayAfterIt) {
  Begin(DirectionId::BlindOut);
  driver.Seconds(1);
  ASSERT_TRUE(filter->material);
  EXPECT_EQ(filter->material->shader, Shader::Blind);
  // Half closed after one second, the blind takes two in all, and _Range has come down to 0 when
  // it ends.
  EXPECT_NEAR(filter->material->GetFloat("_Range"), 0.5f, 0.05f);
  Shot("effect_blind_half");
  driver.WaitUntil([&] { return !effects->IsExecute(DirectionId::BlindOut); }, "the blind");
  // A closed blind goes on covering the stage after it has finished, so the filter stays active
  // until something else takes it over.
  EXPECT_TRUE(filter->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(filter->material->GetFloat("_Range"), 0);

  // Begin would pass black; this start needs its own colour to show that the overlay's tint
  // replaces the blind. The overlay halves the alpha, so red at 1 is drawn at 0.5.
  effects->Start(runner, DirectionId::Overlay, -1, Color(1, 0, 0, 1), false, 3,
                 CharaDisplayPos::Invalid);
  driver.Frames(2);
  EXPECT_FALSE(filter->material);
  EXPECT_EQ(filter->color, Color(1, 0, 0, 0.5f));
  End(DirectionId::Overlay);
  EXPECT_FALSE(filter->gameObject()->activeSelf());
}

// Weather and the like stand on the background, behind the characters, until they are ended;
// the slash and the closing eyes end by themselves.
TEST_F(ScreenEffectTest, SceneryStandsOnTheBackgroundAndOneShotsEndByThemselves) {
  for (const DirectionId id :
       {DirectionId::Rain, DirectionId::HavyRain, DirectionId::Snow, DirectionId::HavySnow,
        DirectionId::Mist, DirectionId::Smoke_White, DirectionId::Smoke_Black, DirectionId::Flame,
        DirectionId::Particle, DirectionId::Spectral, DirectionId::SaturatedLineworkBlack,
        DirectionId::SaturatedLineworkWhite, DirectionId::Confetti,
        DirectionId::ContractCompleted}) {
    Begin(id);
    // The object is named after the effect's number, which makes it possible to check that this
    // very effect was made and later removed.
    const std::string name = fmt::format("Direction{}", static_cast<int>(id));
    const Ref<GameObject> made = GameObject::Find(name);
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->transform()->parent(), bg->transform()) << name;
    driver.Seconds(0.5f);
    Shot("effect_" + std::string(EnumName(id)));
    End(id);
    EXPECT_FALSE(GameObject::Find(name)) << name;
  }
  // These two are not ended by the test: the wait succeeds only if they finish on their own.
  for (const DirectionId id : {DirectionId::Slash, DirectionId::EyeClosure}) {
    Begin(id);
    EXPECT_TRUE(effects->IsExecute(id));
    driver.Seconds(0.2f);
    Shot("effect_" + std::string(EnumName(id)));
    driver.WaitUntil([&] { return !effects->IsExecute(id); }, std::string(EnumName(id)));
  }
}

// The stage record alone brings the stage back: the background, who stands where with which face,
// and the picture windows.
TEST_F(ScreenEffectTest, RestoringBuildsTheStageAgainFromItsRecord) {
  // A restore here needs a loader for the pictures, a record to read, a list to put the windows in
  // and a prefab to make them from; the fixture sets none of these.
  runner->loader = New<TAVRO::Adv::AssetLoader>();
  runner->ChapterData = MakeShared<TAVRO::Adv::Data::Chapter>();
  runner->itemWindows = MakeShared<std::vector<Ref<TAVRO::Adv::ItemWindow>>>();
  runner->PlaySetting->widItemPrefab = Resources::Load<GameObject>("Adv/ItemWindow");
  auto& stage = *runner->ChapterData;
  stage.bg.currentBgId = "BG_Theatre";
  for (const auto& [id, pos] :
       {std::pair{"1", CharaDisplayPos::Left}, {"6", CharaDisplayPos::Right}}) {
    const auto data = stage.character.GetOrCreate(id);
    data->charaNo = std::stoi(id);
    data->displayPos = pos;
    // The record's isIn decides whether a restore brings the character on, as the second restore
    // below shows by clearing it.
    data->isIn = true;
    data->faceMotionName = "表情_笑顔";
  }
  // Behind the characters, with the background: this stage has no menu to stand before.
  stage.itemWindows.push_back(
      {"Item/SecondLamp", WindowStillSize::Small, WindowStillDepth::Back, WindowStillPos::Center});
  Run(runner->Restore());
  driver.Frames(30);
  EXPECT_EQ(front->GetComponent<Image>()->sprite->name, "BG_Theatre");
  EXPECT_TRUE(characters->Get("1")->IsIn());
  EXPECT_TRUE(characters->Get("6")->IsIn());
  ASSERT_EQ(runner->itemWindows->size(), 1u);
  Shot("stage_restored");

  // The second restore starts from a filled stage, so it must also take away what the record no
  // longer holds. The character is still known to the manager afterwards, but is no longer in.
  stage.character.Get("6")->isIn = false;
  stage.itemWindows.clear();
  Run(runner->Restore());
  EXPECT_FALSE(characters->Get("6")->IsIn());
  EXPECT_TRUE(runner->itemWindows->empty());
}

// A restored stage plays the music its record names; a record without any, or whose track
// cannot be loaded, stops what plays.
TEST_F(ScreenEffectTest, ARestoredStagePlaysOnlyTheMusicItsRecordNames) {
  runner->loader = New<TAVRO::Adv::AssetLoader>();
  runner->ChapterData = MakeShared<TAVRO::Adv::Data::Chapter>();
  runner->itemWindows = MakeShared<std::vector<Ref<TAVRO::Adv::ItemWindow>>>();
  using ::Sound::Manager;
  const auto playing = [] {
    // Having no music source at all counts as silence too.
    const Ref<AudioSource> music = Manager::CurrentBgmSource();
    return music && music->isPlaying();
  };
  auto& sound = runner->ChapterData->sound;
  sound.currentBgm = "bgm002";
  Run(runner->Restore());
  EXPECT_EQ(Manager::CurrentBgmId(), "bgm002");
  for (const std::string track : {"bgm_that_is_nowhere", ""}) {
    // Each round starts the good track again and makes sure it plays, so that the silence found
    // afterwards is the work of this round's record and not left over from the one before.
    sound.currentBgm = "bgm002";
    Run(runner->Restore());
    driver.Frames(2);
    ASSERT_TRUE(playing());
    sound.currentBgm = track;
    Run(runner->Restore());
    driver.Frames(2);
    EXPECT_FALSE(playing()) << track;
  }
}

// The two speakers of a shared line come on together; the line waits for the second.
TEST_F(ScreenEffectTest, TheTwoSpeakersOfASharedLineComeOnTogether) {
  runner->ChapterData = MakeShared<TAVRO::Adv::Data::Chapter>();
  for (const auto& [id, pos] :
       {std::pair{"1", CharaDisplayPos::Left}, {"6", CharaDisplayPos::Right}}) {
    const auto data = runner->ChapterData->character.GetOrCreate(id);
    data->charaNo = std::stoi(id);
    data->displayPos = pos;
  }
  runner->Message = New<TAVRO::Adv::Message>(runner, nullptr);
  TAVRO::Adv::Command row{.id = 1, .commandName = "text_2character"};
  row.args = {"1", "6", "Aurend & Galdor", "Welcome to the company."};
  // Started on the host and not run to its end, because the test has to look at the stage while
  // the line is still under way.
  runner->host->StartCoroutine(runner->ExecuteCommand(row, true, false));
  const auto isIn = [&](const std::string& id) {
    const auto character = characters->Get(id);
    // Before a speaker has entered there may be no character to ask, which counts as not being in.
    return character && character->IsIn();
  };
  driver.WaitUntil([&] { return isIn("1"); }, "the first speaker");
  // Two frames of grace are enough only if both entrances run side by side; one after the other,
  // the second speaker would still be on the way.
  driver.Frames(2);
  EXPECT_TRUE(isIn("6"));
}

// A window opens at the anchor of its place; a second one there, or the same picture elsewhere,
// first closes the one before; an empty picture closes them all.
TEST_F(ScreenEffectTest, PictureWindowsTakeTheirPlacesAndGiveThemUp) {
  using TAVRO::Adv::WindowStillDepth;
  using TAVRO::Adv::WindowStillPos;
  using TAVRO::Adv::WindowStillSize;
  runner->itemWindows = MakeShared<std::vector<Ref<TAVRO::Adv::ItemWindow>>>();
  runner->PlaySetting->widItemPrefab = Resources::Load<GameObject>("Adv/ItemWindow");
  runner->PlaySetting->widBgPrefab = Resources::Load<GameObject>("Adv/ItemWindowBig");
  const auto open = [&](std::string image, WindowStillSize size, WindowStillPos pos) {
    Run(runner->ItemOn(std::move(image), size, WindowStillDepth::Back, pos));
    // An opened window is put at the end of the list, even when its picture could not be loaded,
    // so the last entry is the one just opened.
    return runner->itemWindows->back();
  };
  // The frame holds the picture, and stands below the anchor of its place.
  const auto placeOf = [](const Ref<TAVRO::Adv::ItemWindow>& window) {
    // The search includes inactive objects, so the place can be read whatever state the picture is
    // in.
    const Ref<Transform> frame =
        window->GetComponentInChildren<RawImage>(true)->transform()->parent();
    return frame->parent()->gameObject()->name;
  };
  const auto lamp = open("Item/SecondLamp", WindowStillSize::Small, WindowStillPos::Left);
  EXPECT_TRUE(lamp->IsOn());
  EXPECT_EQ(placeOf(lamp), "Left");
  EXPECT_TRUE(lamp->GetComponentInChildren<RawImage>()->enabled());
  Shot("item_window_left");

  const auto big = open("Item/SecondLamp", WindowStillSize::Big, WindowStillPos::Right);
  // The same picture opened at another place destroys the first window, which makes the old
  // reference false.
  EXPECT_FALSE(lamp);
  EXPECT_EQ(placeOf(big), "Right");
  EXPECT_TRUE(big->IsOn());
  // Only the frame is drawn: the window spans the screen for its anchors and covers nothing.
  EXPECT_FALSE(big->GetComponent<Graphic>());
  Shot("item_window_big_right");
  // A picture that cannot be had leaves its frame open without it.
  const auto missing = open("Item/NoSuchPicture", WindowStillSize::Small, WindowStillPos::Center);
  EXPECT_TRUE(missing->IsOn());
  EXPECT_FALSE(missing->GetComponentInChildren<RawImage>()->enabled());
  Shot("item_window_missing");
  // The lamp on the left is gone, which leaves the big window on the right and the one without a
  // picture in the centre.
  EXPECT_EQ(runner->itemWindows->size(), 2u);

  Run(runner->ItemOff("", WindowStillPos::Invalid));
  EXPECT_FALSE(big);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(runner->itemWindows->empty());
}

// The story's own scene: its background and stage cameras carry the looks, and the window and
// menu above them stay as they are.
TEST_F(StoryTest, AMemoryPlaysInSepiaThenTheBackgroundBlursAndGreys) {
  // This one uses StoryTest directly, so the cameras are those of the story's scene. The steps
  // follow the order of the script, as each ReadUntil reads on from the line before.
  const auto setting = Play("main_01_03");
  ReadUntil("I was small then.");
  EXPECT_TRUE(PostProcessed("AdvBgCamera"));
  EXPECT_TRUE(PostProcessed("AdvCharaCamera"));
  Shot("story_sepia");
  ReadUntil("Then one winter");
  // The heartbeat's root must be gone by this line, while the background camera is still claimed
  // by another look.
  EXPECT_FALSE(GameObject::Find("BeatRoot"));
  EXPECT_TRUE(PostProcessed("AdvBgCamera"));
  ReadUntil("So no, I do not trust");
  EXPECT_EQ(GameObject::Find("Direction")->GetComponentInChildren<KawaseBlur>()->passes, 6);
  EXPECT_TRUE(PostProcessed("AdvBgCamera"));
  EXPECT_FALSE(PostProcessed("AdvCharaCamera"));
  Shot("story_blur");
  ReadUntil("But you came in on it");
  EXPECT_TRUE(PostProcessed("AdvBgCamera"));
  EXPECT_FALSE(PostProcessed("AdvCharaCamera"));
  Shot("story_grey_background");
  ReadUntil("The old film of the evening");
  Shot("story_grain");
  TapMenu("Skip");
  WaitForEnd(setting);
}

}  // namespace
