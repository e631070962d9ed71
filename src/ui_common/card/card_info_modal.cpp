#include "ui_common/card/card_info_modal.h"

#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "data/tutorial/tutorial_manager.h"
#include "phone_frame/entry.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;
using SceneContacts::ContactsBigScaleCardModal;
using SceneContacts::EnhanceTreeOption;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The first run explains the memory card's details before the back key may close them.
bool IsMemoryLessonRunning() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Quest,
                                                   Tutorial::TutorialStep::TeamEdit2);
}

// A card missing from the master data has no name, art or values to show: the dialog would throw
// half-way through filling itself and stay up half-built, so it closes at once instead.
bool IsShowable(const Shared<Data::CharaCardData>& data) {
  return data && data->charaCard && data->master_charaCard();
}

bool IsShowable(const Shared<Data::MemoryCardData>& data) {
  return data && data->memoryCard && data->master_memoryCard();
}

}  // namespace

COMPONENT(CardInfoModal)

Ref<CardInfoModal> CardInfoModal::Open(Ref<Transform> parent) {
  return ModalManager::OpenFeature<CardInfoModal>(kTemplatePath, parent);
}

void CardInfoModal::Awake() {
  CardInfoUIBase::Awake();
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
}

// Hidden while the tree shows, the dialog gives up the back key, so that a press goes to the
// screens over it and never closes the dialog unseen (an app shown during the first lessons pushes
// no back action of its own).
void CardInfoModal::OnEnable() {
  CardInfoUIBase::OnEnable();
  if (holdsBackKey) BackButtonManager::SetBackAction({this, &CardInfoModal::Close});
}

void CardInfoModal::OnDisable() {
  CardInfoUIBase::OnDisable();
  BackButtonManager::DelItemBackAction({this, &CardInfoModal::Close});
}

// The full-size art lies outside the dialog, and its close action is the dialog's: left behind,
// it could never be closed.
void CardInfoModal::OnDestroy() {
  CardInfoUIBase::OnDestroy();
  BackButtonManager::DelItemBackAction({this, &CardInfoModal::Close});
  if (bigScale) Destroy(bigScale->gameObject());
}

void CardInfoModal::HoldBackKey() {
  holdsBackKey = true;
  BackButtonManager::DelItemBackAction({this, &CardInfoModal::Close});
  BackButtonManager::SetBackAction({this, &CardInfoModal::Close});
}

template <class Card>
bool CardInfoModal::Show(Shared<Card> data, Action<> onClosed, Action<> onCloseBegin,
                         bool rewardInfo, bool useTeamDataSin, Action<> tree,
                         Ref<GameObject> reopenWaitOb, bool movieStillBtn) {
  if (!IsShowable(data)) {
    Destroy(gameObject());
    onClosed();
    return false;
  }
  isRewardInfo = rewardInfo;
  SetMovieStillBtn(movieStillBtn);
  CardInfoUIBase::Init(std::move(data), useTeamDataSin);
  SetBigImageAction({this, &CardInfoModal::BigImage});
  goTree = std::move(tree);
  reopenWaitObj = std::move(reopenWaitOb);
  if (onClosed) closeEvent = std::move(onClosed);
  if (onCloseBegin) closeBeginEvent = std::move(onCloseBegin);
  return true;
}

void CardInfoModal::Init(Shared<Data::CharaCardData> data, Action<> onClosed, Action<> onCloseBegin,
                         bool rewardInfo, bool useTeamDataSin, Action<> tree,
                         Ref<GameObject> reopenWaitOb, bool movieStillBtn) {
  if (Show(std::move(data), std::move(onClosed), std::move(onCloseBegin), rewardInfo,
           useTeamDataSin, std::move(tree), std::move(reopenWaitOb), movieStillBtn))
    HoldBackKey();
}

void CardInfoModal::Init(Shared<Data::MemoryCardData> data, Action<> onClosed,
                         Action<> onCloseBegin, bool rewardInfo, bool useTeamDataSin, Action<> tree,
                         Ref<GameObject> reopenWaitOb, bool movieStillBtn) {
  if (Show(std::move(data), std::move(onClosed), std::move(onCloseBegin), rewardInfo,
           useTeamDataSin, std::move(tree), std::move(reopenWaitOb), movieStillBtn) &&
      !IsMemoryLessonRunning())
    HoldBackKey();
}

