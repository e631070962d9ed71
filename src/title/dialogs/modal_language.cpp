#include "title/dialogs/modal_language.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/text/text_locale.h"
#include "engine/ui/widgets/toggle.h"
#include "options/system/language_view.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::SceneTitle {
namespace {

using Network::LanguageId;

TextLanguage ToTextLanguage(LanguageId id) {
  switch (id) {
    case LanguageId::Japanese:
      return TextLanguage::Japanese;
    case LanguageId::ChineseTraditional:
      return TextLanguage::ChineseTraditional;
    case LanguageId::Korean:
      return TextLanguage::Korean;
    default:
      return TextLanguage::English;
  }
}

}  // namespace

COMPONENT(ModalLanguage)

void ApplyTextLanguage() {
  TextLocale::SetLanguage(ToTextLanguage(Data::SaveData::Instance().userData.LanguageId()));
}

Step ModalLanguage::Open(bool bSameSelectEnable, bool setBackAction) {
  bSetBackAction = setBackAction;
  co_await NextFrame();
  ShowEveryLanguage();
  // Choosing the language in use again is tapping its toggle, which turns it off: the group must
  // let it, or the tap would change nothing and the choice could not be made.
  if (const Ref<ToggleGroup> group = view->GetComponentInChildren<ToggleGroup>())
    group->allowSwitchOff = bSameSelectEnable;
  view->Init(bSameSelectEnable);
  for (const LanguageId id : {LanguageId::English, LanguageId::Japanese,
                              LanguageId::ChineseTraditional, LanguageId::Korean}) {
    view->SetToggleListener(id, {this, &ModalLanguage::Changed});
  }
  if (bSetBackAction) BackButtonManager::SetBackAction({this, &ModalLanguage::OnBackButton});
  co_await ModalBase::Open();
}

// The settings' view shows Japanese and English only. The title is the one place where a player
// chooses Traditional Chinese or Korean: hidden here too, those two could be chosen nowhere, and a
// player who left either for another language could never come back to it.
void ModalLanguage::ShowEveryLanguage() {
  using Common::SettingValue;
  for (const auto& [id, offered] :
       {std::pair{LanguageId::ChineseTraditional, SettingValue::IsLanguage_ChineseTraditional},
        std::pair{LanguageId::Korean, SettingValue::IsLanguage_Korean}}) {
    const Ref<Option::System::SystemToggle> toggle = view->ToggleOf(id);
    if (offered && toggle && toggle->transform()->parent())
      toggle->transform()->parent()->gameObject()->SetActive(true);
  }
}

// With the choice of the language in use allowed, the group turns the old toggle off before the
// new one on, and both tell: the last told, the one tapped, is the one kept.
void ModalLanguage::Changed(LanguageId languageId) {
  auto& save = Data::SaveData::Instance();
  save.userData.SetLanguageId(languageId);
  save.Save();
  ApplyTextLanguage();
  OnChanged();
  StartCoroutine(Close());
}

void ModalLanguage::SetNoneCamera() {
  if (canvas) canvas->worldCamera = nullptr;
}

void ModalLanguage::OnBackButton() { Changed(Data::SaveData::Instance().userData.LanguageId()); }

Step ModalLanguage::Close() {
  if (std::exchange(bClosing, true)) co_return;
  if (bSetBackAction) BackButtonManager::DelBackAction({this, &ModalLanguage::OnBackButton});
  co_await ModalBase::Close();
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneTitle
