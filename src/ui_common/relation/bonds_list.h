#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/characters/character_manager.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Common::Bonds {

/// A character's bond: its level, the points in it and a gauge.
class BondsViewController : public UIBase {
 public:
  void Set(const Shared<Data::CharaData>& data);
  Ref<Transform> TransformSlider() const { return slider ? slider->transform() : nullptr; }

 private:
  OptionalRef<Slider> slider;
  OptionalRef<Text> textLevel;
  OptionalRef<Text> textExp;
  FIELDS(BondsViewController, slider, textLevel, textExp)
};

/// One row of the bond list.
class BondsListItem : public UIBase {
 public:
  void Init(Shared<Data::CharaData> charaData);

 private:
  OptionalRef<RawImage> imageIcon;
  OptionalRef<GameObject> defaultIcon;
  OptionalRef<Text> textName;
  OptionalRef<BondsViewController> bonds;
  Shared<Data::CharaData> charaData;
  FIELDS(BondsListItem, imageIcon, defaultIcon, textName, bonds)
};

/// The panel that lists every character with their bond, by character number. It closes by its
/// button, a tap beside it, the back key or Close.
class BondsList : public UIBase {
 public:
  /// Builds the rows again.
  void Init();
  /// Lasts while the panel is open; a second opener does nothing.
  Step Open();
  void Close() { IsOpen = false; }
  void AddItem(Shared<Data::CharaData> charaData);
  void ReamoveAll();

  bool IsOpen = false;

 protected:
  void Awake() override;

 private:
  OptionalRef<BondsListItem> listItemPrefab;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<Modal::Button> buttonClose;
  std::vector<Ref<BondsListItem>> items;
  FIELDS(BondsList, listItemPrefab, anmInOut, eventTrigger, buttonClose, items)
};

}  // namespace TAVRO::Common::Bonds
