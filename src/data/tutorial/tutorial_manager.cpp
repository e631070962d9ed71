/*
 * Holds one step per tutorial in a global map and answers questions about it. Set merges the
 * server's rows into the map, SetTutorialStep moves a single entry and may report it, and the
 * query methods read through RunningStep, which hides the feature tutorials behind the prologue.
 * GetPages is independent of that state: it turns master texts into picture names and messages.
 */
#include "data/tutorial/tutorial_manager.h"

#include <fmt/format.h>

#include <map>

#include "core/scene/restart.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/save/save_data.h"
#include "net/api/system.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/row_search.h"
#include "net/response_cache.h"

namespace TAVRO::Tutorial {

namespace {

using Network::TutorialType;

std::map<TutorialType, TutorialStep>& TutorialSteps() {
  return Global<std::map<TutorialType, TutorialStep>>();
}

/// Nothing for a feature tutorial while the prologue runs.
std::optional<TutorialStep> RunningStep(TutorialType type) {
  // A missing entry is created with value 0, which is Start. With an empty map the prologue
  // therefore counts as running, and the other kinds give nothing.
  if (type != TutorialType::Prologue && TutorialSteps()[TutorialType::Prologue] < TutorialStep::End)
    return std::nullopt;
  return TutorialSteps()[type];
}

}  // namespace

RESET_ON_RESTART(Tutorial, TutorialManager::Reset)

void TutorialManager::Set(const Network::Response::Tutorial& record) {
  for (const auto& row : record.list) {
    if (row) TutorialSteps()[TutorialType{row->type}] = TutorialStep{row->step};
  }
}

void TutorialManager::Reset() { TutorialSteps().clear(); }

bool TutorialManager::IsTutorial(TutorialType type, TutorialStep step) {
  return RunningStep(type) == step;
}

bool TutorialManager::IsTutorialLess(TutorialType type, TutorialStep step) {
  const auto current = RunningStep(type);
  // The presence test is needed: an empty optional compares as less than any step, so a hidden
  // tutorial would otherwise pass.
  return current && *current <= step;
}

bool TutorialManager::IsFinishedQuestTutorial() {
  if (!IsTutorial(TutorialType::Quest, TutorialStep::End)) return false;
  const auto part = Data::QuestClearDataManager::GetPartClearInfo(
      Data::MasterQuestDataManager::GetPartID_Tutorial23_20());
  return part && part->is_clear == 1;
}

void TutorialManager::SetTutorialStep(TutorialType type, TutorialStep step, bool bRequest) {
  // With the prologue at Start or AdvPrologue a Startup step is accepted; from Home1 on it is
  // dropped, and no request goes out either.
  if (type == TutorialType::Startup &&
      !IsTutorialLess(TutorialType::Prologue, TutorialStep::AdvPrologue))
    return;
  // The local step changes before the request is sent, and the reply is not awaited, so queries
  // see the new step at once.
  TutorialSteps()[type] = step;
  if (!bRequest) return;
  auto request = New<Network::Api::SystemStepTutorial>();
  request->post_data.tutorial_type = ToInt(type);
  request->post_data.tutorial_step = ToInt(step);
  request->Send(true);
}

std::optional<std::vector<TutorialPage>> TutorialManager::GetPages(TutorialType type,
                                                                   TutorialStep step) {
  using MasterStep = Network::Response::MasterTutorials::List::Step;
  const auto tutorial = Network::ResponseCache::Tables().GetTutorialsByTutorialType(type);
  const auto master =
      tutorial ? Data::FindFirst(tutorial->step, &MasterStep::no, ToInt(step)) : nullptr;
  if (!master || master->text.IsNull()) return std::nullopt;
  // The master row itself, which keeps the order of its pages.
  Network::Response::SortRows(master->text, &MasterStep::Text::page);

  const std::string language = EnumName(Data::SaveData::Instance().userData.LanguageId());
  std::vector<TutorialPage> pages;
  // Page 3 of a tutorial with code "abc" gives "abc_03_" followed by the language name and ".png".
  for (const auto& text : Data::NonNullRows(master->text))
    pages.push_back(
        {fmt::format("{}_{:02}_{}.png", tutorial->code, text->page, language), text->message});
  return pages;
}

}  // namespace TAVRO::Tutorial
