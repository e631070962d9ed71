/*
 * Plays the reveal of a draw and then chooses what the player returns to. Execute prepares the
 * views and starts Process, which runs the opening clip, the board and the word list in turn; the
 * card cut-ins follow as a second coroutine. Both handles are kept in members so that input can
 * stop them while Execute goes on waiting: a tap on the screen jumps to the cut-ins, the skip
 * button passes over those too. Either way Execute continues into EndProc, which resets the top
 * view, and then moves to a result state. Exit undoes the switches that Execute set.
 */
#include "content/sound/se_player.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "engine/render/screen.h"
#include "gacha/animation/gacha_animation.h"
#include "gacha/cutin/card_cutin_controller.h"
#include "gacha/direction/direction_top.h"
#include "gacha/direction/text_generator.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/header/gacha_header_view_controller.h"
#include "gacha/result/gacha_result.h"
#include "gacha/result/result_list.h"
#include "gacha/sequence/sequence_manager.h"
#include "gacha/top/gacha_top.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneGacha::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Gacha::Animation::GachaAnimation;
using Gacha::Animation::NoiseAnimation;
using Gacha::Direction::DirectionData;
using Gacha::Direction::TextGenerator;
using Board = Gacha::PromotionController::VillaBoardPromotion;
using Effect = DirectionData::RareEffectType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Pauses between the parts of the reveal. The one before the change is used just for draws with a
// promotion.
constexpr float kAfterBoardSeconds = 0.5f;
constexpr float kBeforeChangeSeconds = 0.7f;
constexpr float kAfterChangeSeconds = 0.5f;
constexpr float kListFadeSeconds = 1.0f;

// The numbers are the playing order: Process compares them with <= to decide where to begin.
enum class Phase { Start = 0, Board = 1, Words = 2 };

enum class Clip { Start, Result, Back };

/// Waits for one of the reveal's clips to report its end; an entry point without its component
/// reports at once.
Step PlayAndWait(Clip clip) {
  // Shared with the callback, because a skip can stop this coroutine while the clip still holds
  // the callback. A local flag would be gone by then.
  auto done = MakeShared<bool>(false);
  const Action<> finished{kNoOwner, [done] { *done = true; }};
  switch (clip) {
    case Clip::Start:
      GachaAnimation::Call_GachaStart(finished, false);
      break;
    case Clip::Result:
      GachaAnimation::Call_GachaResult(finished, false);
      break;
    case Clip::Back:
      GachaAnimation::Call_GachaBack(finished, false);
      break;
  }
  co_await Until([done] { return *done; });
}

// Tests the rarity shown first, so a prize that starts as SR and is promoted to SSR counts as SR
// here and the board does not give the promotion away.
bool AnyShownFirst(const std::vector<DirectionData>& data, Effect effect) {
  return std::ranges::any_of(
      data, [effect](const auto& entry) { return entry.PrevRarityEffectType() == effect; });
}

}  // namespace

// The result can be null, so users of it test it before reading.
Shared<OptionDirection> GachaDirectionSequence::Option() const {
  return option.As<OptionDirection>();
}

Step GachaDirectionSequence::Execute() {
  const Ref<SceneGacha> gacha = scene;
  const auto given = Option();
  const Ref<Gacha::UI::GachaTop> top = gacha->TopView();
  const Ref<Gacha::Direction::DirectionTop> board = gacha->DirectionView();
  if (!top || !board) co_return;
  // The tap blocker, the directioning flag, the notice toasts and the sleep setting changed from
  // here on are put back in Exit.
  top->EnabledTapblocker(true);
  SceneGacha::IsDirectioning() = true;
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  Screen::SetNeverSleep(true);
  board->Init(given && given->isVirtual);
  // The board's object was hidden when the top was rebuilt at the end of the last reveal.
  top->SetDirectionActive(true);
  if (given && given->response) {
    if (const Ref<Gacha::UI::GachaResult> result = gacha->ResultTop())
      result->Init(given->response, given->gachaId);
    directionData.clear();
    // Null rows are dropped before counting, and the text is generated for that same count, since
    // the word list pairs them by index.
    for (const auto& lot : Data::NonNullRows(given->response->lot))
      directionData.emplace_back(*lot);
    directionTexts = TextGenerator::Generate(static_cast<int>(directionData.size()));
  }
  // SSR is tested before SR: a draw that shows both gets the board for SSR.
  if (AnyShownFirst(directionData, Effect::SSR)) {
    villaBoardPromotion = Gacha::PromotionController::GetVillaBoardPromotionContainSSR();
  } else if (AnyShownFirst(directionData, Effect::SR)) {
    villaBoardPromotion = Gacha::PromotionController::GetVillaBoardPromotionContainSR();
  }
  // Cleared before the skip button is armed, so that a press from here on is not lost.
  isSkip = false;
  // Stopping the coroutines ends the waits below, and isSkip then keeps Execute from starting the
  // cut-ins.
  top->StartSkip({this, [this] {
                    Skip();
                    SePlayer::PlaySE(SeId::Select);
                    isSkip = true;
                  }});
  // A tap ends the reveal but leaves isSkip false, so the cut-ins still play. The handler takes
  // itself off and gives up its raycast target, so it works once.
  top->EventTrigger()->onClick = {this, [this, top](const PointerEventData&) {
                                    SkipToCardCutin();
                                    top->EventTrigger()->onClick = nullptr;
                                    top->EventTriggerRaycastTarget(false);
                                  }};
  top->EventTriggerRaycastTarget(true);
  coProcess = Gacha::GachaCoroutineManager::StartCoroutineByInstance(
      Process(directionTexts, directionData, villaBoardPromotion, ToInt(Phase::Start)));
  co_await While([this] { return coProcess.IsRunning(); });
  if (!isSkip) {
    coCardCutin = Gacha::GachaCoroutineManager::StartCoroutineByInstance(CardCutinProc());
    co_await While([this] { return coCardCutin.IsRunning(); });
  }
  if (top) top->EndSkip();
  co_await EndProc();
  // The option's type must fit the state that is chosen below, which is why both ask
  // IsTutorialResult.
  auto next = SceneGacha::IsTutorialResult() ? MakeShared<OptionTutorialResult>()
                                             : MakeShared<OptionResult>();
  next->gachaId = given ? given->gachaId : -1;
  next->response = given ? given->response : nullptr;
  NextSeq(SceneGacha::IsTutorialResult() ? Sequence::TutorialResult : Sequence::Result, next);
}

