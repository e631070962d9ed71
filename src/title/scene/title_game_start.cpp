/*
 * Loads what the game needs in two coroutines that run side by side: one fetches metadata and then
 * cards, chapters and the store, the other content lists and then four tables. ProcsForGameStart
 * starts both, waits for both and then flags the current title as finished. Progress goes to the
 * loading overlay and to one shared state, which keeps counting while the overlay is left alone.
 */
#include "title/scene/title_game_start.h"

#include "content/bundles/asset_list.h"
#include "content/localize/localize_manager.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "quest/api_manager.h"
#include "scenario/data/call_name.h"
#include "shop/entry.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/start_up_loads.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Common::Loading::DownloadAssetbundleManifest;
using Common::Loading::LoadingManager;
using Common::Loading::LoadLocalize;
using Common::Loading::PhaseClock;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

struct GameStartState {
  // Filled from outside through the reference that Handle returns; ProcsForGameStart does not set
  // it.
  Coroutine handle;
  int progressCount = 0;
  std::string lastText;
  bool isSetNameNow = false;
};
GameStartState& State() { return Global<GameStartState>(); }

Coroutine StartOnHost(Step step) { return SceneManager::StartCoroutineByInstance(std::move(step)); }

}  // namespace

Coroutine& TitleGameStart::Handle() { return State().handle; }
int TitleGameStart::ProgressCount() { return State().progressCount; }
const std::string& TitleGameStart::LastText() { return State().lastText; }
bool TitleGameStart::IsSetNameNow() { return State().isSetNameNow; }
void TitleGameStart::SetIsSetNameNow(bool flag) { State().isSetNameNow = flag; }

void TitleGameStart::SetProgressText(std::string text) {
  // The overlay gets its text first, because the move below may leave `text` empty.
  if (!IsSetNameNow()) LoadingManager::SetProgressText(text);
  State().lastText = std::move(text);
}

void TitleGameStart::AddProgressCount() {
  if (!IsSetNameNow()) LoadingManager::AddProgressCount();
  ++State().progressCount;
}

Step TitleGameStart::ProcsForGameStart() {
  // Only the count starts over; the last text and the name flag keep their values.
  State().progressCount = 0;
  const Coroutine apis = StartOnHost(FirstBootApis());
  const Coroutine assets = StartOnHost(LoadAssets());
  SetProgressText(LocalizeManager::Get("LOADING_TEXT_METADATA"));
  co_await apis;
  SetProgressText(LocalizeManager::Get("LOADING_TEXT_LOADASSET"));
  co_await assets;
  // Looked up after the waits, since the title may have gone meanwhile; then nothing is flagged.
  if (const Ref<SceneTitle> title = SceneTitle::Current()) {
    title->isFinishedProcessForGameStart = true;
  }
}

Step TitleGameStart::FirstBootApis() {
  PhaseClock clock;
  co_await Data::MetaDataManager::Load(false, "");
  clock.Log("metadata load");
  AddProgressCount();

  // All three start before the first wait, so they overlap. Each restart of the clock makes its
  // log show only the wait that was left: if cards take 3 seconds and chapters 4, the chapters log
  // reads about 1.
  const Coroutine purchase = StartOnHost(InitPurchase());
  const Coroutine cards =
      StartOnHost(Data::CardDataManager::CallCardGet(Network::QueueType::LessOnlyAsync));
  const Coroutine chapters =
      StartOnHost(SceneQuest::ApiManager::QuestGetChapter(true, Network::QueueType::LessOnlyAsync));

  SetProgressText(LocalizeManager::Get("LOADING_TEXT_CARDGET"));
  clock.Restart();
  co_await cards;
  clock.Log("co card/get");
  AddProgressCount();

  SetProgressText(LocalizeManager::Get("LOADING_TEXT_QUESTGETCHAPTER"));
  clock.Restart();
  co_await chapters;
  clock.Log("co quest/getChapter");
  AddProgressCount();

  SetProgressText(LocalizeManager::Get("LOADING_TEXT_INITPURCHASE"));
  clock.Restart();
  co_await purchase;
  clock.Log("co InitPurchase");
  AddProgressCount();
}

// Has its own clock, which times the whole store setup; the one in FirstBootApis sees only what is
// left after cards and chapters.
Step TitleGameStart::InitPurchase() {
  PhaseClock clock;
  co_await Shop::InitPurchaseFromTitle();
  clock.Log("InitPurchase");
}

Step TitleGameStart::LoadAssets() {
  co_await DownloadAssetbundleManifest();
  co_await OrbisUtil::AssetList::Load();
  // The four tables load side by side; each counts as it is waited for.
  const Coroutine localize = StartOnHost(LoadLocalize());
  const Coroutine voices = StartOnHost(Voice::VoicePathManager::Load());
  const Coroutine motions = StartOnHost(Voice::MotionPathManager::Load());
  const Coroutine callNames = StartOnHost(Adv::Data::CallName::Load());
  for (const Coroutine& table : {localize, voices, motions, callNames}) {
    // Waits go in list order, so a motion table that is ready first still counts only after
    // localize and voices.
    co_await table;
    AddProgressCount();
  }
}

}  // namespace TAVRO::SceneTitle
