#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/records/chat.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::Phone::History {

/// One call of the history: who called, the call's title, a badge while it is new, and the
/// caller's name in the unread colour until the call was heard to its end.
class HistoryListItem : public UIBase {
 public:
  void Init(Shared<Network::Response::Phone::HistoryList> history);
  void UpdateBadge();

  int CharaNo() const { return charaNo; }
  const std::string& CharaName() const { return charaName; }
  const std::string& ScenarioCode() const { return scenarioCode; }
  const Ref<GameObject>& GoTutorialEffect() const { return goTutorialEffect; }
  const Ref<Transform>& TransTutorialMask() const { return transTutorialMask; }

  Action<Ref<HistoryListItem>> OnSelect;

 protected:
  void Awake() override;

 private:
  Ref<Button> button;
  Ref<RawImage> imageCharaIcon;
  Ref<GameObject> defaultIcon;
  Ref<GameObject> goBadge;
  Ref<Text> textCharaName;
  Ref<Text> textPhoneTitle;
  OptionalRef<Common::Bonds::BondsViewController> bondsVC;
  Ref<GameObject> goTutorialEffect;
  Ref<Transform> transTutorialMask;
  Color colorUnread;

  Color colorCharaNameOrig;
  Shared<Network::Response::Phone::HistoryList> history;
  int charaNo = 0;
  std::string charaName;
  std::string scenarioCode;
  FIELDS(HistoryListItem, button, imageCharaIcon, defaultIcon, goBadge, textCharaName,
         textPhoneTitle, bondsVC, goTutorialEffect, transTutorialMask, colorUnread)
};

}  // namespace TAVRO::Phone::History
