#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class AP;
class HeaderCommon;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneHome::UI {
class PlayerLevelUI;
}

namespace TAVRO::SceneQuest::UI {

/// The quest map's header: back to the previous app, back out of the screen's own dialogs, home,
/// the chapter's title and the counters. The back button runs the last back action registered
/// by an open dialog; with none it only sounds.
class HeaderUI : public UIBase {
 public:
  void Initialize();
  void SetChapterTitle(std::string title) { SetText(chapterTitle.get(), std::move(title)); }
  void UpdateBackAppName();
  /// A second registration under the same id keeps the first.
  void SetOnBackButton(int id, Action<> action);
  void RemoveOnBackButton(int id);
  void OnBackButton();
  /// The back-to-app button: to the app the map was opened from.
  void OnBackAppButton();
  /// Back to the home, or to the app the map was opened from.
  void LoadHomeScene();
  void LoadPrevAppScene();
  /// Back to the mission board on the mission whose go-button opened the map.
  void LoadSceneMission();
  /// Back to the card's enhance tree that the map was opened from.
  void LoadSceneContacts();
  /// Back to the event's page the map was opened from: over this map again, or on the home.
  Step LoadSceneQuest_OpenEventTop();
  Step LoadHomeScene_OpenEventTop();
  /// The player's rank as it stands now.
  void PlayerLevelUpdateView();
  /// A level-up refills the AP: the counter and its gauge show the new amount at once.
  void UpdateAPInfoByLevelUp();

  void SetActiveBack_App(bool active) { SetActive(back_App.get(), active); }
  /// The back button stays; only its drawing goes.
  void SetActiveBack_Screen(bool active);
  void SetActiveCanvasPhone(bool active) { SetActive(canvas_Phone.get(), active); }
  std::string BackAppName() const { return backAppName ? backAppName->text : ""; }
  bool HasBackAction() const { return !onBackButtonEvents.empty(); }

 private:
  OptionalRef<GameObject> back_App;
  OptionalRef<Button> backAppButton;
  OptionalRef<Text> backAppName;
  OptionalRef<Button> backButton;
  OptionalRef<Graphic> backButtonImage;
  OptionalRef<Graphic> imageBackButtonIcon;
  OptionalRef<Text> chapterTitle;
  OptionalRef<GameObject> canvas_Phone;
  OptionalRef<SceneHome::UI::PlayerLevelUI> playerLevelUI;
  OptionalRef<Common::Header::AP> ap;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  FIELDS(HeaderUI, back_App, backAppButton, backAppName, backButton, backButtonImage,
         imageBackButtonIcon, chapterTitle, canvas_Phone, playerLevelUI, ap, headerCommon)

  /// In the order they were registered: the last one answers the back button.
  std::vector<std::pair<int, Action<>>> onBackButtonEvents;
};

}  // namespace TAVRO::SceneQuest::UI
