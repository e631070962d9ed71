#pragma once

#include "shop/modal/modal_get_base.h"

namespace TAVRO::Shop::Modal {

/// What a confirmed store purchase brought: the item, and its owned count rising from the total
/// before to the total now. Created hidden; Init shows it, and its owner closes it with Finish
/// after OK.
class ModalGet : public ModalGetBase {
 public:
  void Init(Shared<MasterLineup> lineupMaster, Action<> onOk) override;
  /// Counts from `oldCount` to `newCount`, quickly at first, after a second's pause.
  Step GetAnimProc(int oldCount, int newCount, bool isNoctaCard, float changeInterval);
  void SetAfterCount(int count, bool isNoctaCard);

 protected:
  void Awake() override;

 private:
  static std::string CountText(int count, bool isNoctaCard);

  OptionalRef<GameObject> arrow01;
  OptionalRef<GameObject> arrow02;
  OptionalRef<Text> beforeNumText;
  OptionalRef<Text> afterNumText;
  OptionalRef<::UI::TextButton> okButton;
  OptionalRef<Transform> itemParentTransform;
  OptionalRef<GameObject> itemPrefab;
  FIELDS(ModalGet, arrow01, arrow02, beforeNumText, afterNumText, okButton, itemParentTransform,
         itemPrefab)
};

/// What a set brought: one row per item and per collection reward, in the lineup's order.
class ModalGetSet : public ModalGetBase {
 public:
  void Init(Shared<MasterLineup> lineupMaster, Action<> onOk) override;

 protected:
  void Awake() override;

 private:
  OptionalRef<::UI::TextButton> okBtn;
  OptionalRef<GameObject> itemBarObj;  // The row copied for each reward.
  FIELDS(ModalGetSet, okBtn, itemBarObj)
};

}  // namespace TAVRO::Shop::Modal
