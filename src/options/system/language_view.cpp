#include "options/system/language_view.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "net/api/user.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::Option::System {
namespace {

using Localize::LocalizeManager;
using Network::LanguageId;

LanguageId SavedLanguage() { return Data::SaveData::Instance().userData.LanguageId(); }

// The row of a language is its toggle's parent.
void HideRow(const Ref<SystemToggle>& toggle) {
  if (toggle && toggle->transform()->parent())
    toggle->transform()->parent()->gameObject()->SetActive(false);
}

}  // namespace

COMPONENT(LanguageView)
COMPONENT(LanguageController)

void LanguageView::Awake() {
  SetText(textTitle, LocalizeManager::Get("OPTION_LANG_TITLE"));
  SetText(textGuide, LocalizeManager::Get("OPTION_LANG_DETAIL"));
  SetText(textCTGuide, LocalizeManager::Get("OPTION_LANG_CHINESETRADITIONAL_GUIDE"));
  SetText(textKrGuide, LocalizeManager::Get("OPTION_LANG_KOREAN_GUIDE"));
  if (toggleEn) toggleEn->SetTabText(LocalizeManager::Get("OPTION_LANG_EN"));
  if (toggleJp) toggleJp->SetTabText(LocalizeManager::Get("OPTION_LANG_JP"));
  if (toggleCt && Common::SettingValue::IsLanguage_ChineseTraditional)
    toggleCt->SetTabText(LocalizeManager::Get("OPTION_LANG_CHINESETRADITIONAL"));
  if (toggleKr && Common::SettingValue::IsLanguage_Korean)
    toggleKr->SetTabText(LocalizeManager::Get("OPTION_LANG_KOREAN"));
  // The settings offer Japanese and English only; the title's support menu offers all four.
  HideRow(toggleCt);
  HideRow(toggleKr);
}

Ref<SystemToggle> LanguageView::ToggleOf(LanguageId languageId) const {
  switch (languageId) {
    case LanguageId::Japanese:
      return toggleJp.get();
    case LanguageId::ChineseTraditional:
      return toggleCt.get();
    case LanguageId::Korean:
      return toggleKr.get();
    default:
      return toggleEn.get();
  }
}

void LanguageView::Init(bool bSameEnable) {
  bSameSelectEnable = bSameEnable;
  const LanguageId saved = SavedLanguage();
  if (ToInt(saved) < 1 || ToInt(saved) > 4) return;
  const Ref<SystemToggle> toggle = ToggleOf(saved);
  if (!toggle) return;
  // The others show their off look too, whatever a panel shown before left on them.
  for (const Ref<SystemToggle> other :
       {toggleEn.get(), toggleJp.get(), toggleCt.get(), toggleKr.get()}) {
    if (other && other != toggle) other->SetOn(false, true);
  }
  toggle->SetOn(true, true);
  if (!bSameSelectEnable) toggle->SetIsInteractable(false);
}

void LanguageView::SetToggleListener(LanguageId languageId, Action<LanguageId> OnChanged) {
  const Ref<SystemToggle> toggle = ToggleOf(languageId);
  if (!toggle) return;
  toggle->OnToggleChange = {this, [this, toggle, languageId, OnChanged](bool on) {
                              if (toggle) toggle->SetIsInteractable(!on);
                              if (on || bSameSelectEnable) OnChanged(languageId);
                            }};
}

void LanguageView::ResetToggle(LanguageId prevLangId) {
  const Ref<SystemToggle> toggle = ToggleOf(prevLangId);
  if (!toggle) return;
  if (!bSameSelectEnable) toggle->SetIsInteractable(false);
  // Without its change handling, which would ask about the old language again. The group turns
  // the one chosen meanwhile off without its handler too, which would leave it lit and deaf to
  // taps, so that the language just declined could never be chosen again: it goes off by hand.
  toggle->SetOn(true);
  for (const Ref<SystemToggle> other :
       {toggleEn.get(), toggleJp.get(), toggleCt.get(), toggleKr.get()}) {
    if (!other || other == toggle) continue;
    other->SetOn(false);
    other->SetIsInteractable(true);
  }
}

Step LanguageController::Init() {
  prevLangId = SavedLanguage();
  co_await NextFrame();
  if (!view) co_return;
  view->Init(false);
  for (const LanguageId id : {LanguageId::English, LanguageId::Japanese,
                              LanguageId::ChineseTraditional, LanguageId::Korean}) {
    view->SetToggleListener(id, {this, &LanguageController::Changed});
  }
}

void LanguageController::Changed(LanguageId languageId) {
  TAVRO::Modal::ModalManager::Open2ButtonM(LocalizeManager::Get("OPTION_LANG_MODAL_TITLE"),
                                           LocalizeManager::Get("OPTION_LANG_MODAL_TEXT"),
                                           LocalizeManager::Get("OPTION_LANG_MODAL_CLOSE"),
                                           {this,
                                            [this] {
                                              if (view) view->ResetToggle(prevLangId);
                                            }},
                                           LocalizeManager::Get("OPTION_LANG_MODAL_OK"),
                                           {this, [this, languageId] { Apply(languageId); }});
}

// The language is stored before the server hears of it, and the restart follows the request
// however it ends, so the new language holds either way.
void LanguageController::Apply(LanguageId languageId) {
  Data::SaveData::Instance().userData.SetLanguageId(languageId);
  Data::SaveData::Instance().Save();
  const auto request = New<Network::Api::UserSetConfig>();
  request->post_data.config.push_back({ToInt(Network::ConfigTypeId::Language), ToInt(languageId)});
  request->OnRequestFinish = {kNoOwner, [](Ref<Network::Api::Base>) {
                                Common::Loading::LoadingManager::SetSimpleLoading(false);
                                OrbisUtil::Scene::SceneManager::Load(SceneId::SceneRoot);
                              }};
  Common::Loading::LoadingManager::SetSimpleLoading(true, false, true, false);
  request->Send(false);
}

}  // namespace TAVRO::Option::System
