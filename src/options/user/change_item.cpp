/*
 * Fills the cells of the icon and frame lists from a row. Init sets the toggle without notifying,
 * shows ownership and the new mark, then has the derived cell load its picture. Cells are reused,
 * so a load's callback compares the id it was started with to the one held now, and disabling a
 * cell cancels its load.
 */
#include "options/user/change_item.h"

#include "content/localize/localize_manager.h"
#include "data/store_support.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::Option {

void ChangeItemBase::Awake() {
  UIBase::Awake();
  for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
    if (graphic->raycastTarget) graphics.emplace_back(graphic);
  }
}

void ChangeItemBase::OnDisable() {
  // An id of 0 means that no row has been given yet, so there is no load to cancel.
  if (collectionId != 0) CancelLoad(collectionId);
  UIBase::OnDisable();
}

void ChangeItemBase::SetInteractable(bool value) {
  for (const Weak<Graphic>& graphic : graphics) {
    if (const Ref<Graphic> live = graphic.Lock()) live->raycastTarget = value;
  }
}

void ChangeItemBase::Init(Shared<Row> row, int currentCollectionId) {
  if (toggle) toggle->onValueChanged.RemoveAllListeners();
  shown = std::move(row);
  // A null row leaves the cell without a listener and with its former id and look.
  if (!shown) return;
  collectionId = shown->id;
  const bool current = collectionId == currentCollectionId;
  if (toggle) toggle->SetIsOnWithoutNotify(current);
  SetInteractable(!current);
  ShowOwnership(*shown);
  // The mark needs a row that is owned, new and not worn: is_get 1, is_new 1 and is_set 1 shows
  // none.
  SetNew(shown->is_get != 0 && shown->is_new != 0 && shown->is_set == 0);
  if (toggle) toggle->onValueChanged.AddListener({this, &ChangeItemBase::OnToggle});
  LoadIcon(collectionId);
}

void ChangeItemBase::OnToggle(bool on) {
  SetInteractable(!on);
  // Only switching on is reported. The list's OnTap calls Set(false) on the other cells, and
  // reporting those would run OnTap again for them.
  if (on && OnChange) OnChange(shown);
}

void ChangeItemBase::Set(bool flag) {
  if (toggle) toggle->SetIsOn(flag);
  // Repeated here because OnToggle does not run when the toggle already has this value.
  SetInteractable(!flag);
}

}  // namespace TAVRO::Option

namespace TAVRO::Option::Modal {

COMPONENT(Option::Modal::IconChangeItem)

void IconChangeItem::ShowOwnership(const Row& row) {
  // Hides the former row's picture until the new one arrives.
  SetActive(imageIcon, false);
  SetActive(goUnacquired, row.is_get == 0);
}

void IconChangeItem::LoadIcon(int id) {
  Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small, id,
                               {this, [this, id](Ref<Texture> texture) {
                                  // A cell given id 7 while the picture of id 5 was loading drops
                                  // the late picture of 5.
                                  if (CollectionId() != id || !texture || !imageIcon) return;
                                  imageIcon->texture = texture;
                                  imageIcon->gameObject()->SetActive(true);
                                }});
}

void IconChangeItem::CancelLoad(int id) { Common::UserIconLoader::Cancel(id); }

}  // namespace TAVRO::Option::Modal

namespace TAVRO::Option::User {

COMPONENT(Option::User::FrameChangeItem)

void FrameChangeItem::ShowOwnership(const Row& row) {
  SetText(textNone, Localize::LocalizeManager::Get("OPTION_FRAME_NONE"));
  SetActive(textNone, row.id == kNoFrame);
}

void FrameChangeItem::LoadIcon(int id) {
  SetActive(imageFrame, false);
  // The default look stands in until the frame's picture arrives, and stays if none does.
  SetActive(goDefault, true);
  SetActive(goRareEffect, false);
  Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Small, id,
                                    {this, [this, id](Ref<Texture> texture) {
                                       if (CollectionId() != id || !texture || !imageFrame) return;
                                       imageFrame->texture = texture;
                                       imageFrame->gameObject()->SetActive(true);
                                       SetActive(goDefault, false);
                                       const auto frame = Data::CurrentMaster().GetFrame(id);
                                       // A frame not found in the master data shows no rare
                                       // effect.
                                       SetActive(goRareEffect, frame && frame->IsEffect());
                                     }});
}

void FrameChangeItem::CancelLoad(int id) { Common::UserIconFrameLoader::Cancel(id); }

}  // namespace TAVRO::Option::User
