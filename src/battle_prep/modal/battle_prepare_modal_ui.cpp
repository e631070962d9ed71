#include "battle_prep/modal/battle_prepare_modal_ui.h"

#include "data/teams/team_data.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::BattlePrepareModalUI)

Step BattlePrepareModalUI::Initialize(int partId, Action<> onStart) {
  partID = partId;
  page = 1;
  SetActiveBlockTap(false);
  if (onStart) onStart();
  co_return;
}

bool BattlePrepareModalUI::PrevMenu() {
  if (page == 1) return true;
  page = 1;
  return false;
}

void BattlePrepareModalUI::SetActiveBlockTap(bool active) { SetActive(blockTap, active); }

void BattlePrepareModalUI::ChangeWindow(int /*dir*/) {}

void BattlePrepareModalUI::OnUnitSettingsButton(TeamEditCardType /*selectCardType*/,
                                                int /*selectCardNum*/) {}

void BattlePrepareModalUI::UpdateDropItemHaveNum() {}

void BattlePrepareModalUI::SetActiveAdModalButtonUI() {}

Step BattlePrepareModalUI::LoadAndCacheCyalumeTexture() { co_return; }

void BattlePrepareModalUI::GetCyalumeTex(Ref<Texture>& tex, const std::string& /*itemCode*/) {
  tex = nullptr;
}

Shared<Data::TeamData> BattlePrepareModalUI::GetNowTeamData() { return nullptr; }

int BattlePrepareModalUI::BattleType() const { return 0; }

void BattlePrepareModalUI::PlayAnimation(AnimationType type) {
  if (animation) animation->Play(EnumName(type));
}

bool BattlePrepareModalUI::IsPlayingAnimation() const {
  return animation && animation->isPlaying();
}

}  // namespace TAVRO::SceneQuest::UI
