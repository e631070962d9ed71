/*
 * Runs a spell game as a chain of states, each doing its part in Execute and naming its successor
 * with NextSeq. After the set-up, a challenge leads into the judging loop, which leaves for the
 * next challenge, the pause, the time-out or the end. The states share the game's Data(), whose
 * clock, lives and flags decide the branches. Retiring and the end name no successor: they hand
 * control back through OnSuccess or OnFailure. A state starts with the back key and touch as the
 * last one left them, so the order of those switches matters.
 */
#include "weekly_quest/game/sequence/minigame_seq_manager.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "engine/input/input.h"
#include "net/api/week_quest.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_common.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/game/minigame_main.h"

namespace TAVRO::SceneWeekQuest::Game::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::QueueType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

void ShowLoading(bool shown) {
  shown ? LoadingManager::SetSimpleLoading(true, false, true, false)
        : LoadingManager::SetSimpleLoading(false);
}

/// A text dialog of the game's template, with the back key on its negative button.
Ref<Modal::ModalCommon> OpenDialog(const Ref<MinigameMain>& game, std::string_view text,
                                   std::string_view negative, Action<> onNegative,
                                   std::string_view positive, Action<> onPositive) {
  const auto dialog =
      BehaviourBase::Instantiate<Modal::ModalCommon>(game->PauseDialogPrefab(), game->transform());
  dialog->gameObject()->SetActive(true);
  dialog->Init2Button("", LocalizeManager::Get(text), LocalizeManager::Get(negative),
                      std::move(onNegative), LocalizeManager::Get(positive), std::move(onPositive));
  return dialog;
}

}  // namespace

void MinigameSeqManager::Start(const Ref<MinigameMain>& owner) {
  // Registering comes before the base Start, which is given Init as its first state. A state
  // passed to NextSeq needs its entry here.
  Register<SequenceInit>(Sequence::Init);
  Register<SequenceBeginChallenge>(Sequence::BeginChallenge);
  Register<SequenceGamemain>(Sequence::Gamemain);
  Register<SequencePause>(Sequence::Pause);
  Register<SequenceTimeout>(Sequence::Timeout);
  Register<SequenceGameover>(Sequence::Gameover);
  SequenceManagerBase::Start(owner, Sequence::Init, nullptr);
}

Step SequenceInit::Execute() {
  // InitGame is left out of later rounds: the next challenge, and a time-out with lives left, go
  // back to BeginChallenge instead.
  scene->InitGame();
  NextSeq(Sequence::BeginChallenge);
  co_return;
}

Step SequenceBeginChallenge::Execute() {
  scene->InitChallenge();
  NextSeq(Sequence::Gamemain);
  co_return;
}

Step SequenceGamemain::Execute() {
  const Ref<MinigameMain> game = scene;
  auto& data = game->Data();
  // The intro plays with touch off. IsStarted is set after it, so coming back from a pause goes
  // straight to play.
  if (!data.IsStarted) {
    SetTouchEnable(false);
    co_await game->PlayStart();
    data.IsStarted = true;
  }
  BackButtonManager::BackStop(false);
  game->ResetAnimator();
  game->SetPauseButtonEnable(true);
  // The clock is a coroutine of its own, so it runs on while the loop below awaits an animation.
  coTimer = game->StartCoroutine(Timer(game));
  SetTouchEnable(true);
  while (true) {
    // Time is checked first, so a clock that ran out during the animation of a wrong touch leads
    // to the time-out before another touch is judged.
    if (data.CurrentChallengeRemainingTime <= 0) {
      NextSeq(Sequence::Timeout);
      co_return;
    }
    if (data.IsPause) {
      NextSeq(Sequence::Pause);
      co_return;
    }
    switch (game->CheckTouchSpell()) {
      case MinigameMain::TouchState::Failure:
        co_await game->FailuerOrder(false);
        if (data.CurrentLife <= 0) {
          NextSeq(Sequence::Gameover);
          co_return;
        }
        break;
      case MinigameMain::TouchState::Success: {
        // Worked out before SuccessOrder runs. With three orders, indexes 0 and 1 play on and 2 is
        // the last. The clock stops for the last one, or it would run on through the animation of
        // a challenge already won.
        const bool last = data.CurrentSpellOrder >= static_cast<int>(data.SpellOrders.size()) - 1;
        if (last) StopTimer();
        co_await game->SuccessOrder();
        if (!last) break;
        NextSeq(game->NextChallenge() ? Sequence::BeginChallenge : Sequence::Gameover);
        co_return;
      }
      case MinigameMain::TouchState::None:
        break;
    }
    co_await NextFrame();
  }
}

