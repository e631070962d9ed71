/*
 * Fills the profile card from the current user's row and leads from it to the dialogs and the icon
 * change view. Init remembers the icon and frame ids it showed, and In compares them with the row
 * to reload what was changed elsewhere. Leaving for the change view is a chain: OpenIconChange
 * sets a flag and starts IconChangeStep, which fetches the icons and pushes the view, and Out
 * reads the flag to pick the slide.
 */
#include "options/user/user_profile_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/service/user_manager.h"
#include "data/store_support.h"
#include "engine/base/format.h"
#include "net/api/user.h"
#include "options/root/option_root.h"
#include "options/user/user_introduction.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Option::User {
namespace {

using Localize::LocalizeManager;

// The profile slides aside for the change view, and back when it closes.
constexpr std::string_view kSlideIn = "Win_Slide02_In";
constexpr std::string_view kSlideOut = "Win_Slide02_Out";
constexpr std::string_view kAsideIn = "Win_Slide01_In";
constexpr std::string_view kAsideOut = "Win_Slide01_Out";

/// "BIRTHDAY_3" for March, whose text places the day.
std::string BirthdayText(int month, int day) {
  return Format(LocalizeManager::Get(fmt::format("BIRTHDAY_{}", month)), day);
}

}  // namespace

COMPONENT(Option::User::UserProfileViewController)

void UserProfileViewController::Init(OptionRoot& root) {
  ViewBase::Init(root);
  optionRoot = &root;
  SetSlideClips(false);
  if (const auto user = Data::UserManager::GetCurrentUser()) {
    // Text the player wrote, the name here and the introduction elsewhere, goes through
    // SetPlainText, while labels and the birthday go through SetText.
    SetPlainText(textUserName, user->name);
    SetText(textBirthday, BirthdayText(user->birth_day_month, user->birth_day_date));
    LoadIcon(user->set_icon_collection_id);
    LoadFrame(user->set_frame_collection_id);
    // Kept for In to compare with. They stay 0 when there is no user here.
    currentIconCollectionId = user->set_icon_collection_id;
    currentFrameCollectionId = user->set_frame_collection_id;
  }
  SetText(textStudentNotebook, LocalizeManager::Get("OPTION_PROFILE_STUDENT_NOTEBOOK"));
  SetText(textUserNameTitle, LocalizeManager::Get("OPTION_PROFILE_USER_TITLE"));
  SetText(textUserIdTitle, LocalizeManager::Get("OPTION_PROFILE_USER_ID"));
  SetText(textBirthdayTitle, LocalizeManager::Get("OPTION_PROFILE_BIRTHDAY_TEXT"));
  const auto user = Data::UserManager::GetCurrentUser();
  // The player's number, not the device's auth code: that code signs the account in, and a profile
  // is shown to support and in screenshots.
  SetText(textUserId, user ? std::to_string(user->id) : "");
  SetActive(goVipMark, user && user->is_vip != 0);
  if (buttonNameEdit) {
    buttonNameEdit->Init("",
                         {this,
                          [this] {
                            // The root is held weakly and looked up at the tap; if it has gone,
                            // nothing opens.
                            const Ref<OptionRoot> root = optionRoot.Lock();
                            if (!root) return;
                            root->OpenNameEdit({this, [this](std::string name) {
                                                  SetPlainText(textUserName, std::move(name));
                                                }});
                          }},
                         false);
  }
  if (buttonIcon) {
    buttonIcon->Init(LocalizeManager::Get("OPTION_PROFILE_ICONCHANGE"),
                     {this, [this] { OpenIconChange(false, true); }}, false);
  }
  if (buttonNoctaCard) {
    buttonNoctaCard->Init("",
                          {this,
                           [this] {
                             if (const Ref<OptionRoot> root = optionRoot.Lock())
                               root->OpenNoctaCard();
                           }},
                          false);
  }
  if (userIntroduction) {
    // Switched on before OnEdit is set, which works because the panel reads OnEdit only when its
    // button is tapped.
    userIntroduction->gameObject()->SetActive(true);
    userIntroduction->OnEdit = {this, &UserProfileViewController::OnEditIntroduction};
  }
}

