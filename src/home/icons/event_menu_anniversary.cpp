// How an event icon of the anniversary dialog follows its offer: pressable while it runs, then
// greyed with the mark of how it ended.
#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "data/shop/sale_data_manager.h"
#include "home/icons/event_menu_ui.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

using Network::EventIconType;
using Network::EventStatus;

// A sale or master row that cannot be found counts as sold out, so the icon greys instead of
// offering something LoadScene would refuse.
bool IsSoldOut(int saleId) {
  const auto sale = Data::SaleDataManager::Get(saleId);
  const auto master = sale ? sale->MasterData() : nullptr;
  return !master || master->IsAllPurchased();
}

bool InFuture(DateTime time) { return time > App::GameTimer::Now(); }

}  // namespace

void EventMenuUI::Grey() {
  if (animButton) animButton->SetEnabled(false);
  if (buttonImage) buttonImage->color = kGreyed;
}

void EventMenuUI::ShowMark(const OptionalRef<GameObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

void EventMenuUI::Finish(const OptionalRef<GameObject>& mark, std::string_view textKey) {
  // The mark being active is what makes this run once: UpdateForAnniversary calls it again on
  // later frames and returns here. An icon without that mark skips the whole change.
  if (!mark || mark->activeSelf()) return;
  SetEnableButton(false);
  mark->SetActive(true);
  if (limitTimeLabel) SetText(limitTimeLabel, Localize::LocalizeManager::Get(textKey));
  Grey();
  // Without this the countdown would write over the text just set on its next frame. It also
  // freezes eventStatus, which TimeCountProc alone writes.
  timeCountProc.Stop();
}

void EventMenuUI::EndOffer() {
  Grey();
  ShowMark(transEnded, true);
}

// Looks once a frame at the eventStatus that TimeCountProc keeps, and ends for good at Close;
// UpdateView starts it again.
Step EventMenuUI::UpdateForAnniversary() {
  // Asked of the store at each use instead of held, so an event or mission that disappears during
  // a wait ends the loops below.
  const auto released = [this] { return Data::EventDataManager::GetByEventID(eventID); };
  const auto mission = [this] {
    // False, so that a cooperation the player has not joined is still found; with true its reward
    // time would be passed over.
    return iconData && iconData->Data ? GetMission(iconData->TargetID(), false) : nullptr;
  };
  while (true) {
    const int kind = Kind();
    if (eventStatus == EventStatus::Prerelease) {
      // An event's hub may be looked at before it opens.
      if (kind != ToInt(EventIconType::EventTop) || !released()) {
        SetEnableButton(false);
        Grey();
      }
    } else if (eventStatus == EventStatus::Release) {
      if (kind == ToInt(EventIconType::Mission) && iconData->IsCompleteMission()) {
        Finish(transComplete, "ANNIVERSARY_DATETIME_COMPLETE");
      } else if (kind == ToInt(EventIconType::Sale) && IsSoldOut(iconData->TargetID())) {
        Finish(transSoldout, "ANNIVERSARY_DATETIME_SOLDOUT");
      } else {
        if (animButton) animButton->SetEnabled(true);
        SetEnableButton(true);
      }
    } else if (eventStatus == EventStatus::Close) {
      SetEnableButton(false);
      // Without a row the kind is unknown, so the step ends with the button off and no mark.
      if (!iconData) co_return;
      if (kind == ToInt(EventIconType::EventTop) && released()) {
        // The hunt's rewards can still be taken for a while after the event.
        while (released() && InFuture(released()->Data->hunt->RewardEnd())) {
          SetEnableButton(true);
          co_await NextFrame();
        }
        SetEnableButton(false);
      } else if (kind == ToInt(EventIconType::Mission) && mission() &&
                 !mission()->reward_close.empty()) {
        while (mission() && InFuture(mission()->RewardClose())) {
          SetEnableButton(true);
          if (iconData->IsCompleteMission()) Finish(transComplete, "ANNIVERSARY_DATETIME_COMPLETE");
          co_await NextFrame();
        }
        SetEnableButton(false);
        // Hidden before EndOffer shows the ended mark, so that the two do not stand together; the
        // sold-out mark is treated the same way below.
        ShowMark(transComplete, false);
      } else if (kind == ToInt(EventIconType::Mission)) {
        ShowMark(transComplete, false);
      } else if (kind == ToInt(EventIconType::Sale)) {
        ShowMark(transSoldout, false);
      }
      EndOffer();
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
