#include "platform/purchasing/store_sheet.h"

#include "core/input/back_button_manager.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"

namespace TAVRO::Util::Purchasing {

COMPONENT(StoreSheet)

Ref<StoreSheet> StoreSheet::Open(const StoreProduct& product, Action<bool> onAnswer) {
  const Ref<StoreSheet> sheet =
      Instantiate(Resources::Require<GameObject>(kPath))->GetComponent<StoreSheet>();
  sheet->onAnswer = std::move(onAnswer);
  SetText(sheet->titleText,
          product.definition.title.empty() ? product.definition.id : product.definition.title);
  SetText(sheet->priceText, product.metadata.localizedPriceString);
  SetButtonListener(sheet->buyButton, {sheet.get(), &StoreSheet::Buy}, true);
  SetButtonListener(sheet->cancelButton, {sheet.get(), &StoreSheet::Cancel}, true);
  SetButtonListener(sheet->shadeButton, {sheet.get(), &StoreSheet::Cancel}, true);
  sheet->gameObject()->SetActive(true);
  return sheet;
}

void StoreSheet::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &StoreSheet::Cancel});
}

void StoreSheet::OnDisable() {
  UIBase::OnDisable();
  BackButtonManager::DelBackAction({this, &StoreSheet::Cancel});
}

// The device hands its back key to its own sheet, even under the game's loading veil, which keeps
// it from the game's stack of back actions.
void StoreSheet::Update() {
  UIBase::Update();
  if (Input::GetKeyDown(Key::Escape)) Cancel();
}

void StoreSheet::Answer(bool buy) {
  // The first answer stands: the other ways out go with the sheet.
  const Action<bool> answer = std::exchange(onAnswer, nullptr);
  if (!answer) return;
  gameObject()->SetActive(false);
  Destroy(gameObject());
  answer(buy);
}

}  // namespace TAVRO::Util::Purchasing
