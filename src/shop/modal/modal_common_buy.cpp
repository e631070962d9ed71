/*
 * Lets the player choose how many units of paid currency to spend and keeps the cost, the gain and
 * the new total in step with that choice. Init sets the limits, binds the buttons and shows the
 * dialog that Awake hid. The click and long press handlers then move payCount within 1 to
 * maxPayCount, and Refresh rewrites the texts from it. OK passes payCount to the owner's callback
 * and cancel runs the other one.
 */
#include "shop/modal/modal_common_buy.h"

#include <algorithm>
#include <limits>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/ui/button_extention.h"
#include "data/items/item_data_manager.h"

namespace TAVRO::Shop::Modal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kMostInt = std::numeric_limits<int>::max();
// Single steps run until the count is a multiple of this. The steps in addTable are multiples of
// it too, so the count stays round until a limit cuts it: 7, 8, 9, 10, 20.
constexpr int kAccelRoundStep = 10;
/// The long press climbs the steps of addTable in a straight line, reaching the last after 4 s.
constexpr float kAccelRampPerSecond = 0.25f;

int HeldPaid() { return Data::ItemDataManager::NoctaCardTotalCount(); }

// A button that is no ButtonExtention gets no long press and keeps its plain click.
void BindLongPress(const Ref<::UI::TextButton>& button, Action<> action) {
  const auto extended = button->Button().As<ButtonExtention>();
  if (extended) UIBase::SetButtonOnLongPressingListener(extended, std::move(action));
}

}  // namespace

COMPONENT(ModalCommonBuy)

void ModalCommonBuy::Awake() {
  SetUp(canvas, {this, &ModalCommonBuy::CloseAction});
  prevPhoneRenderType = DrawPhoneFrameOverDialog();
  gameObject()->SetActive(false);
}

void ModalCommonBuy::OnDestroy() {
  ModalBase::OnDestroy();
  RestorePhoneFrame(prevPhoneRenderType);
  onOk = nullptr;
  onCancel = nullptr;
}

Step ModalCommonBuy::In() {
  if (animInOut) co_await animInOut->In();
}

Step ModalCommonBuy::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

// The product is taken in 64 bits because it can pass the int range: 99,999,999 paid at a rate of
// 100 makes 9,999,999,900, returned as 2,147,483,647.
int ModalCommonBuy::BuyCount() const {
  const int64_t bought = int64_t{payCount} * rate;
  return bought > kMostInt ? kMostInt : static_cast<int>(bought);
}

void ModalCommonBuy::Init(int rateGiven, int before, int visibleMax, Action<int> ok,
                          Action<> cancel, Action<> /*onShop*/, int defaultPayCount) {
  rate = rateGiven;
  beforeCount = before;
  visibleMaxCount = visibleMax;
  payCount = defaultPayCount < 2 ? 1 : defaultPayCount;
  // With a cap of 120, 95 held and a rate of 10, room is 25 and maxPayCount becomes 25 / 10 + 1 =
  // 3: the third unit brings 125, shown as 120. A rate of 0 skips the division and leaves a
  // maximum of 1.
  const int room = visibleMaxCount - beforeCount;
  if (room < 1) {
    // Already full: only cancel is left.
    for (const auto& button : {plusButton, minasButton, okButton})
      if (button) button->SetButtonInteractable(false);
    SetActive(objPlusDisable, true);
    SetActive(objMinasDisable, true);
  } else {
    // The one added lets a last unit pass the cap; the total shown then stops at it.
    maxPayCount = (rate == 0 ? 0 : room / rate) + 1;
    SetActive(objPlusDisable, payCount >= maxPayCount);
    SetActive(objMinasDisable, payCount < 2);
  }
  SetPayText(payCount, HeldPaid());
  if (okButton)
    okButton->Init(LocalizeManager::Get("COMMON_AP_SHOP_OK_BTN"),
                   {this, &ModalCommonBuy::OnClick_Ok});
  if (cancelButton) {
    cancelButton->Init(LocalizeManager::Get("COMMON_AP_SHOP_CANCEL_BTN"),
                       {this, &ModalCommonBuy::OnClick_Cancel});
    cancelButton->seId = SeId::Cancel;
  }
  if (minasButton) {
    minasButton->Init("-", {this, &ModalCommonBuy::OnClick_Minas});
    BindLongPress(minasButton, {this, &ModalCommonBuy::OnLongPressing_Minas});
  }
  if (plusButton) {
    plusButton->Init("+", {this, &ModalCommonBuy::OnClick_Plus});
    BindLongPress(plusButton, {this, &ModalCommonBuy::OnLongPressing_Plus});
  }
  UpdateBuyInfo();
  gameObject()->SetActive(true);
  onOk = std::move(ok);
  onCancel = std::move(cancel);
}

