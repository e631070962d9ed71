// The draw flow of the page: from a press on a draw button to the draw sent, the confirmation
// opened, the refill offered or the time-over dialog. A way that ends without a reveal (a refused
// or failed draw among them) arms the button again: left dead, it would do nothing and say nothing
// until the page is set up again, and with the gacha on the only tab, whose press does nothing
// while it is on, only leaving the app would bring it back. Only the time-over dialogs, whose
// button sets the page up anew, a gacha no longer on offer, a kind with nothing to draw and a
// cost paid in nothing the page knows how to pay leave it off: pressed again, they would do
// nothing again.
#include <algorithm>
#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "gacha/draw/gacha_controller.h"
#include "gacha/entry.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/modal/modal_gacha_confirm.h"
#include "gacha/sequence/sequence_manager.h"
#include "gacha/top/gacha_button.h"
#include "gacha/top/gacha_top.h"
#include "gacha/top/gacha_view_controller.h"
#include "net/enums/shop.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Gacha {
namespace {

using Network::Response::Holds;

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::GachaModeType;
using Network::ItemType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

Shared<MasterMode> MasterOf(const std::vector<Shared<MasterMode>>& masters, int modeId) {
  const auto found = std::ranges::find_if(
      masters, [modeId](const auto& master) { return master && master->mode_id == modeId; });
  return found == masters.end() ? nullptr : *found;
}

/// How much of a cost's item the player holds, counted as its kind is paid.
int Owned(const Network::Response::ItemCost& cost, int itemType) {
  using Data::ItemDataManager;
  if (itemType == ToInt(ItemType::NoctaCard)) return ItemDataManager::NoctaCardTotalCount();
  if (itemType == ToInt(ItemType::Virtual))
    return ItemDataManager::TotalCountByItemType(ItemType::Virtual);
  return ItemDataManager::TotalCountByItemId(cost.item_id);
}

void OpenOneButton(std::string_view text, std::string_view button, Action<> onOk, Action<> onBg) {
  const auto dialog =
      TAVRO::Modal::ModalManager::Open1Button(TAVRO::Modal::Size::S, "", LocalizeManager::Get(text),
                                              LocalizeManager::Get(button), std::move(onOk), true);
  if (dialog && onBg) dialog->SetBgButtonListener(std::move(onBg), true);
}

void RebuildTop() {
  if (const auto next = SceneGacha::SceneGacha::Call_NextSequence())
    next(ToInt(SceneGacha::Sequence::Sequence::Setting), nullptr);
}

}  // namespace

std::vector<Shared<PlayerMode>>& GachaViewController::ModesOf(GachaModeType modeType) {
  return modeType == GachaModeType::Single ? singleModes : tenModes;
}

std::vector<Shared<MasterMode>>& GachaViewController::MasterModesOf(GachaModeType modeType) {
  return modeType == GachaModeType::Single ? singleMasterModes : tenMasterModes;
}

GachaViewController::FreeInfo& GachaViewController::FreeOf(GachaModeType modeType) {
  return modeType == GachaModeType::Single ? singleFree : tenFree;
}

void GachaViewController::Rearm(GachaModeType modeType, bool oneShot) {
  const Ref<UI::GachaButton>& button =
      modeType == GachaModeType::Single ? play01Button : play10Button;
  if (oneShot) {
    button->ResetButtonListener();
  } else {
    SetButtonListener(button->Button(), {button, &UI::GachaButton::OnClick});
  }
}

void GachaViewController::OnClick_Single() {
  if (singleModes.empty()) return;
  if (IsBirthdayGacha()) {
    if (BirthdayDrawsLeft()) return ExecuteProc(GachaModeType::Single);
    NoticeExecuted(true);
    return Rearm(GachaModeType::Single);
  }
  if (std::ranges::any_of(singleModes, [](const auto& mode) { return mode && IsDrawable(*mode); }))
    return ExecuteProc(GachaModeType::Single);
  NoticeExecuted(false);
  Rearm(GachaModeType::Single);
}

void GachaViewController::OnClick_Ten() {
  if (tenModes.empty()) return;
  if (IsBirthdayGacha()) {
    if (BirthdayDrawsLeft()) return ExecuteProc(GachaModeType::TenCount);
    NoticeExecuted(true);
    return Rearm(GachaModeType::TenCount);
  }
  if (std::ranges::any_of(tenModes, [](const auto& mode) { return mode && IsDrawable(*mode); }))
    return ExecuteProc(GachaModeType::TenCount);
  NoticeExecuted(false);
  Rearm(GachaModeType::TenCount);
}

