// What every list of product cards in the shop shares: making a card and hearing when it is seen,
// and the notice toasts held off while one of its purchases runs.
#pragma once

#include "shop/ui/product_ui.h"

namespace TAVRO::Shop::UI {

/// A card for the lineup beside `cardTemplate`, shown, whose buy button runs `onBuy`. While the
/// shop is the current scene, the card's lineup is counted as seen once it comes into
/// `viewport`.
Ref<ProductUI> AddProductCard(const Ref<ProductUI>& cardTemplate, Shared<ProductUI::Lineup> lineup,
                              Shared<ProductUI::MasterLineup> master, Action<> onBuy,
                              bool isExchange, const Ref<Transform>& viewport);
/// The same for `card`, a copy of `cardTemplate` made already, new or recycled.
void FillProductCard(const Ref<ProductUI>& card, const Ref<ProductUI>& cardTemplate,
                     Shared<ProductUI::Lineup> lineup, Shared<ProductUI::MasterLineup> master,
                     Action<> onBuy, bool isExchange, const Ref<Transform>& viewport);

/// The notice toasts' setting kept while a purchase runs, given back when a purchase of the tab
/// ends or its list is fetched again.
class NoticeToastPause {
 public:
  /// Remembers the setting and switches the toasts off at once.
  void Pause();
  void Restore();

 private:
  bool cachedEnableNoticeToast = false;
  bool paused = false;
};

/// What a tap beside the limit-over dialog does.
enum class LimitOverBackground {
  /// Nothing: only its button answers.
  Inert,
  /// The same as its button.
  Answers,
};

/// Says that a lineup closed while it was on show. Its button runs `refresh`, which fetches the
/// shop list again and gives back the notice toasts.
void OpenLimitOverDialog(Action<> refresh, LimitOverBackground background);

/// The vertical size of `rect` as drawn.
float HeightOf(const Ref<Transform>& rect);
/// Where the bottom edge of `rect` lies below the top of `space` (negative further down).
float BottomEdgeIn(const Ref<Transform>& space, const Ref<Transform>& rect);

/// Scrolls `scroll` so that the top edge of a rectangle whose bottom edge lies at `posY` in the
/// content (see `BottomEdgeIn`) and whose height is `size` meets the top of the viewport where the
/// content allows; to the top when the content is no taller than the viewport.
void ScrollToTopEdge(const Ref<ScrollRect>& scroll, float posY, float size);

}  // namespace TAVRO::Shop::UI
