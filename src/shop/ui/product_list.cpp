#include "shop/ui/product_list.h"

#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "shop/entry.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop::UI {
namespace {

/// The top edge of `rect` in world space.
float WorldTop(const Ref<Transform>& rect) {
  const auto corners = rect->GetWorldCorners();
  float top = corners[0].y;
  for (const auto& corner : corners) top = std::max(top, corner.y);
  return top;
}

float WorldBottom(const Ref<Transform>& rect) {
  const auto corners = rect->GetWorldCorners();
  float bottom = corners[0].y;
  for (const auto& corner : corners) bottom = std::min(bottom, corner.y);
  return bottom;
}

}  // namespace

float HeightOf(const Ref<Transform>& rect) { return WorldTop(rect) - WorldBottom(rect); }

float BottomEdgeIn(const Ref<Transform>& space, const Ref<Transform>& rect) {
  return WorldBottom(rect) - WorldTop(space);
}

Ref<ProductUI> AddProductCard(const Ref<ProductUI>& cardTemplate, Shared<ProductUI::Lineup> lineup,
                              Shared<ProductUI::MasterLineup> master, Action<> onBuy,
                              bool isExchange, const Ref<Transform>& viewport) {
  if (!cardTemplate || !lineup || !master) return nullptr;
  const Ref<ProductUI> card =
      BehaviourBase::Instantiate(cardTemplate, cardTemplate->transform()->parent());
  if (!card) return nullptr;
  FillProductCard(card, cardTemplate, std::move(lineup), std::move(master), std::move(onBuy),
                  isExchange, viewport);
  return card;
}

void FillProductCard(const Ref<ProductUI>& card, const Ref<ProductUI>& cardTemplate,
                     Shared<ProductUI::Lineup> lineup, Shared<ProductUI::MasterLineup> master,
                     Action<> onBuy, bool isExchange, const Ref<Transform>& viewport) {
  // The template's name stays in front: the card's look is chosen by it.
  card->gameObject()->name = cardTemplate->gameObject()->name + "_" + std::to_string(lineup->id);
  card->Init(std::move(lineup), std::move(master), std::move(onBuy), isExchange, false);
  if (::OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneShop && viewport) {
    card->StartProductVisibleCheck(
        viewport, {kNoOwner, [](int lineupId) { SceneShop::option.viewLineups.insert(lineupId); }});
  }
  card->gameObject()->SetActive(true);
}

void NoticeToastPause::Pause() {
  // Still paused by a purchase that never ended (a cancelled age check), the setting kept is the
  // one from before it: taken now it would read the pause itself, and the restore at the end of
  // this purchase would leave the toasts off for good.
  if (!paused) cachedEnableNoticeToast = NoticeWidManager::EnableNoticeToast();
  paused = true;
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
}

void NoticeToastPause::Restore() {
  paused = false;
  NoticeWidManager::SetEnableNoticeToastImmediate(cachedEnableNoticeToast, false);
}

void OpenLimitOverDialog(Action<> refresh, LimitOverBackground background) {
  using Localize::LocalizeManager;
  const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::S, "", LocalizeManager::Get("SHOP_MODAL_LIMITOVER_MESSAGE"),
      LocalizeManager::Get("SHOP_MODAL_LIMITOVER_BUTTON_OK"), refresh);
  if (dialog && background == LimitOverBackground::Answers) dialog->SetBgButtonListener(refresh);
}

// The positions are worked out from where things are drawn rather than from the layout's own
// offsets, so that they hold however the content is anchored. With content no taller than the
// viewport there is nothing to scroll, and the division below would be by zero.
void ScrollToTopEdge(const Ref<ScrollRect>& scroll, float posY, float size) {
  if (!scroll || !scroll->content) return;
  const float height = HeightOf(scroll->content);
  const float room = height - HeightOf(scroll->viewRect());
  if (room <= 0) {
    scroll->SetVerticalNormalizedPosition(1);
    return;
  }
  scroll->SetVerticalNormalizedPosition(std::clamp((room + posY + size) / room, 0.0f, 1.0f));
}

}  // namespace TAVRO::Shop::UI