bool GachaViewController::IsBirthdayGacha() const {
  return gachaData && Data::UserBirthdayEventDataManager::Get() &&
         Data::UserBirthdayEventDataManager::GachaID() == gachaData->GachaId();
}

bool GachaViewController::BirthdayDrawsLeft() {
  const auto birthday = Data::UserBirthdayEventDataManager::Get();
  return birthday && birthday->gacha_count < birthday->gacha_max;
}

void GachaViewController::NoticeExecuted(bool isBirthdayGacha) {
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get(
      isBirthdayGacha ? "GACHA_TOP_NOTICE_BIRTHDAY_EXECUTED" : "GACHA_TOP_NOTICE_EXECUTED"));
}

void GachaViewController::TimeOverDialog(bool countFree) {
  if (!countFree) {
    // OK rebuilds the top; the background only closes the dialog.
    OpenOneButton("GACHA_TIMEOVER_MODAL_MESSAGE", "GACHA_TIMEOVER_MODAL_OK_BUTTON",
                  {kNoOwner, &RebuildTop}, nullptr);
    return;
  }
  const int gachaId = gachaData->GachaId();
  const Action<> rebuild{kNoOwner, [gachaId] {
                           if (const auto gacha = Data::GachaDataManager::Get(gachaId, false))
                             UI::GachaTop::Call_GahaViewUpdate(gacha, false);
                         }};
  OpenOneButton("GACHA_TIMEOVER_MODAL_MESSAGE_50", "GACHA_TIMEOVER_MODAL_OK_BUTTON_50", rebuild,
                rebuild);
}

void GachaViewController::ExecuteProc(GachaModeType modeType) {
  if (gachaData->Data->IsEnd()) {
    TimeOverDialog(false);
    SePlayer::PlaySE(SeId::Cancel);
    return;
  }
  SetActive(ArrowLeft, false);
  SetActive(ArrowRight, false);
  const auto& modes = ModesOf(modeType);
  if (modes.empty()) return SePlayer::PlaySE(SeId::Cancel);
  const auto find = [&modes](auto test) -> Shared<PlayerMode> {
    const auto found =
        std::ranges::find_if(modes, [&](const auto& mode) { return mode && test(*mode); });
    return found == modes.end() ? nullptr : *found;
  };
  if (const auto first = find([](const PlayerMode& mode) { return mode.IsFirstFreeValid(); }))
    return FreeDraw(modeType, first, true);
  if (const auto repeat = find([](const PlayerMode& mode) { return mode.IsRepeatFreeValid(); }))
    return FreeDraw(modeType, repeat, true);
  if (const auto counted = find([](const PlayerMode& mode) { return mode.IsCountFreeValid(); })) {
    if (counted->IsCountFreeRelease(false)) return FreeDraw(modeType, counted, false);
    // Only a gacha still on offer tells that its free period is over; one gone from the list
    // refuses the press in silence.
    if (!Data::GachaDataManager::Get(gachaData->GachaId(), false)) return;
    TimeOverDialog(true);
    SePlayer::PlaySE(SeId::Cancel);
    return;
  }
  PaidDraw(modeType);
}

void GachaViewController::FreeDraw(GachaModeType modeType, const Shared<PlayerMode>& mode,
                                   bool stopPoll) {
  const auto master = MasterOf(MasterModesOf(modeType), mode->id);
  if (!master) {
    Rearm(modeType);
    SePlayer::PlaySE(SeId::Cancel);
    return;
  }
  if (stopPoll) StopCheckFreeRecovery();
  StartCoroutine(Draw(master, modeType));
  SePlayer::PlaySE(SeId::DecideBuy);
}

Step GachaViewController::Draw(Shared<MasterMode> mode, GachaModeType modeType) {
  // A draw refused or failed arms the button again as a drawn one does: else the button would
  // stay dead until the page is set up again.
  co_await GachaController::ExecuteGacha(gachaData->GachaId(), mode, nullptr);
  Rearm(modeType);
}