void CardInfoModal::Init() {
  CardInfoUIBase::Init();
  if (canvas) layerSortNo = canvas->sortingOrder;
  PhoneFrame::SetFrameActive(false);
  SetText(closeBtnText, LocalizeManager::Get("CONTACTS_CLOSE_BTN"));
  SetButtonListener(closeBtn, {this, &CardInfoModal::Close});
  SetButtonListener(backGroundButton, {this, &CardInfoModal::Close});
  // The in-clip plays as the dialog appears.
  if (anim) anim->In();
}

bool CardInfoModal::IsEndInAnim() const { return anim && anim->IsPlaying(); }

// Once only: a tap and the back key in one frame would run the close callback twice.
void CardInfoModal::Close() {
  if (isClosing) return;
  CloseQuietly();
  SePlayer::PlaySE(SeId::Cancel);
}

void CardInfoModal::CloseQuietly() {
  if (isClosing) return;
  isClosing = true;
  ModalManager::StartCoroutineByInstance(CloseProc());
}

// Runs on the dialog service: on the dialog, a step ended by the opener going first would leave
// input switched off for good.
Step CardInfoModal::CloseProc() {
  const Ref<CardInfoModal> self = this;
  holdsBackKey = false;
  BackButtonManager::DelItemBackAction({this, &CardInfoModal::Close});
  closeBeginEvent();
  EventSystemInstance::SetEnabled(false);
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeEvent();
  // A dialog thrown away while it played out must not leave the screen deaf.
  EventSystemInstance::SetEnabled(true);
  PhoneFrame::SetFrameActive(true);
  if (self) Destroy(gameObject());
}

void CardInfoModal::BigImage(BigScaleData data) {
  const Ref<ContactsBigScaleCardModal> viewer =
      Instantiate(scal)->GetComponent<ContactsBigScaleCardModal>();
  bigScale = viewer;
  // Weak: the viewer holds its own end action, which must not keep it.
  const Weak<ContactsBigScaleCardModal> own = viewer;
  viewer->Init({this,
                [own] {
                  if (const Ref<ContactsBigScaleCardModal> open = own) Destroy(open->gameObject());
                }},
               isRewardInfo);
  viewer->gameObject()->SetActive(false);
  viewer->Set(data);
  StartCoroutine(ShowBigScale(viewer));
}

// Shown once its art is in, so that it never opens on the placeholder.
Step CardInfoModal::ShowBigScale(Ref<ContactsBigScaleCardModal> viewer) {
  while (Common::Card::CardLUI::isloading()) co_await NextFrame();
  if (viewer) viewer->gameObject()->SetActive(true);
}

void CardInfoModal::GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId) {
  if (goTree) {
    EnhanceTreeOption::collectionId = collectionId;
    EnhanceTreeOption::cardData.SetDataByCardId(Card()->row().card_id, isChara);
    EnhanceTreeOption::preModal().push_back(gameObject());
    goTree();
    return;
  }
  EnhanceTreeOption::SetAction({this, [this] { gameObject()->SetActive(false); }},
                               {this, [this] { ModalManager::StartCoroutineByInstance(Reopen()); }},
                               {this, &CardInfoModal::CloseQuietly});
  CardInfoUIBase::GoEnhanceTree_Collection(cardId, cardType, collectionId);
}

// Back from the tree: shown again once the screen it was opened over is up.
Step CardInfoModal::Reopen() {
  const Ref<CardInfoModal> self = this;
  const Ref<GameObject> wait = reopenWaitObj;
  if (wait) {
    while (wait && !wait->activeInHierarchy()) co_await NextFrame();
    co_await NextFrame();
  }
  if (!self) co_return;
  gameObject()->SetActive(true);
  // Closing the app above clears the back actions pushed over its own: once the apps have
  // settled, the dialog takes its back key again.
  co_await NextFrame();
  while (SceneHome::App::AppSceneManager::IsLoading() ||
         OrbisUtil::Scene::SceneManager::IsLoading())
    co_await NextFrame();
  if (self && holdsBackKey && gameObject()->activeInHierarchy()) HoldBackKey();
}

}  // namespace TAVRO::Modal
