#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/text/shadow.h"
#include "quest/map/coma/card_info_button_ui.h"
#include "quest/quest_types.h"

namespace TAVRO::Modal {
class ModalCommon;
}

namespace TAVRO::Network::Response {
struct ItemCount;
}

namespace TAVRO::SceneQuest::UI {
class PartUnlockModalUI;
}

namespace TAVRO::SceneQuest::Coma {

/// One part on the quest map: its name, its lock while it is not open, and the map's panel
/// animations. A tap is the way into the part; on a closed part it tells why instead, and a part
/// locked by items can be unlocked from there.
class BaseComa : public UIBase {
 public:
  static constexpr std::string_view kUnlockClip = "Coma_Unlock";
  static constexpr std::string_view kAddClip = "Coma_Add";
  static constexpr std::string_view kLockOpenClip = "Coma_Lock_Open";
  static constexpr std::string_view kAddChapterClip = "Coma_Add_Chapter";

  virtual void Initialize(PartType comaType, int myID, MapType mapType,
                          const Ref<Texture>& comaImage);
  virtual Step PlayOpenAnim();
  virtual Step PlayLockOpenAnim();
  virtual void OnButton();
  void setOutLineColor(Color color);
  /// The card shown on a panel is not offered on the map.
  void SetDropCardInfo();

  /// Without a master row a part is closed; one locked by items opens once they are spent; any
  /// other once the chapter map holds its stars.
  bool CheckPartOpenRequirement() const;
  /// The unlock clip plays once on an open part that was never played.
  void PlayUnlockAnim(bool isNotOpenCheck);
  virtual void SetActiveLockObj() {}
  void SetEnableRankSMark(bool enable);
  void SetTapEvent_tutorial(Action<> tapEvent) { tapEvent_tutorial = std::move(tapEvent); }
  static bool IsExistPartInMasterBattleStageData(int partID);

  PartType ComaType() const { return comaType; }
  int MyID() const { return myID; }

 protected:
  /// Part locked: its gauge, or its unlock dialog.
  Step CreateNextOpenRequireModal();
  Step CreateNotExistPartModal();
  Step PlayAnim(std::string animName);
  /// The part is still waiting for the lock-opening of a battle just ended.
  bool IsWaitingToOpen() const;
  void RunTutorialTapEvent();

  Action<> tapEvent_tutorial;

 private:
  Step CreatePartUnlockModal(std::string requireText, int partID,
                             Array<Shared<Network::Response::ItemCount>> unlockItem);
  Step CloseModal();
  Step PartUnlock(int partID);

  OptionalRef<GameObject> partUnlockModalTemplate;
  OptionalRef<Animation> anim;
  OptionalRef<RawImage> comaImage;
  OptionalRef<Button> comaButton;
  OptionalRef<Text> textStageNum;
  OptionalRef<Outline> outline1;
  OptionalRef<Outline> outline2;
  OptionalRef<GameObject> imageRankS;
  OptionalRef<CardInfoButtonUI> cardInfoUI;
  FIELDS(BaseComa, partUnlockModalTemplate, anim, comaImage, comaButton, textStageNum, outline1,
         outline2, imageRankS, cardInfoUI)

  PartType comaType = PartType::NONE;
  int myID = 0;
  MapType mapType = MapType::NORMAL;
  Ref<UI::PartUnlockModalUI> partUnlockModalUI;
  Ref<Modal::ModalCommon> modalCommon;
  int prevRenderTypeByOpenModal = -1;  // the phone frame's Invalid
};

}  // namespace TAVRO::SceneQuest::Coma
