/*
 * Fills a gacha's confirm dialog with buttons for the ways to pay and carries a press through to
 * the draw. Init sorts the modes by what they cost, hides the optional parts of the dialog, then
 * shows those whose button could be made, and CreateButton binds the press to Draw. Draw starts
 * Send and closes the dialog, or, for a gacha that has ended, hands over to TimeOverProcess, which
 * moves on to the setting sequence. The steps after a press get what they need as arguments, so
 * they do not read the controller's fields.
 */
#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "gacha/draw/gacha_controller.h"
#include "gacha/entry.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/modal/modal_gacha_confirm.h"
#include "gacha/sequence/sequence_manager.h"
#include "gacha/top/gacha_view_controller.h"
#include "gacha/top/ticket_modes.h"
#include "net/enums/shop.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Gacha {
namespace {

using Network::Response::Holds;

using Localize::LocalizeManager;
using Network::GachaItemType;
using Network::GachaModeFilterType;
using Network::ItemType;

/// Whether the player holds any ticket of that class.
bool OwnsTicketOf(GachaItemType type) {
  // Walks the whole master table and stops at the first matching item with a count above zero, so
  // the cost grows with the table when nothing is held.
  for (const auto& row :
       Data::NonNullRows(Network::ResponseCache::Tables().master_gacha_item.list)) {
    if (Holds(row->type, type) && Data::ItemDataManager::TotalCountByItemId(row->item_id) > 0)
      return true;
  }
  return false;
}

}  // namespace

void ConfirmModalController::Init(const Shared<Network::Response::MasterGacha::List>& masterGacha,
                                  const std::vector<Shared<PlayerMode>>& modes,
                                  const std::vector<Shared<PlayerMode>>& invalidTicketModes,
                                  const Ref<Modal::ModalGachaConfirm>& dialog, Action<> finish) {
  // Without a gacha, a mode or a dialog nothing is touched: the previous dialog, callback and
  // gacha id stay as they were.
  if (!masterGacha || modes.empty() || !dialog) return;
  modal = dialog;
  onFinish = std::move(finish);
  gachaId = masterGacha->gacha_id;
  // Everything optional starts hidden, because the code below only switches parts on.
  for (const auto& object : {dialog->billingObj, dialog->virtualObj})
    UIBase::SetActive(object, false);
  for (const auto& ticket :
       {dialog->ticketNormal, dialog->ticketSSR, dialog->ticketUR, dialog->ticketURPlus})
    UIBase::SetActive(ticket, false);
  UIBase::SetActive(dialog->textCaution, false);
  UIBase::SetText(dialog->titleText, masterGacha->gacha_name);
  UIBase::SetText(dialog->messageText, Format(LocalizeManager::Get("GACHA_MODAL_CONFIRM_MESSAGE"),
                                              masterGacha->gacha_name));
  // The index of a layout is the number of modes it is for: two modes show layouts[2] and hide the
  // others.
  for (size_t i = 0; i < dialog->layouts.size(); ++i)
    UIBase::SetActive(dialog->layouts[i], i == modes.size());

  TicketModes<PlayerMode> tickets;
  Shared<PlayerMode> currency, normal;
  for (const auto& mode : modes) {
    const auto master = mode ? masterGacha->GetMode(mode->id) : nullptr;
    const auto cost = master ? master->FirstCost() : nullptr;
    const auto item = cost ? Data::ItemDataManager::Get(cost->item_id) : nullptr;
    // A mode whose cost has no known item is dropped, and one that Add accepts as a ticket goes no
    // further. The others are split by the type of the item they cost. Each of the two variables
    // holds one mode, so a later mode of the same kind replaces an earlier one.
    if (!item || tickets.Add(mode, master->GachaModeFilterType())) continue;
    (item->ItemType() == ToInt(ItemType::NoctaCard) || item->ItemType() == ToInt(ItemType::Virtual)
         ? currency
         : normal) = mode;
  }
  for (const auto& missing : invalidTicketModes) {
    const auto master = missing ? masterGacha->GetMode(missing->id) : nullptr;
    const auto cost = master ? master->FirstCost() : nullptr;
    // The caution is for a ticket the player has run out of while holding the other of the UR and
    // UR+ classes; a mode whose cost item is still held is passed over.
    if (!cost || Data::ItemDataManager::TotalCountByItemId(cost->item_id) > 0) continue;
    const auto filter = master->GachaModeFilterType();
    if (filter == GachaModeFilterType::UR && OwnsTicketOf(GachaItemType::URPlus)) {
      UIBase::SetText(dialog->textCaution, LocalizeManager::Get("GACHA_MODAL_CONFIRM_CAUTION_UR"));
      UIBase::SetActive(dialog->textCaution, true);
    } else if (filter == GachaModeFilterType::URPlus && OwnsTicketOf(GachaItemType::UR)) {
      UIBase::SetText(dialog->textCaution, LocalizeManager::Get("GACHA_MODAL_CONFIRM_CAUTION_URP"));
      UIBase::SetActive(dialog->textCaution, true);
    }
  }

  // N modes need N + 1 layouts, since the count is the index. With four layouts, three modes use
  // layouts[3], while four modes end here with no buttons.
  if (modes.size() >= dialog->layouts.size()) return;
  const auto& anchors = dialog->layouts[modes.size()]->transes;
  size_t next = 0;
  // Takes the next free anchor only when a button was really made, so an absent kind leaves no
  // gap: with UR, normal and currency modes, they get anchors 0, 1 and 2. The order of the calls
  // below is therefore the order on screen.
  const auto place = [&](const Ref<UIBase>& prefab, const Shared<PlayerMode>& mode) {
    if (!mode || next >= anchors.size()) return false;
    if (!CreateButton(prefab, anchors[next], mode, *masterGacha)) return false;
    ++next;
    return true;
  };
  // UR and UR+ share one place: UR+ gets a button only when none was made for UR.
  if (place(dialog->buttonTicketUR_URPlusPrefab, tickets.ur)) {
    UIBase::SetActive(dialog->ticketUR, true);
  } else if (place(dialog->buttonTicketUR_URPlusPrefab, tickets.urPlus)) {
    UIBase::SetActive(dialog->ticketURPlus, true);
  }
  if (place(dialog->buttonTicketSSRPrefab, tickets.ssr)) UIBase::SetActive(dialog->ticketSSR, true);
  if (place(dialog->buttonTicketNormalPrefab, normal))
    UIBase::SetActive(dialog->ticketNormal, true);
  // The lookups inside need no null checks, because CreateButton returns true only after finding
  // the same mode, cost and item.
  if (place(dialog->buttonTicketNoctaPointPrefab, currency)) {
    const auto cost = masterGacha->GetMode(currency->id)->FirstCost();
    const auto item = Data::ItemDataManager::Get(cost->item_id);
    const bool paid = item->ItemType() == ToInt(ItemType::NoctaCard);
    UIBase::SetActive(paid ? dialog->billingObj : dialog->virtualObj, true);
  }
  if (dialog->ticketNormal) dialog->ticketNormal->Init(GachaItemType::None);
  if (dialog->ticketSSR) dialog->ticketSSR->Init(GachaItemType::SSR);
  if (dialog->ticketUR) dialog->ticketUR->Init(GachaItemType::UR);
  if (dialog->ticketURPlus) dialog->ticketURPlus->Init(GachaItemType::URPlus);
}

