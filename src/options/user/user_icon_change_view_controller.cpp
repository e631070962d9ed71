/*
 * Runs the screen on which the player tries on an icon and a frame before keeping them. Init
 * copies the worn ids from the user's row into the two lists, and from then on each list's
 * CurrentCollectionId is the pending choice. A pick reaches SetIcon or SetFrame, which record it
 * and load the preview; _OnSet compares the pending ids with the row and sends them. The dialog of
 * all icons takes another path: its choice is already stored, so OnIconWorn changes the row as
 * well.
 */
#include "options/user/user_icon_change_view_controller.h"

#include "content/localize/localize_manager.h"
#include "data/service/user_manager.h"
#include "data/store_support.h"
#include "net/api/user.h"
#include "options/root/option_root.h"
#include "options/root/scene_option.h"
#include "options/user/change_list.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::Option::User {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
namespace Api = Network::Api;

// Works for a request type whose post data has a collection_id. The request is held across the
// wait because its result is read after the reply; a refusal comes back as false.
template <class Request>
StepOf<bool> Save(int collectionId) {
  const auto request = New<Request>();
  request->post_data.collection_id = collectionId;
  co_await request->Send(Network::QueueType::Less);
  co_return request->IsSuccess();
}

}  // namespace

COMPONENT(Option::User::UserIconChangeViewController)

void UserIconChangeViewController::Init(OptionRoot& root) {
  ViewBase::Init(root);
  optionRoot = &root;
  // Without a user the lists keep the ids they had and no preview is loaded; the tabs and buttons
  // are still set up.
  if (const auto user = Data::UserManager::GetCurrentUser()) {
    if (widUserIcon) widUserIcon->CurrentCollectionId = user->set_icon_collection_id;
    SetIcon(user->set_icon_collection_id);
    if (widFrame) widFrame->CurrentCollectionId = user->set_frame_collection_id;
    SetFrame(user->set_frame_collection_id);
  }
  // The static flag picks the tab the view opens on: true for frames, false for icons.
  const bool frames = SceneOption::SceneOption::IsFrameChange;
  // The tab that is on cannot be tapped off: only the other one takes touches.
  if (toggleUserIcon) {
    toggleUserIcon->SetTabText(LocalizeManager::Get("OPTION_TAB_TEXT_ICON"));
    toggleUserIcon->SetOn(!frames, true);
    toggleUserIcon->SetIsInteractable(frames);
    toggleUserIcon->OnToggleChange = {this, [this](bool on) {
                                        if (on) ShowTab(false);
                                      }};
  }
  if (toggleframe) {
    toggleframe->SetTabText(LocalizeManager::Get("OPTION_TAB_TEXT_FRAME"));
    toggleframe->SetOn(frames, true);
    toggleframe->SetIsInteractable(!frames);
    toggleframe->OnToggleChange = {this, [this](bool on) {
                                     if (on) ShowTab(true);
                                   }};
  }
  if (buttonSet) {
    buttonSet->Init(LocalizeManager::Get("OPTION_BUTTON_SET"),
                    {this, &UserIconChangeViewController::OnSet}, true);
  }
  // The dialog of every icon, owned or not, has no other way in: without this button a player
  // could never reach it, nor the way to get an icon that it leads to.
  if (buttonAllIcons) {
    buttonAllIcons->Init(LocalizeManager::Get("OPTION_ICON_ALL"),
                         {this, &UserIconChangeViewController::OpenAllIcons}, false);
  }
  if (widUserIcon) {
    // A pick in the list only changes the pending id and the preview; the choice itself is not
    // sent until Set is tapped.
    widUserIcon->OnChange = {this, &UserIconChangeViewController::SetIcon};
    widUserIcon->transModalParent = root.transform();
    widUserIcon->Init();
  }
  if (widFrame) widFrame->OnChange = {this, &UserIconChangeViewController::SetFrame};
  // Comes last, so that a list switched on here already has its current id and its handler.
  ShowTab(frames);
}

// The layout cannot switch the lists with the tabs, so this does. The other list goes too: one
// left on by an earlier visit would lie over the chosen one.
void UserIconChangeViewController::ShowTab(bool frames) {
  if (toggleUserIcon) toggleUserIcon->SetIsInteractable(frames);
  if (toggleframe) toggleframe->SetIsInteractable(!frames);
  // The icon list should be on exactly when `frames` is false, so equal values mean it is in the
  // wrong state. With `frames` true and the list on, it is switched off; if it is already off,
  // SetActive is not called.
  if (widUserIcon && widUserIcon->gameObject()->activeSelf() == frames)
    widUserIcon->gameObject()->SetActive(!frames);
  if (widFrame && widFrame->gameObject()->activeSelf() != frames)
    widFrame->gameObject()->SetActive(frames);
}

