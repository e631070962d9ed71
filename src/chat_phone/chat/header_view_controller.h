#pragma once

#include "core/ui/ui_base.h"
#include "scenario/data/sns.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::Chat {

/// The chat app's header: the app's name and a way back on the room list, the room's name and a
/// way back to the list in a talk.
class HeaderViewController : public UIBase {
 public:
  void SetTop();
  void SetTalk(const Adv::Data::Sns& snsData, Action<> actionBack);
  /// The past chats of a room are open: how many of them were read, and a way back.
  void SetHistory(int roomId, Action<> actionBack);
  void ReturnTalkFromHistory(Action<> actionBack);

  Action<> OnHome;
  Action<> OnPrevApp;
  /// Marks every room read; offered on the room list only, and without asking first.
  Action<> OnAllRead;
  /// Opens the room's past chats; offered in a talk.
  Action<> OnHistory;
  /// Opens and closes the list of every character's bond; offered on the room list.
  void SetOnBondsList(Action<> action) { bondsListButton->OnBondsList = std::move(action); }
  const Ref<Common::Header::BondsListButton>& BondsListButton() const { return bondsListButton; }

 private:
  void Awake() override;

  Ref<Text> textTitle;
  Ref<Button> buttonBack;
  Ref<Text> textBack;
  Ref<Button> buttonHome;
  Ref<GameObject> goNozoki;
  Ref<Button> buttonAllRead;
  Ref<Button> buttonHistory;
  Ref<GameObject> goUnlock;
  Ref<Text> textUnlock;
  Ref<Common::Header::BondsListButton> bondsListButton;
  /// The paid currency, which buys a chat's pictures; shown in a talk only.
  OptionalRef<GameObject> goBilling;
  Action<> backAction;
  FIELDS(HeaderViewController, textTitle, buttonBack, textBack, buttonHome, goNozoki, buttonAllRead,
         buttonHistory, goUnlock, textUnlock, bondsListButton, goBilling)
};

}  // namespace TAVRO::Chat
