// The lessons that run over the battle preparation dialog as it opens: the first battle's
// preparation, the support items and memory cards of the quest lesson, and the explanation of
// attributes or battle types.
#include <algorithm>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/support/support_item_info.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/canvas.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"

namespace TAVRO::SceneQuest::UI {

using Localize::LocalizeManager;
using Network::TutorialType;
using Tutorial::Arrow;
using Tutorial::Filter;
using Tutorial::Message;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Dir = Arrow::ArrowDir;
using Pos = Message::Position;

namespace {

using Area = Ref<Transform> BattlePrepareModalUI::*;

/// One message of the first preparation lesson and what it points at.
struct LessonRow {
  enum class Point { Keep, At, Nothing };
  Point point = Point::Keep;
  Dir dir = Dir::BottomRight;
  Area area = nullptr;
  /// -1 keeps the message where it is.
  int pos = -1;
  /// -1 for a row that only waits for a tap on the screen.
  int message = -1;
  bool closeAfter = false;
};

using P = LessonRow::Point;
constexpr int kKeep = -1;
constexpr int kAskTeamRow = 6;

const LessonRow kFirstLesson[] = {
    {P::Keep, Dir::BottomRight, nullptr, kKeep, 0},
    {P::At, Dir::TopRight, &BattlePrepareModalUI::tutorial_Mask_StageName, kKeep, 1},
    {P::At, Dir::TopRight, &BattlePrepareModalUI::tutorial_Mask_RequireTypes, kKeep, 2},
    {P::At, Dir::TopRight, &BattlePrepareModalUI::tutorial_Mask_DropItem, ToInt(Pos::Top), 3},
    {P::At, Dir::BottomRight, &BattlePrepareModalUI::requireAP_Rect, ToInt(Pos::Center), 4},
    {P::Nothing, Dir::BottomRight, nullptr, ToInt(Pos::Center), 5, true},
    {P::At, Dir::BottomLeft, &BattlePrepareModalUI::tutorial_Mask_TeamInfo, kKeep, -1},
    {P::Nothing, Dir::BottomRight, nullptr, ToInt(Pos::Center), 6, true},
    {P::At, Dir::BottomLeft, &BattlePrepareModalUI::tutorial_Mask_CharaCard, ToInt(Pos::Bottom), 7},
    {P::Keep, Dir::BottomRight, nullptr, kKeep, 8},
    {P::Keep, Dir::BottomRight, nullptr, kKeep, 9},
    {P::At, Dir::BottomLeft, &BattlePrepareModalUI::tutorial_Mask_TotalPower, ToInt(Pos::Center),
     10},
    {P::At, Dir::BottomRight, &BattlePrepareModalUI::tutorial_Mask_TotalPower_Enemy,
     ToInt(Pos::Center), 11},
    {P::At, Dir::BottomLeft, &BattlePrepareModalUI::prediction_Mark_Rect, ToInt(Pos::Center), 12},
    {P::At, Dir::TopLeft, &BattlePrepareModalUI::txt_UnitName_Rect, ToInt(Pos::Center), 13},
    {P::Nothing, Dir::BottomRight, nullptr, kKeep, 14},
    {P::At, Dir::TopLeft, &BattlePrepareModalUI::unitSettingsButton_Rect, ToInt(Pos::Center), 15},
    {P::Nothing, Dir::BottomRight, nullptr, kKeep, 16, true},
};

/// The arrow and the one hole of the filter, over the same area.
void PointAt(const Ref<Arrow>& arrow, const Ref<Filter>& filter, Dir dir, Ref<Transform> area) {
  if (arrow) {
    arrow->gameObject()->SetActive(true);
    arrow->SetDir(ToInt(dir));
    arrow->SetTarget(area, 0, 0);
  }
  if (filter) filter->SetUnmask({area});
}

void PointAtNothing(const Ref<Arrow>& arrow, const Ref<Filter>& filter) {
  if (arrow) arrow->gameObject()->SetActive(false);
  if (filter) filter->RemoveUnmask();
}

Step TapMessage(Ref<Message> box, std::string key) {
  co_await box->Open(LocalizeManager::Get(key), false);
  co_await box->WaitTap();
  // The release that ended this message must not end the next one in the same frame.
  co_await NextFrame();
}

/// The keys of a message group, in text order, so that a key ending in 10 comes before one
/// ending in 2.
std::vector<std::string> GroupKeys(const std::string& pattern) {
  std::vector<std::string> keys = LocalizeManager::GetKeys(pattern);
  std::ranges::sort(keys);
  return keys;
}

Step ShowGroup(Ref<Message> box, std::string pattern) {
  const std::vector<std::string> keys = GroupKeys(pattern);
  for (const std::string& key : keys) co_await TapMessage(box, key);
  // Closing a window that is not open plays its leaving clip again: a group without keys would
  // flash an empty message window where it should show nothing.
  if (!keys.empty()) co_await box->Close();
}

// The quest lesson explains a card's details dialog, which opens on the dialogs' layer, in front
// of the lesson's own: left there, the filter and the messages would sit behind the dialog and the
// taps the lesson waits for would land on the dialog. Its overlays go in front of it.
// `raise` lifts it further among the lesson's own overlays.
void BringToFront(const Ref<Component>& overlay, int raise = 0) {
  constexpr const char* kFrontLayer = "ModalFront";
  constexpr int kAboveDialogs = 100;
  if (!overlay) return;
  if (const auto canvas = overlay->gameObject()->GetComponent<Canvas>()) {
    canvas->sortingLayerName = kFrontLayer;
    canvas->sortingOrder += kAboveDialogs + raise;
  }
}

}  // namespace

Step BattlePrepareModalSetting::TapWait() {
  while (!Input::GetMouseButtonUp()) co_await NextFrame();
  SePlayer::PlaySE(SeId::Tap);
  // The release that ended this wait must not end the next message in the same frame.
  co_await NextFrame();
}

Step BattlePrepareModalSetting::Tutorial23_16() {
  const Ref<BattlePrepareModalUI> dialog = Dialog();
  if (!dialog) co_return;
  dialog->SetAllInteractableButton(false);
  dialog->SetInteractableMemoryCard(false);
  NoticeWidManager::SetEnableNoticeToast(false);
  EventSystemInstance::SetEnabled(true);
  const Ref<Filter> filter = TutorialManager::CreateFilter();
  const Ref<Message> box = TutorialManager::CreateMessage();
  Ref<Arrow> arrow;
  for (int row = 0; row < static_cast<int>(std::size(kFirstLesson)); ++row) {
    const LessonRow& lesson = kFirstLesson[row];
    if (!dialog || !box) co_return;
    // The team rows and the start button are on page 2, which slides in over page 1: left on
    // page 1, the arrow would point at places the player cannot see and the lesson would end
    // with its only hole over a start button that is not on screen. The arrow points once the
    // page has slid in.
    if (row == kAskTeamRow) {
      dialog->OpenPage2();
      co_await While([dialog] { return dialog && dialog->IsPlayingAnimation(); });
      if (!dialog) co_return;
    }
    if (row == 1) {
      arrow = TutorialManager::CreateArrow(filter ? filter->transform() : nullptr);
      if (!arrow) co_return;
    }
    if (lesson.point == P::At) PointAt(arrow, filter, lesson.dir, (*dialog).*lesson.area);
    if (lesson.point == P::Nothing) PointAtNothing(arrow, filter);
    if (lesson.pos != kKeep) box->SetPos(lesson.pos);
    if (lesson.message < 0) {
      co_await TapWait();
      continue;
    }
    co_await TapMessage(box, fmt::format("TUTORIAL_MESSAGE_23_16_{}", lesson.message));
    if (lesson.closeAfter) co_await box->Close();
  }
  if (!dialog) co_return;
  dialog->SetAllInteractableButton(true);
  const Ref<Transform> start = dialog->StartButton_Rect_Tutorial();
  if (!start) co_return;
  // The lesson ends with the start button as the only way on.
  PointAt(arrow, filter, Dir::BottomRight, start);
}

Step BattlePrepareModalSetting::UpdateLongPressSlider(Ref<Arrow> arrow, Ref<Message> msgBox) {
  const Ref<BattlePrepareModalUI> dialog = Dialog();
  if (!arrow || !dialog) co_return;
  // A zero press time would put no number (NaN) in the slider.
  const float requireTime = std::max(dialog->GetRequireCardLongPressTime(), 0.01f);
  float pressing = 0;
  while (!IsCreateCardInfoModal()) {
    if (!arrow || !dialog) co_return;
    pressing = dialog->IsMemoryCardPressing() ? pressing + Time::deltaTime() : 0;
    arrow->SetSliderValue(pressing / requireTime);
    co_await NextFrame();
  }
  if (msgBox) co_await msgBox->Close();
}

Step BattlePrepareModalSetting::Tutorial23_21() {
  const Ref<BattlePrepareModalUI> dialog = Dialog();
  if (!dialog) co_return;
  dialog->SetAllInteractableButton_NotCylaume(false);
  dialog->SetInteractableMemoryCard(false);
  NoticeWidManager::SetEnableNoticeToast(false);
  EventSystemInstance::SetEnabled(true);
  const Ref<Filter> filter = TutorialManager::CreateFilter();
  const Ref<Message> box = TutorialManager::CreateMessage();
  BringToFront(filter);
  // The message window one order higher still, over the lesson's other overlays.
  BringToFront(box, 1);
  co_await TapMessage(box, "TUTORIAL_MESSAGE_23_21_0");
  co_await TapMessage(box, "TUTORIAL_MESSAGE_23_21_1");
  co_await box->Close();
  if (!dialog) co_return;

  // The support items, the memory cards and the start are on page 2, which slides in over
  // page 1: without it the lesson would wait for a tap on a button the player cannot see.
  dialog->OpenPage2();
  co_await While([dialog] { return dialog && dialog->IsPlayingAnimation(); });
  if (!dialog) co_return;
  const Ref<Transform> start = dialog->StartButton_Rect_Tutorial();
  const std::vector<Ref<Transform>> supportButtons = dialog->SupportItemButtonRects_Tutorial();
  if (!start || supportButtons.empty() || !supportButtons.front()) co_return;
  Ref<Arrow> arrow = TutorialManager::CreateArrow(filter ? filter->transform() : nullptr);
  if (!arrow) co_return;
  PointAt(arrow, filter, Dir::BottomRight, supportButtons.front());
  co_await While([] { return !IsOpenSupportItemSelectModal(); });
  IsOpenSupportItemSelectModal(false);
  if (const Ref<Transform> cell = SupportItemInfo::SupportItemInfo::SupportItemRect())
    PointAt(arrow, filter, arrow->Dir(), cell);
  co_await While([] { return !IsSetSupportItem(); });
  IsSetSupportItem(false);
  if (!dialog) co_return;

  PointAtNothing(arrow, filter);
  co_await TapMessage(box, "TUTORIAL_MESSAGE_23_21_2");
  co_await box->Close();
  // A team without a memory card has nothing to hold: the lesson goes on to its closing words,
  // where it would otherwise wait for a long press that cannot come.
  if (dialog->HasFirstMemoryCard()) {
    box->SetPos(ToInt(Pos::Top));
    co_await TapMessage(box, "TUTORIAL_MESSAGE_23_21_3");
    co_await box->Open(LocalizeManager::Get("TUTORIAL_MESSAGE_23_21_4"), false);
    PointAt(arrow, filter, Dir::BottomLeft, dialog->tutorial_Mask_MemoryCard);
    dialog->SetInteractableMemoryCard(true);
    arrow->SetLongTapMode();
    arrow->SetSliderActive(true);
    StartCoroutine(UpdateLongPressSlider(arrow, box));
    co_await While([] { return !IsCreateCardInfoModal(); });
    if (filter) filter->RemoveUnmask();
    if (arrow) Destroy(arrow->gameObject());
    co_await While([dialog] { return dialog && dialog->IsEndInAnim_CardInfoModal(); });
    if (!dialog) co_return;

    co_await TapMessage(box, "TUTORIAL_MESSAGE_23_21_5");
    co_await box->Close();
    EventSystemInstance::SetEnabled(false);
    if (filter) {
      filter->RemoveUnmask();
      filter->gameObject()->SetActive(false);
    }
    co_await Seconds(1);
    if (!dialog) co_return;
    const Ref<Transform> skills = dialog->GetTutorial_Mask_SkillInfo_Rect_CardInfoModal();
    if (filter) {
      filter->gameObject()->SetActive(true);
      filter->SetUnmask({skills});
    }
    arrow = TutorialManager::CreateArrow(filter ? filter->transform() : nullptr);
    PointAt(arrow, filter, Dir::BottomRight, skills);
    box->SetPos(ToInt(Pos::Top));
    co_await box->Open(LocalizeManager::Get("TUTORIAL_MESSAGE_23_21_6"), false);
    EventSystemInstance::SetEnabled(true);
    // A finger still down from the long press is not the tap that closes the message.
    if (Input::GetMouseButton()) {
      while (!Input::GetMouseButtonUp()) co_await NextFrame();
      while (!Input::GetMouseButtonDown()) co_await NextFrame();
    }
    co_await box->WaitTap();
    co_await NextFrame();
    co_await box->Close();
    if (!dialog) co_return;
    PointAt(arrow, filter, Dir::BottomRight, dialog->GetCloseBtn_Rect_CardInfoModal());
    co_await While([dialog] { return dialog && dialog->IsExistCardInfoModal(); });
    if (!dialog) co_return;
  }

  dialog->SetAllInteractableButton(true);
  if (filter) filter->gameObject()->SetActive(true);
  box->SetPos(ToInt(Pos::Center));
  for (const char* key :
       {"TUTORIAL_MESSAGE_23_21_7", "TUTORIAL_MESSAGE_23_21_8", "TUTORIAL_MESSAGE_23_21_9"})
    co_await TapMessage(box, key);
  co_await box->Close();
  if (!dialog) co_return;
  PointAt(arrow, filter, Dir::BottomRight, start);
}

Step BattlePrepareModalSetting::Tutorial_BattleType(Network::TutorialType tutorialType) {
  BackButtonManager::BackStop(true);
  NoticeWidManager::SetEnableNoticeToast(false);
  EventSystemInstance::SetEnabled(false);
  const Ref<Filter> filter = TutorialManager::CreateFilter();
  const Ref<Message> box = TutorialManager::CreateMessage();
  const Ref<BattlePrepareModalUI> dialog = Dialog();
  co_await ShowGroup(box, "TUTORIAL_MESSAGE_23_26_0_*");
  if (filter && dialog) filter->SetUnmask({dialog->TutorialMask_RequireTypes_ForBattleType()});
  co_await ShowGroup(box, "TUTORIAL_MESSAGE_23_26_1_*");
  if (filter && dialog) filter->SetUnmask({dialog->tutorial_Mask_CharaCard});
  box->SetPos(ToInt(Pos::Bottom));
  co_await ShowGroup(box, "TUTORIAL_MESSAGE_23_26_2_*");
  if (filter && dialog) {
    filter->SetUnmask(dialog->GetTutorial_AttributeIcons());
    co_await Seconds(2);
    filter->RemoveUnmask();
  }
  box->SetPos(ToInt(Pos::Center));
  co_await ShowGroup(box, "TUTORIAL_MESSAGE_23_26_3_*");
  EventSystemInstance::SetEnabled(true);
  BackButtonManager::BackStop(false);
  TutorialManager::RemoveAll();
  TutorialManager::SetTutorialStep(tutorialType, TutorialStep::End, true);
}

}  // namespace TAVRO::SceneQuest::UI
