#pragma once

#include <vector>

#include "chat_phone/friends/friends_view.h"
#include "chat_phone/phone/call_row.h"
#include "chat_phone/phone/phone_call_view_controller.h"
#include "core/app/app_scene_base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/play_setting.h"

namespace TAVRO::ScenePhone {

/// The phone app: the characters' calls, each of which can be heard again.
class ScenePhone : public SceneHome::AppSceneBase {
 public:
  /// Fetches the calls when they are missing or may be out of date.
  static Step CharacterGetPhone();

  std::string LocalizeLabel() const override { return "HOME_APP_PHONE"; }
  SceneId SceneID() const override { return SceneId::ScenePhone; }
  Step Prepare() override;

  /// A call scenario is playing.
  bool IsPlayingAdv = false;

 private:
  void OnEnable() override;
  void BuildList();
  /// Shows the calls or the friends.
  void ShowPage(bool bFriends);
  void OnCall(Ref<Phone::CallRow> row);
  Step PlayCall(Ref<Phone::CallRow> row);
  /// Puts the call into the stored call history, as the server does when it starts.
  static void AddHistory(int collectionId);

  Ref<Transform> content;
  Ref<GameObject> rowPrefab;
  Ref<Phone::PhoneCallViewController> phoneVC;
  Ref<Adv::MenuManager> advMenu;
  Ref<Button> buttonBack;
  Ref<Button> buttonHome;
  Ref<GameObject> callsPage;
  Ref<GameObject> friendsPage;
  Ref<Button> buttonCalls;
  Ref<Button> buttonFriends;
  Ref<Friend::FriendsView> friends;
  Color colorTabOn;
  Color colorTabOff;
  std::vector<Ref<Phone::CallRow>> rows;
  FIELDS(ScenePhone, content, rowPrefab, phoneVC, advMenu, buttonBack, buttonHome, callsPage,
         friendsPage, buttonCalls, buttonFriends, friends, colorTabOn, colorTabOff)
};

}  // namespace TAVRO::ScenePhone
