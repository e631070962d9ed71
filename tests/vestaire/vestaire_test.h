// The dress-up app against the local server, opened from the home's wardrobe icon.
#pragma once

#include <gmock/gmock.h>

#include "content/emote/emote_player.h"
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
// His list shows these two outfits in this order.
constexpr int kAurendEveryday = 40101, kAurendNightOff = 40102;
// The picture of Night Off's body in his puppet (sample/world/bundles/emote/chara001).
constexpr const char* kNightOffBody = "body_2";
// Two pictures of the image tab.
constexpr int kFoyer = 50001, kRooftop = 50002;
constexpr int kVesperLights = 60001, kAfterTheCurtain = 60002;
constexpr int kAurendRoofStill = 100101;
// The shop's lineup that sells Aurend's Night Off (sample/shop/master/master_shop.shop.json).
constexpr int kNightOffLineup = 4105;

// The common ground of the wardrobe's tests: ways to reach the screen, taps on its tabs and items,
// and readers for what the client shows and the server received. Menu, Icon, ListedIds and
// SpokenLine go through the screen's live instances, so they may be used only while the wardrobe
// is open.
class VestaireTest : public HomeTest {
 protected:
  // Must start on the home. The screen, its menu and its first icons appear one after another, so
  // the condition tests them in that order and never reaches through a null instance.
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

  /// The wardrobe of a player who has not got `collectionId`.
  void ReachWardrobeWithout(int collectionId) {
    // The item is taken away at the title and the game is then relaunched, so that the client
    // starts from the server's changed collection and not from what it had loaded.
    ReachTitle();
    TakeAway(collectionId);
    Relaunch();
    TapTitle();
    WaitForHome();
    WaitForSilence();
    WaitForNetwork();
    OpenWardrobe();
  }

  static Ref<DressupMenuManager> Menu() { return DressupMenuManager::Instance(); }

  // Looks only through the icons of the tab now open and gives null for an id that is not among
  // them. Callers that use the result at once must know the item is listed.
  static Ref<TAVRO::SceneVestaire::UI::DressupMenu::BaseMenuIcon> Icon(int id) {
    for (const auto& icon : Menu()->MenuIcons()) {
      if (icon && icon->Id() == id) return icon;
    }
    return nullptr;
  }

  static std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& icon : Menu()->MenuIcons()) ids.push_back(icon->Id());
    return ids;
  }

  // The item has to be on the open tab. The two frames let the tap be handled, but a request it
  // causes still needs WaitForNetwork.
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
    // Covers what has come in since the last ForgetReceived, or since the start if there was none.
    for (const auto& request : server.received("character/setCollection"))
      ids.push_back(FromJson<Api::CharacterSetCollection::PostData>(request.json)->collection_id);
    return ids;
  }

  // Changes only the server's side; a running client is not told. An item the player does not own
  // is passed over.
  void TakeAway(int collectionId) {
    OnServer([collectionId](devserver::Call& call) {
      auto& owned = call.Get<devserver::Collections>().owned;
      const int index = owned.FindIndex([&](auto& item) { return item->id == collectionId; });
      if (index >= 0) owned.RemoveAt(index);
    });
  }

  /// The picture his body wears: each costume has its own.
  static std::string BodyPicture(const Ref<OrbisUtil::Emote::EmotePlayer>& puppet) {
    if (!puppet || !puppet->initialized()) return "";
    // A body part without a picture of its own answers with its name, "body", whereas Night Off
    // gives "body_2". Waits can therefore tell the two outfits apart.
    for (const auto& part : puppet->data()->record().parts) {
      if (part.name == "body") return part.picture.empty() ? part.name : part.picture;
    }
    return "";
  }

  // Null while no home character exists, which BodyPicture accepts.
  static Ref<OrbisUtil::Emote::EmotePlayer> HomePuppet() {
    const Ref<GameObject> home = GameObject::Find("HomeChara");
    return home ? home->GetComponentInChildren<OrbisUtil::Emote::EmotePlayer>() : nullptr;
  }

  // The first message now drawn in the box, or an empty text while he is silent.
  std::string SpokenLine() {
    const auto box = VestaireUI::Instance()->MessageBox();
    return box->DrawMessages().empty() ? "" : box->DrawMessages().front();
  }
};

}  // namespace VestaireTest