// Text and data are taken by value, so the coroutine has its own copies across its waits, whatever
// happens to the members.
Step GachaDirectionSequence::Process(std::string text, std::vector<DirectionData> data,
                                     Board promotionType, int progress) {
  // A progress of 0 plays the three parts, 1 starts at the board, and 2 plays just the word list.
  if (progress <= ToInt(Phase::Start)) co_await StartProc(promotionType);
  if (progress <= ToInt(Phase::Board)) co_await PlanchetteProc(text, data);
  if (progress <= ToInt(Phase::Words)) co_await ResultListProc(text, data);
}

Step GachaDirectionSequence::StartProc(Board promotionType) {
  const Ref<SceneGacha> gacha = scene;
  if (!gacha || !gacha->DirectionView()) co_return;
  // The header slides out alongside the opening clip; it is not waited for.
  if (const Ref<Gacha::GachaHeaderViewController> header = gacha->Header())
    Gacha::GachaCoroutineManager::StartCoroutineByInstance(header->HeaderOut());
  // PlanchetteAndSkull lights both the planchette and the skull's eyes, None lights neither, and
  // other values light the eyes alone.
  gacha->DirectionView()->SetPlanchetteRareObj(promotionType == Board::PlanchetteAndSkull);
  gacha->DirectionView()->SetSkullEye(promotionType != Board::None);
  SePlayer::PlaySE(SeId::GachaBookBurnup);
  co_await PlayAndWait(Clip::Start);
}

Step GachaDirectionSequence::PlanchetteProc(std::string text, std::vector<DirectionData> data) {
  const Ref<SceneGacha> gacha = scene;
  if (!gacha || !gacha->DirectionView()) co_return;
  // The main state's exit hid the quick-launch button for the reveal, but the confirmation's blur,
  // closing after that, puts back the button it found: left so, the bar would stand over the
  // reveal and let the player leave it halfway. It is hidden again, as the main state's exit meant.
  Home::SetLauncherEnable(false);
  const Ref<Gacha::Direction::DirectionTop> board = gacha->DirectionView();
  co_await board->ProcPlanchette(text, data);
  co_await Seconds(kAfterBoardSeconds);
  board->Clear();
}

Step GachaDirectionSequence::ResultListProc(std::string text, std::vector<DirectionData> data) {
  const Ref<SceneGacha> gacha = scene;
  if (!gacha || !gacha->ResultList()) co_return;
  const Ref<Gacha::Result::ResultList> words = gacha->ResultList();
  words->Init(text, data, {kNoOwner, &GachaDirectionSequence::PlayWordResultSE});
  co_await PlayAndWait(Clip::Result);
  SePlayer::PlaySE(SeId::GachaResultList, true);
  words->PlayResultOpen();
  // An emptied or destroyed list counts as finished, so the wait cannot hang on it.
  co_await While([words] { return words && words->IsPlayingAnimations(); });
  // Without a promotion there is no change to announce: the sound and the 0.7 seconds are left
  // out, PlayResultChange starts nothing, and just the closing 0.5 seconds remain.
  if (std::ranges::any_of(data, &DirectionData::IsPromotion)) {
    SePlayer::PlaySE(SeId::GachaWordResultChange);
    co_await Seconds(kBeforeChangeSeconds);
  }
  words->PlayResultChange();
  co_await While([words] { return words && words->IsPlayingAnimations(); });
  co_await Seconds(kAfterChangeSeconds);
  // Reached when the list plays to its end. If it is cut short, SkipToCardCutin stops this sound
  // instead.
  SePlayer::FadeSE(SeId::GachaResultList, kListFadeSeconds, 0.0f);
}

