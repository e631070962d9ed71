/*
 * Turns a Setup into what a draw button shows: one choice of price or free label, the optional
 * lines around it, and a countdown. Init hides the optional parts first, then FillCosts and the
 * setters after it switch on those that apply, so a button can be set up again for another gacha.
 * The end time kept by Init drives Update, which rewrites the countdown while the time box is
 * showing. A press runs through OnClick to the handler given to Init.
 */
#include "gacha/top/gacha_button.h"

#include <algorithm>
#include <cmath>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "gacha/top/ticket_modes.h"
#include "net/enums/shop.h"
#include "net/master/master_tables.h"
#include "net/response_cache.h"

namespace TAVRO::Gacha::UI {
namespace {

using Network::Response::Holds;

using Localize::LocalizeManager;
using Network::Response::ItemCost;
using Network::Response::MasterGacha;

constexpr int kPaidItemId = 1;
constexpr int kSoftItemId = 3;
constexpr int kTenDraws = 10;

// A cost for a label that reads as free. Its need_count is never printed, because each caller also
// passes a free flag to CostInfo::Init; the item id only picks the icon.
Shared<ItemCost> MadeUpCost(int itemId) {
  auto cost = MakeShared<ItemCost>();
  cost->item_id = itemId;
  return cost;
}

// A mode without a cost, or whose item is unknown, counts as not paid, so it sorts after the paid
// ones.
bool IsPaidCurrency(const GachaButton::MasterMode& mode) {
  const auto cost = mode.FirstCost();
  const auto item = cost ? Data::ItemDataManager::Get_NoUser(cost->item_id) : nullptr;
  return item && item->ItemType() == ToInt(Network::ItemType::NoctaCard);
}

}  // namespace

COMPONENT(CostInfo)
COMPONENT(GachaButton)

void CostInfo::Init(const Shared<MasterGacha::List::Mode::Cost>& cost, bool isFirstFree,
                    bool isRepeatFree, bool isCountFree) {
  // Without a cost the widget stays as the caller left it, hidden after GachaButton::Init.
  if (!cost) return;
  // The draw button hides every label before it fills any: a label shows once it has a cost.
  gameObject()->SetActive(true);
  // One free flag is enough to replace the amount; otherwise a need_count of 3000 reads 3,000.
  SetText(numText, isFirstFree || isRepeatFree || isCountFree
                       ? LocalizeManager::Get("GACHA_TOP_FREE")
                       : Format("{0:#,0}", cost->need_count));
  const auto master = Network::ResponseCache::Tables().GetItem(cost->item_id);
  if (iconImage && master)
    OrbisUtil::GeneralImageManager::Load(master->ItemHeaderIconPath(), iconImage);
}

void GachaButton::Awake() {
  UIBase::Awake();
  // Fetched once, since SetEndTime formats with it on every frame of a countdown.
  timeFormat = LocalizeManager::Get("GACHA_ENDTIME_INFO");
}

void GachaButton::Init(const Setup& setup, Action<> click) {
  // Must be stored before SetEndTime runs below, which reads it to decide whether an ended time
  // box stays.
  isRepeatFree = setup.isRepeatFree;
  for (size_t i = 0; i < costInfos.size() && i < 2; ++i) SetActive(costInfos[i], false);
  SetActive(orObj, false);
  SetActive(textFirstFreeInfo, false);
  SetActive(textLotInfo, false);
  SetActive(countno, false);
  SetActive(offObj, false);
  SetActive(goLayoutTicket, false);
  SetActive(onObj, true);
  SetActive(goLayout, true);
  // Written before FillCosts, whose count-free branch puts the number of draws left into the same
  // label when GachaCount is above 0.
  if (countno && setup.CountOpen) {
    SetText(countno_Text, LocalizeManager::Get("GACHA_COUNTGACHA_COMPLETE"));
    SetActive(countno, true);
  }
  FillCosts(setup);
  // Cleared first so that a button without an end drops the previous gacha's deadline and Update
  // has nothing to count.
  endTime.reset();
  if (!setup.end.empty()) endTime = DateTime::ParseZoned(setup.end);
  // No end reads as one long past: a repeat-free button keeps its empty time box, any other hides
  // it, and a VIP mark left from the gacha this button showed before goes.
  SetEndTime(endTime.value_or(DateTime::MinValue()));
  SetMultipleFilterType(setup.multipleFilterType);
  onClick = std::move(click);
  ResetButtonListener();
}

// The first case that fits wins: first free, repeat free with no end, count free with draws left,
// several modes, then a single mode. With no modes and no free case every cost stays hidden.
void GachaButton::FillCosts(const Setup& setup) {
  const auto widget = [this](size_t index) {
    return index < costInfos.size() ? costInfos[index] : Ref<CostInfo>();
  };
  if (setup.isFirstFree) {
    if (const auto cost = widget(0)) cost->Init(MadeUpCost(kPaidItemId), true, false, false);
    SetText(textFirstFreeInfo, LocalizeManager::Get("GACHA_TOP_FIRSTFREE"));
    SetActive(textFirstFreeInfo, true);
    return;
  }
  // A repeat-free button with an end skips this branch and takes its item from the modes below,
  // still labelled free because isRepeatFree is passed on.
  if (setup.isRepeatFree && setup.end.empty()) {
    const bool soft = Holds(setup.gachaType, Network::GachaType::NomalFree);
    if (const auto cost = widget(0))
      cost->Init(MadeUpCost(soft ? kSoftItemId : kPaidItemId), false, true, setup.isCountFree);
    return;
  }
  if (setup.GachaCount > 0 && setup.isCountFree) {
    if (const auto cost = widget(0)) cost->Init(MadeUpCost(kPaidItemId), false, false, true);
    // GachaCount counts presses, the label counts draws: 2 left on a ten-draw mode reads 20, on
    // another mode 2. Only the first mode is asked for its type.
    const bool ten = !setup.masterModeData.empty() && setup.masterModeData[0] &&
                     Holds(setup.masterModeData[0]->mode_type, Network::GachaModeType::TenCount);
    if (countno) {
      SetText(countno_Text, Format(LocalizeManager::Get("GACHA_COUNTGACHA_REMAINING_COUNT"),
                                   setup.GachaCount * (ten ? kTenDraws : 1)));
      SetActive(countno, true);
    }
    return;
  }
  if (setup.masterModeData.size() > 1) return FillModeCosts(setup);
  if (!setup.masterModeData.empty() && setup.masterModeData[0] &&
      setup.masterModeData[0]->FirstCost()) {
    if (const auto cost = widget(0))
      cost->Init(setup.masterModeData[0]->FirstCost(), false, setup.isRepeatFree,
                 setup.isCountFree);
  }
}

// Sorts the modes into plain costs and tickets, then shows each group with its separators. A
// separator appears only when something stands on both sides of it.
void GachaButton::FillModeCosts(const Setup& setup) {
  std::vector<Shared<MasterMode>> plain;
  TicketModes<MasterMode> tickets;
  for (const auto& mode : setup.masterModeData) {
    // Modes without a cost are dropped before Add sees them, so FirstCost() is set for everything
    // shown below. Add both files a ticket and reports it, which keeps tickets out of the plain
    // line.
    if (mode && mode->FirstCost() && !tickets.Add(mode, mode->GachaModeFilterType()))
      plain.push_back(mode);
  }
  // Stable, so modes of equal rank keep the order they came in: soft, paid, other becomes paid,
  // soft, other.
  std::ranges::stable_sort(plain, {},
                           [](const auto& mode) { return IsPaidCurrency(*mode) ? 0 : 1; });
  SetActive(goLayout, !plain.empty());
  for (size_t i = 0; i < plain.size() && i < costInfos.size(); ++i)
    costInfos[i]->Init(plain[i]->FirstCost(), false, setup.isRepeatFree, setup.isCountFree);
  SetActive(orObj, plain.size() >= 2 && costInfos.size() >= 2);
  // Ticket parts are reset here, not in Init, so a ticket from an earlier setup does not linger
  // when this one has none.
  for (const auto& part : {Ref<GameObject>(goOrSSR), Ref<GameObject>(goOrUR)})
    SetActive(part, false);
  for (const auto& cost : {costSSR, costUR, costURPlus}) SetActive(cost, false);
  SetActive(goLayoutTicket, true);
  if (!tickets.Any()) return;
  const auto show = [&](const OptionalRef<CostInfo>& widget, const Shared<MasterMode>& mode) {
    if (!widget) return;
    widget->Init(mode->FirstCost(), false, setup.isRepeatFree, setup.isCountFree);
    SetActive(widget, true);
  };
  // Bound by position: the names rely on the order of the members in TicketModes, and reordering
  // those would put tickets in the wrong widgets.
  const auto& [ssr, ur, urPlus] = tickets;
  if (ssr) {
    show(costSSR, ssr);
    SetActive(goOrSSR, !plain.empty());
  }
  // UR and UR plus share one place in the row, and UR takes it when both are present. With neither
  // an SSR ticket nor a plain cost before it, the separator stays off.
  if (ur || urPlus) {
    show(ur ? costUR : costURPlus, ur ? ur : urPlus);
    SetActive(goOrUR, static_cast<bool>(ssr) || !plain.empty());
  }
}

// Draws the time left once and does not keep the time; later frames use the endTime set by Init. A
// time equal to now still counts as running and shows zeros.
void GachaButton::SetEndTime(DateTime time) {
  if (App::GameTimer::Now() > time) {
    SetActive(timeInfoObj, isRepeatFree);
    SetActive(textTimeInfo, false);
    ShowVipMark(false);
    return;
  }
  const auto left = time - App::GameTimer::Now();
  // Whole days are folded into the hours: 1 day, 2 hours, 5 minutes and 9 seconds gives 26, 5 and
  // 9.
  const int hours = static_cast<int>(std::floor(left.TotalHours()));
  SetText(textTimeInfo, Format(timeFormat, hours, left.Minutes(), left.Seconds()));
  SetActive(textTimeInfo, true);
  SetActive(timeInfoObj, true);
  if (IsVipShown()) ShowVipMark(true);
}

// Needs a release time that is set and reached as well as a VIP user; with no release time set the
// mark stays off.
bool GachaButton::IsVipShown() {
  const auto release =
      Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::Vip2Release);
  return release && App::GameTimer::Now() >= *release && Data::UserManager::IsVipUser();
}

