/*
 * Plays the map's closing motion in one coroutine, waiting in turn for the panels, the mark, the
 * toast, the sale and the review. When the player did not come from a quest, only the latest line
 * is drawn; otherwise the clear record of the played part decides what opens. Whichever way Enter
 * ends, Update moves on to MAIN.
 */
#include "quest/map/extend_line_sequence.h"

#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/modal_review.h"
#include "quest/ui/quest_ui.h"
#include "shop/entry.h"

namespace TAVRO::SceneQuest::Sequence {
namespace {

using Coma::ComaDataManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

}  // namespace

Step QuestExtendLineToComaSequence::Enter() {
  SceneOption& option = Option();
  if (!option.IsFromQuest()) {
    co_await ComaDataManager::LatestExtendLineToNextComa(true);
    co_return;
  }
  const int partID = option.nowPlayPartID;
  // Held while the steps below wait: a new chapter record may replace the store meanwhile.
  const auto row = Data::QuestClearDataManager::GetNowModeClearInfo(partID);
  if (!row) co_return;
  if (row->is_clear == 1) {
    // With isClearNowPlayPart set, the opening, the mark's move and the toast are skipped, and a
    // cleared part only runs PlayAllOpenPart.
    if (!option.isClearNowPlayPart) {
      co_await ComaDataManager::NextPartOpen();
      co_await ComaDataManager::MoveLocationMarkToNextPart();
      co_await QuestSystem::CreateOpenSecretMapToast(row->id);
    }
    co_await ComaDataManager::PlayAllOpenPart();
    if (!option.isClearNowPlayPart && !option.isClearNowPlayChapter &&
        ComaDataManager::MapTypeInfo() == MasterQuest::MapType::NORMAL &&
        Data::MasterQuestDataManager::IsLastPartID(ComaDataManager::QuestCode(),
                                                   ComaDataManager::ChapterNum(),
                                                   ToInt(ComaDataManager::MapTypeInfo()), partID)) {
      SceneOption::CreateNoticeOpenNewChapter(nullptr, true);
    }
  }
  if (!IsQuestTutorialFinished()) co_return;
  if (!option.guerillaSales.empty()) {
    // Copied because the reset empties the option, and reset before the wait so that a later entry
    // does not offer the same sales again.
    const SceneOption::GuerillaSales sales = option.guerillaSales;
    option.ResetGuerillaSales();
    co_await Sale::GuerillaSaleController::Execute(sales);
    UI::QuestUI::SetActiveAllAdModalButtonUI(false);
  }
  const Ref<SceneQuest> scene = mainScene;
  // Comes after the sale step has finished, so the two dialogs are never up together.
  if (!option.isClearNowPlayPart && UI::ModalReview::IsNeedReview(partID) && scene &&
      scene->modalReviewTemplate) {
    const Ref<UI::ModalReview> review =
        BehaviourBase::Instantiate<UI::ModalReview>(scene->modalReviewTemplate);
    if (review) co_await review->Open();
  }
}

Step QuestExtendLineToComaSequence::Update() {
  mainScene->NextSequence(QuestState::MAIN);
  co_return;
}

}  // namespace TAVRO::SceneQuest::Sequence
