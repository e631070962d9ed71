/*
 * Builds the sale icons on the map from the cached chapter reply and runs each icon's countdown
 * and tap. SaleControlUI creates the buttons and owns the list of them; each button keeps its sale
 * and master record for the tap. When a sale dialog closes, the button asks QuestUI to build all
 * icons again, which replaces that button too.
 */
#include "quest/ui/sale_control_ui.h"

#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "data/home/event_icon_manager.h"
#include "data/store_support.h"
#include "home/entry.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/ui/quest_ui.h"
#include "shop/entry.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SaleButtonUI)
COMPONENT(SaleControlUI)

namespace {

using Network::SaleActionType;

Shared<Data::EventIconData> SaleIcon(int saleId) {
  return Data::EventIconManager::GetIconData(Network::EventIconType::Sale, saleId);
}

}  // namespace

void SaleControlUI::Initialize() {
  if (!saleIconTemplate) return;
  // Cleared before the reply is read, so old icons go even when there is no sale any more.
  ClearIcons();
  const auto chapter = Network::ResponseCache::Get<Network::Api::QuestGetChapter>();
  if (!chapter || !chapter->sale) return;
  // In the reply's order, until both places are taken; a sale that cannot be shown takes none.
  for (const auto& sale : chapter->sale->list) {
    // Counts icons made, not sales read: if the first of three sales cannot be shown, the second
    // and third still fill the two places.
    if (static_cast<int>(campaignButtonUIs.size()) >= MaxIconCreateNum) break;
    if (!sale) continue;
    const auto master = Data::CurrentMaster().GetMasterSale(sale->sale_id);
    const auto home = SaleIcon(sale->sale_id);
    if (!master || !home || home->IconType() <= 0 || !sale->IsDisplayCampaign()) continue;
    const Ref<SaleButtonUI> made = Instantiate<SaleButtonUI>(saleIconTemplate.get(), transform());
    if (!made) continue;
    made->Initialize_Sale(sale->Close(), master, sale);
    campaignButtonUIs.push_back(made);
  }
}

void SaleControlUI::ClearIcons() {
  for (const Ref<SaleButtonUI>& made : campaignButtonUIs)
    if (made) Destroy(made->gameObject());
  campaignButtonUIs.clear();
}

void SaleButtonUI::Initialize_Sale(DateTime end, Shared<Network::Response::MasterSale::List> master,
                                   Shared<Network::Response::Sale::List> offered) {
  // The parameters are moved from here on, so the code below reads the members.
  masterSale = std::move(master);
  sale = std::move(offered);
  const auto home = SaleIcon(masterSale ? masterSale->sale_id : 0);
  Initialize_Common(end, home ? home->EventID() : 0);
}

void SaleButtonUI::Initialize_Common(DateTime end, int eventID) {
  const auto home = SaleIcon(masterSale ? masterSale->sale_id : 0);
  SetText(appNameText.get(), home && home->Data ? home->Data->title : "");
  endTime = end;
  // Written at once, so the label has the right time before the countdown starts.
  SetText(eventLimitText.get(), LeftTimeText(endTime - App::GameTimer::Now()));
  // The tap is connected only when both records exist, which is why OnButton_Sale reads masterSale
  // without a test.
  if (masterSale && sale) SetButtonListener(button.get(), {this, &SaleButtonUI::OnButton_Sale});
  if (masterSale) Home::SetEventIconTexture(icon.get(), eventID);
  RestartCountdown(UpdateSaleDateTime());
}

void SaleButtonUI::OnEnable() {
  BaseIconUI::OnEnable();
  // Resumes the countdown when the icon is shown again, but not before Initialize_Common has
  // started it once.
  if (isStartUpdateDateTime) RestartCountdown(UpdateSaleDateTime());
}

Step SaleButtonUI::UpdateSaleDateTime() { co_await CountDownAndHide(eventLimitText.get()); }

void SaleButtonUI::OnButton_Sale() {
  Util::Sound::SePlayer::PlaySE(SeId::Select);
  switch (static_cast<SaleActionType>(masterSale->icon_type)) {
    case SaleActionType::Modal:
      StartCoroutine(OpenSaleModal());
      break;
    case SaleActionType::Shop:
      Shop::SceneShop::PlayShopScene(Network::ShopType::Special, false);
      break;
    default:
      break;
  }
}

Step SaleButtonUI::OpenSaleModal() {
  if (!sale) co_return;
  co_await Sale::TimeLimitSaleController::Execute(sale, false, nullptr, true, false, 0);
  // With false the advert returns without a check for open dialogs. The rebuild comes last because
  // it destroys this button's own object, so no member may be used after it.
  QuestUI::SetActiveAllAdModalButtonUI(false);
  // The icons are made anew, so a sale bought out goes.
  QuestUI::InitSaleControl();
}

}  // namespace TAVRO::SceneQuest::UI
