#pragma once

#include "core/ui/ui_base.h"
#include "data/cards/card_story_data.h"

namespace TAVRO::SceneCardStory::Detail {

/// One story of a card: who sends it, its title, its key cost and whether it is open, read,
/// openable now or locked.
class MessageBar : public UIBase {
 public:
  using CardData = Data::CardData;

  void Init(Shared<CardData> card, int storyIndex);
  void UpdateUnlock();
  void UpdateCostNum();
  Ref<Transform> GetMoreRt() const { return buttonMore->transform(); }

  Action<Shared<CardData>, int> OnMore;

 protected:
  void Awake() override;

 private:
  enum class Label { Unlock, UnlockUnread, Lock };
  Label LabelOf() const;
  /// Locked, with fewer keys than it costs.
  bool IsShortOfKeys() const;

  Ref<Button> buttonMore;
  OptionalRef<GameObject> goCostRoot;
  OptionalRef<GameObject> goCostClose;
  Ref<Text> textName;
  Ref<Text> textMessage;
  OptionalRef<Text> textUnlock;
  OptionalRef<Text> textUnlockUnread;
  OptionalRef<Text> textLock;
  OptionalRef<Text> textCostNum;
  OptionalRef<GameObject> goBlackFilter;
  Shared<CardData> cardData;
  int index = 0;
  Color costColor = Color::White();
  Color nameColor = Color::White();
  Color messageColor = Color::White();
  FIELDS(MessageBar, buttonMore, goCostRoot, goCostClose, textName, textMessage, textUnlock,
         textUnlockUnread, textLock, textCostNum, goBlackFilter)
};

}  // namespace TAVRO::SceneCardStory::Detail