void ModalCommonBuy::SetPayText(int payCnt, int haveCnt) {
  if (warningFormat.empty()) warningFormat = LocalizeManager::Get("COMMON_SHOP_PAY_WARNING_NUM");
  SetText(payNumText,
          haveCnt >= payCnt ? Format("{0:#,0}", payCnt) : Format(warningFormat, payCnt));
}

void ModalCommonBuy::UpdateBuyInfo() {
  const int64_t after = std::min<int64_t>(int64_t{beforeCount} + BuyCount(), kMostInt);
  SetText(textBuyWealthAfter, Format("{0:#,0}", std::min<int64_t>(after, visibleMaxCount)));
  // The gain is not cut to the room left: with 95 held, a cap of 120 and 30 bought, it reads +30
  // while the total reads 120.
  SetText(textBuyWealthIncrease,
          Format("+{0:#,0}", std::min(visibleMaxCount, std::max(0, BuyCount()))));
}

// Both tests hold at the ends of the clamped range, so the buttons stay interactable there and the
// disable objects show the limit.
void ModalCommonBuy::CheckButtonEnabled() {
  if (minasButton) minasButton->SetButtonInteractable(payCount > 0);
  if (plusButton) plusButton->SetButtonInteractable(maxPayCount >= payCount);
}

void ModalCommonBuy::Refresh(bool withSound) {
  SetPayText(payCount, HeldPaid());
  if (withSound) SePlayer::PlaySE(SeId::NumberCount);
  UpdateBuyInfo();
  CheckButtonEnabled();
}

// The cast drops the fraction, so the time held gives index 0 (a step of 10) below about 1.33 s,
// index 1 (50) at 2 s and index 3 (500) at 4 s. The clamp keeps longer presses on the last.
int ModalCommonBuy::AccelStep() const {
  const int last = static_cast<int>(addTable.size()) - 1;
  const int step = static_cast<int>(touchTime * kAccelRampPerSecond * static_cast<float>(last));
  return std::clamp(step, 0, last);
}

// The click that ends a long press adds nothing: the press has done the counting.
void ModalCommonBuy::OnClick_Plus() {
  if (isPlusAccelOn) {
    // Plus and minus share touchTime; clearing it with the flag makes the next long press start
    // from the smallest step again.
    touchTime = 0;
    isPlusAccelOn = false;
  } else {
    payCount = std::clamp(payCount + 1, 1, maxPayCount);
    Refresh(payCount < maxPayCount);
  }
  SetActive(objMinasDisable, false);
  SetActive(objPlusDisable, payCount >= maxPayCount);
}

// Steps of one up to a round ten, then faster the longer the press lasts.
void ModalCommonBuy::OnLongPressing_Plus() {
  if (payCount % kAccelRoundStep != 0 && !isPlusAccelOn) {
    payCount = std::clamp(payCount + 1, 1, maxPayCount);
  } else {
    isPlusAccelOn = true;
  }
  if (isPlusAccelOn) {
    touchTime += Time::deltaTime();
    // At the limit a held button stops before Refresh, so the texts are not rewritten on each
    // further call.
    if (payCount >= maxPayCount) {
      SetActive(objPlusDisable, true);
      return;
    }
    payCount = std::clamp(payCount + addTable[AccelStep()], 1, maxPayCount);
  }
  Refresh(payCount < maxPayCount);
  SetActive(objMinasDisable, false);
  SetActive(objPlusDisable, payCount >= maxPayCount);
}

void ModalCommonBuy::OnClick_Minas() {
  if (isMinasAccelOn) {
    touchTime = 0;
    isMinasAccelOn = false;
  } else {
    payCount = std::clamp(payCount - 1, 1, maxPayCount);
    Refresh(payCount != maxPayCount);
  }
  SetActive(objPlusDisable, false);
  SetActive(objMinasDisable, payCount <= 1);
}

// From 23 the count goes 22, 21, 20; the call that finds 20 turns acceleration on and takes 10 at
// once. From 10 the next step would reach 0 and is clamped to 1.
void ModalCommonBuy::OnLongPressing_Minas() {
  if (payCount % kAccelRoundStep != 0 && !isMinasAccelOn) {
    payCount = std::clamp(payCount - 1, 1, maxPayCount);
  } else {
    isMinasAccelOn = true;
  }
  if (isMinasAccelOn) {
    touchTime += Time::deltaTime();
    if (payCount < 2) {
      SetActive(objMinasDisable, true);
      return;
    }
    payCount = std::clamp(payCount - addTable[AccelStep()], 1, maxPayCount);
  }
  Refresh(payCount != maxPayCount);
  SetActive(objPlusDisable, false);
  SetActive(objMinasDisable, payCount <= 1);
}

void ModalCommonBuy::OnClick_Ok() {
  // The owner receives the units paid, not the units bought; BuyCount gives those.
  if (onOk) onOk(payCount);
}

void ModalCommonBuy::OnClick_Cancel() { CloseAction(); }

void ModalCommonBuy::CloseAction() {
  if (onCancel) onCancel();
}

}  // namespace TAVRO::Shop::Modal
