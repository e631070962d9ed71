/*
 * Shows one card's art enlarged, closes on a tap, and offers buttons to switch the picture and to
 * share it. Init wires the buttons and comes before Set, which reads the reward flag it stores,
 * draws the card and starts the tap watcher. The watcher polls touches itself, so isChangeImage
 * and isShareProc tell it which taps belong to the buttons. The steps hold a Ref to the modal and
 * test it after waiting, as it may be gone by then. Closing stops the watcher, plays the out
 * animation and then calls the caller's end action.
 */
#include "ui_common/card/contacts_big_scale_card_modal.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/graphics/screen_space.h"
#include "platform/share/share.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/card/contacts_share_modal.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Common::Card::CardLUI;
using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr std::string_view kShareFileName = "cs.png";
constexpr int kCardMovie = 0;

// What the share choice answered.
struct ShareMarks {
  bool answered = false;
  bool movie = false;
  bool end = false;
};

// A tap is a first finger lifted in this frame.
bool IsTapEnded() {
  const auto touches = engine::Input::touches();
  return !touches.empty() && touches.front().phase == engine::TouchPhase::Ended;
}

std::string ShareMessage() {
  return Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareMessage);
}

}  // namespace

COMPONENT(ContactsBigScaleCardModal)

void ContactsBigScaleCardModal::Init(Action<> endAction, bool rewardInfo) {
  closeAction = std::move(endAction);
  isRewardInfo = rewardInfo;
  SetActive(imageChangeDisable, false);
  SetButtonListener(ShareBtn, {this, &ContactsBigScaleCardModal::Share});
  SetButtonListener(ImageChangeBtn, {this, &ContactsBigScaleCardModal::ImageChange});
  SetText(imageChangeText, LocalizeManager::Get("CONTACTS_IMAGE_CHANGE_BTN"));
  SetText(ShareText, LocalizeManager::Get("CONTACTS_SHARE_BTN"));
}

// The result can be null, so callers test it before reading the row or the master data.
Shared<Data::CardData> ContactsBigScaleCardModal::Card() const {
  if (isRewardInfo) {
    if (isChara) return CardDataManager::GetCharaCardByCardID_NoUser(cardID, 1);
    return CardDataManager::GetMemoryCardByCardID_NoUser(cardID, 1);
  }
  if (isChara) return CardDataManager::GetCharaCardByCardID(cardID);
  return CardDataManager::GetMemoryCardByCardID(cardID);
}

void ContactsBigScaleCardModal::Set(const BigScaleData& data) {
  cardID = data.cardId;
  isChara = data.IsChara;
  imageID = data.imageId;
  imageChangeAction = data.imageChange;
  // One above the given order puts the viewer over a canvas of that order: 10 becomes 11. At 0 or
  // below the canvas keeps its own order.
  if (data.sortingOrder > 0 && canvas) canvas->sortingOrder = data.sortingOrder + 1;
  // Relies on the order of CardLUI::Type: character 0, memory 1, and the two reward forms 2
  // higher, so a memory card shown as a reward is 3.
  const auto type = static_cast<CardLUI::Type>((isChara ? 0 : 1) + (isRewardInfo ? 2 : 0));
  cardL->Init(type, cardID, imageID, nullptr, -1, true, true);
  const auto card = Card();
  // With a highest picture number of 0 there is no other picture to switch to, so the button is
  // hidden.
  SetActive(ImageChangeBtn, card && card->row().max_image_no != 0);
  // Set may run again on the same modal. The earlier watcher is stopped so that two of them do not
  // answer one tap.
  watetap.Stop();
  watetap = Modal::ModalManager::StartCoroutineByInstance(WaitTap());
  BackButtonManager::SetBackAction({this, &ContactsBigScaleCardModal::Close});
}

bool ContactsBigScaleCardModal::IsOnImageChangeButton() const {
  if (!btnRect) return false;
  for (const auto& touch : engine::Input::touches())
    if (engine::ContainsScreenPoint(*btnRect, touch.position)) return true;
  const Vec2 mouse = engine::Input::mousePosition();
  // A pointer at exactly (0, 0) is taken as no pointer at all.
  return mouse != Vec2{0, 0} && engine::ContainsScreenPoint(*btnRect, mouse);
}

Step ContactsBigScaleCardModal::WaitTap() {
  const Ref<ContactsBigScaleCardModal> self = this;
  // This frame and the opening animation are waited out, so a finger lifted meanwhile does not
  // close the viewer.
  co_await NextFrame();
  while (self && anim && anim->IsPlaying()) co_await NextFrame();
  while (self) {
    co_await NextFrame();
    // The host shows the viewer once its picture has loaded. A tap before that would close it
    // unseen, and the showing that follows would leave it up with nothing to close it.
    if (!self || !gameObject()->activeInHierarchy()) continue;
    // The image-change button's own tap: its flag may be set before or after this step sees the
    // finger lift in that frame, so it is spent on the next resumption either way.
    if (isChangeImage) {
      isChangeImage = false;
      continue;
    }
    if (!IsTapEnded()) continue;
    // Taps are ignored while a share is running or the simple loading overlay is up.
    if (isShareProc || Common::Loading::LoadingManager::IsViewSimple()) continue;
    // Catches the button's tap when its flag is not set yet. The button must be both active and
    // interactable; otherwise its area counts as any other place and the tap closes the viewer.
    if (ImageChangeBtn->gameObject()->activeInHierarchy() && ImageChangeBtn->interactable &&
        IsOnImageChangeButton())
      continue;
    Close();
    co_return;
  }
}

