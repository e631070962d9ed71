/*
 * Shows one item's picture, name, held count and the routes that lead to more of it, then closes
 * or hands over to another scene. Init stores the callbacks and fixed texts, and Set refills the
 * dialog for an item, so Init has to come first. Showing the object plays the opening animation
 * and makes Close the back key's action; hiding it takes that action away. Closing and the item
 * detail view run as coroutines on other objects, which carry them across frames.
 */
#include "cards/modal/contacts_tree_item_info_modal.h"

#include <algorithm>

#include "cards/entry.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "ui_common/how_to_get/confirmation_access_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kMostShown = 9999;

}  // namespace

COMPONENT(ContactsTreeItemInfoModal)

void ContactsTreeItemInfoModal::Init(Action<> endAction, Action<> goScene,
                                     Ref<BehaviourBase> stepHost, Action<bool> headerView) {
  // closeAction and host are used later without a test, so the caller must pass both;
  // goSceneAction and headerViewAct may be empty.
  closeAction = std::move(endAction);
  goSceneAction = std::move(goScene);
  host = std::move(stepHost);
  headerViewAct = std::move(headerView);
  SetActive(imageDefault, true);
  SetText(closeBtnText, LocalizeManager::Get("CONTACTS_CLOSE_BTN"));
  SetText(titleText, LocalizeManager::Get("CONTACTS_GET_TEXT"));
  SetText(noneText, LocalizeManager::Get("HOWTOGET_NONE"));
  SetButtonListener(closeBtn, {this, &ContactsTreeItemInfoModal::Close});
  SetButtonListener(iconBtn, {this, &ContactsTreeItemInfoModal::ViewItemInfo});
}

void ContactsTreeItemInfoModal::Set(int id, Shared<Network::Response::TargetAccess::Target> access,
                                    int needNum) {
  itemId = id;
  const auto item = Data::ItemDataManager::Get(itemId);
  const auto master = item ? item->MasterData() : nullptr;
  // The placeholder comes back first, so a reused dialog doesn't show the previous item's picture
  // while the new one loads. It stays if the load yields no texture.
  SetActive(imageDefault, true);
  SetActive(image, false);
  if (master && image)
    OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(),
                                         {this, [this](Ref<Texture> texture) {
                                            if (!texture) return;
                                            SetTexture(image, texture);
                                            SetActive(image, true);
                                            SetActive(imageDefault, false);
                                          }});
  const int held = Data::ItemDataManager::TotalCountByItemId(itemId);
  // Only the text is capped: with 12000 held it shows 9999, while the comparison with needNum
  // below still uses 12000.
  SetText(numText, Format(LocalizeManager::Get("CONTACTS_ITEM_HAVE"), std::min(held, kMostShown)));
  SetText(nameText, master ? master->title : "");
  for (const auto& row : rows)
    if (row) Destroy(row->gameObject());
  rows.clear();
  if (access) {
    for (const auto& source : access->access) {
      if (!source || !ConfirmationAccessUI::IsListed(access->access, *source)) continue;
      const Ref<GameObject> made = Instantiate(accessPrefab, accessRootObj);
      // Numbered from the rows made so far, so a skipped source leaves no gap in the names.
      made->name = Format("Route{0}", rows.size() + 1);
      made->SetActive(true);
      const auto row = made->GetComponent<ConfirmationAccessUI>();
      // A shortfall passes the needed count, anything else -1: with 10 needed, 4 held gives 10 and
      // 10 held gives -1.
      row->Init(source, {this, &ContactsTreeItemInfoModal::GoScene}, itemId,
                held < needNum ? needNum : -1, false);
      rows.push_back(row);
    }
  }
  SetActive(noneText, rows.empty());
}

// The tree reopens the node's dialog when the player comes back.
void ContactsTreeItemInfoModal::GoScene() {
  if (blur) blur->Close();
  EnhanceTreeOption::isGoNode = true;
  if (goSceneAction) goSceneAction();
}

void ContactsTreeItemInfoModal::Close() {
  Common::Loading::LoadingManager::SetTouchBlock(true);
  SePlayer::PlaySE(SeId::Cancel);
  host->StartCoroutine(CloseProc());
}

// Touches stay blocked from Close until the last line here, which also runs when the dialog was
// destroyed during the out animation; only closeAction depends on self.
Step ContactsTreeItemInfoModal::CloseProc() {
  const Ref<ContactsTreeItemInfoModal> self = this;
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  if (self) closeAction();
  Common::Loading::LoadingManager::SetTouchBlock(false);
}

void ContactsTreeItemInfoModal::ViewItemInfo() {
  Modal::ModalManager::StartCoroutineByInstance(ViewItemInfoProc());
}

// Keeps the header hidden while the detail dialog exists, checking once a frame until it is gone.
Step ContactsTreeItemInfoModal::ViewItemInfoProc() {
  if (headerViewAct) headerViewAct(false);
  const auto detail = Modal::ModalManager::OpenItemDetail(itemId);
  while (detail) co_await NextFrame();
  if (headerViewAct) headerViewAct(true);
}

void ContactsTreeItemInfoModal::OnEnable() {
  UIBase::OnEnable();
  if (anim) anim->In();
  BackButtonManager::SetBackAction({this, &ContactsTreeItemInfoModal::Close});
}

void ContactsTreeItemInfoModal::OnDisable() {
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelBackAction({this, &ContactsTreeItemInfoModal::Close});
  UIBase::OnDisable();
}

}  // namespace TAVRO::SceneContacts
