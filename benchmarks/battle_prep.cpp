// The CPU the battle preparation costs: opening its dialog for a player with five teams and 200
// cards, and a frame of the team editor's card list of 500 cards while the player scrolls it.
#include <benchmark/benchmark.h>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/team_edit/card_list_ui.h"
#include "benchmarks/card_copies.h"
#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/scroll_sweep.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "engine/assets/resources.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace {

using TAVRO::SceneQuest::UI::BattlePrepareModalSetting;

/// A battle the veteran has won.
constexpr int kBattlePart = 1104;
constexpr int kOwnTeams = 4;

/// Four own teams beside the recommended one, each of the first owned cards.
void MakeOwnTeams() {
  TAVRO::Network::Response::Team teams;
  teams.max_no = kOwnTeams;
  const auto& cards = TAVRO::Data::CardDataManager::chara();
  for (int no = 1; no <= kOwnTeams; ++no) {
    auto team = MakeShared<TAVRO::Network::Response::Team::List>();
    team->no = no;
    team->name = "Team " + std::to_string(no);
    for (int slot = 0; slot < 3 && slot < static_cast<int>(cards.size()); ++slot)
      team->chara_id_list.Add(MakeShared<TAVRO::Network::Response::IdRow>(
          {cards[static_cast<size_t>(slot)]->row().card_id}));
    teams.list.Add(team);
  }
  TAVRO::Data::TeamDataManager::SetTeam(teams);
}

/// The home, with the cards and teams, and the quest screen's place for the team editor: the
/// editor opens only in a screen that holds one.
void ReachHomeWith(GameSession& game, int cards) {
  game.ReachTitle();
  game.EnterHome();
  OwnCardCopies(cards);
  MakeOwnTeams();
  Instantiate(Resources::Require<GameObject>("TeamEdit/TeamEditHost"));
}

void OpenDialog(GameSession& game) {
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
      BattlePrepareModalSetting::CreateBattlePrepareModal(kBattlePart));
  // Its opening clip starts once its pages are filled.
  game.WaitUntil(
      [] {
        const auto dialog = BattlePrepareModalSetting::Dialog();
        return dialog && dialog->IsPlayingAnimation();
      },
      "the preparation");
}

void CloseDialog(GameSession& game) {
  if (const auto dialog = BattlePrepareModalSetting::Dialog()) Destroy(dialog->gameObject());
  game.Frames(2);
}

/// From the start of the opening until the dialog exists with its pages filled.
void BattlePrepareOpen(benchmark::State& state) {
  GameSession game;
  ReachHomeWith(game, static_cast<int>(state.range(0)));
  FrameSamples().Measure(
      state, [&] { OpenDialog(game); }, [&] { CloseDialog(game); });
  state.counters["cards"] = static_cast<double>(TAVRO::Data::CardDataManager::chara().size());
}
BENCHMARK(BattlePrepareOpen)
    ->Arg(200)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A frame while the editor's card list glides up and down over its first screens.
void TeamEditCardListScrollFrame(benchmark::State& state) {
  GameSession game;
  ReachHomeWith(game, static_cast<int>(state.range(0)));
  OpenDialog(game);
  game.Frames(60);
  BattlePrepareModalSetting::OnUnitSettingsButton(TAVRO::SceneQuest::UI::TeamEditCardType::NONE,
                                                  -1);
  game.WaitUntil([] { return static_cast<bool>(GameObject::Find("TeamEditModal")); }, "the editor");
  game.Frames(60);
  const auto list = GameObject::Find("TeamEditModal")
                        ->GetComponentInChildren<TAVRO::SceneQuest::UI::TeamEdit::CardListUI>();
  const Ref<ScrollRect> scroll = list->GetComponentInChildren<ScrollRect>();
  MeasureScrollSweep(state, scroll);
}
BENCHMARK(TeamEditCardListScrollFrame)
    ->Arg(500)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
