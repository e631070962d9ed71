/*
 * Decides which gachas the top lists at each stage of the tutorial and passes them to the tab
 * view, and passes a chosen gacha on to the gacha view. The static calls reach the one live
 * instance, registered in Awake and released in OnDestroy, and do nothing when there is none.
 * StartSkip and EndSkip bracket a stretch during which the skip button and the back button run the
 * same action.
 */
#include "gacha/top/gacha_top.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "gacha/top/gacha_view_controller.h"
#include "gacha/top/tab_menu_view_controller.h"

namespace TAVRO::Gacha::UI {
namespace {

using Network::GachaType;
using Tutorial::TutorialManager;

// Held weakly, so a top that has been destroyed reads as none instead of being kept alive.
Weak<GachaTop>& live() { return Global<Weak<GachaTop>>(); }

bool IsEarlyTutorial() {
  return TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                         Tutorial::TutorialStep::TeamEdit2);
}

// Checks Data before using it, so a filter that has passed this test may read data.Data directly,
// as IsPlayableQuestTutorialData does.
bool IsOpen(const Data::GachaData& data) {
  return data.Data && data.MasterData() && data.Data->IsDisplay() && !data.Data->IsEnd();
}

void SortByRow(GachaTop::Gachas& gachas) {
  Data::SortBy(gachas, [](const auto& gacha) { return gacha.SortNo(); });
}

}  // namespace

COMPONENT(GachaTop)

bool GachaTop::IsPlayableTutorialData(const Data::GachaData& data) {
  // Display state and end are not asked here, so a tutorial gacha is listed even when it is not
  // displayed or has ended.
  return data.Data && data.MasterData() && data.IsOfType(GachaType::Tutorial);
}

bool GachaTop::IsPlayableData(const Data::GachaData& data) {
  return IsOpen(data) && !data.IsOfType(GachaType::Tutorial);
}

bool GachaTop::IsPlayableQuestTutorialData(const Data::GachaData& data) {
  return IsPlayableData(data) && !data.IsOfType(GachaType::Event) && !data.Data->IsRevival();
}

// The early tutorial is tested first and lists tutorial gachas only; until the quest tutorial is
// finished, events and re-runs are held back. Unsorted, the rows keep the order GetAll gives.
GachaTop::Gachas GachaTop::PlayableGachas(bool sorted) {
  const auto all = Data::GachaDataManager::GetAll();
  Gachas listed;
  if (IsEarlyTutorial()) {
    listed = Data::FilterRows(all, &GachaTop::IsPlayableTutorialData);
  } else if (!TutorialManager::IsFinishedQuestTutorial()) {
    listed = Data::FilterRows(all, &GachaTop::IsPlayableQuestTutorialData);
  } else {
    listed = Data::FilterRows(all, &GachaTop::IsPlayableData);
  }
  if (sorted) SortByRow(listed);
  return listed;
}

GachaTop::Gachas GachaTop::ImageGachas() {
  const bool questDone = TutorialManager::IsFinishedQuestTutorial();
  // Unlike PlayableGachas, this does not filter out the tutorial type and has no separate early
  // tutorial case.
  Gachas listed = Data::FilterRows(Data::GachaDataManager::GetAll(), [&](const auto& gacha) {
    return IsOpen(gacha) &&
           (questDone || (!gacha.IsOfType(GachaType::Event) && !gacha.Data->IsRevival()));
  });
  SortByRow(listed);
  return listed;
}

GachaTop::Gachas GachaTop::DisplayedGachas() {
  // Ended gachas stay in this list as long as they are displayed, since IsEnd is not asked.
  Gachas listed = Data::FilterRows(Data::GachaDataManager::GetAll(), [](const auto& gacha) {
    return gacha.Data && gacha.MasterData() && gacha.Data->IsDisplay();
  });
  SortByRow(listed);
  return listed;
}

void GachaTop::Call_GahaViewUpdate(Shared<Data::GachaData> data, bool backgroundInit) {
  if (const Ref<GachaTop> top = live()) top->UpdateGachaView(std::move(data), backgroundInit);
}

void GachaTop::Call_GachaViewReset(int gachaId) {
  if (const Ref<GachaTop> top = live()) top->ResetView(gachaId);
}

bool GachaTop::HasView() { return static_cast<bool>(Ref<GachaTop>(live())); }

void GachaTop::Awake() {
  UIBase::Awake();
  live() = this;
}

void GachaTop::OnDestroy() {
  // A newer top may have registered before this one goes; clearing without the check would cut the
  // static calls off from it.
  if (Ref<GachaTop>(live()).get() == this) live() = nullptr;
  EndSkip();
  UIBase::OnDestroy();
}

// Without a gacha list nothing is wired, neither the pickup callback nor the skip button.
void GachaTop::Init(int gachaId) {
  if (!Data::GachaDataManager::HasList()) return;
  // The lambda reads OnPickup when the event comes, so it may be assigned or changed after Init.
  gachaView->OnPickup = {this, [this](Shared<Network::Response::AppealCard> cards, bool revival) {
                           if (OnPickup) OnPickup(cards, revival);
                         }};
  skipButton->Init(Localize::LocalizeManager::Get("GACHA_TOP_SKIP_BTN"),
                   {this, &GachaTop::OnClick_Skip});
  tabView->Init(PlayableGachas(), gachaId);
}

void GachaTop::ResetView(int gachaId) {
  // Hidden before the list check, so the direction object goes away even when there are no gachas
  // to show.
  SetActive(directionObject, false);
  if (!Data::GachaDataManager::HasList()) return;
  tabView->Init(PlayableGachas(), gachaId);
}

void GachaTop::UpdateGachaView(Shared<Data::GachaData> data, bool backgroundInit) {
  if (backgroundInit) gachaView->BackgroundInit();
  gachaView->Init(std::move(data));
}

void GachaTop::StartSkip(Action<> skip) {
  SetActive(skipObj, true);
  onSkip = std::move(skip);
  BackButtonManager::SetBackAction({this, &GachaTop::OnClick_Skip});
}

void GachaTop::EndSkip() {
  onSkip = nullptr;
  SetActive(skipObj, false);
  // Names the same object and method as StartSkip did, so the back action registered there is the
  // one removed.
  BackButtonManager::DelBackAction({this, &GachaTop::OnClick_Skip});
}

void GachaTop::OnClick_Skip() {
  // Runs a copy, because the action may call EndSkip, which clears onSkip while it is still
  // running.
  if (const Action<> skip = onSkip) skip();
}

}  // namespace TAVRO::Gacha::UI
