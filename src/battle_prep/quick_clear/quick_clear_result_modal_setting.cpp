#include "battle_prep/quick_clear/quick_clear_result_modal_setting.h"

#include "battle_prep/quick_clear/quick_clear_result_modal_ui.h"
#include "battle_prep/widgets/header_back_key.h"
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "data/quests/scene_option.h"
#include "data/service/user_manager.h"
#include "engine/anim/animation.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/ui/quest_ui.h"
#include "ui_common/modal/modal_player_lv_up.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::QuickClearResultModalSetting)

using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

Step WaitWhilePlaying(Ref<GameObject> object) {
  const Ref<Animation> anim = object ? object->GetComponent<Animation>() : nullptr;
  while (anim && anim->isPlaying()) co_await NextFrame();
}

Shared<Network::Response::GuerillaSale> SalesOfLastClear() {
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestQuickBattle>();
  return reply ? reply->guerilla_sale : nullptr;
}

}  // namespace

Step QuickClearResultModalSetting::CreateQuickClearResultModal(int clearCount, Action<> onClose,
                                                               User prevUserData,
                                                               Action<> onHeader) {
  if (!quickClearResultModalTemplate || quickClearResultModalUI) co_return;
  userInfo[0] = std::move(prevUserData);
  resultCloseEvent = std::move(onClose);
  updateHaveNum_QuickClearHeader = std::move(onHeader);
  const Ref<GameObject> made = Instantiate(quickClearResultModalTemplate);
  quickClearResultModalUI = made ? made->GetComponent<QuickClearResultModalUI>() : nullptr;
  if (!quickClearResultModalUI) co_return;
  made->SetActive(true);
  QuestUI::SetOnBackButton(HeaderBackKeyOf(gameObject()),
                           {this, &QuickClearResultModalSetting::CloseQuickClearResultModal});
  quickClearResultModalUI->Initialize(
      clearCount, {this, &QuickClearResultModalSetting::CloseQuickClearResultModal});
  SePlayer::PlaySE(SeId::ShowPopup);
  if (const auto anim = made->GetComponent<Animation>()) anim->Play();
  co_await WaitWhilePlaying(made);
}

void QuickClearResultModalSetting::CloseQuickClearResultModal() {
  if (!isClosing) StartCoroutine(Close());
}

Step QuickClearResultModalSetting::Close() {
  isClosing = true;
  EventSystemInstance::SetEnabled(false);
  if (resultCloseEvent) resultCloseEvent();
  SePlayer::PlaySE(SeId::Select);
  SePlayer::PlaySE(SeId::ShowPopup);
  QuestUI::RemoveOnBackButton(HeaderBackKeyOf(gameObject()));
  if (quickClearResultModalUI) Destroy(quickClearResultModalUI->gameObject());
  quickClearResultModalUI = nullptr;
  EventSystemInstance::SetEnabled(true);
  isClosing = false;
  userInfo[1] = Data::UserManager::GetCurrentUser();
  const User& before = userInfo[0];
  const User& after = userInfo[1];
  if (before && after && before->level < after->level) {
    if (const auto levelUp = Modal::ModalPlayerLvUp::CreatePlayerLvUp(before)) {
      levelUp->Init(before, after, {this, [this] { StartCoroutine(AfterLevelUp()); }});
      co_return;
    }
  }
  co_await AfterLevelUp();
}

// The sales follow the level-up: the map offers them as it does after a battle.
Step QuickClearResultModalSetting::AfterLevelUp() {
  if (updateHaveNum_QuickClearHeader) updateHaveNum_QuickClearHeader();
  if (const auto sales = SalesOfLastClear(); sales && !sales->list.empty())
    Option().SetGuerillaSales(sales->list);
  co_return;
}

}  // namespace TAVRO::SceneQuest::UI
