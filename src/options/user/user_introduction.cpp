/*
 * Fills the introduction panel as it wakes, with empty text when there is no user, and passes taps
 * on its button to the owner's OnEdit.
 */
#include "options/user/user_introduction.h"

#include "content/localize/localize_manager.h"
#include "data/service/user_manager.h"

namespace TAVRO::Option::User {

COMPONENT(Option::User::UserIntroduction)

void UserIntroduction::Awake() {
  UIBase::Awake();
  SetText(textTitle, Localize::LocalizeManager::Get("OPTION_PROFILE_USERINTRO_TITLE"));
  const auto user = Data::UserManager::GetCurrentUser();
  UpdateText(user ? user->introduction : "");
  if (button) {
    button->Init("",
                 {this,
                  [this] {
                    // Read at the tap, so the owner may set OnEdit after Awake.
                    if (OnEdit) OnEdit();
                  }},
                 false);
  }
}

}  // namespace TAVRO::Option::User
