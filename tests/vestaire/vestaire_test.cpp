// The dress-up app against the local server, opened from the home's wardrobe icon.
#include <gmock/gmock.h>

#include "content/sound/sound_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/user_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/collections.h"
#include "devserver/player/profile.h"
#include "net/api/character.h"
#include "tests/home/home_test.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "vestaire/character/character.h"
#include "vestaire/ui/dressup_menu_manager.h"
#include "vestaire/ui/vestaire_ui.h"
#include "vestaire/vestaire_system.h"

namespace VestaireTest {
namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::DressupCollectionManager;
using TAVRO::Data::DressupSetManager;
using TAVRO::Network::TutorialType;
using TAVRO::SceneVestaire::VestaireSystem;
using TAVRO::SceneVestaire::UI::VestaireUI;
using TAVRO::SceneVestaire::UI::DressupMenu::DressupMenuManager;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;
using testing::ElementsAre;

// The sample world's items (sample/world/master/master_collection.tsv).
constexpr int kAurend = 1, kCorvash = 2;
constexpr int kAurendEveryday = 40101, kAurendNightOff = 40102;
constexpr int kFoyer = 50001, kRooftop = 50002;
constexpr int kVesperLights = 60001, kAfterTheCurtain = 60002;
constexpr int kAurendRoofStill = 100101;

class VestaireTest : public HomeTest {
 protected:
  void OpenWardrobe() {
    ShowAppList();
    ShowAppPageOf("Icon_Vestaire");
    driver.Tap("Icon_Vestaire");
    driver.WaitUntil(
        [] { return VestaireUI::Instance() && Menu() && !Menu()->MenuIcons().empty(); },
        "the wardrobe");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }

  void ReachWardrobe() {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    OpenWardrobe();
  }

  static Ref<DressupMenuManager> Menu() { return DressupMenuManager::Instance(); }

  static std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& icon : Menu()->MenuIcons()) ids.push_back(icon->Id());
    return ids;
  }

  void TapItem(int id) {
    driver.Tap(fmt::format("Item{}/Icon_Button", id));
    driver.Frames(2);
  }

  void TapTab(const std::string& tab) {
    driver.Tap(tab);
    driver.Seconds(0.3f);
  }

  /// The ids of the setCollection bodies, in order.
  std::vector<int> SentCollections() {
    std::vector<int> ids;
    for (const auto& request : server.received("character/setCollection"))
      ids.push_back(FromJson<Api::CharacterSetCollection::PostData>(request.json)->collection_id);
    return ids;
  }

  void TakeAway(int collectionId) {
    OnServer([collectionId](devserver::Call& call) {
      auto& owned = call.Get<devserver::Collections>().owned;
      const int index = owned.FindIndex([&](auto& item) { return item->id == collectionId; });
      if (index >= 0) owned.RemoveAt(index);
    });
  }

  std::string SpokenLine() {
    const auto box = VestaireUI::Instance()->MessageBox();
    return box->DrawMessages().empty() ? "" : box->DrawMessages().front();
  }
};

TEST_F(VestaireTest, TheWardrobeIconOpensOnTheHomeCharacterInHisSetAndShowsItsLessonOnce) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  TutorialManager::SetTutorialStep(TutorialType::Vestaire, TutorialStep::Start, false);
  server.ForgetReceived();
  OpenWardrobe();
  driver.WaitFor("Modal_Tutorial");
  Shot("vestaire_lesson");
  for (const char* page : {"Outfits, scenes", "Hold an item"}) {
    driver.Tap("Modal_Tutorial/Card/Right");
    driver.WaitFor(ByText(page));
  }
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
  EXPECT_FALSE(TutorialManager::IsTutorial(TutorialType::Vestaire, TutorialStep::Start));
  EXPECT_GE(server.Count("system/stepTutorial"), 1);
  EXPECT_EQ(server.Count("info/getTargetAccess"), 1);
  EXPECT_EQ(server.Count("character/getCollection"), 0) << "the catalogue has not changed";

  const int home = DressupSetManager::HomeSettingCharaID();
  EXPECT_EQ(VestaireSystem::CharacterType(), home);
  EXPECT_EQ(VestaireSystem::Instance()->costumeType, DressupSetManager::GetData(home)->CostumeID());
  EXPECT_FALSE(VestaireUI::Instance()->SettingsButton()->ButtonInteractable())
      << "he is on the home already";
  driver.WaitUntil(
      [] { return static_cast<bool>(TAVRO::SceneVestaire::Character::Character::emotePlayer()); },
      "his puppet");
  driver.Seconds(1);
  Shot("vestaire_costumes");
}

