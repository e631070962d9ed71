/*
 * Shows two balances, each as a total, a bought part and a free part. Awake does all the filling:
 * it sets the labels, fetches the item rows of each kind and sums their paid and free counts. The
 * close button, the background and the back key all lead to OnClose, which lets one closing
 * through; Close then plays the base closing and destroys the dialog.
 */
#include "ui_common/modal/modal_nocta_point.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/format.h"

namespace TAVRO::Option::Modal {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;

/// Money is shown grouped by thousands, "12,345".
std::string Grouped(int count) { return Format("{0:#,0}", count); }

/// Saturates at the largest count rather than wrapping to a negative one.
template <class Field>
int SumOf(const Data::Rows<Data::ItemData>& items, Field field) {
  // Summed in 64 bits so that adding many int counts can't overflow before the cap is applied.
  int64_t total = 0;
  for (const auto& item : items) {
    // An empty row, or one without server data, adds nothing.
    if (item && item->Data) total += (*item->Data).*field;
  }
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace

COMPONENT(ModalNoctaPoint)

void ModalNoctaPoint::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  // Has to be set before the button calls below take it; OnEnable and OnDisable hand the same
  // action to the back key.
  closeAction = {this, &ModalNoctaPoint::OnClose};
  SetText(textTitle, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_TITLE2"));
  SetText(textInformation, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_INFO2"));
  SetText(textTotalTitle, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_TOTAL"));
  SetText(textChargeTitle, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_CHARGE"));
  SetText(textFreeTitle, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_FREE"));
  SetText(textTotalTitleCoin, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_COIN_TOTAL"));
  SetText(textChargeTitleCoin, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_COIN_CHARGE"));
  SetText(textFreeTitleCoin, LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_COIN_FREE"));
  if (buttonClose)
    buttonClose->Init(LocalizeManager::Get("OPTION_NOCTAPOINTMODAL_CLOSE"), closeAction);
  if (buttonBg) buttonBg->SetButtonListener(closeAction);

  const auto gems = Data::ItemDataManager::GetsByItemType(ToInt(ItemType::NoctaCard));
  const auto point = [](int count) {
    return LocalizeManager::FormatPlural("OPTION_NOCTAPOINTMODAL_POINT", count);
  };
  // This total is the data manager's own count, while the coin total further down is added up here
  // from its two parts.
  SetText(textTotalPoint, point(Data::ItemDataManager::NoctaCardTotalCount()));
  SetText(textChargePoint, point(GetPaidCount(gems)));
  SetText(textFreePoint, point(GetFreeCount(gems)));

  const auto coins = Data::ItemDataManager::GetsByItemType(ToInt(ItemType::Virtual));
  const int paidCoins = GetPaidCount(coins);
  const int freeCoins = GetFreeCount(coins);
  SetText(textChargePointCoin, Grouped(paidCoins));
  SetText(textFreePointCoin, Grouped(freeCoins));
  // Widened before adding: 2,000,000,000 + 500,000,000 doesn't fit an int, so the total shows as
  // 2,147,483,647.
  SetText(textTotalPointCoin,
          Grouped(static_cast<int>(
              std::min<int64_t>(int64_t{paidCoins} + freeCoins, std::numeric_limits<int>::max()))));
}

void ModalNoctaPoint::OnEnable() { BackButtonManager::SetBackAction(closeAction); }

void ModalNoctaPoint::OnDisable() { BackButtonManager::DelBackAction(closeAction); }

int ModalNoctaPoint::GetPaidCount(const Data::Rows<Data::ItemData>& items) {
  return SumOf(items, &Network::Response::Item::List::paid_count);
}

int ModalNoctaPoint::GetFreeCount(const Data::Rows<Data::ItemData>& items) {
  return SumOf(items, &Network::Response::Item::List::free_count);
}

void ModalNoctaPoint::OnClose() {
  // The flag is never reset, since the dialog is destroyed once the closing ends.
  if (bClosing) return;
  bClosing = true;
  StartCoroutine(Close());
}

Step ModalNoctaPoint::Close() {
  co_await ModalBase::Close();
  Destroy(gameObject());
}

}  // namespace TAVRO::Option::Modal
