/*
 * Runs the dialog that lists where one card can be had, split between a view with the widgets,
 * animations and back key, and a controller that builds the rows and says when to end. The
 * controller's Open fills the dialog straight away and returns a step that plays the opening,
 * waits for Finish, plays the closing and destroys the dialog. Rows come from the target access
 * record and are rebuilt as a whole when a newer one arrives. The running step holds the
 * controller strongly, while the view and the button callbacks hold it weakly and so do not
 * prolong its life.
 */
#include "ui_common/how_to_get/modal_how_to_get_card.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/cards/card_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;

// Open is a plain function that returns a step, not a coroutine itself, so with no view it needs
// an empty step to hand back.
Step NoDialog() { co_return; }

// Held by the step, the controller lives as long as its dialog runs.
Step RunCardDialog(std::shared_ptr<HowToGetCardController> controller) {
  // The dialog can be destroyed during any wait, for instance by a jump, so it is tested again
  // after each one before it is touched. A Finish that comes during the opening animation is not
  // lost: the flag is already set when the loop is reached, and closing starts at once.
  const Ref<ModalHowToGetCard> dialog = controller->View();
  co_await dialog->Open();
  while (dialog && !controller->IsFinished()) co_await NextFrame();
  if (!dialog) co_return;
  co_await dialog->Close();
  if (!dialog) co_return;
  dialog->Controller.reset();
  Destroy(dialog->gameObject());
}

}  // namespace

COMPONENT(ModalHowToGetCard)