void GachaButton::ShowVipMark(bool shown) {
  SetActive(goVipMark, shown);
  if (!animInfoVip) return;
  // Play is called only when the clip is not running, because the countdown comes through here
  // every frame and would otherwise keep restarting it.
  if (!shown) {
    animInfoVip->Stop();
  } else if (!animInfoVip->isPlaying()) {
    animInfoVip->Play();
  }
}

void GachaButton::Update() {
  UIBase::Update();
  // A hidden time box ends the work here, so once the else branch below hides it, later frames
  // return at once.
  if (!endTime || !timeInfoObj || !timeInfoObj->activeSelf()) return;
  if (App::GameTimer::Now() < *endTime) {
    SetEndTime(*endTime);
  } else {
    if (isRepeatFree) {
      SetActive(textTimeInfo, true);
    } else {
      SetActive(timeInfoObj, false);
    }
    ShowVipMark(false);
  }
}

void GachaButton::SetMultipleFilterType(int type) {
  static constexpr std::string_view kKeys[] = {
      "GACHA_TOP_LOT_SR_GUARANTEED", "GACHA_TOP_LOT_SSR_GUARANTEED", "GACHA_TOP_LOT_UR_GUARANTEED"};
  // Types 1 to 3 map to keys 0 to 2, so 2 gives the SSR line; anything else, such as the default
  // -1, hides the text.
  const bool shown = type >= 1 && type <= 3;
  SetActive(textLotInfo, shown);
  if (shown) SetText(textLotInfo, LocalizeManager::Get(kKeys[type - 1]));
}

void GachaButton::SetExecuteMark(bool enabled) {
  SetActive(onObj, enabled);
  SetActive(offObj, !enabled);
}

void GachaButton::ResetButtonListener() {
  SetButtonListener(button, {this, &GachaButton::OnClick}, true);
}

void GachaButton::OnClick() {
  if (const auto animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger("Normal");
  // Copied first: the handler may set the button up again.
  if (const Action<> click = onClick) click();
}

Ref<Transform> GachaButton::RectTransTutorialUnmask() const {
  return rectTransTutorialUnmask ? Ref<Transform>(rectTransTutorialUnmask) : transform();
}

void GachaButton::OnDestroy() {
  // Lets go of the handler and whatever it captured before the base class tears down.
  onClick = nullptr;
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Gacha::UI