void GachaViewController::PaidDraw(GachaModeType modeType) {
  const auto& masterModes = MasterModesOf(modeType);
  std::vector<Shared<PlayerMode>> affordable;
  std::vector<Shared<PlayerMode>> missingTickets;
  Shared<PlayerMode> lastPaid, lastSoft, lastTicket;
  for (const auto& mode : ModesOf(modeType)) {
    if (!mode || !Holds(mode->free_type, Network::GachaFreeType::None)) continue;
    const auto master = MasterOf(masterModes, mode->id);
    if (!master) continue;
    for (const auto& cost : Data::NonNullRows(master->cost)) {
      const auto item = Data::ItemDataManager::Get(cost->item_id);
      if (!item) continue;
      const int type = item->ItemType();
      if (type == ToInt(ItemType::NoctaCard)) {
        lastPaid = mode;
      } else if (type == ToInt(ItemType::Virtual)) {
        lastSoft = mode;
      } else if (type == ToInt(ItemType::Gacha)) {
        lastTicket = mode;
      } else {
        continue;
      }
      if (Owned(*cost, type) >= cost->need_count) {
        affordable.push_back(mode);
      } else if (type == ToInt(ItemType::Gacha)) {
        missingTickets.push_back(mode);
      }
    }
  }
  if (!affordable.empty()) {
    StartCoroutine(GachaConfirmProc(affordable, missingTickets, modeType));
    SePlayer::PlaySE(SeId::DecideSmall);
    return;
  }
  const auto shortMode = lastSoft ? lastSoft : lastPaid ? lastPaid : lastTicket;
  const auto master = shortMode ? MasterOf(masterModes, shortMode->id) : nullptr;
  if (!master) return;
  for (const auto& cost : Data::NonNullRows(master->cost)) {
    const auto item = Data::ItemDataManager::Get(cost->item_id);
    if (!item) continue;
    ShortageProc(cost->need_count - Owned(*cost, item->ItemType()), item->ItemType(), modeType);
    SePlayer::PlaySE(SeId::Select);
    return;
  }
  Rearm(modeType);
}

int GachaViewController::SoftCurrencyPayCount(int shortage) {
  const auto setting = Data::ServerSettingManager::Get(Network::ServerSettingType::ScRecoveryHc);
  // A setting below 1 would make the division endless: it counts as 1.
  const int perPayment = setting ? std::max(1, setting->value) : 1;
  return static_cast<int>(std::ceil(static_cast<double>(shortage) / perPayment));
}

void GachaViewController::ShortageProc(int shortageCount, int shortageItemType,
                                       GachaModeType modeType) {
  const Action<> rearm{this, [this, modeType] { Rearm(modeType); }};
  const Action<> refreshed{this, [this, modeType] {
                             UpdateView();
                             Rearm(modeType);
                           }};
  if (shortageItemType < 1) return;
  if (shortageItemType == ToInt(ItemType::Virtual)) {
    if (!virtualSupplyController) return Rearm(modeType);
    StartCoroutine(
        virtualSupplyController->Supply(refreshed, SoftCurrencyPayCount(shortageCount), false));
    return;
  }
  if (shortageItemType == ToInt(ItemType::NoctaCard)) {
    // A pack bought refreshes the page as a refill does; cancel and the way to the shop only
    // give the button back.
    StartCoroutine(Shop::ShopShortageController::ShortageProc(
        shortageCount, ItemType::NoctaCard, refreshed, rearm, rearm, true, nullptr));
    return;
  }
  Shop::SceneShop::PlayShopScene(static_cast<ItemType>(shortageItemType));
  Rearm(modeType);
}

Step GachaViewController::GachaConfirmProc(std::vector<Shared<PlayerMode>> modes,
                                           std::vector<Shared<PlayerMode>> invalidTicketModes,
                                           GachaModeType modeType) {
  if (!gachaData || modes.empty()) co_return;
  StopCheckFreeRecovery();
  const Ref<Modal::ModalGachaConfirm> dialog = Modal::Manager::GetModalConfirm();
  if (!dialog) {
    // The press that led here spent the draw button's handler: without it back the button would
    // stay dead until the page is set up again.
    StartCheckFreeRecovery();
    co_return Rearm(modeType, false);
  }
  confirm = dialog;
  confirmController.Init(gachaData->MasterData(), modes, invalidTicketModes, dialog,
                         {this, [this, modeType] {
                            UpdateView();
                            Rearm(modeType, false);
                            confirm = nullptr;
                          }});
  dialog->OnCancelFinished = {this, [this, modeType] {
                                Rearm(modeType, false);
                                confirm = nullptr;
                              }};
  LoadingManager::SetTouchBlock(true);
  co_await dialog->Enter();
  LoadingManager::SetTouchBlock(false);
  co_await While([this] { return static_cast<bool>(Ref<Modal::ModalGachaConfirm>(confirm)); });
  StartCheckFreeRecovery();
}

}  // namespace TAVRO::Gacha
