#include "card_story/hashtag/hashtag_view_controller.h"
#include "card_story/header/header_view_controller.h"
#include "card_story/sequence/sequence_manager.h"
#include "card_story/top/top_view_controller.h"
#include "core/input/back_button_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneCardStory::Sequence {
namespace {

using Common::Loading::LoadingManager;

}  // namespace

void SequenceHashtag::Bind(const Shared<OptionHashtag>& opt) {
  const Ref<SceneCardStory> owner = scene;
  const Ref<Hashtag::HashtagViewController> hashtagVC = owner->HashtagVC();
  hashtagVC->OnSort = {owner, &SceneCardStory::OnSort};
  // Both lists follow a sort change: the results, and the top list underneath.
  owner->OnSortChange.AddListener({hashtagVC, &Hashtag::HashtagViewController::ChangeSort});
  hashtagVC->OnBack = {this, &SequenceHashtag::OnBack};
  // The way out of the search goes on the back stack before Init, under the detail that a restore
  // reopens in it. Pushed after, the back key would leave the search with that detail's way back
  // still stacked, and the next press would go to the search's hidden detail instead of closing
  // the card's detail the player is back on.
  if (IsPrologueOver())
    BackButtonManager::SetBackAction({hashtagVC, &Hashtag::HashtagViewController::RaiseBack});
  hashtagVC->Init(opt->tag, owner->Header(), opt->selectDetailCardData,
                  opt->verticalNormalizedPosition);
  hashtagVC->OnSelectStory = {
      this, [this, opt](Shared<Data::CardData> card, int index, float vertical, std::string tag) {
        opt->verticalNormalizedPosition = vertical;
        opt->tag = std::move(tag);
        auto where =
            MakeShared<ResumeData::SequenceData>(ResumeData::SequenceData{Sequence::Hashtag, opt});
        scene->SelectStory(std::move(card), index, where);
      }};
  hashtagVC->OnTop = {this, [this] {
                        if (scene->TopVC()) scene->TopVC()->SelectRecommend();
                        bCloseTag = bCloseDetail = true;
                      }};
  hashtagVC->DidSelectDetail = {
      this, [opt](Shared<Data::CardData> card) { opt->selectDetailCardData = std::move(card); }};
}

Step SequenceHashtag::Execute() {
  const Ref<SequenceHashtag> self = this;
  const Ref<SceneCardStory> owner = scene;
  auto opt = option.As<OptionHashtag>();
  if (!opt) opt = MakeShared<OptionHashtag>();
  const Ref<Top::TopViewController> topVC = owner->TopVC();
  const Ref<Hashtag::HashtagViewController> hashtagVC = owner->HashtagVC();
  LoadingManager::SetTouchBlock(true);
  if (hashtagVC) hashtagVC->gameObject()->SetActive(true);
  bCloseTag = bCloseDetail = false;
  // After a restore the detail the search was opened from is rebuilt underneath.
  if (topVC && !topVC->IsOpenDetail() && opt->optionDetail && opt->optionDetail->cardData) {
    topVC->StartCoroutine(topVC->OpenDetail(opt->optionDetail->cardData,
                                            opt->optionDetail->verticalNormalizedPosition));
  }
  if (hashtagVC) Bind(opt);
  if (topVC) topVC->SetStillUpdatable(false);
  const bool immediate = static_cast<bool>(opt->selectDetailCardData);
  if (topVC && topVC->AnmInOut) topVC->AnmInOut->Out(nullptr, immediate, 1);
  if (hashtagVC && hashtagVC->AnmInOut) co_await hashtagVC->AnmInOut->In(nullptr, immediate, 1);
  if (!self) co_return;
  LoadingManager::SetTouchBlock(false);
  while (self && !bCloseTag) co_await NextFrame();
  if (!self) co_return;
  if (bCloseDetail && topVC) {
    if (const Ref<HeaderViewController> header = owner->Header()) header->SetTop();
    topVC->StartCoroutine(topVC->CloseDetail());
  }
  LoadingManager::SetTouchBlock(true);
  co_await EndHashtag();
  if (!self) co_return;
  LoadingManager::SetTouchBlock(false);
  if (!bCloseDetail) {
    if (topVC) topVC->SetStillUpdatable(true);
    NextSeq(Sequence::Detail, opt->optionDetail);
  } else {
    NextSeq(Sequence::Top);
  }
}

Step SequenceHashtag::EndHashtag() {
  const Ref<SequenceHashtag> self = this;
  const Ref<SceneCardStory> owner = scene;
  const Ref<Hashtag::HashtagViewController> hashtagVC = owner->HashtagVC();
  const Ref<Top::TopViewController> topVC = owner->TopVC();
  if (hashtagVC)
    owner->OnSortChange.RemoveListener({hashtagVC, &Hashtag::HashtagViewController::ChangeSort});
  if (hashtagVC && hashtagVC->AnmInOut) hashtagVC->AnmInOut->Out(nullptr, false, 1);
  if (topVC && topVC->AnmInOut) co_await topVC->AnmInOut->In(nullptr, false, 1);
  if (self && hashtagVC) hashtagVC->gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneCardStory::Sequence