TEST_F(VestaireTest, ACostumeTapSendsItAndHeSpeaksHoldingOnlyShowsTheName) {
  ReachWardrobe();
  ASSERT_EQ(VestaireSystem::CharacterType(), kAurend);
  EXPECT_THAT(ListedIds(), ElementsAre(kAurendEveryday, kAurendNightOff));
  server.ForgetReceived();

  const Vec2 nightOff = driver.Locate(fmt::format("Item{}/Icon_Button", kAurendNightOff));
  driver.Press(nightOff);
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Night Off"))) << "the name while held";
  Shot("vestaire_hold_name");
  driver.Release();
  driver.Frames(3);
  EXPECT_EQ(server.Count("character/setCollection"), 0) << "a hold applies nothing";

  TapItem(kAurendNightOff);
  WaitForNetwork();
  const auto body = server.LastBody<Api::CharacterSetCollection>();
  EXPECT_EQ(body.character_id, kAurend);
  EXPECT_EQ(body.collection_id, kAurendNightOff);
  EXPECT_EQ(DressupSetManager::GetData(kAurend)->CostumeID(), kAurendNightOff);
  EXPECT_EQ(SpokenLine(), "Again. From the top.") << "his costume_setting line";
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(call.Get<devserver::Collections>().LookOf(kAurend).set_costume_id, kAurendNightOff);
  });
}

TEST_F(VestaireTest, ALockedItemOpensItsRoutesAndAppliesNothing) {
  ReachTitle();
  TakeAway(kAurendNightOff);
  Relaunch();
  TapTitle();
  WaitForHome();
  WaitForSilence();
  WaitForNetwork();
  OpenWardrobe();
  server.ForgetReceived();
  TapItem(kAurendNightOff);
  driver.WaitFor("Modal_HowToGet_Reward");
  driver.Seconds(0.5f);
  Shot("vestaire_how_to_get");
  EXPECT_EQ(server.Count("character/setCollection"), 0);
  EXPECT_EQ(VestaireSystem::SelectRewardInfo()->collection_id, kAurendNightOff);
}

TEST_F(VestaireTest, AStillGivesWayToACostumeWithThePictureSentFirst) {
  ReachWardrobe();
  TapTab("TabStill");
  driver.WaitUntil([] { return !Menu()->MenuIcons().empty(); }, "the stills");
  server.ForgetReceived();
  TapItem(kAurendRoofStill);
  WaitForNetwork();
  EXPECT_TRUE(VestaireSystem::IsMovieStill());
  EXPECT_THAT(SentCollections(), ElementsAre(kAurendRoofStill));
  driver.Seconds(1);
  Shot("vestaire_still");

  TapTab("TabCostume");
  for (const auto& icon : Menu()->MenuIcons())
    EXPECT_FALSE(icon->IsSelected()) << "no costume is chosen while a still shows";
  const int worn = VestaireSystem::Instance()->costumeType;
  const int image = VestaireSystem::Instance()->backGroundType;
  TapItem(worn);
  WaitForNetwork();
  EXPECT_THAT(SentCollections(), ElementsAre(kAurendRoofStill, image, worn))
      << "the worn costume is sent again after the picture";
  EXPECT_FALSE(VestaireSystem::IsMovieStill());
  EXPECT_EQ(DressupSetManager::GetData(kAurend)->MovieStillID(), 0);

  TapTab("TabBgm");
  const int music = VestaireSystem::Instance()->bgmType;
  server.ForgetReceived();
  const Ref<ButtonExtention> playing = GameObject::Find(fmt::format("Item{}", music))
                                           ->transform()
                                           ->Find("Icon_Button")
                                           ->GetComponent<ButtonExtention>();
  EXPECT_FALSE(playing->interactable) << "the music playing cannot be chosen again";
  TapItem(music == kVesperLights ? kAfterTheCurtain : kVesperLights);
  WaitForNetwork();
  EXPECT_EQ(server.Count("character/setCollection"), 1);
}

TEST_F(VestaireTest, AnotherCharacterSendsNothingAndSetAsHomeMovesTheHomeMark) {
  ReachWardrobe();
  server.ForgetReceived();
  driver.Tap("CharaToggle");
  driver.Seconds(0.5f);
  Shot("vestaire_characters");
  driver.Tap(fmt::format("Chara{}/Face", kCorvash));
  driver.Seconds(0.5f);
  EXPECT_EQ(VestaireSystem::CharacterType(), kCorvash);
  EXPECT_EQ(server.Count("character/"), 0) << "choosing whom to show asks nothing";
  ASSERT_TRUE(VestaireUI::Instance()->SettingsButton()->ButtonInteractable());

  TapTab("TabImage");
  TapItem(kRooftop);
  driver.Tap("SetHomeButton");
  WaitForNetwork();
  const auto body = server.LastBody<Api::CharacterSetCharacter>();
  const auto* system = VestaireSystem::Instance().get();
  EXPECT_EQ(body.character_id, kCorvash);
  std::vector<int> sent;
  for (const auto& row : body.collection) sent.push_back(row.id);
  EXPECT_THAT(sent,
              ElementsAre(system->costumeType, system->bgmType, kRooftop, system->movieStillType))
      << "costume, music, picture, still";
  EXPECT_EQ(DressupSetManager::HomeSettingCharaID(), kCorvash);
  EXPECT_FALSE(VestaireUI::Instance()->SettingsButton()->ButtonInteractable());
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(call.Get<devserver::Profile>().user.set_character_id, kCorvash);
  });
  driver.Seconds(1);
  Shot("vestaire_set_home");
}

}  // namespace
}  // namespace VestaireTest
