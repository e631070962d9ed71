#include "ui_common/card/card_info_modal.h"

#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "home/entry.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;
using SceneContacts::ContactsBigScaleCardModal;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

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

void CardInfoModal::OnEnable() {
  CardInfoUIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &CardInfoModal::Close});
}

void CardInfoModal::OnDisable() {
  CardInfoUIBase::OnDisable();
  BackButtonManager::DelItemBackAction({this, &CardInfoModal::Close});
}

void CardInfoModal::OnDestroy() {
  CardInfoUIBase::OnDestroy();
  if (bigScale) Destroy(bigScale->gameObject());
}

void CardInfoModal::SetActions(Action<> close, Action<> closeBegin, Action<> tree,
                               Ref<GameObject> wait, bool rewardInfo, bool movieStillBtn) {
  closeAction = std::move(close);
  closeBeginAction = std::move(closeBegin);
  treeAction = std::move(tree);
  reopenWait = std::move(wait);
  isRewardInfo = rewardInfo;
  SetMovieStillBtn(movieStillBtn);
  SetBigImageAction({this, &CardInfoModal::OpenBigScale});
}

void CardInfoModal::Init(Shared<Data::CharaCardData> data, Action<> close, Action<> closeBegin,
                         bool rewardInfo, bool useTeamDataSin, Action<> tree, Ref<GameObject> wait,
                         bool movieStillBtn) {
  if (!data || !data->charaCard || !data->master_charaCard()) {
    DestroyLater();
    return;
  }
  SetActions(std::move(close), std::move(closeBegin), std::move(tree), std::move(wait), rewardInfo,
             movieStillBtn);
  CardInfoUIBase::Init(std::move(data), useTeamDataSin);
}

void CardInfoModal::Init(Shared<Data::MemoryCardData> data, Action<> close, Action<> closeBegin,
                         bool rewardInfo, bool useTeamDataSin, Action<> tree, Ref<GameObject> wait,
                         bool movieStillBtn) {
  if (!data || !data->memoryCard || !data->master_memoryCard()) {
    DestroyLater();
    return;
  }
  SetActions(std::move(close), std::move(closeBegin), std::move(tree), std::move(wait), rewardInfo,
             movieStillBtn);
  CardInfoUIBase::Init(std::move(data), useTeamDataSin);
}

void CardInfoModal::Init() {
  CardInfoUIBase::Init();
  if (canvas) layerSortNo = canvas->sortingOrder;
  SetText(closeBtnText, LocalizeManager::Get("CONTACTS_CLOSE"));
  SetButtonListener(closeBtn, {this, &CardInfoModal::Close}, true);
  SetButtonListener(buttonBg, {this, &CardInfoModal::Close}, true);
  if (anim) anim->In();
}

void CardInfoModal::DestroyLater() {
  isClosing = true;
  gameObject()->SetActive(false);
  Destroy(gameObject());
}

void CardInfoModal::Close() {
  if (isClosing) return;
  isClosing = true;
  BackButtonManager::DelItemBackAction({this, &CardInfoModal::Close});
  SePlayer::PlaySE(SeId::Cancel);
  closeBeginAction();
  ModalManager::StartCoroutineByInstance(CloseProc());
}

// Runs on the dialog service, so that it ends even when the opener goes first.
Step CardInfoModal::CloseProc() {
  const Ref<CardInfoModal> self = this;
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (!self) co_return;
  Home::SetLauncherEnable(true);
  closeAction();
  Destroy(gameObject());
}

// A copy of the full-size art of its own, which this dialog destroys with itself.
void CardInfoModal::OpenBigScale(BigScaleData data) {
  if (!bigScale) {
    bigScale = ModalManager::OpenFeature<ContactsBigScaleCardModal>(kBigScaleTemplatePath);
    if (!bigScale) return;
    bigScale->Init({this, &CardInfoModal::CloseBigScale}, isRewardInfo);
  }
  bigScale->gameObject()->SetActive(true);
  bigScale->Set(data);
}

void CardInfoModal::CloseBigScale() {
  if (bigScale) Destroy(bigScale->gameObject());
  bigScale = nullptr;
}

void CardInfoModal::GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId) {
  treeAction();
  if (reopenWait) {
    SceneContacts::EnhanceTreeOption::preModal().push_back(reopenWait);
    reopenWait->SetActive(false);
  }
  Close();
  CardInfoUIBase::GoEnhanceTree_Collection(cardId, cardType, collectionId);
}

}  // namespace TAVRO::Modal
