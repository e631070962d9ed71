/*
 * Defines the order of the gacha app's states and what the shorter ones do. The setting state
 * fills the top view once and passes on to the main state, or to its tutorial counterpart. After a
 * reveal, a result state shows the prizes; the normal one then returns to the main state, while
 * the tutorial one leads the player to the home button. States that silence notices turn them on
 * again in Exit, and the tutorial states destroy their overlays there as well.
 */
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/shop/guerilla_sale_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "gacha/header/gacha_header_view_controller.h"
#include "gacha/result/gacha_result.h"
#include "gacha/sequence/sequence_manager.h"
#include "gacha/top/gacha_button.h"
#include "gacha/top/gacha_top.h"
#include "gacha/top/gacha_view_controller.h"
#include "home/entry.h"
#include "shop/entry.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneGacha::Sequence {
namespace {

using Localize::LocalizeManager;
using Tutorial::TutorialManager;

/// The arrow at the ten-draw button sits a little above it.
constexpr float kArrowRise = 1.2f;

// The tutorial states switch both settings, while the normal result state touches just the
// immediate one.
void SetNoticeToasts(bool enable) {
  NoticeWidManager::SetEnableNoticeToast(enable);
  NoticeWidManager::SetEnableNoticeToastImmediate(enable, false);
}

}  // namespace

void SequenceManager::Start(const Ref<SceneGacha>& owner) {
  Register<GachaSettingSequence>(Sequence::Setting);
  Register<GachaMainSequence>(Sequence::Main);
  Register<GachaDirectionSequence>(Sequence::Direction);
  Register<GachaResultSequence>(Sequence::Result);
  // Decided once, when the app opens: outside that tutorial step the two states are not registered
  // and must not be asked for.
  if (SceneGacha::IsTutorial()) {
    Register<GachaTutorialMainSequence>(Sequence::TutorialMain);
    Register<GachaTutorialResultSequence>(Sequence::TutorialResult);
  }
  SequenceManagerBase::Start(owner);
}

Step GachaSettingSequence::Execute() {
  const Ref<SceneGacha> gacha = scene;
  if (const Ref<Gacha::UI::GachaTop> top = gacha->TopView()) {
    top->GachaView()->Header = gacha->Header();
    top->Init(SceneGacha::option().InitGachaId());
    // The scene is tested when the callback runs, since it may have been destroyed by then.
    top->OnPickup = {gacha.get(),
                     [gacha](Shared<Network::Response::AppealCard> cards, bool revival) {
                       if (gacha) gacha->OpenPickupModal(std::move(cards), revival);
                     }};
    // The wish counts for one opening: Init has used it, and -1 stands for the first tab again.
    SceneGacha::option().SetInitGachaId(-1);
    // Bound to the manager, which outlives this state: the switch works from any state.
    using Manager = Util::Sequence::SequenceManagerBase<SceneGacha>;
    // The callback keeps a plain pointer to the manager. SceneGacha clears the callback in
    // OnDestroy, before it stops the manager.
    if (Manager* const owner = Ref<Manager>(manager).get()) {
      SceneGacha::Call_NextSequence() = {
          owner, [owner](int seq, Shared<Util::Sequence::SequenceOptionBase> next) {
            owner->Execute(seq, next);
          }};
    }
  }
  NextSeq(SceneGacha::IsTutorial() ? Sequence::TutorialMain : Sequence::Main);
  co_return;
}

Step GachaMainSequence::Execute() {
  // The coroutine ends at once without naming a next state, so the app rests in the main state
  // until a switch is asked for from outside.
  Home::SetLauncherEnable(true);
  co_return;
}

void GachaMainSequence::Exit() { Home::SetLauncherEnable(false); }

Step GachaResultSequence::Execute() {
  const Ref<SceneGacha> gacha = scene;
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  if (const Ref<Gacha::UI::GachaResult> result = gacha->ResultTop()) {
    co_await result->Enter();
    // Enter covers just the way in; the state then lasts until the player closes the results or
    // the view is destroyed.
    co_await While([result] { return result && result->IsOpen(); });
  }
  // Not waited for, so the header comes in while the sale offers are being handled.
  if (const Ref<Gacha::GachaHeaderViewController> header = gacha->Header())
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(header->HeaderIn());
  const auto offers = Data::GuerillaSaleDataManager::Get(Network::SaleType::GuerillaGacha);
  if (!offers.empty()) {
    std::vector<int> saleIds;
    // An offer without data passes on 0, so the ids keep the number and order of the offers.
    for (const auto& offer : offers) saleIds.push_back(offer->Data ? offer->Data->sale_id : 0);
    co_await Sale::GuerillaSaleController::Execute(saleIds);
    // The offers are replaced by an empty response once shown; otherwise the next draw's results
    // would bring up the same ones again.
    Data::GuerillaSaleDataManager::Set(Network::Response::GuerillaSale());
  }
  NextSeq(Sequence::Main);
}

void GachaResultSequence::Exit() {
  option = nullptr;
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
}

Step TutorialSequenceBase::ShowMessage(std::string key) {
  co_await message->Open(LocalizeManager::Get(key));
  co_await message->WaitTap();
  // The tap that ended this message must not end the next one too.
  co_await NextFrame();
}