bool ConfirmModalController::CreateButton(const Ref<UIBase>& prefab, const Ref<Transform>& anchor,
                                          const Shared<PlayerMode>& mode,
                                          const Network::Response::MasterGacha::List& masterGacha) {
  const auto master = masterGacha.GetMode(mode->id);
  const auto cost = master ? master->FirstCost() : nullptr;
  const auto item = cost ? Data::ItemDataManager::Get(cost->item_id) : nullptr;
  // Checked before Instantiate, so a mode without item data leaves no object under the anchor.
  if (!item || !item->MasterData() || !prefab) return false;
  const Ref<GameObject> made = Instantiate(prefab->gameObject(), anchor);
  made->name = prefab->gameObject()->name;
  made->transform()->SetLocalPosition(Vec3(0));
  made->SetActive(true);
  const Ref<Modal::GachaConfirmButton> button = made->GetComponent<Modal::GachaConfirmButton>();
  if (!button) return false;
  const Ref<Modal::ModalGachaConfirm> dialog = modal;
  // The press captures copies rather than the controller, so a later Init does not change what an
  // existing button draws.
  button->Init(
      item->MasterData(), cost->need_count,
      {dialog, [gacha = gachaId, master, finish = onFinish, shown = modal] {
         GachaCoroutineManager::StartCoroutineByInstance(Draw(gacha, master, finish, shown));
       }});
  return true;
}

// Arguments are taken by value because the coroutine outlives the press that started it. The
// dialog is weak and is checked again before use, as it may be gone by then.
Step ConfirmModalController::Draw(int gachaId, Shared<MasterMode> mode, Action<> finish,
                                  Weak<Modal::ModalGachaConfirm> modal) {
  const auto gacha = Data::GachaDataManager::Get(gachaId, false);
  // The end is tested at the press, since the gacha can run out while the dialog is open. A gacha
  // that Get does not find is not treated as ended.
  if (gacha && gacha->Data->IsEnd()) {
    co_await TimeOverProcess(modal);
    co_return;
  }
  // Send is started, not awaited, so the sound and the closing of the dialog do not wait for the
  // server.
  GachaCoroutineManager::StartCoroutineByInstance(Send(gachaId, mode, finish));
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBuy);
  if (const Ref<Modal::ModalGachaConfirm> dialog = modal) dialog->Finish();
}

Step ConfirmModalController::Send(int gachaId, Shared<MasterMode> mode, Action<> finish) {
  co_await GachaController::ExecuteGacha(gachaId, mode, nullptr);
  // Whether or not the server drew, the page's button works again: after a refused or failed draw
  // it would stay dead until the page is set up again.
  if (finish) finish();
}

Step ConfirmModalController::TimeOverProcess(Weak<Modal::ModalGachaConfirm> modal) {
  const Ref<TAVRO::Modal::ModalCommon> notice = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::S, "", LocalizeManager::Get("GACHA_TIMEOVER_MODAL_MESSAGE"),
      LocalizeManager::Get("GACHA_TIMEOVER_MODAL_OK_BUTTON"), nullptr, true);
  // Holds the sequence change back until the notice is gone; if no notice was opened, the wait
  // ends at once.
  co_await While([notice] { return static_cast<bool>(notice); });
  if (const auto next = SceneGacha::SceneGacha::Call_NextSequence())
    next(ToInt(SceneGacha::Sequence::Sequence::Setting), nullptr);
  if (const Ref<Modal::ModalGachaConfirm> dialog = modal) dialog->Finish();
}

}  // namespace TAVRO::Gacha