Step SequenceGamemain::Timer(Ref<MinigameMain> game) {
  auto& data = game->Data();
  const auto tick = [&] {
    // Clamped at 0: with 0.01 seconds left and a frame of 0.016 the clock reads 0, which Execute
    // takes as the time-out.
    data.CurrentChallengeRemainingTime =
        std::max(0.0f, data.CurrentChallengeRemainingTime - Time::deltaTime());
    game->SetTimer();
  };
  // Two loops, so that PlayCountFrame is called once per run, with four seconds or less to go.
  // Resuming a pause with 3 seconds left skips the first loop and calls it at once.
  while (data.CurrentChallengeRemainingTime > kHurrySeconds) {
    tick();
    co_await NextFrame();
  }
  game->PlayCountFrame();
  // This loop has no end of its own; it runs until StopTimer stops the coroutine.
  while (true) {
    tick();
    co_await NextFrame();
  }
}

// The handle is emptied as it is stopped, since Exit calls this again after Execute has stopped
// the clock for the last order.
void SequenceGamemain::StopTimer() { std::exchange(coTimer, nullptr).Stop(); }

void SequenceGamemain::Exit() {
  BackButtonManager::BackStop(true);
  // Unlike Execute, Exit allows for the game object being gone already.
  if (scene) scene->SetPauseButtonEnable(false);
  StopTimer();
  SePlayer::FadeSE(SeId::WeekQuest_Hurryup, 0, 0);
}

Step SequencePause::Execute() {
  const Ref<MinigameMain> game = scene;
  auto& data = game->Data();
  game->RemoveBackButton();
  // The flags are shared with the dialogs' callbacks. bContinue ends the loop, while bGiveup is
  // new each round, so cancelling the retirement brings the pause dialog back.
  auto bContinue = std::make_shared<bool>(true);
  while (*bContinue) {
    auto bGiveup = std::make_shared<bool>(false);
    BackButtonManager::BackStop(false);
    Ref<Modal::ModalCommon> dialog =
        OpenDialog(game, "WEEKQUEST_GAME_PAUSEMODAL_TEXT", "WEEKQUEST_GAME_PAUSEMODAL_RESUME",
                   {game,
                    [game, bContinue] {
                      // Cleared on resuming, or Gamemain would leave for Pause again in its first
                      // pass.
                      game->Data().IsPause = false;
                      BackButtonManager::BackStop(true);
                      *bContinue = false;
                    }},
                   "WEEKQUEST_GAME_PAUSEMODAL_END", {game, [bGiveup] {
                                                       *bGiveup = true;
                                                       BackButtonManager::BackStop(true);
                                                     }});
    // The dialog's blur closes with the dialog itself, so its going is all there is to wait for.
    co_await While([&dialog] { return static_cast<bool>(dialog); });
    // Resuming passes here too; bContinue is false by then, so the loop ends.
    if (!*bGiveup) continue;
    BackButtonManager::BackStop(false);
    dialog = OpenDialog(
        game, "WEEKQUEST_GAME_RETIRE_CONFIRM_TEXT", "WEEKQUEST_GAME_RETIRE_CONFIRM_OK",
        {game,
         [game, bContinue] {
           BackButtonManager::BackStop(true);
           game->Data().IsGiveup = true;
           *bContinue = false;
         }},
        "WEEKQUEST_GAME_RETIRE_CONFIRM_CANCEL", {game, [] { BackButtonManager::BackStop(true); }});
    co_await While([&dialog] { return static_cast<bool>(dialog); });
  }
  if (data.IsGiveup) {
    co_await Retire();
    co_return;
  }
  // Touch stays off through the countdown, and Gamemain turns it on again.
  SetTouchEnable(false);
  co_await game->Resume();
  game->SetBackButton();
  NextSeq(Sequence::Gamemain);
}