void TutorialSequenceBase::Exit() {
  SetNoticeToasts(true);
  // Each overlay is tested because a state can be left before it has made them all: the arrow
  // comes much later than the filter and the message.
  for (const Ref<Component>& overlay :
       {Ref<Component>(filter), Ref<Component>(arrow), Ref<Component>(message)}) {
    if (overlay) Destroy(overlay->gameObject());
  }
  filter = nullptr;
  arrow = nullptr;
  message = nullptr;
}

Step GachaTutorialMainSequence::Execute() {
  const Ref<SceneGacha> gacha = scene;
  Common::Loading::LoadingManager::SetSimpleLoading(false, false, true, false);
  SetNoticeToasts(false);
  for (int frame = 0; frame < 2; ++frame) co_await NextFrame();
  filter = TutorialManager::CreateFilter();
  message = TutorialManager::CreateMessage();
  for (const char* key :
       {"TUTORIAL_MESSAGE_23_12_0", "TUTORIAL_MESSAGE_23_12_1", "TUTORIAL_MESSAGE_23_12_4",
        "TUTORIAL_MESSAGE_23_12_5", "TUTORIAL_MESSAGE_23_12_6", "TUTORIAL_MESSAGE_23_12_7",
        "TUTORIAL_MESSAGE_23_12_8", "TUTORIAL_MESSAGE_23_12_9"}) {
    co_await ShowMessage(key);
  }
  const Ref<Gacha::UI::GachaTop> top = gacha->TopView();
  // The filter and message made above are left for Exit to destroy.
  if (!top) co_return;
  const Ref<Transform> target = top->GachaView()->Play10Button()->RectTransTutorialUnmask();
  filter->SetUnmask({target});
  arrow = TutorialManager::CreateArrow(filter->transform());
  // The arrow is placed on its target first, because the offset below is added to the position it
  // has by then. In the same way SetUnmask must come before SetMaskFrom3dToModal, which works on
  // the hole it made.
  arrow->SetTarget(target, 0, 0);
  arrow->SetDir(ToInt(Tutorial::Arrow::ArrowDir::TopRight));
  gacha->SetArrowPositionFrom3dToModal(arrow, 0, kArrowRise);
  gacha->SetMaskFrom3dToModal(filter);
  message->SetPos(ToInt(Tutorial::Message::Position::Center));
  // Opened without waiting for a tap: the message stays up beside the arrow until Exit removes it,
  // as the next step is the press of the ten-draw button.
  co_await message->Open(LocalizeManager::Get("TUTORIAL_MESSAGE_23_12_11"));
}

Step GachaTutorialResultSequence::Execute() {
  const Ref<SceneGacha> gacha = scene;
  SetNoticeToasts(false);
  // Touch is off while the results come in, so that a tap cannot land on them halfway.
  SetTouchEnable(false);
  const Ref<Gacha::UI::GachaResult> result = gacha->ResultTop();
  if (result) co_await result->Enter();
  SetTouchEnable(true);
  auto pressed = MakeShared<bool>(false);
  if (result) {
    result->onOkTutorial = {this, [pressed] { *pressed = true; }};
    // Two waits in turn: first for the tutorial's OK, then for the view to close, so the messages
    // do not start over open results.
    co_await Until([pressed] { return *pressed; });
    co_await While([result] { return result && result->IsOpen(); });
  }
  filter = TutorialManager::CreateFilter();
  message = TutorialManager::CreateMessage();
  for (const char* key :
       {"TUTORIAL_MESSAGE_23_13_0", "TUTORIAL_MESSAGE_23_13_1", "TUTORIAL_MESSAGE_23_13_2"}) {
    co_await ShowMessage(key);
  }
  SetTouchEnable(false);
  const Ref<Gacha::GachaHeaderViewController> header = gacha->Header();
  // Waited for here, unlike in the normal result state, because the arrow and the hole are set on
  // the home button, which should be in place by then.
  if (header) co_await header->HeaderIn();
  co_await message->Close();
  if (header && header->ButtonHome()) {
    const Ref<Transform> home = header->ButtonHome()->transform();
    filter->SetUnmask({home});
    BehaviourBase::SetActive(filter, true);
    arrow = TutorialManager::CreateArrow(filter->transform());
    arrow->SetDir(ToInt(Tutorial::Arrow::ArrowDir::TopRight));
    arrow->SetTarget(home, 0, 0);
    BehaviourBase::SetActive(arrow, true);
    message->transform()->SetParent(filter->transform(), true);
  }
  co_await ShowMessage("TUTORIAL_MESSAGE_23_13_3");
  SetTouchEnable(true);
  auto home = MakeShared<bool>(false);
  if (header) {
    header->onHomeTutorial = {this, [home] { *home = true; }};
    co_await Until([home] { return *home; });
  }
  // The step is saved after the home button has been pressed, so leaving earlier does not count
  // this part as done. From Home3 on, IsTutorialResult no longer sends reveals to this state.
  TutorialManager::SetTutorialStep(Network::TutorialType::Prologue, Tutorial::TutorialStep::Home3,
                                   true);
  // The overlays are hidden at once, while destroying them is left to Exit.
  BehaviourBase::SetActive(filter, false);
  BehaviourBase::SetActive(arrow, false);
  BehaviourBase::SetActive(message, false);
}

void GachaTutorialResultSequence::Exit() {
  option = nullptr;
  // The base part must still run, as it turns the notices on again and destroys the overlays.
  TutorialSequenceBase::Exit();
}

}  // namespace TAVRO::SceneGacha::Sequence