void ModalHowToGetCard::Awake() {
  SetText(textTitle, LocalizeManager::Get("HOWTOGET_CARD_TITLE"));
  SetText(textMessage, "");
  SetText(textCardName, "");
  SetActive(buttonParts, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

// The back key presses the close button, sound and all.
void ModalHowToGetCard::ClickClose() {
  if (buttonClose) buttonClose->EngineButton()->onClick.Invoke();
}

void ModalHowToGetCard::OnEnable() {
  BackButtonManager::SetBackAction({this, &ModalHowToGetCard::ClickClose});
}

void ModalHowToGetCard::OnDisable() {
  // Names the same owner and method as OnEnable, so that a hidden dialog no longer answers the
  // back key.
  BackButtonManager::DelItemBackAction({this, &ModalHowToGetCard::ClickClose});
}

void ModalHowToGetCard::SetSortingOrder(int order) {
  if (canvas) canvas->sortingOrder = order;
}

Step ModalHowToGetCard::Open() {
  if (anmInOut) co_await anmInOut->In();
}

Step ModalHowToGetCard::Close() {
  if (modalBlur) modalBlur->Close();
  if (anmInOut) co_await anmInOut->Out();
}

// The flag is kept only to be passed on to the fragment dialog; destroying the card dialog itself
// is left to the OnMoveScene action its opener sets.
HowToGetCardController::HowToGetCardController(Ref<ModalHowToGetCard> _view,
                                               TargetAccess _targetAccess, bool _bDestroyBySelect)
    : view(std::move(_view)),
      targetAccess(std::move(_targetAccess)),
      bDestroyBySelect(_bDestroyBySelect) {}

Step HowToGetCardController::Open(int cardId) {
  if (!view) return NoDialog();
  // Requires the controller to be owned by a shared_ptr already, as it is when the opener makes it
  // with make_shared.
  const auto self = shared_from_this();
  const Ref<ModalHowToGetCard> dialog = view;
  dialog->Controller = self;
  bFinished = false;
  // Must be set before SetRows, which takes the card from here, as does every later UpdateView.
  CardId = cardId;
  ClearRows();
  UIBase::SetText(dialog->textMessage, LocalizeManager::Get("HOWTOGET_CARD_MESSAGE"));
  const std::weak_ptr<HowToGetCardController> weak = self;
  const Action<> finish{dialog, [weak] {
                          if (const auto controller = weak.lock()) controller->Finish();
                        }};
  if (dialog->buttonClose)
    dialog->buttonClose->Init(LocalizeManager::Get("HOWTOGET_CARD_CLOSE"), finish);
  if (dialog->buttonBg) {
    dialog->buttonBg->seId = Util::Sound::SeId::Cancel;
    dialog->buttonBg->SetButtonListener(finish);
  }
  dialog->gameObject()->SetActive(true);

  const auto& tables = Network::ResponseCache::Tables();
  const auto chara = tables.GetCharaCard(cardId);
  // Memory cards are searched only when no character card has this id. An id found in neither
  // table gives an empty name and is drawn as the character type.
  const auto memory = chara ? nullptr : tables.GetMemoryCard(cardId);
  const std::string name = chara ? chara->card_name : memory ? memory->card_name : "";
  if (const Ref<Text> label = dialog->textCardName) {
    UIBase::SetText(label, Common::MessageUtility::GetEllipsis(
                               name, label, label->transform()->rect().size(), 1, false));
  }
  const Ref<GameObject> card = Instantiate(dialog->cardLSPrefab, dialog->transCardRoot);
  if (const auto cardUi = card->GetComponent<Common::Card::CardLUI>()) {
    cardUi->Init(memory ? Common::Card::CardLUI::Type::MemoryNoUser
                        : Common::Card::CardLUI::Type::CharacterNoUser,
                 cardId, -1, {}, -1, false, true);
  }
  SetRows();
  return RunCardDialog(self);
}

// Needs an earlier Open, which sets the card the rows are built for. Name, picture and buttons
// stay as they are.
void HowToGetCardController::UpdateView(TargetAccess _targetAccess) {
  targetAccess = std::move(_targetAccess);
  ClearRows();
  SetRows();
}

// The none text follows the rows on every rebuild: one left from before would say "none" over the
// rows a newer answer brought, or be missing under none.
void HowToGetCardController::SetRows() {
  SetAccess(CardId, true);
  SetRoute(CardId);
  SetAccess(CardId, false);
  UIBase::SetText(view->textNone, LocalizeManager::Get("HOWTOGET_NONE"));
  UIBase::SetActive(view->textNone, accessUis.empty());
}

Ref<SceneContacts::ConfirmationAccessUI> HowToGetCardController::AddRow() {
  const Ref<GameObject> row = Instantiate(view->buttonHowToGetPrefab, view->transButtonRoot);
  row->name = Format("Row{0}", accessUis.size() + 1);
  row->SetActive(true);
  const auto widget = row->GetComponent<SceneContacts::ConfirmationAccessUI>();
  accessUis.push_back(widget);
  return widget;
}

void HowToGetCardController::ClearRows() {
  for (const auto& row : accessUis) {
    if (row) Destroy(row->gameObject());
  }
  accessUis.clear();
}

// SetRows calls this once with true and once with false, so each shown source gets its row in
// exactly one pass. With sources A closed, B open and C open plus a fragment route, the rows read
// B, C, fragments, A.
void HowToGetCardController::SetAccess(int cardId, bool bAble) {
  if (!targetAccess) return;
  const auto target = targetAccess->GetTypeAndId(Network::TaTargetType::Card, cardId);
  if (!target) return;
  const std::weak_ptr<HowToGetCardController> weak = shared_from_this();
  for (const auto& access : target->access) {
    if ((access->is_able != 0) != bAble || !IsSourceShown(*target, *access)) continue;
    AddRow()->Init(access,
                   {view,
                    [weak] {
                      // The locked pointer keeps the controller alive while OnMoveScene runs, even
                      // if that action destroys the dialog.
                      if (const auto controller = weak.lock()) controller->OnMoveScene();
                    }},
                   -1, -1, false);
  }
}

void HowToGetCardController::SetRoute(int cardId) {
  if (!targetAccess) return;
  for (const auto& fragment : Network::ResponseCache::Tables().master_fragment.list) {
    if (fragment->card_id != cardId) continue;
    const auto target = targetAccess->GetTypeAndId(Network::TaTargetType::Item, fragment->item_id);
    // A fragment without a record is passed over, and a later fragment of the same card may still
    // supply the route. A record with an empty source list does get a row, and the dialog it opens
    // then shows its none text.
    if (!target) continue;
    const std::weak_ptr<HowToGetCardController> weak = shared_from_this();
    const auto sources = target->access;
    AddRow()->InitForHowToGetRute(SceneContacts::HowToGetRouteType::Fragment,
                                  {view, [weak, cardId, sources] {
                                     const auto self = weak.lock();
                                     if (!self) return;
                                     const Ref<ModalHowToGetCard> dialog = self->view;
                                     // The fragment dialog becomes a sibling of this one, one
                                     // order above it. It receives this controller's OnMoveScene,
                                     // so with the destroy flag set a jump from there removes the
                                     // fragment dialog first, then the card dialog, and then tells
                                     // the original caller.
                                     ModalManager::OpenHowToGetCardFragment(
                                         cardId, sources, dialog->transform()->parent(),
                                         dialog->SortingOrder() + 1, self->bDestroyBySelect,
                                         self->OnMoveScene);
                                   }});
    // Stops at the first fragment that has a record, so a card gets at most one fragment row.
    return;
  }
}

}  // namespace TAVRO::Modal
