/*
 * Lists the server's tips as rows copied from a hidden template, each with a button chosen by the
 * tip's target. A press on such a button goes through Leave, which locks the buttons and has both
 * dialogs closed before the next screen loads. Closing waits for the out animation and then
 * destroys the dialog, and its rows are destroyed with it. The back key's action is set in Init
 * and removed on leaving or when the dialog is disabled.
 */
#include "quest/ui/next_open_tips_modal_ui.h"

#include "content/localize/localize_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "data/quests/scene_option.h"
#include "quest/ui/next_open_require_modal_setting.h"
#include "shop/entry.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(NextOpenTipsModalUI)

namespace {

using Localize::LocalizeManager;
using SceneBattle::UI::BattleGameoverTipsUI;
using SceneHome::App::AppSceneManager;

/// Where a tip's button leads.
enum class TipTarget { Enhance = 1, Gacha = 2, Shop = 3 };

}  // namespace

void NextOpenTipsModalUI::Init(const Array<Shared<Network::Response::TipRow>>& tips) {
  // The template itself stays hidden; AddTip activates each copy.
  SetActive(tipsUI, false);
  SetText(titleText.get(), LocalizeManager::Get("QUEST_TIPS_MODAL_TITLE"));
  SetText(closeButtonText.get(), LocalizeManager::Get("QUEST_MODAL_CLOSE"));
  const Action<> close{this, [this] { StartCoroutine(CloseModal()); }};
  SetButtonListener(closeButton.get(), close, true);
  SetButtonListener(blackBase.get(), close, true);
  BackButtonManager::SetBackAction({this, &NextOpenTipsModalUI::closeAction});
  // Every tip, in the server's order.
  for (const auto& tip : tips)
    if (tip) AddTip(*tip);
  // Done after the rows are added, so that the button's parent ends up last among its siblings.
  if (closeButton) closeButton->transform()->parent()->SetAsLastSibling();
}

// A target_type of 2 gives a gacha button. A value outside 1 to 3, such as 0, falls to the
// default: the message with an empty label and no action.
void NextOpenTipsModalUI::AddTip(const Network::Response::TipRow& tip) {
  const Ref<BattleGameoverTipsUI> row = Instantiate<BattleGameoverTipsUI>(tipsUI, rootObj);
  if (!row) return;
  row->gameObject()->SetActive(true);
  // Takes the step as a member pointer, so the three targets differ only in label key and
  // destination. The button's action copies the pointer, as it runs long after this call has
  // returned.
  const auto lead = [&](std::string_view key, Step (NextOpenTipsModalUI::*to)()) {
    row->Init(tip.message, LocalizeManager::Get(key),
              {this, [this, to] { StartCoroutine((this->*to)()); }});
  };
  switch (static_cast<TipTarget>(tip.target_type)) {
    case TipTarget::Enhance:
      lead("QUEST_TIPS_MODAL_ENHANCE", &NextOpenTipsModalUI::ToSceneContacts);
      break;
    case TipTarget::Gacha:
      lead("QUEST_TIPS_MODAL_GACHA", &NextOpenTipsModalUI::ToSceneGacha);
      break;
    case TipTarget::Shop:
      lead("QUEST_TIPS_MODAL_SHOP", &NextOpenTipsModalUI::ToSceneShop);
      break;
    default:
      row->Init(tip.message, "", nullptr);
      break;
  }
  tipsUIs.push_back(row);
}

void NextOpenTipsModalUI::ButtonsEnabled(bool enable) {
  for (const Ref<BattleGameoverTipsUI>& row : tipsUIs)
    if (row) row->ButtonEnabled(enable);
  SetButtonInteractable(closeButton.get(), enable);
}

void NextOpenTipsModalUI::closeAction() { StartCoroutine(CloseModal()); }

Step NextOpenTipsModalUI::CloseModal() {
  // Without the animation object nothing closes, as the wait below would have no callback to end
  // it.
  if (!animInOut) co_return;
  if (blur) blur->Close();
  bool done = false;
  // The flag lives in this coroutine, which stays suspended until the callback sets it, so
  // capturing it by reference works.
  animInOut->Out({this, [&done] { done = true; }});
  co_await While([&] { return !done; });
  Destroy(gameObject());
}

Step NextOpenTipsModalUI::Leave(Action<> open) {
  // Removed first, so a back press cannot start another close while the dialogs are going away.
  BackButtonManager::DelBackAction({this, &NextOpenTipsModalUI::closeAction});
  Option().InitWishItemInfo();
  // Blocks a second press, which would start another departure during the closing animations.
  ButtonsEnabled(false);
  co_await NextOpenRequireModalSetting::CloseAllModal(std::move(open));
}

Step NextOpenTipsModalUI::ToSceneContacts() {
  // The action has no owner because it runs after CloseAllModal has closed this dialog, when this
  // object is already marked for destruction.
  co_await Leave({kNoOwner, [] { AppSceneManager::LoadAppScene(SceneId::SceneContacts); }});
}

Step NextOpenTipsModalUI::ToSceneGacha() {
  co_await Leave({kNoOwner, [] { AppSceneManager::LoadAppScene(SceneId::SceneGacha); }});
}

Step NextOpenTipsModalUI::ToSceneShop() {
  co_await Leave({kNoOwner, [] { Shop::SceneShop::PlayShopScene(Network::ItemType::Cheering); }});
}

// Its camera is picked again after each scene load.
void NextOpenTipsModalUI::Awake() {
  if (animInOut) animInOut->SetAnimationName("Wid_In", "Wid_Out");
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas.get(), false);
  CanvasExtension::SetCanvasCamera(canvas.get());
}

// Covers each way the dialog can go, so the back key is not left with an action on a dialog that
// is gone. After Leave it is a repeat.
void NextOpenTipsModalUI::OnDisable() {
  BackButtonManager::DelBackAction({this, &NextOpenTipsModalUI::closeAction});
  UIBase::OnDisable();
}

void NextOpenTipsModalUI::OnDestroy() {
  Clear();
  UIBase::OnDestroy();
}

void NextOpenTipsModalUI::Clear() {
  for (const Ref<BattleGameoverTipsUI>& row : tipsUIs)
    if (row) Destroy(row->gameObject());
  tipsUIs.clear();
}

}  // namespace TAVRO::SceneQuest::UI
