/*
 * Runs one draw from request to reveal. ExecuteGacha sends the purchase, and on success reports it
 * to analytics, moves the tutorial on, sorts the result, updates the cached gacha list and passes
 * everything to the scene's state machine as an OptionDirection. The loading overlay is up from
 * just before the request until the hand-over, so each way out in between has to take it down.
 */
#include "gacha/draw/gacha_controller.h"

#include <algorithm>

#include "data/events/user_birthday_event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "gacha/loader/gacha_loader.h"
#include "gacha/sequence/sequence_manager.h"
#include "gacha/top/gacha_top.h"
#include "net/api/gacha.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Gacha {
namespace {

using Common::Loading::LoadingManager;
using Network::GachaType;

/// The tutorial draw is reported as the first run's step that it completes.
constexpr int kTutorialDrawType = 1;
constexpr int kTutorialDrawStep = 10;

// Gives the position among the displayed gachas, not an id; -1 means that the gacha is not
// displayed.
int IndexAmongDisplayed(int gachaId) {
  const auto displayed = UI::GachaTop::DisplayedGachas();
  const auto found =
      std::ranges::find(displayed, gachaId, [](const auto& gacha) { return gacha->GachaId(); });
  return found == displayed.end() ? -1 : static_cast<int>(found - displayed.begin());
}

}  // namespace

StepOf<bool> GachaController::ExecuteGacha(int gachaId,
                                           Shared<Network::Response::MasterGacha::List::Mode> mode,
                                           Action<> onApiFinished) {
  // Refusing here, before the overlay goes up, means that this exit has nothing to take down.
  if (SceneGacha::SceneGacha::IsDirectioning() || !mode) co_return false;
  // Looked up before the request is awaited, so it is the position at the moment of the draw even
  // if the displayed list changes meanwhile.
  const int gachaIndex = IndexAmongDisplayed(gachaId);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::GachaBuy>();
  request->post_data.mode_id = mode->mode_id;
  if (SceneGacha::SceneGacha::IsTutorial()) {
    request->post_data.tutorial_type = kTutorialDrawType;
    request->post_data.tutorial_step = kTutorialDrawStep;
  }
  co_await request->Send(false);
  // A reply without a result ends like a failed one: going on would stop at the missing result and
  // leave the loading overlay over the screen for good.
  if (!request->IsSuccess() || !request->response_data->gacha_result) {
    LoadingManager::SetSimpleLoading(false, false, true, false);
    co_return false;
  }
  NoticeEventTracking(gachaId);
  if (SceneGacha::SceneGacha::IsTutorial()) {
    Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::Home3, true);
  }
  const auto result = request->response_data->gacha_result;
  // Puts the prizes in ascending lot_no. A null entry counts as 0, so lots 3, null, 1 become null,
  // 1, 3.
  result->lot.Sort(
      [](const auto& a, const auto& b) { return (a ? a->lot_no : 0) < (b ? b->lot_no : 0); });
  // Done before the callback, so that whatever it reads from the cached list already includes this
  // draw.
  KeepHistory(*request->response_data, gachaId);
  if (onApiFinished) onApiFinished();
  Loader::GachaLoader::AddImage(UI::GachaTop::ImageGachas());
  const auto gacha = Data::GachaDataManager::Get(gachaId, true);
  auto option = MakeShared<TAVRO::SceneGacha::Sequence::OptionDirection>();
  option->gachaId = gachaId;
  option->gachaIndex = gachaIndex;
  option->response = result;
  // A gacha that cannot be found counts as not virtual.
  option->isVirtual = gacha && gacha->IsOfType(GachaType::NomalFree);
  // The switch function can be empty; the draw has been made all the same, so the overlay still
  // goes down and the result is still true.
  if (const auto next = SceneGacha::SceneGacha::Call_NextSequence())
    next(ToInt(TAVRO::SceneGacha::Sequence::Sequence::Direction), option);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  co_return true;
}

void GachaController::NoticeEventTracking(int gachaId) {
  const auto gacha = Data::GachaDataManager::Get(gachaId, true);
  const auto master = gacha ? gacha->MasterData() : nullptr;
  if (!master) return;
  using Analytics = Util::Ad::Event::Manager;
  // Several types share the normal event, and types not named here are not reported.
  switch (static_cast<GachaType>(master->gacha_type)) {
    case GachaType::Event:
      return Analytics::TurnEventGacha(gachaId);
    case GachaType::NomalFree:
      return Analytics::TurnCoinGacha(gachaId);
    case GachaType::Tutorial:
    case GachaType::NormalChara:
    case GachaType::NomalMemory:
      return Analytics::TurnNormalGacha(gachaId);
    default:
      return;
  }
}

void GachaController::KeepHistory(const Network::Api::GachaBuy::ResponseData& reply, int gachaId) {
  // Without a cached list the birthday count is skipped too, because only that list tells which
  // gacha is the birthday one.
  const auto list = Network::ResponseCache::Get<Network::Api::GachaGetList>();
  if (!list) return;
  // A reply without a history leaves the listed one as it was instead of emptying it.
  if (reply.gacha && !reply.gacha->history.IsNull() && list->gacha)
    list->gacha->history = reply.gacha->history;
  if (list->event_birth_day && list->event_birth_day->gacha_id == gachaId)
    Data::UserBirthdayEventDataManager::UpdateGachaExeCount();
}

}  // namespace TAVRO::Gacha
