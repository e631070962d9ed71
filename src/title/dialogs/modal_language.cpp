#include "title/dialogs/modal_language.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/text/text_locale.h"

namespace TAVRO::SceneTitle {
namespace {

using Network::LanguageId;

// The buttons' order, and each language's name in itself.
struct LanguageChoice {
  LanguageId id;
  std::string_view name;
};
constexpr LanguageChoice kChoices[] = {
    {LanguageId::Japanese, "日本語"},
    {LanguageId::English, "English"},
    {LanguageId::ChineseTraditional, "繁體中文"},
    {LanguageId::Korean, "한국어"},
};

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
  SetText(textTitle, Localize::LocalizeManager::Get("TITLE_LANGUAGE_TITLE"));
  const LanguageId saved = Data::SaveData::Instance().userData.LanguageId();
  for (size_t i = 0; i < languageButtons.size() && i < std::size(kChoices); ++i) {
    const LanguageChoice choice = kChoices[i];
    languageButtons[i]->Init(std::string(choice.name),
                             {this, [this, choice] { Changed(choice.id); }});
    const bool chosen = choice.id == saved;
    if (i < chosenMarks.size()) chosenMarks[i]->SetActive(chosen);
    // The language in use may be kept from a second choice, but it looks chosen, not unavailable.
    if (chosen && !bSameSelectEnable) {
      languageButtons[i]->SetButtonInteractable(false);
      languageButtons[i]->SetActiveDisable(false);
    }
  }
  if (bSetBackAction) BackButtonManager::SetBackAction({this, &ModalLanguage::OnBackButton});
  co_await ModalBase::Open();
}

void ModalLanguage::Changed(LanguageId languageId) {
  if (bClosing) return;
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
  bClosing = true;
  if (bSetBackAction) BackButtonManager::DelBackAction({this, &ModalLanguage::OnBackButton});
  co_await ModalBase::Close();
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneTitle
