#pragma once

#include <string>

#include "card_story/resume_data.h"
#include "core/app/app_scene_base.h"
#include "net/master/master_shop.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::SceneCardStory {

class HeaderViewController;
namespace Header {
class Key;
}
namespace Top {
class TopViewController;
class TabWindow;
}  // namespace Top
namespace Modal {
class SortModal;
class UnlockInfoModal;
}  // namespace Modal
namespace Sequence {
class SequenceManager;
}
namespace Hashtag {
class HashtagViewController;
}
class StillManager;

/// The card story app: every card that has short stories, by tab, with each card's stories to
/// unlock by cards and bonds or by story keys, and to play. After a story the app comes back on the
/// same tab, screen and card.
class SceneCardStory : public SceneHome::AppSceneBase {
 public:
  using CardData = Data::CardData;
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  std::string LocalizeLabel() const override { return "HOME_APP_CARDSTORY"; }
  SceneId SceneID() const override { return SceneId::SceneCardStory; }
  std::string BgmPath() const override { return "bgm005"; }
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override { return state; }

  Step Prepare() override;
  Step Intro() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;
  Step Release() override;

  /// Unlocks the story when it must be and can be, then plays it; `sequenceData` is where the app
  /// comes back to afterwards.
  void SelectStory(Shared<CardData> card, int index, Shared<ResumeData::SequenceData> sequenceData);
  void OnSort();

  Step OpenSortFilterModal();
  Step OpenUnlockInfoModal(Shared<CardData> card);
  Step OnHowToGet(int cardId);
  /// Asks to spend the story's keys; `onCancel` runs unless the player agreed. When keys are short
  /// it offers the story key trade, after which the player chooses the story again.
  Step OpenBuyModal(Shared<CardData> card, int storyIndex, Action<> onCancel);

  /// Of the key trades, the one giving the fewest keys that still covers `shortfall`, else the one
  /// giving the most; none without any. `keysOf` counts the story keys a trade gives.
  template <class Lineup, class Count>
  static Lineup ChooseLineup(std::vector<Lineup> lineups, int shortfall, Count keysOf);

  /// Raised by the sort dialog after the sort or filter changed; every list shown rebuilds.
  Event<> OnSortChange;

  Ref<Top::TopViewController> TopVC() const { return topVC; }
  const Ref<HeaderViewController>& Header() const { return header; }
  Ref<Top::TabWindow> TabWindow() const { return tabWindow; }
  const Ref<Hashtag::HashtagViewController>& HashtagVC() const { return hashtagVC; }
  const Ref<StillManager>& StillManagerOf() const { return stillManager; }
  Ref<Sequence::SequenceManager> SequenceManager() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Step _SelectStory(Shared<CardData> card, int index,
                    Shared<ResumeData::SequenceData> sequenceData);
  /// Sends "scenario/open"; false when the server refused it.
  Step Unlock(Shared<CardData> card, int index, Shared<bool> opened);
  void Play(const Shared<CardData>& card, int index, Shared<ResumeData::SequenceData> sequenceData);
  Step PlayScenario(int scenarioId);
  /// Gives back what playing took when the story cannot start.
  void RecoverFromFailedPlay();
  Step TradeKeys(int shortfall);
  Step RequestCardStory();
  Step RefreshHowToGet();
  void OpenShopForKeys();
  void Recommended(bool shown);

  // The first-run lesson, in its own file.
  Step RunTutorial();
  Step MessageBlock(std::string pattern);
  Step LessonTab();
  Step LessonCard();
  Step LessonDetail();
  void GiveBackAfterLesson();

  OptionalRef<Top::TopViewController> topVC;
  OptionalRef<Top::TabWindow> tabWindow;
  OptionalRef<Hashtag::HashtagViewController> hashtagVC;
  OptionalRef<HeaderViewController> header;
  OptionalRef<Modal::SortModal> sortModal;
  OptionalRef<Modal::UnlockInfoModal> unlockInfoModal;
  OptionalRef<Camera> cameraShare;
  OptionalRef<GameObject> goCanvasModal;
  OptionalRef<Header::Key> key;
  OptionalRef<Header::Key> keyModal;
  OptionalRef<Common::Header::HeaderCommon> modalHeader;
  OptionalRef<GameObject> goCardStoryRoot;
  OptionalRef<GameObject> modalShopBuyPrefab;  // The buy confirmation when keys are short.
  OptionalRef<Sequence::SequenceManager> sequenceManager;
  Shared<SceneState> state = MakeShared<SceneState>();
  Ref<StillManager> stillManager;
  FIELDS(SceneCardStory, topVC, tabWindow, hashtagVC, header, sortModal, unlockInfoModal,
         cameraShare, goCanvasModal, key, keyModal, modalHeader, goCardStoryRoot,
         modalShopBuyPrefab, sequenceManager)
};

template <class Lineup, class Count>
Lineup SceneCardStory::ChooseLineup(std::vector<Lineup> lineups, int shortfall, Count keysOf) {
  if (lineups.empty()) return {};
  std::ranges::stable_sort(lineups, {}, keysOf);
  for (const Lineup& lineup : lineups)
    if (keysOf(lineup) >= shortfall) return lineup;
  return lineups.back();
}

}  // namespace TAVRO::SceneCardStory
