/*
 * Sets up the team rename dialog, filters what can be typed and handles cancelling. Initialize
 * puts in the current name and registers a back action, which OnDisable takes away again. OK runs
 * only the caller's event, and the caller can fetch the text through GetEditedName.
 */
#include "battle_prep/team_edit/name_edit_modal_ui.h"

#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::NameEditModalUI)

using Localize::LocalizeManager;

namespace {

// Characters outside the basic plane, such as emoji, come as surrogate pairs: neither half is
// taken.
char16_t RefuseSurrogates(const std::string&, int, char16_t unit) {
  // U+1F600 arrives as 0xD83D and then 0xDE00; both lie in this range and become 0, which stands
  // for no character.
  return unit >= 0xD800 && unit <= 0xDFFF ? char16_t{0} : unit;
}

}  // namespace

void NameEditModalUI::Awake() {
  UIBase::Awake();
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

void NameEditModalUI::Initialize(std::string nowTeamName, Action<> canselEvent, Action<> okEvent) {
  cancelAction = std::move(canselEvent);
  // The back button and the cancel button share one handler, so both ways out behave the same.
  BackButtonManager::SetBackAction({this, &NameEditModalUI::OnCancel});
  SetButtonListener(cancelButton, {this, &NameEditModalUI::OnCancel});
  SetButtonListener(okButton, std::move(okEvent));
  SetText(modalTitleText, LocalizeManager::Get("TEAM_NAME_EDIT_MODAL_TITLE"));
  SetText(modalSentenceText, LocalizeManager::Get("TEAM_NAME_EDIT_MODAL_TEXT"));
  SetText(okButtonText, LocalizeManager::Get("TEAM_NAME_EDIT_MODAL_OK_BUTTON"));
  SetText(cancelButtonText, LocalizeManager::Get("TEAM_NAME_EDIT_MODAL_CANCEL_BUTTON"));
  if (!inputField) return;
  // Set before the field receives its text, so the filter is in place from the start.
  inputField->onValidateInput = &RefuseSurrogates;
  inputField->SetText(nowTeamName);
  if (keyboard && modalObj) {
    keyboard->Bind({modalObj.get()}, inputField);
    keyboard->SetOriginY();
  }
}

void NameEditModalUI::OnCancel() {
  if (cancelAction) cancelAction();
  TeamEditControlUI::SetPrevPhoneRenderType();
}

void NameEditModalUI::OnDisable() {
  // Names the same object and method as Initialize did, so that the right action is removed.
  BackButtonManager::DelBackAction({this, &NameEditModalUI::OnCancel});
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