Step UserProfileViewController::In(bool bImmediate) {
  const Ref<UserProfileViewController> self = this;
  if (const auto user = Data::UserManager::GetCurrentUser()) {
    // An id of 0 means Init had none to show, so there is nothing to compare. If Init showed 10
    // and the row now says 25, the icon is loaded again; if both are 10, the picture stays.
    if (currentIconCollectionId > 0 && currentIconCollectionId != user->set_icon_collection_id)
      LoadIcon(user->set_icon_collection_id);
    if (currentFrameCollectionId > 0 && currentFrameCollectionId != user->set_frame_collection_id)
      LoadFrame(user->set_frame_collection_id);
  }
  co_await ViewBase::In(bImmediate);
  // The clips are put back only once the slide has ended, so that a return from the change view
  // still plays the aside pair that Out chose.
  if (self) SetSlideClips(false);
}

Step UserProfileViewController::Out() {
  // The clips must be named before the base class plays the exit. The flag is then cleared, so it
  // counts for one exit only and the next one uses the usual pair.
  if (bIconChange) SetSlideClips(true);
  bIconChange = false;
  co_await ViewBase::Out();
}

// On the scene manager, so that it outlives the profile sliding away, and the overlay it raised
// comes down even when the app closes while the icons are being fetched.
void UserProfileViewController::OpenIconChange(bool bPrepare, bool bNeedApi) {
  // Set before the step starts, since Out looks at it when the profile makes way for the pushed
  // view.
  bIconChange = true;
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(IconChangeStep(bPrepare, bNeedApi));
}

// With `bNeedApi` the push waits for the icon reply, from which the lists of the next view are
// built; without it the view is pushed at once.
Step UserProfileViewController::IconChangeStep(bool bPrepare, bool bNeedApi) {
  const Ref<UserProfileViewController> self = this;
  if (bNeedApi) {
    if (!bPrepare) Common::Loading::LoadingManager::SetSimpleLoading(true, false, true, false);
    co_await New<Network::Api::UserGetIconList>()->Send(false);
    // Lowered under the same condition that raised it, and ahead of the test on `self`, so the
    // overlay does not depend on the profile still being there.
    if (!bPrepare) Common::Loading::LoadingManager::SetSimpleLoading(false);
  }
  if (!self) co_return;
  if (const Ref<OptionRoot> root = optionRoot.Lock()) root->PushView(ViewKind::UserIcon, bPrepare);
}

void UserProfileViewController::OnEditIntroduction() {
  const Ref<OptionRoot> root = optionRoot.Lock();
  if (!root) return;
  root->OpenIntroductionEdit({this, [this](std::string text) {
                                if (userIntroduction) userIntroduction->UpdateText(std::move(text));
                              }});
}

void UserProfileViewController::LoadIcon(int collectionId) {
  if (!imageIconL) return;
  Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Large, collectionId, imageIconL,
                               goIconLDefault ? Ref<GameObject>(goIconLDefault) : nullptr);
}

void UserProfileViewController::LoadFrame(int collectionId) {
  if (imageFrameL) {
    Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Large, collectionId,
                                      imageFrameL, nullptr);
  }
  // The effect follows the master data at once, without waiting for the texture. An id the master
  // does not know hides it.
  const auto frame = Data::CurrentMaster().GetFrame(collectionId);
  SetActive(goRareEffect, frame && frame->is_effect != 0);
}

// Entry and exit are named in one call, so the two clips always come from the same pair:
// Win_Slide01 towards the icon change, Win_Slide02 otherwise.
void UserProfileViewController::SetSlideClips(bool towardsIconChange) {
  if (!anmInOut) return;
  anmInOut->SetAnimationName(std::string(towardsIconChange ? kAsideIn : kSlideIn),
                             std::string(towardsIconChange ? kAsideOut : kSlideOut));
}

}  // namespace TAVRO::Option::User
