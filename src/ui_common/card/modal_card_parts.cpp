/*
 * Shows how many of a card's fragments are held and ends in one of two ways, by closing or by
 * composing. Both Init overloads fill the dialog through SetContent and differ in the buttons they
 * offer and the actions they keep. Run plays the opening, waits for isFinished, plays the closing
 * and destroys the object. The click handlers call the caller's action and set that flag. Init
 * registers the back key's action, and it is removed by a click or, failing that, by OnDestroy.
 */
#include "ui_common/card/modal_card_parts.h"

#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/items/item_data_manager.h"
#include "ui_common/card/card_parts_l_ui.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;

// A card without a fragment record counts as none held.
int HeldOf(const Data::CardFragmentData& parts) {
  return parts.fragment ? parts.fragment->have_num : 0;
}

}  // namespace

COMPONENT(ModalCardParts)

void ModalCardParts::Awake() {
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
  SetText(textNameCardParts, "");
  SetText(textSentence, "");
  SetText(textProgress, "");
  SetActive(cardImageDefault, true);
}

// A dialog thrown away unanswered takes its back action with it: left on the stack, it would do
// nothing and hold the back key.
void ModalCardParts::OnDestroy() {
  UIBase::OnDestroy();
  BackButtonManager::DelItemBackAction({this, &ModalCardParts::OnClick_Close});
  onClose = nullptr;
  onComposite = nullptr;
}

// Without a master row this returns before filling anything in, and the area behind the frame gets
// no handler. The close or cancel button and the back key still work, because both Init overloads
// set them up whatever the result.
bool ModalCardParts::SetContent(const Shared<Data::CardFragmentData>& parts,
                                bool isMovieStillMark) {
  if (!parts || !parts->master_fragment()) return false;
  cardImage->Init(parts, cardImageDefault, isMovieStillMark);
  const auto item = Data::ItemDataManager::Get(parts->master_fragment()->item_id);
  // An item without master data leaves the name and description alone; the progress below is still
  // shown.
  if (const auto master = item ? item->MasterData() : nullptr) {
    SetText(textNameCardParts, master->title);
    SetText(textSentence, master->detail);
  }
  const int need = parts->master_fragment()->need_num;
  slider->maxValue = static_cast<float>(need);
  slider->SetValueWithoutNotify(static_cast<float>(HeldOf(*parts)));
  // The held count is passed on uncapped, so 12 held of 10 needed gives the text 12 and 10.
  SetText(textProgress,
          Format(LocalizeManager::Get("GACHA_MODAL_CARDPARTS_PROGRESS"), HeldOf(*parts), need));
  SetEventTriggerOnClick(eventTriggerBack,
                         {this, [this] {
                            Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                            OnClick_Close();
                          }});
  return true;
}

void ModalCardParts::Init(Shared<Data::CardFragmentData> fragmentData, Action<> close,
                          bool isMovieStillMark) {
  SetActive(closeButton, true);
  SetActive(cancelButton, false);
  SetActive(compositeButton, false);
  SetContent(fragmentData, isMovieStillMark);
  closeButton->Init(LocalizeManager::Get("CARDPARTS_DETAIL_CLOSE"),
                    {this, &ModalCardParts::OnClick_Close});
  onClose = std::move(close);
  BackButtonManager::SetBackAction({this, &ModalCardParts::OnClick_Close});
}

void ModalCardParts::Init(Shared<Data::CardFragmentData> fragmentData, Action<> close,
                          Action<> composite, bool isMovieStillMark) {
  SetActive(closeButton, false);
  SetActive(cancelButton, true);
  SetActive(compositeButton, true);
  const bool known = SetContent(fragmentData, isMovieStillMark);
  cancelButton->Init(LocalizeManager::Get("CARDPARTS_DETAIL_CANCEL"),
                     {this, &ModalCardParts::OnClick_Close});
  // The id is copied into the button's action, which therefore needs no fragment data later. The
  // -1 goes with a hidden button, as the test below also requires `known`.
  const int itemId = known ? fragmentData->master_fragment()->item_id : -1;
  compositeButton->Init(LocalizeManager::Get("CARDPARTS_DETAIL_COMPOSITE"),
                        {this, [this, itemId] { OnClick_Composite(itemId); }});
  // With 10 needed, 9 held hides the button and 10 shows it. `known` has to be tested first, since
  // it guards the reads of the fragment data after it.
  SetActive(compositeButton,
            known && HeldOf(*fragmentData) >= fragmentData->master_fragment()->need_num);
  onClose = std::move(close);
  onComposite = std::move(composite);
  BackButtonManager::SetBackAction({this, &ModalCardParts::OnClick_Close});
}

// Once only: the buttons act once, but the area behind the frame answers every tap, so a tap
// there after a button (or a second one) would call the caller's action again while it closes.
void ModalCardParts::OnClick_Close() {
  if (isFinished) return;
  BackButtonManager::DelItemBackAction({this, &ModalCardParts::OnClick_Close});
  onClose();
  isFinished = true;
}

// The card app opens on the fragment's tab, offering its composition.
void ModalCardParts::OnClick_Composite(int fragmentItemId) {
  if (isFinished) return;
  BackButtonManager::DelItemBackAction({this, &ModalCardParts::OnClick_Close});
  // The target fragment is stored before the scene is started, so that it is already in place when
  // the card app opens.
  SceneContacts::SceneContacts::option.SelectCardPartsItemId = fragmentItemId;
  SceneContacts::SceneContacts::PlayContactsScene();
  onComposite();
  isFinished = true;
}

Step ModalCardParts::Run() {
  // A click during the opening only sets the flag; the opening runs to its end, the wait is
  // skipped and the closing follows.
  if (animInOut) co_await animInOut->In();
  while (!isFinished) co_await NextFrame();
  if (animInOut) co_await animInOut->Out();
  Destroy(gameObject());
}

}  // namespace TAVRO::Modal
