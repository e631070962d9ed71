/*
 * Drives the dialog that lists the prizes of a box gacha one box at a time. Open fills in the
 * texts and buttons, has the current box shown through OnSelectBox, and then waits until the close
 * button, the background, the back key or the skip sets bFinished. EventEndProc runs beside it and
 * takes the skip away when the period ends. The two meet in skipState: OnSelectBox reads it on
 * each choice of a box, so a change made by EventEndProc outlasts later choices.
 */
#include "gacha/box/modal_detail.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gacha/box/box_gacha_info.h"
#include "gacha/box/box_select.h"
#include "net/records/server_date.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBoxGacha::Modal::Detail {
namespace {

using Localize::LocalizeManager;

constexpr float kScrollTop = 1;

}  // namespace

COMPONENT(ModalDetail)

Ref<ModalDetail> ModalDetail::Create(const Ref<Transform>& parent) {
  return TAVRO::Modal::ModalManager::OpenFeature<ModalDetail>(kTemplatePath, parent);
}

void ModalDetail::Awake() {
  ModalBase::Awake();
  // The row prefab stands in the list itself, since OnSelectBox makes the rows under the prefab's
  // own parent. Left active, it would show as an extra row without a prize.
  SetActive(infoPrefab ? infoPrefab->gameObject() : nullptr, false);
  SetText(textTotalExecutionTitle, LocalizeManager::Get("BOXGACHA_DETAIL_TOTAL_COUNT_TITLE"));
  SetText(textTitle, LocalizeManager::Get("BOXGACHA_DETAIL_TITLE"));
  // Until Open has pushed its own back action, the back key would reach the screen below.
  HoldBackKey(true);
}

void ModalDetail::HoldBackKey(bool hold) {
  backStopped = hold;
  BackButtonManager::BackStop(hold);
}

void ModalDetail::OnDestroy() {
  // A dialog that goes before it has opened gives the back key back.
  if (backStopped) HoldBackKey(false);
  BackButtonManager::DelBackAction({this, &ModalDetail::SetClose});
  ModalBase::OnDestroy();
}

Step ModalDetail::Open(Shared<BoxList> shown, Ref<Texture> textureHuntIcon, Ref<Texture> tagTexture,
                       SkipButtonState skipButtonState, Action<> onSkip) {
  const Weak<ModalDetail> self = this;
  data = std::move(shown);
  skipState = skipButtonState;
  if (buttonClose)
    buttonClose->Init(LocalizeManager::Get("BOXGACHA_DETAIL_CLOSE"), {this, &ModalDetail::SetClose},
                      true);
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalDetail::SetClose}, true);
  if (buttonSkip)
    buttonSkip->Init(LocalizeManager::Get("BOXGACHA_DETAIL_SKIP"), {this, [this, onSkip] {
                                                                      bFinished = true;
                                                                      if (onSkip) onSkip();
                                                                    }});
  SetText(textPoint, Format("{0:#,0}", data ? data->point : 0));
  if (boxSelect) {
    // Has to be set before Init, which makes the first choice: without a listener the list would
    // start out empty.
    boxSelect->OnSelect = {this, &ModalDetail::OnSelectBox};
    // Choosing the current box shows its prizes.
    boxSelect->Init(data, 0);
  } else if (data) {
    // Without a picker the current box is shown directly and stays the one on display.
    OnSelectBox(data->box_id);
  }
  // The point icon and the tag show only with their pictures: an empty picture draws a blank box.
  SetTexture(imageHuntIcon, textureHuntIcon);
  SetActive(imageHuntIcon, static_cast<bool>(textureHuntIcon));
  SetTexture(imageTag, tagTexture);
  SetActive(imageTag, static_cast<bool>(tagTexture));
  // Not awaited, because the watch can last as long as the period does and must not hold up the
  // opening.
  StartCoroutine(EventEndProc());
  co_await ModalBase::Open();
  if (!Ref<ModalDetail>(self)) co_return;
  HoldBackKey(false);
  BackButtonManager::SetBackAction({this, &ModalDetail::SetClose});
  co_await While([self] {
    const Ref<ModalDetail> open = self;
    return open && !open->bFinished;
  });
  if (!Ref<ModalDetail>(self)) co_return;
  // Removed before the slide-out starts, so the back key no longer leads here. The removal in
  // OnDestroy covers a dialog that goes earlier.
  BackButtonManager::DelBackAction({this, &ModalDetail::SetClose});
  co_await OnClose();
}

Step ModalDetail::OnClose() {
  const Weak<ModalDetail> self = this;
  co_await Close();
  if (const Ref<ModalDetail> open = self) Destroy(open->gameObject());
}

void ModalDetail::RemoveAll() {
  for (const Ref<UI::BoxGachaInfo>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  // Emptied along with destroying the rows, so RowCount does not count rows that are gone.
  items.clear();
}

// Rebuilds the list from two sources: the player's box gives the rows and their state, the master
// data gives what each prize is. The old rows go first, so an unknown box leaves an empty list and
// not the prizes of the box before it.
void ModalDetail::OnSelectBox(int boxId) {
  RemoveAll();
  const auto box = data ? data->GetBox(boxId) : nullptr;
  const auto master = data ? data->Master() : nullptr;
  const auto masterBox = master ? master->GetBox(boxId) : nullptr;
  if (!box || !masterBox || !infoPrefab) return;
  for (const auto& reward : box->reward) {
    const auto masterReward = reward ? masterBox->GetReward(reward->reward_id) : nullptr;
    if (!masterReward) continue;
    const Ref<UI::BoxGachaInfo> row = Instantiate(infoPrefab, infoPrefab->transform()->parent());
    row->gameObject()->SetActive(true);
    row->Init(*reward, *masterReward);
    items.push_back(row);
  }
  if (scrollView) scrollView->SetVerticalNormalizedPosition(kScrollTop);
  int drawn = 0;
  int total = 0;
  data->GetBoxExecutionCount(boxId, drawn, total);
  SetText(textTotalExecutionTime,
          Format(LocalizeManager::Get("BOXGACHA_DETAIL_INFO_COUNT_NUM"), drawn, total));
  // With 30 prizes in the box, 30 drawn shows the end mark and 29 does not.
  SetActive(goMarkEnd, drawn >= total);
  // The skip button stands in a root of its own, which the layout keeps hidden: the two show as
  // one.
  SetActive(goSkipRoot, skipState != SkipButtonState::Disable);
  if (buttonSkip) {
    buttonSkip->gameObject()->SetActive(skipState != SkipButtonState::Disable);
    // The skip acts on the current box only. If that is box 3, looking at box 2 greys the button,
    // and going back to 3 enables it again while the state is Active.
    buttonSkip->SetButtonInteractable(skipState == SkipButtonState::Active &&
                                      boxId == data->box_id);
  }
}

Step ModalDetail::EventEndProc() {
  // A box gacha without an end time has nothing to wait for.
  if (!data || data->end.empty()) co_return;
  const Shared<BoxList> shown = data;
  // Ends as soon as the server time reaches the end, so that very moment already counts as over.
  // If the end has passed before the dialog opens, the skip is greyed at once.
  co_await While([shown] { return Network::Response::ServerNow() < shown->End(); });
  // Past the end the skip stays greyed: choosing the current box again would make it usable.
  if (skipState == SkipButtonState::Active) skipState = SkipButtonState::Deactive;
  if (buttonSkip) buttonSkip->SetButtonInteractable(false);
}

}  // namespace TAVRO::SceneBoxGacha::Modal::Detail