void UserIconChangeViewController::OpenAllIcons() {
  if (const Ref<OptionRoot> root = optionRoot.Lock())
    root->OpenIconChange({this, &UserIconChangeViewController::OnIconWorn}, false);
}

// The row is updated along with the pending id, so Set does not count this icon as a change. If 10
// was worn and the dialog stored 25, both become 25, and Set sends nothing unless the frame
// differs too.
void UserIconChangeViewController::OnIconWorn(int collectionId) {
  if (const auto user = Data::UserManager::GetCurrentUser())
    user->set_icon_collection_id = collectionId;
  SetIcon(collectionId);
  // The cells are rebuilt around the new current id, but only while the list is on screen; a
  // hidden one is left as it is.
  if (widUserIcon && widUserIcon->gameObject()->activeInHierarchy()) {
    widUserIcon->RemoveAll();
    widUserIcon->AddItems();
  }
}

// The id is recorded before the load starts, because the callback compares against it. Until a
// texture arrives the default picture stands in for the icon, and it stays if none comes.
void UserIconChangeViewController::SetIcon(int collectionId) {
  if (widUserIcon) widUserIcon->CurrentCollectionId = collectionId;
  SetActive(imageIconL, false);
  SetActive(goIconDefault, true);
  Common::UserIconLoader::Load(
      Common::UserIconLoader::IconType::Large, collectionId,
      {this, [this, collectionId](Ref<Texture> texture) {
         if (!texture || !imageIconL) return;
         // Drops a late texture. If 10 is picked and then 25, the reply for 10 finds 25 as the
         // current id and leaves the preview alone.
         if (widUserIcon && widUserIcon->CurrentCollectionId != collectionId) return;
         imageIconL->texture = texture;
         imageIconL->gameObject()->SetActive(true);
         SetActive(goIconDefault, false);
       }});
}

// Works as SetIcon does, but with no default picture: the frame and its effect stay hidden until
// the texture is there, so the effect is not seen around an empty frame.
void UserIconChangeViewController::SetFrame(int collectionId) {
  if (widFrame) widFrame->CurrentCollectionId = collectionId;
  SetActive(imageFrameL, false);
  SetActive(goRareEffect, false);
  Common::UserIconFrameLoader::Load(
      Common::UserIconFrameLoader::IconType::Large, collectionId,
      {this, [this, collectionId](Ref<Texture> texture) {
         if (!texture || !imageFrameL) return;
         if (widFrame && widFrame->CurrentCollectionId != collectionId) return;
         imageFrameL->texture = texture;
         imageFrameL->gameObject()->SetActive(true);
         const auto frame = Data::CurrentMaster().GetFrame(collectionId);
         SetActive(goRareEffect, frame && frame->IsEffect());
       }});
}

// Both are sent when either changed. The player's row takes only what the server stored, so a
// refused choice is not shown as worn.
Step UserIconChangeViewController::_OnSet() {
  // Taken before the first wait, so that the test after the requests can tell whether the view
  // still exists.
  const Ref<UserIconChangeViewController> self = this;
  const auto user = Data::UserManager::GetCurrentUser();
  const int icon = widUserIcon ? widUserIcon->CurrentCollectionId : 0;
  const int frame = widFrame ? widFrame->CurrentCollectionId : 0;
  if (user && (icon != user->set_icon_collection_id || frame != user->set_frame_collection_id)) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    // The frame is sent only after the icon's reply, and each result is kept apart. With 10 and 3
    // worn and 25 and 4 chosen, a refused icon and a stored frame leave the row at 10 and 4.
    const bool iconSaved = co_await Save<Api::UserSetIcon>(icon);
    const bool frameSaved = co_await Save<Api::UserSetIconFrame>(frame);
    LoadingManager::SetSimpleLoading(false);
    if (iconSaved) user->set_icon_collection_id = icon;
    if (frameSaved) user->set_frame_collection_id = frame;
  }
  // Tested only after the row is written, so a choice the server stored is kept even when the view
  // has gone meanwhile.
  if (!self) co_return;
  if (const Ref<OptionRoot> root = optionRoot.Lock()) root->PopView();
}

}  // namespace TAVRO::Option::User
