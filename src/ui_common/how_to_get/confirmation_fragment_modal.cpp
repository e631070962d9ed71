#include "ui_common/how_to_get/confirmation_fragment_modal.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/cards/card_data_manager.h"
#include "net/records/row_search.h"
#include "ui_common/card/card_parts_l_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using Network::TaAccessType;
using Network::Response::Holds;

/// A ranking gives way to the hunt of its event, and the weekly quests wait for their release.
bool IsShown(const ConfirmationFragmentModal::Sources& all,
             const ConfirmationAccessUI::Access& access) {
  if (Holds(access.access_type, TaAccessType::Ranking))
    return !ConfirmationFragmentModal::IsHunt(all, access.id);
  if (Holds(access.access_type, TaAccessType::WeekQuest))
    return ConfirmationAccessUI::IsWeekQuestReleased();
  return true;
}

}  // namespace

COMPONENT(ConfirmationFragmentModal)

void ConfirmationFragmentModal::Awake() {
  CanvasExtension::SetCanvasCamera(canvas);
  SetText(textTitle, LocalizeManager::Get("CONTACTS_CONFIRMATION_TITLE"));
  SetText(textMessage, LocalizeManager::Get("HOWTOGET_CARDPARTS_TEXT"));
  // Closing sounds by itself, whichever way it comes.
  if (buttonClose) {
    buttonClose->seId = Util::Sound::SeId::Invalid;
    buttonClose->Init(LocalizeManager::Get("CONTACTS_CLOSE_BTN"),
                      {this, &ConfirmationFragmentModal::Close});
  }
  if (buttonBg) {
    buttonBg->seId = Util::Sound::SeId::Invalid;
    buttonBg->SetButtonListener({this, &ConfirmationFragmentModal::Close});
  }
  buttonHowToGetPrefab->SetActive(false);
}

void ConfirmationFragmentModal::OnEnable() {
  BackButtonManager::SetBackAction({this, &ConfirmationFragmentModal::Close});
  // A dialog its host keeps after closing opens anew each time the host shows it again.
  if (bFinished && !autoDelete) {
    bFinished = false;
    bShown = false;
    bRunning = true;
  }
  // Hidden and shown again by the app below it, the dialog picks up where it was.
  if (bRunning && !bShown) StartCoroutine(Run());
}

void ConfirmationFragmentModal::OnDisable() {
  BackButtonManager::DelItemBackAction({this, &ConfirmationFragmentModal::Close});
}

void ConfirmationFragmentModal::Init(Action<> _endAction, int canvasOrder, bool _isAutoDelete) {
  endAction = std::move(_endAction);
  autoDelete = _isAutoDelete;
  if (canvas && canvasOrder > 0) canvas->sortingOrder = canvasOrder;
  bFinished = false;
  bShown = false;
  bRunning = true;
  StartCoroutine(Run());
}

bool ConfirmationFragmentModal::IsHunt(const Sources& accesses, int id) {
  return static_cast<bool>(accesses.Find([&](const auto& access) {
    return access && Holds(access->access_type, TaAccessType::Hunt) && access->id == id;
  }));
}

void ConfirmationFragmentModal::UpdateView(
    const Shared<Network::Response::TargetAccess>& targetAccess) {
  if (!card || !card->fragment || !targetAccess) return;
  const int itemId = card->fragment->item_id;
  // The store puts a new row in when fragments arrive: the row the dialog was opened with would
  // go on showing the count from before the player went to get them.
  const auto held = Data::CardDataManager::GetCardFragmentByItemId(itemId);
  const auto target = targetAccess->GetTypeAndId(Network::TaTargetType::Item, itemId);
  Set(held ? held : card, target ? target->access : Sources{});
}

void ConfirmationFragmentModal::Set(Shared<Data::CardFragmentData> fragmentData,
                                    Sources accessList) {
  card = fragmentData;
  for (const auto& row : rows) {
    if (row) Destroy(row->gameObject());
  }
  rows.clear();
  const auto master = fragmentData ? fragmentData->master_fragment() : nullptr;
  // The rows want no particular item: a quest route opens on its part's own drops.
  constexpr int kNoItem = -1, kNoCount = -1;
  const int have = fragmentData && fragmentData->fragment ? fragmentData->fragment->have_num : 0;
  const int need = master ? master->need_num : 0;
  SetText(textName, fragmentData ? fragmentData->fragment_name() : "");
  SetText(textHave, Format(LocalizeManager::Get("CONTACTS_FRAGMENT_HAVE"), have, need));
  if (cardPartsL && fragmentData) cardPartsL->Init(fragmentData, imageDefault, true);
  std::vector<Shared<ConfirmationAccessUI::Access>> ordered;
  for (const auto& access : accessList)
    if (access && IsShown(accessList, *access)) ordered.push_back(access);
  std::ranges::stable_partition(ordered, [](const auto& access) { return access->is_able != 0; });
  for (const auto& access : ordered) {
    const Ref<GameObject> made = Instantiate(buttonHowToGetPrefab, transButtonRoot);
    made->name = Format("Row{0}", rows.size() + 1);
    made->SetActive(true);
    const auto row = made->GetComponent<ConfirmationAccessUI>();
    row->Init(access, {this, [this] { OnMoveScene(); }}, kNoItem, kNoCount, true);
    rows.push_back(row);
  }
  SetText(textNone, LocalizeManager::Get("HOWTOGET_NONE"));
  SetActive(textNone, accessList.empty());
}

Step ConfirmationFragmentModal::Run() {
  if (anmInOut) co_await anmInOut->In();
  bShown = true;
}

void ConfirmationFragmentModal::Close() {
  if (bFinished) return;
  bFinished = true;
  bRunning = false;
  Common::Loading::LoadingManager::SetTouchBlock(true);
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(CloseStep(this));
}

Step ConfirmationFragmentModal::CloseStep(Ref<ConfirmationFragmentModal> self) {
  const Action<> end = self->endAction;
  if (self->blur) self->blur->Close();
  if (self->anmInOut) co_await self->anmInOut->Out();
  end();
  if (self && self->autoDelete) {
    Destroy(self->gameObject());
  } else if (self) {
    self->gameObject()->SetActive(false);
  }
  Common::Loading::LoadingManager::SetTouchBlock(false);
}

}  // namespace TAVRO::SceneContacts
