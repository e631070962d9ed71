#pragma once

#include <string>
#include <vector>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/ui/graphics/canvas_group.h"
#include "net/api/takeover.h"
#include "net/api/user.h"
#include "net/network_manager.h"
#include "net/request/base.h"
#include "net/response_cache.h"
#include "platform/identity/kov_plugin.h"
#include "tests/support/game_test.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"

/// The whole game from its first scene, against a server of its own, driven about the title and
/// the first run.
class TitleTest : public GameTest {
 protected:
  // The home is not built yet: asking for it is the end of the title's road.
  void ForgiveMissingHome() {
    driver.Frames(3);
    for (const std::string& error : TakeErrors()) {
      if (error.find("Scenes/SceneHomeNew") == std::string::npos) ADD_FAILURE() << error;
    }
  }

  /// "type,step" of every step report, in order.
  std::vector<std::string> StepReports() {
    std::vector<std::string> reports;
    for (const auto& sent : server.received("system/stepTutorial")) {
      const auto body = FromJson<TAVRO::Network::Api::Base::PostBase>(sent.json);
      reports.push_back(fmt::format("{},{}", body->tutorial_type, body->tutorial_step));
    }
    return reports;
  }

  /// Skips the story that is playing, unfolding its menu first.
  void SkipStory() {
    const std::string skip = "Adv/UI/Menu/ToggleMenu/Fold/Buttons/Skip";
    driver.Tap("Adv/UI/Menu/ToggleMenu/MenuToggle");
    driver.WaitUntil([&] { return driver.IsTappable(skip); }, "the story menu to open");
    driver.Tap(skip);
  }

  void WaitForHomeRequest() {
    driver.WaitUntil(
        [] { return OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; },
        "the home to be asked for");
  }

  /// Until the title animation has ended and the buttons have faded in.
  void WaitForButtons() {
    driver.WaitUntil([] { return Find<CanvasGroup>("Buttons")->alpha == 1; }, "the buttons");
  }

  /// A new player's way from the title to the name entry.
  void ReachNameEntry() {
    ReachTitle(SampleAccount::New());
    driver.Tap("GameStart");
    driver.Tap("Modal_TermsOfService/Ok");
    driver.Tap("Modal_Language/English");
    driver.WaitFor("NameEdit/NameField");
  }

  void TypeName(const std::string& name) {
    driver.Tap("NameField");
    for (int i = 0; i < 4; ++i) driver.PressKey(Key::Backspace);
    driver.Type(name);
  }

  /// Opens the list and scrolls it until the option can be tapped.
  void Choose(const std::string& dropdown, const std::string& option) {
    driver.Tap(dropdown);
    for (int scroll = 0; !driver.IsTappable(ByText(option)); ++scroll) {
      ASSERT_LT(scroll, 10) << option << " never came into view";
      driver.Drag("DropdownBackdrop/List/ScrollView", {0, 240});
    }
    driver.Tap(ByText(option));
  }
};

/// Two devices, each with an account of its own, to take the first one over on the second.
class TakeoverTest : public TitleTest {
 protected:
  static constexpr std::string_view kPassword = "moonlight7";

  /// Gives the account on this device a password, then moves to a fresh device with an account
  /// of its own. Returns the first account's code.
  std::string SetUpTwoDevices() {
    ReachTitle(SampleAccount::Veteran());
    firstPlayer = TAVRO::Network::NetworkManager::PlayerId();
    const auto login = TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::UserLogin>();
    const std::string code =
        login->takeover->GetCodeByType(TAVRO::Network::TakeoverType::TakeoverCode);
    const auto password = New<TAVRO::Network::Api::UserUpdateTakeoverPassword>();
    password->post_data.password = kPassword;
    Send(password);
    OrbisUtil::Pf::KovPlugin::Delete();
    Relaunch();
    OnNewDevice();
    ReachTitle(SampleAccount::Veteran());
    WaitForButtons();
    return code;
  }

  void EnterCode(const std::string& code, std::string_view password) {
    driver.Tap("Inherit");
    driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("TITLE_INHERIT_PASS")));
    driver.Tap("IdField");
    driver.Type(code);
    driver.Tap("PassField");
    driver.Type(std::string(password));
    driver.Tap("Modal_Code/Ok");
  }

  /// After the restart that makes the second device, before it starts the game.
  virtual void OnNewDevice() {}

  int firstPlayer = 0;
};
