// The veteran's evening in the phone's own apps: the wardrobe choosing who waits on the home, the
// profile given a new name, and the transfer code registered for a new device; each checked again
// after a restart.
#include <gmock/gmock.h>

#include "data/dressup/dressup_set_manager.h"
#include "devserver/player/profile.h"
#include "engine/ui/text/input_field.h"
#include "home/chara/character_manager.h"
#include "net/api/character.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/enums/request.h"
#include "net/response_cache.h"
#include "tests/journeys/phone_app_screens.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

namespace Api = TAVRO::Network::Api;

// Each test changes one thing by taps and checks it on both sides: the request the server last
// received or the profile it holds, and what the client shows or caches. Relaunch followed by
// ComeHome then starts the client anew, and the same value is looked for again. The helpers that
// open a screen start from the home, so a test returns there or relaunches before it opens
// another.
class VeteranLooksJourneyTest : public VeteranJourneyTest {
 protected:
  // The sample's second lead and the rooftop picture he is shown against.
  static constexpr int kCorvash = 2, kRooftop = 50002;

  // This runs even when a failed ASSERT ends a test inside an app, so the wardrobe and option
  // scenes are left before the base fixture tears down.
  void TearDown() override {
    LeaveApps({"SceneVestaire", "SceneOption"});
    VeteranJourneyTest::TearDown();
  }

  void OpenWardrobe() {
    OpenFromTheAppList("Icon_Vestaire");
    driver.WaitUntil(&PhoneAppScreens::WardrobeOpen, "the wardrobe");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }

  // The id is written through a reference to a local, so this relies on OnServer having run the
  // callback by the time it returns.
  int ServerHomeCharacter() {
    int id = 0;
    OnServer(
        [&](devserver::Call& call) { id = call.Get<devserver::Profile>().user.set_character_id; });
    return id;
  }

  static int HomeCharacter() {
    return TAVRO::SceneHome::Character::CharacterManager::CharacterId();
  }

  // The record is looked up in the cached login response at each call, so after a relaunch it is
  // the new login's answer that is read.
  static Shared<TAVRO::Network::Response::Takeover> Takeover() {
    return TAVRO::Network::ResponseCache::Get<Api::UserLogin>()->takeover;
  }

  void OpenTransfer() {
    Go("HomeHeader/Counters/Option");
    driver.WaitFor("Inherit");
    driver.Frames(30);
    Go("Inherit");
    driver.WaitFor("InheritOk");
    driver.Seconds(1);
  }

  void OpenProfile() {
    Go("HomeHeader/Counters/Option");
    driver.WaitFor("UserProfile");
    driver.Frames(30);
    Go("UserProfile");
    driver.WaitFor("NameRow/NameEdit");
    driver.Seconds(0.5f);
  }

  std::string ServerName() {
    std::string name;
    OnServer([&](devserver::Call& call) { name = call.Get<devserver::Profile>().user.name; });
    return name;
  }

  // The tap gives the field the focus and the keys go there. Nothing is cleared first, so a field
  // that may already hold text has to be emptied by the caller.
  void TypeInto(const char* field, const std::string& text) {
    Go(field);
    driver.Type(text);
  }
};

TEST_F(VeteranLooksJourneyTest, TheWardrobeSetsWhoWaitsOnTheHomeForGood) {
  ComeHome();
  // If he were already waiting there, the later checks would pass even if the wardrobe changed
  // nothing.
  ASSERT_NE(HomeCharacter(), kCorvash) << "someone else waits at first";
  OpenWardrobe();
  Go("CharaToggle");
  driver.Seconds(0.5f);
  Go(fmt::format("Chara{}/Face", kCorvash), "his face");
  driver.Seconds(0.5f);
  Go("TabImage");
  driver.Seconds(0.3f);
  Go(fmt::format("Item{}/Icon_Button", kRooftop), "the rooftop");
  Go("SetHomeButton");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<Api::CharacterSetCharacter>().character_id, kCorvash);
  EXPECT_EQ(ServerHomeCharacter(), kCorvash);
  Go("Header/HeaderCommon/Home");
  // Rest alone is not enough: the home could be at rest with the earlier character still on it.
  PlayUntil([] { return AtRestOnTheHome() && HomeCharacter() == kCorvash; }, "Corvash on the home");
  Shot("journey_veteran_dressed_home");

  Relaunch();
  ComeHome();
  EXPECT_EQ(HomeCharacter(), kCorvash) << "still him after a restart";
  // The dress-up data keep their own record of the home's character, and it has to agree with the
  // character manager after the restart.
  EXPECT_EQ(TAVRO::Data::DressupSetManager::HomeSettingCharaID(), kCorvash);
}

TEST_F(VeteranLooksJourneyTest, TheTransferCodeGetsAPasswordThatTheServerKeeps) {
  constexpr const char* kPassword = "Lune2030";
  ComeHome();
  OpenTransfer();
  TypeInto("Password1/Field", kPassword);
  TypeInto("Password2/Field", kPassword);
  // Going back to the first field takes the focus off the second before the confirm button is
  // tapped.
  Go("Password1/Field");
  driver.Frames(3);
  Go("InheritOk");
  driver.WaitFor("ModalInheriting/Card/Close");
  // Kept as a string of its own, because it is compared with the code of the next login after the
  // restart.
  const std::string code = Takeover()->GetCodeByType(TAVRO::Network::TakeoverType::TakeoverCode);
  // With an empty code the search for its text would mean nothing, and the comparison after the
  // restart could pass as empty against empty.
  ASSERT_FALSE(code.empty());
  EXPECT_TRUE(driver.IsVisible(ByText(code))) << "the code is shown to be written down";
  EXPECT_EQ(server.LastBody<Api::UserUpdateTakeoverPassword>().password, kPassword);
  Go("ModalInheriting/Card/Close");
  GoHome();

  Relaunch();
  ComeHome();
  EXPECT_EQ(Takeover()->is_password, 1) << "the server says a password is set";
  EXPECT_EQ(Takeover()->GetCodeByType(TAVRO::Network::TakeoverType::TakeoverCode), code);
}

TEST_F(VeteranLooksJourneyTest, TheProfileTakesANewNameThatTheServerKeeps) {
  constexpr const char* kNewName = "Mira";
  ComeHome();
  OpenProfile();
  Shot("journey_veteran_profile");
  Go("NameRow/NameEdit");
  driver.WaitFor("ModalNameEdit/Card/Field");
  driver.Seconds(0.5f);
  // The field is emptied on the component itself, since TypeInto does not clear it and a name
  // already there would end up mixed with the new one.
  GameObject::Find("ModalNameEdit")
      ->transform()
      ->Find("Card/Field")
      ->GetComponent<InputField>()
      ->SetText("");
  TypeInto("ModalNameEdit/Card/Field", kNewName);
  Go("ModalNameEdit/Card/Ok");
  WaitForNetwork();
  driver.WaitUntilGone("ModalNameEdit/Card/Ok");
  // Nothing resets the count in this test, so 1 also says that opening the profile and typing
  // asked for no check of their own.
  EXPECT_EQ(server.Count("system/ngWordCheck"), 1) << "checked before it is set";
  EXPECT_EQ(ServerName(), kNewName);
  EXPECT_TRUE(driver.IsVisible(ByText(kNewName)));
  GoHome();

  Relaunch();
  ComeHome();
  OpenProfile();
  EXPECT_TRUE(driver.IsVisible(ByText(kNewName))) << "the name came back from the server";
}

}  // namespace
}  // namespace VeteranJourney