void ContactsBigScaleCardModal::ImageChange() {
  // Set before the early returns, so that a tap on the button that changes nothing still does not
  // close the viewer.
  isChangeImage = true;
  if (imageChangeDisable && imageChangeDisable->activeSelf()) return;
  SePlayer::PlaySE(SeId::Select);
  const auto card = isChara
                        ? Shared<Data::CardData>(CardDataManager::GetCharaCardByCardID(cardID))
                        : Shared<Data::CardData>(CardDataManager::GetMemoryCardByCardID(cardID));
  if (!card) return;
  // Must come before imageID changes, because it unloads the still of the picture being left.
  if (card->master().is_movie_still == 1 && Data::SaveData::Instance().userData.IsStillOn())
    StartCoroutine(CardLUI::UnloadStill(card->master().card_code, imageID));
  // Steps through 0 to max_image_no and wraps: with a highest number of 2 the pictures go 0, 1, 2,
  // 0.
  imageID = imageID < card->row().max_image_no ? imageID + 1 : 0;
  // The row takes the new number at once, and the request below is started without waiting for its
  // reply.
  card->row().image_no = imageID;
  cardL->Init(isChara ? CardLUI::Type::Character : CardLUI::Type::Memory, cardID, imageID, nullptr,
              -1, true, true);
  Modal::ModalManager::StartCoroutineByInstance(ContactsApiManager::CardSetImage(cardID, imageID));
  imageChangeAction();
}

void ContactsBigScaleCardModal::Share() {
  // Set before the step starts, so the watcher does not take the share tap, or one during the
  // share, as a wish to close.
  isShareProc = true;
  SePlayer::PlaySE(SeId::DecideSmall);
  Modal::ModalManager::StartCoroutineByInstance(ShareProc());
}

void ContactsBigScaleCardModal::RestoreShareButtons(bool imageChangeWasActive) {
  if (imageChangeWasActive) SetActive(ImageChangeBtn, true);
  SetActive(ShareBtn, true);
  isShareProc = false;
}

Step ContactsBigScaleCardModal::ShareProc() {
  const Ref<ContactsBigScaleCardModal> self = this;
  // Remembered before hiding, so that restoring does not bring up a button that Set had hidden for
  // a card with one picture.
  const bool imageChangeWasActive = ImageChangeBtn->gameObject()->activeSelf();
  SetActive(ImageChangeBtn, false);
  SetActive(ShareBtn, false);
  const auto card = Card();
  const std::string cardCode = card ? card->master().card_code : "";
  // Shared with the choice's callbacks, so the marks stay valid for them even if this step has
  // already ended.
  const auto marks = MakeShared<ShareMarks>();
  // Only a card with a movie still is asked which form to share. For others the marks stay false
  // and the picture branch runs.
  if (card && card->master().is_movie_still == 1 && shareModal) {
    const auto choice =
        Instantiate(Ref<GameObject>(shareModal))->GetComponent<ContactsShareModal>();
    choice->gameObject()->SetActive(true);
    choice->Init(LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_TEXT"),
                 LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_IMAGE"),
                 {this, [marks] { marks->answered = true; }},
                 LocalizeManager::Get("MOVIE_STILL_SHARE_SELECT_MOVIE"),
                 {this, [marks] { marks->answered = marks->movie = true; }},
                 LocalizeManager::Get("CONTACTS_CANCEL"),
                 {this, [marks] { marks->answered = marks->end = true; }}, nullptr);
    while (self && !marks->answered) co_await NextFrame();
    if (!self) co_return;
    // Cancel sets both answered and end: the first ends the wait, the second brings the buttons
    // back without sharing.
    if (marks->end) {
      RestoreShareButtons(imageChangeWasActive);
      co_await NextFrame();
      co_return;
    }
  }
  if (marks->movie) {
    co_await OrbisUtil::Share::MovieShare::CardMovieShare(cardCode, imageID, kCardMovie, "");
  } else if (cardL && shareCameraPrefab) {
    const Ref<GameObject> camera = Instantiate(Ref<GameObject>(shareCameraPrefab));
    camera->SetActive(true);
    const Ref<RawImage> picture = cardL->Image();
    // The picture's height sets the capture size; without a picture it is 0.
    const int size = picture ? static_cast<int>(picture->transform()->rect().height) : 0;
    co_await OrbisUtil::Share::Share::ShareTexture(
        cardL->gameObject(), camera->GetComponent<engine::Camera>(), ShareMessage(),
        std::string(kShareFileName), 0, 0, size);
    // The camera is made for this one capture and removed once the share step has ended.
    Destroy(camera);
  }
  if (self) RestoreShareButtons(imageChangeWasActive);
}

void ContactsBigScaleCardModal::Close() {
  // Stopped first, so that another tap during the out animation cannot start a second close.
  watetap.Stop();
  SePlayer::PlaySE(SeId::Cancel);
  Modal::ModalManager::StartCoroutineByInstance(CloseProc());
}

Step ContactsBigScaleCardModal::CloseProc() {
  const Ref<ContactsBigScaleCardModal> self = this;
  // Names the same object and method that Set registered, so that the back button no longer leads
  // to Close while the viewer goes away.
  BackButtonManager::DelBackAction({this, &ContactsBigScaleCardModal::Close});
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  co_await NextFrame();
  // Comes last, after the animation and one more frame, and is skipped if the modal has gone in
  // the meantime.
  if (self) closeAction();
}

}  // namespace TAVRO::SceneContacts
