#include "ui_common/how_to_get/confirmation_fragment_modal.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/ui/canvas_extension.h"
#include "ui_common/card/card_parts_s_ui.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(ConfirmationFragmentModal)

void ConfirmationFragmentModal::Awake() {
  CanvasExtension::SetCanvasCamera(canvas);
  SetText(textTitle, LocalizeManager::Get("CONTACTS_CONFIRMATION_TITLE"));
  SetText(textMessage, LocalizeManager::Get("HOWTOGET_CARDPARTS_TEXT"));
  if (buttonClose) {
    buttonClose->Init(LocalizeManager::Get("CONTACTS_CLOSE_BTN"),
                      {this, &ConfirmationFragmentModal::Close});
  }
  if (buttonBg) {
    buttonBg->seId = Util::Sound::SeId::Cancel;
    buttonBg->SetButtonListener({this, &ConfirmationFragmentModal::Close});
  }
  buttonHowToGetPrefab->SetActive(false);
}

void ConfirmationFragmentModal::OnEnable() {
  BackButtonManager::SetBackAction({this, &ConfirmationFragmentModal::Close});
  // Hidden and shown again by the app below it, the dialog picks up where it was.
  if (bRunning) StartCoroutine(Run());
}

void ConfirmationFragmentModal::OnDisable() {
  BackButtonManager::DelItemBackAction({this, &ConfirmationFragmentModal::Close});
}

void ConfirmationFragmentModal::Init(Action<> _endAction, int canvasOrder, bool _isAutoDelete) {
  endAction = std::move(_endAction);
  isAutoDelete = _isAutoDelete;
  if (canvas && canvasOrder > 0) canvas->sortingOrder = canvasOrder;
  bFinished = false;
  bRunning = true;
  StartCoroutine(Run());
}

void ConfirmationFragmentModal::Set(Shared<Data::CardFragmentData> fragmentData,
                                    Sources accessList) {
  for (const auto& row : rows) {
    if (row) Destroy(row->gameObject());
  }
  rows.clear();
  const auto master = fragmentData ? fragmentData->master_fragment() : nullptr;
  const int itemId = fragmentData && fragmentData->fragment ? fragmentData->fragment->item_id : 0;
  // The rows want no particular item: a quest route opens on its part's own drops.
  constexpr int kNoItem = -1, kNoCount = -1;
  const int have = fragmentData && fragmentData->fragment ? fragmentData->fragment->have_num : 0;
  const int need = master ? master->need_num : 0;
  SetText(textName, fragmentData ? fragmentData->fragment_name() : "");
  SetText(textHave, Format(LocalizeManager::Get("CONTACTS_FRAGMENT_HAVE"), have, need));
  if (cardParts && itemId > 0) cardParts->Init(itemId);
  std::vector<Shared<ConfirmationAccessUI::Access>> ordered;
  for (const auto& access : accessList)
    if (access && ConfirmationAccessUI::IsListed(accessList, *access)) ordered.push_back(access);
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
  SetActive(textNone, rows.empty());
}

Step ConfirmationFragmentModal::Run() {
  if (anmInOut && !bShown) co_await anmInOut->In();
  bShown = true;
  while (!bFinished) co_await NextFrame();
  bRunning = false;
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  endAction();
  if (isAutoDelete) {
    Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace TAVRO::SceneContacts
