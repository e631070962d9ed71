/*
 * Tests the popup that shows a character's gain in bond, from the gauge filling to the card for a
 * new level. The fixture supplies two characters and a table of experience per level, which the
 * popup needs to work out its gauge. Create queues gains on one shared popup, which shows them in
 * turn and destroys itself after the last. A capture of the screen hides the popup through the
 * loading manager's events, while its animation runs on underneath.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/characters/character_manager.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/relation/relation_info_ui.h"

namespace {

using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Relation::RelationInfoUI;
using TAVRO::Util::Sound::SeId;
using TAVRO::Util::Sound::SePlayer;
namespace Api = TAVRO::Network::Api;

class RelationInfoTest : public EngineTest {
 protected:
  RelationInfoTest() {
    TAVRO::Localize::LocalizeManager::LoadFromResources();
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({
      "master_character":{"list":[{"character_id":11,"title":"Kai","no":1},
                                  {"character_id":12,"title":"Ren","no":2}]},
      "master_ll":{"list":[{"ll":1,"need_exp":10},{"ll":2,"need_exp":30},{"ll":3,"need_exp":60},
                           {"ll":4,"need_exp":100},{"ll":5,"need_exp":150}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    // The master response must be in the cache before the character data is reset and the owned
    // characters are set.
    TAVRO::Data::CharacterManager::ResetMaster();
    TAVRO::Data::CharacterManager::Set(*FromJson<TAVRO::Network::Response::Character>(
        R"({"list":[{"id":11,"lp":100,"ll":4},{"id":12,"lp":15,"ll":2}]})"));
  }

  // The voices of an effect now sounding.
  static int Playing(SeId id) {
    int playing = 0;
    for (const auto& sound :
         ::Sound::Manager::Instance()->GetComponentsInChildren<::Sound::SoundObject>()) {
      // A sound object can be there without sounding, so a match on the sound id is not enough; it
      // must also be playing.
      if (sound->Id == SePlayer::Data(id)->soundId && sound->IsPlaying()) ++playing;
    }
    return playing;
  }
};

TEST_F(RelationInfoTest, AGainFillsTheGaugeLevelByLevelAndGainsShowInTurn) {
  // The first gain crosses a level and the second does not, so the popup has both kinds to show
  // before it goes.
  RelationInfoUI::Create(11, 50, 10, 3);
  RelationInfoUI::Create(12, 0, 5, 2);
  RelationInfoUI::Create(99, 10, 0, 1);  // Unknown: shown not at all.
  const Ref<RelationInfoUI> popup = RelationInfoUI::Instance();
  ASSERT_TRUE(popup);
  // The shown level changes when the first pass of the gauge is full, so from here on the second
  // pass is filling.
  driver.WaitUntil([&] { return popup->ShownLevel() == 4; }, "the level to rise");
  const auto gauge = Find<Slider>("relationGauge");
  // The fill sound runs on through the next level's pass as one voice.
  driver.Frames(5);
  // A sound started afresh for each level would overlap itself and count two here.
  EXPECT_EQ(Playing(SeId::ExpUp), 1);
  driver.Seconds(0.6f);
  EXPECT_EQ(Playing(SeId::ExpUp), 0);
  // The gauge spans one level and not the total: 40 is level 4's need_exp of 100 less level 3's
  // 60.
  EXPECT_FLOAT_EQ(gauge->maxValue, 40);
  // The value is reached by animation, so a small difference is allowed.
  EXPECT_NEAR(gauge->value(), 30, 0.2);
  Shot("bond_gain");
  driver.WaitUntil([] { return GameObject::Find("RelationLevelUp") != nullptr; }, "the card");
  driver.Frames(20);
  Shot("bond_level_up");
  EXPECT_EQ(Find<Text>("nextLevelText")->text, "Lv.4");
  EXPECT_EQ(Find<Text>("levelUpText")->text, "Bond level up!");
  driver.WaitUntil([&] { return !popup; }, "the popup to go");
  EXPECT_FALSE(RelationInfoUI::Instance());
}

TEST_F(RelationInfoTest, AScreenCaptureHidesThePopupAndItComesBackAfter) {
  RelationInfoUI::Create(12, 5, 5, 2);
  const Ref<RelationInfoUI> popup = RelationInfoUI::Instance();
  driver.WaitUntil([] { return GameObject::Find("Toast") != nullptr; }, "the toast");
  const auto toast = Find<Image>("Toast");
  // The events are raised by hand, so the popup's answer to a capture is tested without one being
  // taken.
  LoadingManager::WillCapture().Invoke();
  EXPECT_FALSE(popup->IsActiveView());
  EXPECT_FALSE(GameObject::Find("Mark"));
  EXPECT_FALSE(GameObject::Find("relationGauge"));
  // The toast is hidden by disabling its Image, so the Ref taken while it was showing is asked
  // directly.
  EXPECT_FALSE(toast->enabled());
  driver.Frames(10);  // The gauge goes on filling while hidden.
  LoadingManager::DidCapture().Invoke();
  EXPECT_TRUE(popup->IsActiveView());
  EXPECT_TRUE(GameObject::Find("Mark"));
  EXPECT_TRUE(toast->enabled());
  driver.WaitUntil([&] { return !popup; }, "the popup to go");
}

// A capture under way while a gain slides in hides the popup only for as long as it lasts.
TEST_F(RelationInfoTest, AGainThatSlidesInDuringACaptureShowsOnceTheCaptureEnds) {
  RelationInfoUI::Create(12, 5, 5, 2);
  const Ref<RelationInfoUI> popup = RelationInfoUI::Instance();
  // Taken from the popup with inactive children included, because a search by name does not find
  // the gauge while it is hidden.
  const auto gauge = popup->GetComponentInChildren<Slider>(true);
  LoadingManager::WillCapture().Invoke();
  // The gauge starts at 5, so a higher value means the gain slid in and began to fill while the
  // capture was under way.
  driver.WaitUntil([&] { return gauge->value() > 5; }, "the gauge to fill while hidden");
  LoadingManager::DidCapture().Invoke();
  // The toast came in during the capture, so the end of the capture has to show it although it was
  // not on screen when the hiding began.
  EXPECT_TRUE(GameObject::Find("Toast"));
  driver.WaitUntil([&] { return !popup; }, "the popup to go");
}

}  // namespace
