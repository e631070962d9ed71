/*
 * Builds the phone's first screen and passes on what the player picks there. The history and the
 * phone book are prepared one after the other, the friend panels alongside without being waited
 * for. Row taps go out through two handlers that the current state of the phone app sets, and the
 * tutorial steps mark the first history row.
 */
#include "chat_phone/phone/top/top_view_controller.h"

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "title/tutorial/tutorial_arrow.h"

namespace TAVRO::Phone::Top {
namespace {

constexpr float kTutorialEffectSeconds = 2;

}  // namespace

COMPONENT(Phone::Top::TopViewController)

Step TopViewController::Prepare() {
  ShowPanel(0);
  co_await historyVC->Prepare();
  co_await phoneBookVC->Prepare();
  // The friends load beside the calls, so that their tabs' badges are right from the start.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(friendListVC->Prepare());
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(friendSearchVC->Prepare());
  historyVC->OnSelect = {this, [this](Ref<History::HistoryListItem> item) {
                           // Looked up at the tap, so the handler may be set, replaced or cleared
                           // at any time; with none set the tap does nothing.
                           if (OnPlayHistory) OnPlayHistory(item);
                         }};
  phoneBookVC->OnSelect = {this, [this](int charaId) {
                             if (OnSelectPhoneBook) OnSelectPhoneBook(charaId);
                           }};
}

void TopViewController::ShowPanel(int tabIndex) {
  // With three panels, both -1 and 3 become 0.
  if (tabIndex < 0 || tabIndex >= static_cast<int>(panels.size())) tabIndex = 0;
  for (int index = 0; index < static_cast<int>(panels.size()); ++index) {
    panels[index]->SetActive(index == tabIndex);
  }
}

Ref<History::HistoryListItem> TopViewController::FirstHistoryItem() const {
  const auto& items = historyVC->Items();
  return items.empty() ? nullptr : items.front();
}

Step TopViewController::SetTutorial23_8_0() {
  const Ref<History::HistoryListItem> item = FirstHistoryItem();
  if (!item || !item->GoTutorialEffect()) co_return;
  item->GoTutorialEffect()->SetActive(true);
  co_await Seconds(kTutorialEffectSeconds);
  // The row may have been rebuilt away during the wait, so it is tested again.
  if (item) item->GoTutorialEffect()->SetActive(false);
}

void TopViewController::SetTutorial23_8() {
  const Ref<History::HistoryListItem> item = FirstHistoryItem();
  if (!item) return;
  const Ref<Transform> mask = item->TransTutorialMask();
  Tutorial::TutorialManager::CreateArrowAndFilter(mask, 0, 0);
  if (const Ref<Tutorial::Arrow> arrow = Tutorial::TutorialManager::CreateArrow()) {
    arrow->SetDir(ToInt(Tutorial::Arrow::ArrowDir::TopRight));
    arrow->SetPos(mask, mask->rect().width / 2, 0);
  }
}

}  // namespace TAVRO::Phone::Top
