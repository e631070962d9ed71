/*
 * Makes dialogs from their templates, fills them and records them in one list. An opener first
 * gets a component from CreateCommon or CreateFeature, hands it the caller's texts, data and
 * actions, and puts its object in the list through Append. The text dialogs count on their
 * templates being there, while the feature openers stop when theirs cannot be made. The list is
 * what RemoveAllModalObjects walks on a restart, so a dialog left out of it would be missed.
 */
#include "ui_common/modal/modal_manager.h"

#include "core/behaviour/layer.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "ui_common/card/modal_card_parts.h"
#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_help.h"
#include "ui_common/modal/modal_movie_skip.h"
#include "ui_common/modal/modal_nocta_point.h"
#include "ui_common/modal/modal_notification.h"
#include "ui_common/modal/modal_web_view.h"

namespace TAVRO::Modal {
namespace {

// Indexed by Size, so the order must stay S, M, L: Size::M is 1 and picks Modal/Modal_Common_M.
constexpr std::string_view kCommonPaths[] = {"Modal/Modal_Common_S", "Modal/Modal_Common_M",
                                             "Modal/Modal_Common_L"};
constexpr std::string_view kCardPartsPath = "Modal/Modal_Card_Parts";

}  // namespace

COMPONENT(ModalManager)
RESET_ON_RESTART(Modal, &ModalManager::RemoveAllModalObjects)

void ModalManager::BringToFront(const Ref<ModalCommon>& dialog) {
  const Ref<engine::Canvas> own = dialog ? dialog->Canvas() : nullptr;
  if (!own) return;
  // Starts from the dialog's own order, so it can only rise. With 10 here and others at 12 and 5
  // on the same layer, 12 gives 13 and 5 changes nothing; a single other canvas at 10 would give
  // 11, so ties are broken too.
  int front = own->sortingOrder;
  for (const Ref<GameObject>& root : engine::Scenes::AllRoots()) {
    for (const Ref<engine::Canvas>& other : root->GetComponentsInChildren<engine::Canvas>()) {
      if (other != own && other->sortingLayerName == own->sortingLayerName)
        front = std::max(front, other->sortingOrder + 1);
    }
  }
  own->sortingOrder = front;
}

void ModalManager::Awake() {
  BehaviourSingleton::Awake();
  // With IsDestroy set after the base's Awake, this object goes no further and its layer stays as
  // it was.
  if (IsDestroy) return;
  gameObject()->layer = static_cast<int>(OrbisUtil::Layer::Modal);
}

Ref<GameObject> ModalManager::CreateFromTemplate(std::string_view path,
                                                 const Ref<Transform>& parent) {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(path);
  if (!prefab) return nullptr;
  // A dialog under a caller's own parent may lie outside this object's hierarchy, and its list
  // entry is what lets RemoveAllModalObjects reach it.
  return Instantiate(prefab, parent ? parent : Instance()->transform());
}

// The callers use the result unchecked, so each of the three templates must exist and have a
// ModalCommon on its root object.
Ref<ModalCommon> ModalManager::CreateCommon(Size size) {
  const Ref<GameObject> prefab = Resources::Require<GameObject>(kCommonPaths[ToInt(size)]);
  return Instantiate(prefab, Instance()->transform())->GetComponent<ModalCommon>();
}

Ref<ModalCommon> ModalManager::OpenNoButton(Size size, std::string title, std::string sentence) {
  const Ref<ModalCommon> dialog = CreateCommon(size);
  dialog->InitNoButton(std::move(title), std::move(sentence));
  Append(dialog->gameObject());
  return dialog;
}

Ref<ModalCommon> ModalManager::OpenNoButtonM(std::string title, std::string sentence) {
  return OpenNoButton(Size::M, std::move(title), std::move(sentence));
}

Ref<ModalCommon> ModalManager::Open1Button(Size size, std::string title, std::string sentence,
                                           std::string buttonText, Action<> action, bool bOneShot,
                                           Ref<Texture> texture) {
  const Ref<ModalCommon> dialog = CreateCommon(size);
  // Null when the template holds a plain ModalCommon. A texture passed with such a template is
  // then ignored, and the dialog opens with its text alone.
  const Ref<ModalCommonImage> pictured = dialog.As<ModalCommonImage>();
  if (pictured && texture) {
    pictured->InitImage1Button(std::move(title), std::move(sentence), texture,
                               std::move(buttonText), std::move(action), bOneShot);
  } else {
    dialog->Init1Button(std::move(title), std::move(sentence), std::move(buttonText),
                        std::move(action), bOneShot);
  }
  Append(dialog->gameObject());
  return dialog;
}

Ref<ModalCommon> ModalManager::Open1ButtonM(std::string title, std::string sentence,
                                            std::string buttonText, Action<> action,
                                            bool bOneShot) {
  return Open1Button(Size::M, std::move(title), std::move(sentence), std::move(buttonText),
                     std::move(action), bOneShot);
}

Ref<ModalCommon> ModalManager::Open2Button(Size size, std::string title, std::string sentence,
                                           std::string buttonTextNegative, Action<> actionNegative,
                                           std::string buttonTextPositive, Action<> actionPositive,
                                           bool bOneShotNegative, bool bOneShotPositive,
                                           Ref<Texture> texture, bool isBackButtonPositive) {
  const Ref<ModalCommon> dialog = CreateCommon(size);
  const Ref<ModalCommonImage> pictured = dialog.As<ModalCommonImage>();
  if (pictured && texture) {
    // InitImage2Button has no parameter for the back key, so isBackButtonPositive counts only in
    // the plain branch.
    pictured->InitImage2Button(std::move(title), std::move(sentence), texture,
                               std::move(buttonTextNegative), std::move(actionNegative),
                               std::move(buttonTextPositive), std::move(actionPositive),
                               bOneShotNegative, bOneShotPositive);
  } else {
    dialog->Init2Button(std::move(title), std::move(sentence), std::move(buttonTextNegative),
                        std::move(actionNegative), std::move(buttonTextPositive),
                        std::move(actionPositive), bOneShotNegative, bOneShotPositive,
                        isBackButtonPositive);
  }
  Append(dialog->gameObject());
  return dialog;
}

Ref<ModalCommon> ModalManager::Open2ButtonM(std::string title, std::string sentence,
                                            std::string buttonTextNegative, Action<> actionNegative,
                                            std::string buttonTextPositive, Action<> actionPositive,
                                            bool bOneShotNegative, bool bOneShotPositive) {
  // Leaves the texture null and isBackButtonPositive false; a caller who wants the back key on the
  // positive button has to use Open2Button.
  return Open2Button(Size::M, std::move(title), std::move(sentence), std::move(buttonTextNegative),
                     std::move(actionNegative), std::move(buttonTextPositive),
                     std::move(actionPositive), bOneShotNegative, bOneShotPositive);
}

Ref<ModalCommon> ModalManager::OpenMovieSkipModal(int timeSec, Action<> actionNegative,
                                                  Action<> actionPositive) {
  const Ref<ModalMovieSkip> skip = CreateFeature<ModalMovieSkip>("Modal/Modal_MovieSkip");
  if (!skip) return nullptr;
  // Listed before Open runs, so IsOpen and RemoveAllModalObjects already know the dialog while it
  // opens.
  Append(skip->gameObject());
  skip->Open(timeSec, std::move(actionNegative), std::move(actionPositive));
  return skip;
}

Ref<ModalCardParts> ModalManager::OpenCardPartsDetail(Shared<Data::CardFragmentData> fragmentData,
                                                      Action<> onClose, bool isMovieStillMark) {
  // The last argument has a copy without a ModalCardParts destroyed, where the default would leave
  // it in the scene.
  const Ref<ModalCardParts> dialog = CreateFeature<ModalCardParts>(kCardPartsPath, nullptr, true);
  if (!dialog) return nullptr;
  dialog->Init(std::move(fragmentData), std::move(onClose), isMovieStillMark);
  Append(dialog->gameObject());
  return dialog;
}

Ref<ModalCardParts> ModalManager::OpenCompositeCardPartsDetail(
    Shared<Data::CardFragmentData> fragmentData, Action<> onCancel, Action<> onComposite) {
  const Ref<ModalCardParts> dialog = CreateFeature<ModalCardParts>(kCardPartsPath, nullptr, true);
  if (!dialog) return nullptr;
  // The template is the one OpenCardPartsDetail uses; this Init overload takes two actions, cancel
  // first and compose second.
  dialog->Init(std::move(fragmentData), std::move(onCancel), std::move(onComposite), true);
  Append(dialog->gameObject());
  return dialog;
}

Ref<ModalDetailItem> ModalManager::OpenItemDetail(Shared<Data::ItemData> itemData) {
  const Ref<ModalDetailItem> dialog = CreateFeature<ModalDetailItem>("Modal/Modal_Details_Item");
  if (!dialog) return nullptr;
  // Missing data does not stop the opening: Init returns early on a null item, and the dialog is
  // listed and shown with blank texts.
  dialog->Init(std::move(itemData));
  Append(dialog->gameObject());
  return dialog;
}

// The item's own details: the test filling would name every item "テスト用報酬アイテム" with a test
// description and picture, whatever the id.
Ref<ModalDetailItem> ModalManager::OpenItemDetail(int itemId) {
  return OpenItemDetail(Data::ItemDataManager::Get(itemId));
}

Ref<ModalWebView> ModalManager::OpenWebView(std::string url, bool bBgClose) {
  const Ref<ModalWebView> dialog = CreateFeature<ModalWebView>("Modal/Modal_WebView");
  if (!dialog) return nullptr;
  dialog->Init(std::move(url), bBgClose);
  Append(dialog->gameObject());
  return dialog;
}

// In the list before its step runs, as the ranking and the anniversary (see the header).
Step ModalManager::OpenNotification(Shared<Network::Response::Info::List> info) {
  const Ref<ModalNotification> dialog = OpenFeature<ModalNotification>("Modal/Modal_Notification");
  if (dialog) co_await dialog->ViewInfo(std::move(info));
}

// Both open on the scene manager's host, so the step outlives whichever screen asked for it.
Ref<Option::Modal::ModalHelp> ModalManager::OpenHelp() {
  const Ref<Option::Modal::ModalHelp> dialog =
      CreateFeature<Option::Modal::ModalHelp>(Option::Modal::ModalHelp::kPrefabPath);
  if (!dialog) return nullptr;
  // Started before Append, but nothing is awaited in between, so the dialog is listed by the time
  // the caller gets it. The caller can still set IsAutoDelete then, as it is read only at closing.
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(dialog->Open());
  Append(dialog->gameObject());
  return dialog;
}

Ref<Option::Modal::ModalNoctaPoint> ModalManager::OpenViewNoctaPoints() {
  // The path is kept in ModalHelp, whose CheckItem topic opens this dialog through here.
  const auto dialog =
      CreateFeature<Option::Modal::ModalNoctaPoint>(Option::Modal::ModalHelp::kNoctaPointPath);
  if (!dialog) return nullptr;
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(dialog->Open());
  Append(dialog->gameObject());
  return dialog;
}

void ModalManager::RemoveAllModalObjects() {
  std::vector<Ref<GameObject>>& list = ObjectList();
  // Walks a copy, so the loop stays valid even if destroying a dialog changes the list. Entries of
  // dialogs that destroyed themselves test false and are skipped.
  for (const Ref<GameObject>& dialog : std::vector(list)) {
    if (dialog) Destroy(dialog);
  }
  list.clear();
}

}  // namespace TAVRO::Modal
