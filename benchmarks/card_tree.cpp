// The CPU a card's enhance tree of 300 nodes costs to build with its status passes, and a frame
// of its board gliding sideways, which should allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/allocation_counter.h"
#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "cards/entry.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/scene/contacts_ui.h"
#include "cards/tree/enhance_tree_ui.h"
#include "content/sound/sound_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/host/headless_host.h"
#include "engine/step/frame.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace {

using TAVRO::SceneContacts::EnhanceTreeCsvManager;
using TAVRO::SceneContacts::EnhanceTreeUI;
using TAVRO::SceneContacts::SceneContacts;
using Tree = TAVRO::Network::Response::CardTree;

constexpr int kTreeCard = 1017;
constexpr int kNodes = 300;
constexpr int kRows = 3;
constexpr float kNodeSpacing = 200;
constexpr float kRowSpacing = 170;
constexpr int kBoardSweepFrames = 240;
/// Fifteen seconds, in which a notice toast shows and leaves.
constexpr int kTreeSettleFrames = 900;

/// Three rows of nodes, each after the one before it in its row and the one across; the first
/// few released, the rest as the server left them.
EnhanceTreeCsvManager::Rows Layout() {
  EnhanceTreeCsvManager::Rows rows;
  for (int no = 1; no <= kNodes; ++no) {
    EnhanceTreeCsvManager::EnhanceTreePosData row;
    row.Id = no;
    row.x = kNodeSpacing * static_cast<float>((no - 1) / kRows);
    row.y = kRowSpacing * static_cast<float>((no - 1) % kRows - 1);
    if (no > kRows) row.pres.push_back({no - kRows, ""});
    if (no > kRows && (no - 1) % kRows != 0) row.pres.push_back({no - kRows - 1, ""});
    rows.push_back(row);
  }
  return rows;
}

Shared<Tree> Nodes() {
  auto tree = MakeShared<Tree>();
  tree->card_id = kTreeCard;
  tree->is_open = 1;
  for (int no = 1; no <= kNodes; ++no) {
    auto node = MakeShared<Tree::Tree>();
    node->node_id = no;
    node->node_no = no;
    node->node_type = no == 1 ? 1 : 2 + no % 4;
    node->unlock_status = no <= kRows ? 2 : 3;
    node->need_level = no % 7;
    node->sin_bonus.Add(MakeShared<Tree::Tree::SinBonus>(Tree::Tree::SinBonus{1 + no % 7, 10}));
    tree->tree.Add(node);
  }
  tree->pin_position = kRows;
  return tree;
}

struct TreeScreen {
  Ref<EnhanceTreeUI> tree;
  Ref<TAVRO::SceneContacts::ContactsModalUI> modal;
};

TreeScreen OpenTreeScreen(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  SceneContacts::FirstCardId = kTreeCard;
  SceneContacts::PlayContactsScene();
  game.WaitUntil([] { return static_cast<bool>(GameObject::Find("Contacts")); }, "the card app");
  game.Frames(60);
  const auto scene = GameObject::Find("Contacts")->GetComponent<SceneContacts>();
  const Ref<EnhanceTreeUI> tree = scene->contactsUI->EnhanceTree();
  tree->gameObject()->SetActive(true);
  return {tree, scene->modalUI};
}

void Build(const TreeScreen& screen, const EnhanceTreeCsvManager::Rows& layout) {
  screen.tree->Clear();
  screen.tree->Init(TAVRO::Data::CardDataManager::GetCharaCardByCardID(kTreeCard), Nodes(), layout,
                    screen.modal);
}

/// Building the board of 300 nodes and its lines, and the passes that settle their statuses.
void CardTreeBuild(benchmark::State& state) {
  GameSession game;
  const TreeScreen screen = OpenTreeScreen(game);
  const auto layout = Layout();
  FrameSamples().Measure(state, [&] { Build(screen, layout); });
  state.counters["nodes"] = static_cast<double>(screen.tree->NodeList().size());
}
BENCHMARK(CardTreeBuild)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame while the board of 300 nodes glides from end to end and back.
void CardTreeScrollFrame(benchmark::State& state) {
  GameSession game;
  const TreeScreen screen = OpenTreeScreen(game);
  Build(screen, Layout());
  // What the board does alone: the home's greeting and its notices run their course first, and
  // the music stops, as its stream opens its file afresh at each loop.
  game.WaitForSilence();
  Sound::Manager::StopBGM();
  game.Frames(kTreeSettleFrames);
  const Ref<ScrollRect> scroll = screen.tree->GetComponentInChildren<ScrollRect>();
  int frame = 0;
  int allocatingFrames = 0;
  int64_t allocations = 0;
  FrameSamples().Measure(state, [&] {
    const int64_t frameStart = AllocationCount();
    const float phase = static_cast<float>(frame++ % kBoardSweepFrames) / kBoardSweepFrames;
    scroll->SetHorizontalNormalizedPosition(0.5f - 0.5f * std::cos(phase * 6.2831853f));
    RunFrame(HeadlessHost::kFrameSeconds);
    // Within the frame alone: the samples' own list grows between frames.
    const int64_t made = AllocationCount() - frameStart;
    allocations += made;
    if (made != 0) ++allocatingFrames;
  });
  state.counters["allocations per frame"] = static_cast<double>(allocations) / std::max(frame, 1);
  state.counters["allocating frames"] = allocatingFrames;
}
BENCHMARK(CardTreeScrollFrame)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
