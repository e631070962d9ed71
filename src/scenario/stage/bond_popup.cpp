/*
 * Claims a check point's bond points from the server and shows what the character gained. Grant
 * reads the character's values, sends the claim, and on success marks the saved entry and compares
 * the character's new points with the old. The gain then goes to the shared display or to Show,
 * which holds a popup and fades it out.
 */
#include "scenario/stage/bond_popup.h"

#include "content/sound/se_player.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text_locale.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/relation/relation_info_ui.h"

namespace TAVRO::Adv {

COMPONENT(Adv::BondPopup)

Step BondPopup::Grant(std::string scenarioCode, std::string checkPoint,
                      Shared<TAVRO::Data::CharaData> chara, bool bShowLoading, Display display) {
  using Common::Loading::LoadingManager;
  using TAVRO::Data::ScenarioSaveDataManager;
  if (!chara || chara->CharaId() < 1) co_return;
  const int charaId = chara->CharaId();
  const auto lp = ScenarioSaveDataManager::GetLpPoint(scenarioCode, checkPoint);
  // An entry already taken ends here, before any loading display or request.
  if (!lp || lp->is_get != 0) co_return;
  // These must be read before the request: the gain is the difference afterwards, so 120 points
  // before and 150 after show 30.
  const int lpBefore = chara->Lp();
  const int relativeBefore = chara->RelativeLp();
  const int levelBefore = chara->Ll();
  if (bShowLoading) LoadingManager::SetSimpleLoading(true, false, true, false);
  auto request = New<Network::Api::ScenarioLpPoint>();
  request->post_data.lp_point_id = lp->id;
  request->post_data.character_id = charaId;
  co_await request->Send(false);
  // Taken down before the status is checked, so a refused claim does not leave the loading display
  // up.
  if (bShowLoading) LoadingManager::SetSimpleLoading(false, false, true, false);
  // A refused claim shown as gained would report a failure as success, and marking it taken
  // would keep the points from being granted again while the app runs: it is left for a later
  // play to claim.
  if (request->Status != Network::Status::Success ||
      !request->response_data->api_status.Is(Network::AppStatus::Success)) {
    co_return;
  }
  // Looked up again after the wait; the mark makes the next Grant for this check point return
  // early.
  if (const auto saved = ScenarioSaveDataManager::GetLpPoint(scenarioCode, checkPoint)) {
    saved->is_get = 1;
  }
  // If the character can no longer be found, the claim stays marked but no gain is shown.
  const auto now = TAVRO::Data::CharacterManager::GetById(charaId);
  if (!now) co_return;
  if (display == Display::RelationInfo) {
    Relation::RelationInfoUI::Create(charaId, now->Lp() - lpBefore,
                                     static_cast<float>(relativeBefore), levelBefore);
  } else {
    co_await Show(charaId, now->Lp() - lpBefore, relativeBefore, levelBefore);
  }
}

Step BondPopup::Show(int charaId, int gained, int /*relativeLpBefore*/, int /*levelBefore*/) {
  const Ref<GameObject> made = Instantiate(Resources::Require<GameObject>("Adv/BondPopup"));
  // Keeps the popup through a scene change during its hold or fade.
  Scenes::MakePersistent(made);
  const Ref<BondPopup> popup = made->GetComponentInChildren<BondPopup>();
  const auto master = Network::ResponseCache::GetMasterCharacterFromId(charaId);
  SetText(popup->nameLabel, master ? master->title : "");
  SetText(popup->pointsLabel, Format(TextLocale::Resolve("ADV_BOND_GAINED"), gained));
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  const float hold = popup->holdTime;
  co_await Seconds(hold);
  // The popup may have been destroyed during the hold, and then there is nothing to fade.
  if (made) {
    const Ref<TweenAlpha> fade = TweenAlpha::Begin(made, 1, 0, 0.3f, 0, true);
    while (fade && fade->enabled()) co_await NextFrame();
  }
  Destroy(made);
}

}  // namespace TAVRO::Adv
