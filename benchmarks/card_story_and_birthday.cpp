// The card story app ordering a long list and filling the rows in view, and the birthday app's
// puppet textures over repeated openings.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/game_session.h"
#include "birthday/emote_chara/character_manager.h"
#include "card_story/scene_card_story.h"
#include "card_story/top/top_scroll_view_controller.h"
#include "content/emote/emote_player.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_story_data.h"

// Named, as every benchmark file shares one unity build.
namespace CardStoryAndBirthdayBenchmarks {
namespace {

using TAVRO::SceneCardStory::Data::CardData;
using TAVRO::SceneCardStory::Data::CardStoryData;
using TAVRO::SceneCardStory::Top::TopScrollViewController;
using AppSceneManager = TAVRO::SceneHome::App::AppSceneManager;
using BirthdayCharacters = TAVRO::SceneBirthday::EmoteChara::CharacterManager;

constexpr int kCards = 500;
constexpr int kFirstCopyId = 100000;
constexpr int kOpenings = 10;
/// Frames watched in each opening: the first character's fade in and the start of his words.
constexpr int kBirthdayFrames = 120;

/// `count` cards with stories, copies of the sample's under ids of their own.
std::vector<Shared<CardData>> CopiesOfTheSampleCards(int count) {
  const std::vector<Shared<CardData>>& sample = CardStoryData::All();
  std::vector<Shared<CardData>> cards;
  for (int i = 0; i < count; ++i) {
    auto card = MakeShared<CardData>(*sample[static_cast<size_t>(i) % sample.size()]);
    card->responseCard = MakeShared<TAVRO::Network::Response::CardStory::List>(*card->responseCard);
    card->responseCard->card_id = kFirstCopyId + i;
    cards.push_back(std::move(card));
  }
  return cards;
}

/// The budget is 5 ms of CPU: the rows of 500 cards laid out for Recommend, and those in view made.
void CardStoryListOf500Cards(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  AppSceneManager::LoadAppScene(SceneId::SceneCardStory);
  game.WaitUntil(
      [] {
        const auto page = GameObject::Find("Page");
        const auto list = page ? page->GetComponent<TopScrollViewController>() : nullptr;
        return list && list->ItemCount() > 0 && !CardStoryData::All().empty();
      },
      "the card story list");
  game.Frames(60);
  const Ref<TopScrollViewController> list =
      GameObject::Find("Page")->GetComponent<TopScrollViewController>();
  const auto cards = CopiesOfTheSampleCards(kCards);
  for (auto _ : state) {
    list->SetItems(cards, 0);
    state.PauseTiming();
    // The rows of the last fill go at the end of a frame, as in play.
    game.Frame();
    state.ResumeTiming();
  }
  state.counters["rows_in_view"] = list->ItemCount();
}
BENCHMARK(CardStoryListOf500Cards)->Unit(benchmark::kMillisecond);

int LiveRenderTextures() {
  const auto live = Object::LiveObjects();
  return static_cast<int>(std::ranges::count(live, std::string("engine.RenderTexture")));
}

/// The puppets' textures, one per character, kept all at once. `side` gets the largest side.
int PuppetTextures(int& side) {
  const auto manager = BirthdayCharacters::Instance();
  if (!manager) return 0;
  int count = 0;
  for (const int id : manager->LoadedCharaIDs()) {
    const auto puppet = manager->PuppetOf(id);
    const auto texture = puppet ? puppet->renderTexture() : nullptr;
    if (!texture) continue;
    ++count;
    side = std::max({side, texture->width(), texture->height()});
  }
  return count;
}

/// Opens the birthday app and leaves it again, ten times: the textures of its puppets are counted
/// while it is open, and all render textures after each leaving, which must not grow.
void BirthdayPuppetTexturesOverTenOpenings(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  int first = 0;
  int last = 0;
  int puppets = 0;
  int open = 0;
  int side = 0;
  for (auto _ : state) {
    for (int opening = 0; opening < kOpenings; ++opening) {
      AppSceneManager::LoadAppScene(SceneId::SceneBirthday);
      game.WaitUntil(
          [] {
            const auto manager = BirthdayCharacters::Instance();
            return manager && manager->ShownCharaId() != 0;
          },
          "the birthday app");
      // The first turn's fades and words; the most textures seen at once is kept.
      for (int frame = 0; frame < kBirthdayFrames; ++frame) {
        game.Frame();
        puppets = std::max(puppets, PuppetTextures(side));
        open = std::max(open, LiveRenderTextures());
      }
      AppSceneManager::LatestScene()->SetReturnHome();
      game.WaitUntil(
          [] { return !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneBirthday); },
          "the home again");
      game.Frames(30);
      last = LiveRenderTextures();
      if (opening == 0) first = last;
    }
  }
  state.counters["puppet_textures"] = puppets;
  state.counters["render_textures_open"] = open;
  state.counters["puppet_texture_side"] = side;
  state.counters["render_textures_after_first"] = first;
  state.counters["render_textures_after_tenth"] = last;
}
BENCHMARK(BirthdayPuppetTexturesOverTenOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace CardStoryAndBirthdayBenchmarks
