// The evening in the phone's own apps under faults: the wardrobe choosing who waits on the home,
// the profile given a new name, and a password set for the transfer code.
#include <gmock/gmock.h>

#include "data/service/user_manager.h"
#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "engine/ui/text/input_field.h"
#include "home/chara/character_manager.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/enums/request.h"
#include "net/records/account.h"
#include "net/response_cache.h"
#include "tests/journeys/fault_evening.h"
#include "tests/journeys/phone_app_screens.h"

namespace FaultEvening {
namespace {

// The sample's second lead and the rooftop picture he is shown against.
constexpr int kSecondLead = 2, kRooftopPicture = 50002;

// The choice is made in the wardrobe but checked on the home: Play ends only when the second lead
// stands there. The ledger compares the character's id on both sides; the picture is part of the
// journey but not of the ledger.
class DressUpFaultTest : public FaultEveningTest {
 protected:
  void Play() override {
    OpenApp("Icon_Vestaire");
    Await(&PhoneAppScreens::WardrobeOpen, "the wardrobe");
    Settle();
    Pause(0.5f);
    Press("CharaToggle");
    Pause(0.5f);
    Press(fmt::format("Chara{}/Face", kSecondLead), "his face");
    Pause(0.5f);
    Press("TabImage");
    Pause(0.3f);
    Press(fmt::format("Item{}/Icon_Button", kRooftopPicture), "the rooftop");
    Press("SetHomeButton");
    Settle();
    Press("Header/HeaderCommon/Home");
    // Both conditions are needed: the home may come to rest with the former character, or the id
    // may change while the screen is still moving.
    Await([] { return AtRestOnTheHome() && HomeCharacter() == kSecondLead; }, "him on the home");
  }
  std::vector<std::string> Changes() const override { return {"character/setCharacter"}; }
  Ledger OnTheServer() override {
    Ledger ledger;
    OnServer([&](devserver::Call& call) {
      ledger["home character"] = call.Get<devserver::Profile>().user.set_character_id;
    });
    return ledger;
  }
  Ledger Shown() override { return {{"home character", HomeCharacter()}}; }

 private:
  // Static, so that the captureless lambda in Play can call it.
  static int HomeCharacter() {
    return TAVRO::SceneHome::Character::CharacterManager::CharacterId();
  }
};

TEST_P(DressUpFaultTest, SetsWhoWaitsOnTheHome) { Run(); }
INSTANTIATE_TEST_SUITE_P(, DressUpFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

/// A stretch from the options behind the home's header.
class OptionsFaultTest : public FaultEveningTest {
 protected:
  // Takes the entry to press and an element of the screen it opens; returning only after that
  // element is shown lets callers press it straight away.
  void OpenOption(const char* entry, const char* shown) {
    Press("HomeHeader/Counters/Option");
    AwaitShown(entry);
    Pause(0.5f);
    Press(entry);
    AwaitShown(shown);
    Pause(0.5f);
  }
  // The press comes first to give the field the focus, as the typed text names no field of its
  // own.
  void TypeInto(const char* field, const std::string& text) {
    Press(field);
    driver.Type(text);
  }
};

// The name is compared as a whole, and the ledger stores the result as 1 or 0 rather than the
// text, since its values are numbers.
class ProfileFaultTest : public OptionsFaultTest {
 protected:
  static constexpr const char* kNewName = "Mira";

  void Play() override {
    OpenOption("UserProfile", "NameRow/NameEdit");
    Press("NameRow/NameEdit");
    AwaitShown("ModalNameEdit/Card/Field");
    Pause(0.5f);
    // The lookups below are chained without null checks, so Play stops here if the name dialog
    // never appeared.
    if (HasFatalFailure()) return;
    // Empties the field so that the typed name replaces the old one; letters left over would make
    // the exact comparison in both ledgers give 0.
    GameObject::Find("ModalNameEdit")
        ->transform()
        ->Find("Card/Field")
        ->GetComponent<InputField>()
        ->SetText("");
    TypeInto("ModalNameEdit/Card/Field", kNewName);
    Press("ModalNameEdit/Card/Ok");
    Settle();
    AwaitGone("ModalNameEdit/Card/Ok");
    // The dialog closing doesn't yet prove the rename; the new name must also appear on the
    // profile.
    AwaitShown(ByText(kNewName));
  }
  std::vector<std::string> Changes() const override { return {"user/setUserName"}; }
  Ledger OnTheServer() override {
    Ledger ledger;
    OnServer([&](devserver::Call& call) {
      ledger["renamed"] = call.Get<devserver::Profile>().user.name == kNewName;
    });
    return ledger;
  }
  Ledger Shown() override {
    const auto user = TAVRO::Data::UserManager::GetCurrentUser();
    // 1 for the new name, 0 for another and -1 when there is no current user.
    return {{"renamed", user ? user->name == kNewName : -1}};
  }
};

TEST_P(ProfileFaultTest, KeepsTheNewName) { Run(); }
INSTANTIATE_TEST_SUITE_P(, ProfileFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

// Setting a password must not cost the account its transfer code, so the ledger records both.
// Server and client each yield a Takeover record, and Of reduces the two to the same form.
class TransferCodeFaultTest : public OptionsFaultTest {
 protected:
  void Play() override {
    constexpr const char* kPassword = "Lune2030";
    OpenOption("Inherit", "InheritOk");
    TypeInto("Password1/Field", kPassword);
    TypeInto("Password2/Field", kPassword);
    // Going back to the first field takes the focus off the second, and the short pause lets that
    // take effect before the button is pressed.
    Press("Password1/Field");
    Pause(0.05f);
    Press("InheritOk");
    AwaitShown("ModalInheriting/Card/Close");
    Settle();
    Press("ModalInheriting/Card/Close");
    AwaitGone("ModalInheriting");
  }
  std::vector<std::string> Changes() const override { return {"user/updateTakeoverPassword"}; }
  Ledger OnTheServer() override {
    TAVRO::Network::Response::Takeover takeover;
    // The server fills the record through the call, so it is declared outside and read once
    // OnServer is done.
    OnServer(
        [&](devserver::Call& call) { devserver::FillRecord(call, typeid(takeover), &takeover); });
    return Of(takeover);
  }
  Ledger Shown() override {
    namespace Api = TAVRO::Network::Api;
    // Reads the takeover part of the cached login response, so the new password flag has to have
    // reached that record. The login must have been answered before, as neither pointer is
    // checked.
    return Of(*TAVRO::Network::ResponseCache::Get<Api::UserLogin>()->takeover);
  }

 private:
  /// A password set, and the account's code still there beside it.
  static Ledger Of(const TAVRO::Network::Response::Takeover& takeover) {
    // Only the code's presence is kept: a set password with any non-empty code gives password 1
    // and code 1, while a lost code gives 0.
    const std::string code = takeover.GetCodeByType(TAVRO::Network::TakeoverType::TakeoverCode);
    return {{"password", takeover.is_password}, {"code", code.empty() ? 0 : 1}};
  }
};

TEST_P(TransferCodeFaultTest, SetsThePasswordAndKeepsTheCode) { Run(); }
INSTANTIATE_TEST_SUITE_P(, TransferCodeFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
