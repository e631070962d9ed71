#include "quest/scene/main_sequence.h"

#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/mask.h"
#include "login_bonus/entry.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/chapter_sequences.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"

namespace TAVRO::SceneQuest::Sequence {
namespace {

using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

/// The map and the lessons are drawn by different cameras: a point of the map's world is where
/// the map camera shows it, seen through the dialog camera.
Vec3 ToDialogWorld(const Ref<Camera>& map, const Ref<Camera>& dialog, Vec3 world) {
  Vec3 screen = map->WorldToScreenPoint(world);
  screen.z = 0;
  return dialog->ScreenToWorldPoint(screen);
}

/// Moves the arrow and the filter's first hole from the map camera's space to the dialog's.
void SetArrowAndMaskInfo(const Ref<Camera>& map, const Ref<Camera>& dialog,
                         const Ref<Tutorial::Arrow>& arrow, const Ref<Tutorial::Filter>& filter) {
  arrow->transform()->SetPosition(ToDialogWorld(map, dialog, arrow->transform()->position()));
  const Ref<ReverseMask> hole = filter->Unmasks().front();
  const Ref<Transform> rect = hole->transform();
  const auto corners = rect->GetWorldCorners();
  hole->fitTarget = nullptr;
  rect->SetPosition(ToDialogWorld(map, dialog, rect->position()));
  const Vec3 a = ToDialogWorld(map, dialog, corners[1]);
  const Vec3 b = ToDialogWorld(map, dialog, corners[3]);
  // The corners are in world units and the size is in the hole's own: on a scaled canvas the
  // differences alone would make the hole as many times too large or too small.
  const Vec3 scale = rect->lossyScale();
  rect->SetSize(Vec2(std::abs(a.x - b.x) / scale.x, std::abs(a.y - b.y) / scale.y));
}

void SetMapScroll(bool on) {
  if (const Ref<ScrollRect> scroll = QuestSystem::MapScrollRect()) scroll->horizontal = on;
}

}  // namespace

QuestMainSequence::PartLesson QuestMainSequence::Lesson23_15() {
  return {.messageKeys = {"TUTORIAL_MESSAGE_23_15_0", "TUTORIAL_MESSAGE_23_15_1",
                          "TUTORIAL_MESSAGE_23_15_2", "TUTORIAL_MESSAGE_23_15_3",
                          "TUTORIAL_MESSAGE_23_15_4"},
          .turnsToastsOn = true,
          .target = &Coma::ComaDataManager::GetPartTransform_Tutorial23_15,
          .partId = &MasterQuestDataManager::GetPartID_Tutorial23_15,
          .type = TutorialType::Prologue,
          .nextStep = TutorialStep::TeamEdit1};
}

QuestMainSequence::PartLesson QuestMainSequence::Lesson23_20() {
  return {.messageKeys = {"TUTORIAL_MESSAGE_23_20_0", "TUTORIAL_MESSAGE_23_20_1"},
          .messageAtCenter = true,
          .target = &Coma::ComaDataManager::GetPartTransform_Tutorial23_20,
          .partId = &MasterQuestDataManager::GetPartID_Tutorial23_20,
          .type = TutorialType::Quest,
          .nextStep = TutorialStep::TeamEdit2};
}

Step QuestMainSequence::Enter() {
  QuestSystem::QuestMainSequenceEnter();
  const Ref<SceneQuest> scene = mainScene;
  if (TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::TeamEdit1)) {
    scene->StartCoroutine(StartPartLesson(Lesson23_15()));
  } else if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End)) {
    if (!TutorialManager::IsTutorial(TutorialType::Quest, TutorialStep::End))
      scene->StartCoroutine(StartPartLesson(Lesson23_20()));
    else if (TutorialManager::IsTutorial(TutorialType::Home, TutorialStep::Start))
      // Waited for: the map takes no choice while the home lesson's dialog is up.
      co_await OpenHomeLesson();
  } else if (TutorialManager::IsTutorial(TutorialType::SecretMap, TutorialStep::Start) &&
             QuestClearDataManager::IsClearChapter1_Tutorial23_24()) {
    scene->StartCoroutine(OpenSecretMapLesson());
  }
  co_return;
}

Step QuestMainSequence::Update() {
  if (Coma::ComaDataManager::IsPushScenarioStartButton()) {
    mainScene->NextSequence(QuestState::TO_ADV);
  } else if (QuestSystem::IsPushChapterSelectButton()) {
    mainScene->NextSequence(QuestState::CHAPTER_SELECT);
  } else {
    NextForChapterOrMapChange(mainScene.Lock());
  }
  co_return;
}

Step QuestMainSequence::StartPartLesson(PartLesson lesson) {
  NoticeWidManager::SetEnableNoticeToast(false);
  SetMapScroll(false);
  const Ref<Tutorial::Filter> filter = TutorialManager::CreateFilter();
  const Ref<Tutorial::Message> message = TutorialManager::CreateMessage();
  if (lesson.messageAtCenter) message->SetPos(ToInt(Tutorial::Message::Position::Center));
  for (const std::string& key : lesson.messageKeys) {
    co_await message->Open(Localize::LocalizeManager::Get(key), false);
    co_await message->WaitTap();
    // The tap that ended this message is still down in this frame: it must not end the next.
    co_await NextFrame();
  }
  co_await message->Close();

  const Ref<Transform> panel = lesson.target();
  const Ref<Tutorial::Arrow> arrow = TutorialManager::CreateArrow(filter->transform());
  arrow->SetDir(ToInt(Tutorial::Arrow::ArrowDir::BottomRight));
  if (panel && panel->childCount() > 0) arrow->SetTarget(panel->GetChild(0), 0, 0);
  filter->SetUnmask({panel});
  // The arrow and the hole take their targets' places only at the end of this frame: moved
  // between the cameras before then, they would be moved from where they were made, and point at
  // and light the wrong place.
  co_await EndOfFrame();
  SetArrowAndMaskInfo(QuestSystem::Camera3D(), QuestSystem::CameraModal(), arrow, filter);
  Coma::ComaDataManager::SetPartTapEvent_Tutorial(
      lesson.partId(), {QuestSystem::Instance(), [lesson] {
                          TutorialManager::RemoveAll();
                          SetMapScroll(true);
                          TutorialManager::SetTutorialStep(lesson.type, lesson.nextStep, true);
                          if (lesson.turnsToastsOn) NoticeWidManager::SetEnableNoticeToast(true);
                        }});
}

Step QuestMainSequence::OpenHomeLesson() {
  const bool notice = NoticeWidManager::Enable();
  const bool toasts = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  co_await TutorialManager::OpenModal(TutorialType::Home, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::Home, TutorialStep::Home1, true);
  NoticeWidManager::SetEnable(notice);
  NoticeWidManager::SetEnableNoticeToast(toasts);
  SceneLoginBonus::ResetLastLoginBonusTime();
}

Step QuestMainSequence::OpenSecretMapLesson() {
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await TutorialManager::OpenModal(TutorialType::SecretMap, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::SecretMap, TutorialStep::AdvPrologue, true);
  NoticeWidManager::SetEnableNoticeToast(true);
}

}  // namespace TAVRO::SceneQuest::Sequence