// Ends the flow without a next state: OnFailure is called once both requests have been awaited and
// the loading display is down.
Step SequencePause::Retire() {
  const Ref<MinigameMain> game = scene;
  ShowLoading(true);
  const int weekQuestId = game->Data().WeekQuest ? game->Data().WeekQuest->week_quest_id : 0;
  const auto retire = New<Network::Api::WeekQuestRetire>();
  retire->post_data.week_quest_id = weekQuestId;
  co_await retire->Send(QueueType::Sync);
  const auto list = New<Network::Api::WeekQuestGetList>();
  list->post_data.is_daily_update = 1;
  co_await list->Send(QueueType::Less);
  ShowLoading(false);
  if (game->OnFailure) game->OnFailure();
}

Step SequenceTimeout::Execute() {
  const Ref<MinigameMain> game = scene;
  co_await game->FailuerOrder(true);
  // A time-out with a life left goes through InitChallenge again, whereas a wrong touch in
  // Gamemain stays in the same challenge with its clock running.
  NextSeq(game->Data().CurrentLife < 1 ? Sequence::Gameover : Sequence::BeginChallenge);
}

Step SequenceGameover::Report(Ref<MinigameMain> game, Shared<std::optional<bool>> outcome) {
  *outcome = co_await CallApi(game);
}

StepOf<bool> SequenceGameover::CallApi(Ref<MinigameMain> game) {
  const auto& data = game->Data();
  const auto end = New<Network::Api::WeekQuestEnd>();
  end->post_data.week_quest_id = data.WeekQuest ? data.WeekQuest->week_quest_id : 0;
  end->post_data.success_count = data.CurrentChallengeCount;
  co_await end->Send(QueueType::Sync);
  // A successful send is not enough: a reply without a week_quest_result counts as not taken.
  if (!end->IsSuccess() || !end->response_data || !end->response_data->week_quest_result)
    co_return false;
  // The list is awaited before returning, so the loading display in Execute covers this request as
  // well.
  if (SceneWeekQuest::ResumeWeekQuestId() != 0) {
    const auto list = New<Network::Api::WeekQuestGetList>();
    list->post_data.is_daily_update = 1;
    co_await list->Send(QueueType::Sync);
  }
  co_return true;
}

Step SequenceGameover::Execute() {
  const Ref<MinigameMain> game = scene;
  BackButtonManager::BackStop(true);
  game->RemoveBackButton();
  game->SetSpellCount();
  co_await game->PlayEnd();
  // An empty optional means the report is still under way; once filled, it holds what CallApi
  // returned.
  auto reported = MakeShared<std::optional<bool>>();
  // The report runs beside the shown result, so a reply that takes one second is hidden within the
  // 2.5 seconds below.
  game->StartCoroutine(Report(game, reported));
  co_await Seconds(kLeastShownSeconds);
  // Presses during the least time do not count. Escape is read from Input directly, as the back
  // button handling was stopped above.
  co_await Until([] { return Input::GetMouseButtonDown() || Input::GetKeyDown(Key::Escape); });
  ShowLoading(true);
  co_await Until([reported] { return reported->has_value(); });
  ShowLoading(false);
  // A report the server did not take has no result: the result screen reads the cached end reply,
  // and would show the previous game's rewards as this one's. The game stays saved for the home's
  // replay, and the map comes back.
  if (**reported) {
    if (game->OnSuccess) game->OnSuccess();
  } else if (game->OnFailure) {
    game->OnFailure();
  }
}

}  // namespace TAVRO::SceneWeekQuest::Game::Sequence
