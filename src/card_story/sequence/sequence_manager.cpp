/*
 * Moves the card story screen between its top list, one card's detail and the hashtag search. The
 * manager registers the states and picks the first one, taking it from ResumeData when a place was
 * saved there. The top and detail states hook their handlers into the views when they run and
 * leave through NextSeq, passing an option object that tells the next state what to show. The
 * detail's option also carries its scroll position, so that the same detail can be opened again
 * where it was left.
 */
#include "card_story/sequence/sequence_manager.h"

#include "card_story/header/header_view_controller.h"
#include "card_story/top/top_view_controller.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "data/tutorial/tutorial_manager.h"

namespace TAVRO::SceneCardStory::Sequence {
namespace {

/// The card of the same id in the cache just built; none when it is gone.
Shared<Data::CardData> Refound(const Shared<Data::CardData>& card) {
  return card && card->responseCard ? Data::CardStoryData::GetCardData(card->responseCard->card_id)
                                    : nullptr;
}

}  // namespace

bool IsLesson() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::CardStory);
}

bool IsPrologueOver() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::End);
}

void BindSortToTop(const Ref<SceneCardStory>& owner) {
  // The top and detail states both call this on entry, so clearing first keeps a single listener
  // however often they alternate.
  owner->OnSortChange.RemoveAllListeners();
  if (owner->TopVC())
    owner->OnSortChange.AddListener({owner->TopVC(), &Top::TopViewController::ChangeSort});
}

void SequenceManager::Start(const Ref<SceneCardStory>& owner) {
  Register<SequenceTop>(Sequence::Top);
  Register<SequenceDetail>(Sequence::Detail);
  Register<SequenceHashtag>(Sequence::Hashtag);
  const auto data = ResumeData::data;
  if (!data || !data->sequenceData) {
    SequenceManagerBase::Start(owner, Sequence::Top, nullptr);
    return;
  }
  const auto& saved = data->sequenceData;
  // The option is patched in place: the cast shares the object that saved->option holds, so the
  // Start call below passes the new card on. A cast that does not fit the saved state gives null
  // and is skipped. For a saved hashtag search the card sits one level down, in the detail it
  // returns to.
  if (const auto detail = saved->option.As<OptionDetail>())
    detail->cardData = Refound(detail->cardData);
  if (const auto hashtag = saved->option.As<OptionHashtag>(); hashtag && hashtag->optionDetail)
    hashtag->optionDetail->cardData = Refound(hashtag->optionDetail->cardData);
  SequenceManagerBase::Start(owner, saved->seq, saved->option);
}

Step SequenceTop::Execute() {
  const Ref<SceneCardStory> owner = scene;
  const Ref<Top::TopViewController> topVC = owner->TopVC();
  BindSortToTop(owner);
  if (const Ref<Top::TabWindow> window = owner->TabWindow()) {
    window->OnSelectCard = {this, [this](Shared<Data::CardData> card) {
                              auto next = MakeShared<OptionDetail>();
                              next->cardData = std::move(card);
                              NextSeq(Sequence::Detail, next);
                            }};
  }
  if (const Ref<HeaderViewController> header = owner->Header()) {
    if (IsLesson()) {
      header->SetTopTutorial();
    } else {
      header->SetTop();
      header->OnPrevApp = {static_cast<SceneHome::AppSceneBase*>(owner.get()),
                           &SceneHome::AppSceneBase::SetReturnPrevApp};
    }
  }
  if (!IsLesson()) SetTouchEnable(true);
  // The coroutine ends here, but its handlers stay bound until Exit clears them.
  co_return;
}

void SequenceTop::Exit() {
  if (!scene) return;
  if (const Ref<HeaderViewController> header = scene->Header()) header->OnPrevApp = nullptr;
  SetTouchEnable(false);
  if (const Ref<Top::TabWindow> window = scene->TabWindow()) window->OnSelectCard = nullptr;
}

Step SequenceDetail::Execute() {
  // Tested after the awaits below, since the state or the top view may be destroyed while one is
  // pending.
  const Ref<SequenceDetail> self = this;
  const Ref<SceneCardStory> owner = scene;
  Option = option.As<OptionDetail>();
  // An option that is missing or of another type becomes an empty one, so the handlers below can
  // use Option without a null test.
  if (!Option) Option = MakeShared<OptionDetail>();
  const Ref<Top::TopViewController> topVC = owner->TopVC();
  BindSortToTop(owner);
  // Kept as a member because Exit must hand BackButtonManager the same action. It only raises a
  // flag: the wait loop below then closes the detail in one place for the header, the back key and
  // the top button.
  closeAction = {this, [this] { bCloseDetail = true; }};
  if (const Ref<HeaderViewController> header = owner->Header()) header->SetDetail(closeAction);
  // The first run holds the back key: the lesson says when to go back.
  if (IsPrologueOver()) BackButtonManager::SetBackAction(closeAction);
  if (!topVC) {
    NextSeq(Sequence::Top);
    co_return;
  }
  if (Option->cardData)
    co_await topVC->OpenDetail(Option->cardData, Option->verticalNormalizedPosition);
  if (!self || !topVC) co_return;
  topVC->OnTop = {this, [this] { bCloseDetail = true; }};
  topVC->OnSelectStory = {this, [this](Shared<Data::CardData> card, int index, float vertical) {
                            // Stored before leaving, so a detail left at 0.4 is given 0.4 again
                            // when OpenDetail next runs with this option.
                            Option->verticalNormalizedPosition = vertical;
                            auto where = MakeShared<ResumeData::SequenceData>(
                                ResumeData::SequenceData{Sequence::Detail, Option});
                            scene->SelectStory(std::move(card), index, where);
                          }};
  topVC->OnHashtag = {this, [this](std::string tag, float vertical) {
                        Option->verticalNormalizedPosition = vertical;
                        auto next = MakeShared<OptionHashtag>();
                        next->tag = std::move(tag);
                        // The search takes the whole detail option along, which gives it the card
                        // and position to go back to.
                        next->optionDetail = Option;
                        NextSeq(Sequence::Hashtag, next);
                      }};
  // Touch opens only once the handlers above are in place.
  SetTouchEnable(true);
  ::UI::Fade::In(0.5f);
  while (self && !bCloseDetail) co_await NextFrame();
  if (!self || !topVC) co_return;
  // Shut before the close is awaited, so that a tap cannot choose a story or hashtag from a detail
  // that is going away.
  SetTouchEnable(false);
  if (const Ref<HeaderViewController> header = owner->Header()) header->SetTop();
  co_await topVC->CloseDetail();
  if (!self) co_return;
  NextSeq(Sequence::Top);
}

void SequenceDetail::Exit() {
  if (BackButtonManager::IsExistInstance()) BackButtonManager::DelBackAction(closeAction);
}

}  // namespace TAVRO::SceneCardStory::Sequence
