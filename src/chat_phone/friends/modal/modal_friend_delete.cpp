/*
 * Runs a confirm-or-cancel dialog as one coroutine: Run waits for Init, opens the dialog, polls
 * `bFinished` every frame, then closes and destroys the object. Without a call to Init the dialog
 * never opens. The click handlers only record the answer, and confirming also runs the caller's
 * callback; no removal request is sent from here.
 */
#include "chat_phone/friends/modal/modal_friend_delete.h"

#include "chat_phone/friends/friend_utility.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "net/api/friend.h"
#include "net/response_cache.h"

namespace TAVRO::Friend::Modal {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(Friend::Modal::ModalFriendDelete)

void ModalFriendDelete::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  SetText(textSentence, LocalizeManager::Get("FRIEND_MODAL_DELETE_SENTENCE"));
}

void ModalFriendDelete::Start() { StartCoroutine(Run()); }

void ModalFriendDelete::OnEnable() {
  // Held only while the dialog is enabled: OnDisable removes the same object and method pair, so a
  // hidden dialog does not answer the back key.
  BackButtonManager::SetBackAction({this, &ModalFriendDelete::OnClick_Cancel});
}

void ModalFriendDelete::OnDisable() {
  BackButtonManager::DelItemBackAction({this, &ModalFriendDelete::OnClick_Cancel});
}

void ModalFriendDelete::OnDestroy() {
  if (canvas) OrbisUtil::Scene::SceneManager::UnRegisterCanvas(canvas);
  onDeleted = nullptr;
  ModalBase::OnDestroy();
}

void ModalFriendDelete::Init(int friendId, Action<> deleted) {
  // `bInitialized` turns true again only at the end, because it is what lets Run open the dialog;
  // by then the text and both buttons are filled in.
  bInitialized = bFinished = false;
  onDeleted = std::move(deleted);
  const auto list = Network::ResponseCache::Get<Network::Api::UserGetFriendList>();
  // The friend comes from the cached list. With no cached list, or an id that is not in it, the
  // icon, level and name are left untouched, but the buttons are still set up so the dialog can be
  // answered.
  if (const auto row = list ? list->GetFriend(friendId) : nullptr) {
    ShowIcon(row->set_icon_collection_id);
    SetText(textLevel, Format(LocalizeManager::Get("FRIEND_MODAL_DELETE_LEVEL"), row->level));
    SetPlainText(textName, Format(LocalizeManager::Get("FRIEND_MODAL_DELETE_NAME"), row->name));
  }
  buttonPositive->Init(LocalizeManager::Get("FRIEND_MODAL_DELETE_OK"),
                       {this, &ModalFriendDelete::OnClick_OkClose});
  buttonPositive->seId = Util::Sound::SeId::DecideSmall;
  buttonNegative->Init(LocalizeManager::Get("FRIEND_MODAL_DELETE_CLOSE"),
                       {this, &ModalFriendDelete::OnClick_Cancel});
  buttonNegative->seId = Util::Sound::SeId::Cancel;
  SetActive(buttonPositive, true);
  SetActive(buttonNegative, true);
  bInitialized = true;
}

// The default face stays until the friend's own icon has come.
void ModalFriendDelete::ShowIcon(int setIconCollectionId) {
  SetActive(goDefaultIcon, true);
  SetActive(imageIcon, false);
  Utility::LoadUserIconSmallTexture(setIconCollectionId, {this, [this](Ref<Texture> texture) {
                                                            // A null texture returns before anything is
                                                            // switched, so the default face also covers an icon
                                                            // that could not be loaded.
                                                            if (!texture) return;
                                                            SetTexture(imageIcon, texture);
                                                            SetActive(imageIcon, true);
                                                            SetActive(goDefaultIcon, false);
                                                          }});
}

Step ModalFriendDelete::Run() {
  const Ref<ModalFriendDelete> self = this;
  while (!bInitialized) co_await NextFrame();
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  co_await Open();
  if (buttonBg) {
    // The shared frame's shade is silent; beside this dialog a tap cancels, with its sound.
    buttonBg->seId = Util::Sound::SeId::Cancel;
    buttonBg->Init("", {this, &ModalFriendDelete::OnClick_Cancel});
  }
  while (!bFinished) co_await NextFrame();
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  // Destroy has to wait for Close to end, since the closing still needs the object.
  co_await Close();
  Destroy(gameObject());
}

void ModalFriendDelete::OnClick_OkClose() {
  // Cancelled by the back key or the shade, the dialog closes with OK still armed: a tap on it
  // then must not delete the friend the player chose to keep.
  if (bFinished) return;
  // The callback has returned before `bFinished` is set, so the closing cannot start ahead of it.
  // A second tap stops at the check above, so one Init leads to at most one call.
  if (onDeleted) onDeleted();
  bFinished = true;
}

void ModalFriendDelete::OnClick_Cancel() { bFinished = true; }

}  // namespace TAVRO::Friend::Modal