Step GachaDirectionSequence::CardCutinProc() {
  const Ref<SceneGacha> gacha = scene;
  const bool withTop = gacha && gacha->TopView();
  // When the reveal ends without a tap, its handler is still armed; left so, a tap during the
  // cut-ins would run the reveal's skip.
  if (withTop) {
    gacha->TopView()->EventTrigger()->onClick = nullptr;
    gacha->TopView()->EventTriggerRaycastTarget(false);
  }
  const auto given = Option();
  if (withTop && given && given->response && !given->response->lot.empty()) {
    CardCutin::CardCutinController::Lots lots;
    for (const auto& lot : Data::NonNullRows(given->response->lot)) lots.push_back(lot);
    co_await CardCutin::CardCutinController::Proc(gacha->CardCutinView(), lots, false, false);
  }
  if (gacha && gacha->CardCutinView()) gacha->CardCutinView()->gameObject()->SetActive(false);
}

Step GachaDirectionSequence::EndProc() {
  // Input stays off until the top view has been reset, so that no press lands on a view that is
  // being replaced.
  EventSystemInstance::SetEnabled(false);
  co_await LoadingManager::SetScreenCaptureLoading(false);
  co_await PlayAndWait(Clip::Back);
  const auto given = Option();
  const int drawn = given ? given->gachaId : -1;
  // The list of displayed gachas may have changed since the draw, so the choice falls back in
  // steps: the drawn gacha, one with the same name, the one at the old position, the first. With
  // three gachas displayed, an old index of 1 gives the second and an index of 3 gives the first.
  // With none displayed the id stays -1.
  const auto valid = Gacha::UI::GachaTop::DisplayedGachas();
  int chosen = -1;
  if (std::ranges::any_of(valid,
                          [drawn](const auto& gacha) { return gacha->GachaId() == drawn; })) {
    chosen = drawn;
  } else if (const int sameName = GetSameNameGachaId(valid, drawn); sameName >= 1) {
    chosen = sameName;
  } else if (!valid.empty()) {
    const int index = given ? given->gachaIndex : -1;
    const bool inside = index >= 0 && index < static_cast<int>(valid.size());
    chosen = valid[inside ? index : 0]->GachaId();
  }
  Gacha::UI::GachaTop::Call_GachaViewReset(chosen);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  EventSystemInstance::SetEnabled(true);
}

int GachaDirectionSequence::GetSameNameGachaId(const Data::Rows<Data::GachaData>& validGachas,
                                               int selectGachaId) {
  const auto master = Network::ResponseCache::Tables().GetGacha(selectGachaId);
  if (!master) return 0;
  // The first match in display order wins. 0 stands for no match, which is why the caller accepts
  // ids from 1 up.
  for (const auto& gacha : validGachas) {
    const auto other = gacha ? gacha->MasterData() : nullptr;
    if (other && other->gacha_name == master->gacha_name) return gacha->GachaId();
  }
  return 0;
}

void GachaDirectionSequence::Skip() {
  SkipToCardCutin();
  // The cut-in that the controller is playing is left to end on the hidden view; the next run of
  // cut-ins stops it before it fills the view again.
  std::exchange(coCardCutin, nullptr).Stop();
  const Ref<SceneGacha> gacha = scene;
  // Stopping CardCutinProc keeps it from reaching its own last line, which would have hidden the
  // view.
  if (gacha && gacha->CardCutinView()) gacha->CardCutinView()->gameObject()->SetActive(false);
}

void GachaDirectionSequence::SkipToCardCutin() {
  // Process is stopped before the board and the words are cleared, so that it cannot go on to fill
  // them again. Execute sees the emptied handle as no longer running and moves on.
  std::exchange(coProcess, nullptr).Stop();
  const Ref<SceneGacha> gacha = scene;
  if (gacha && gacha->DirectionView()) gacha->DirectionView()->Skip();
  if (gacha && gacha->ResultList()) gacha->ResultList()->Skip();
  NoiseAnimation::Call_Skip_Noise();
  GachaAnimation::Call_Skip_GachaStart();
  SePlayer::StopSE(SeId::GachaResultList);
}

void GachaDirectionSequence::PlayWordResultSE() { SePlayer::PlaySE(SeId::GachaWordResult); }

void GachaDirectionSequence::Exit() {
  option = nullptr;
  Screen::SetNeverSleep(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  SceneGacha::IsDirectioning() = false;
  if (const Ref<SceneGacha> gacha = scene; gacha && gacha->TopView())
    gacha->TopView()->EnabledTapblocker(false);
  // Covers leaving the state before the word list has faded its sound.
  SePlayer::StopSE(SeId::GachaResultList);
}

}  // namespace TAVRO::SceneGacha::Sequence
