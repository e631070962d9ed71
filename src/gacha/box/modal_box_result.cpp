/*
 * Runs the dialog of a box draw as one coroutine, from filling it in to destroying it. Open sets
 * up the draw-again buttons and the reward items first, plays the opening animation with input
 * off, slides the dialog in, swaps converted duplicates for their items and then waits for
 * bFinished. OnClose only raises that flag, and the waiting coroutine does the closing. The object
 * can vanish during a wait, so Open keeps a weak reference to itself and tests it after each one
 * before touching members again.
 */
#include "gacha/box/modal_box_result.h"

#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "engine/anim/animation.h"
#include "engine/scene/instantiate.h"
#include "gacha/box/result_item.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBoxGacha::Modal::Result {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::Response::BoxGachaResult;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The list's music fades out over this once the opening has played.
constexpr float kListSoundFade = 1;
// Seconds a converted duplicate stays visible as a card before ChangeItems swaps it.
constexpr float kItemChangeDelay = 0.3f;
constexpr float kCompleteDelay = 0.5f;
/// Up to this many rewards share the first layout.
constexpr int kSmallLayout = 5;
// Event numbers sent by the complete mark's animation: SetComplete answers 0 with the emptied-box
// sound and 1 with the sound for the text.
constexpr int kCompleteSoundEvent = 0;
constexpr int kCompleteTextEvent = 1;

// A missing object, or one without an Animation, counts as not playing, so a wait on this ends at
// once instead of hanging.
bool IsPlaying(const Ref<GameObject>& object) {
  const auto animation = object ? object->GetComponent<engine::Animation>() : nullptr;
  return animation && animation->isPlaying();
}

}  // namespace

COMPONENT(ModalResult)

Ref<ModalResult> ModalResult::Create(const Ref<Transform>& parent) {
  return TAVRO::Modal::ModalManager::OpenFeature<ModalResult>(kTemplatePath, parent);
}

void ModalResult::Awake() {
  ModalBase::Awake();
  // Both openings start hidden; PlayOpenAnimation later switches on just one of them.
  SetActive(animRare, false);
  SetActive(animNormal, false);
  SetText(textTitle, LocalizeManager::Get("BOXGACHA_RESULTMODAL_TITLE"));
  SetText(textComplete, LocalizeManager::Get("BOXGACHA_RESULTMODAL_COMPLETE"));
  SetActive(goSkipRoot, false);
}

// The flag remembers that this dialog holds the stop, so OnDestroy lifts it only when Open has not
// done so yet.
void ModalResult::HoldBackKey(bool hold) {
  backStopped = hold;
  BackButtonManager::BackStop(hold);
}

void ModalResult::OnDestroy() {
  // A dialog that goes before it has opened gives the back key back.
  if (backStopped) HoldBackKey(false);
  BackButtonManager::DelBackAction({this, &ModalResult::OnClose});
  SePlayer::StopSE(SeId::GachaResultList);
  ModalBase::OnDestroy();
}

Step ModalResult::Open(Shared<BoxList> boxGacha, Shared<BoxGachaResult> result,
                       Ref<Texture> textureTag, Ref<Texture> huntIcon, int currentPoint,
                       SkipButtonState skipButtonState, bool bSkipNew, SkipProc skipProc) {
  const Weak<ModalResult> self = this;
  if (!boxGacha || !result) {
    // Made by the draw for this opening alone: left, it would stand there with nothing to close it.
    Destroy(gameObject());
    co_return;
  }
  const bool finished = result->is_finish != 0;
  // Loading starts before the opening animation, which gives it that time to finish; SetComplete
  // waits for whatever is left.
  if (finished) {
    const std::string name(kCompleteSe);
    completeSeLoad = AssetBundles::Manager::LoadAsset<AudioClip>(
        AssetBundle::Utility::GetSeAssetBundleName(name), name);
  }
  // This dialog registers its back action only after the duplicates have been swapped, so the key
  // is stopped from here until then.
  HoldBackKey(true);
  // The point icon and the tag show only with their pictures: an empty picture draws a blank box.
  SetTexture(imageHuntIcon, huntIcon);
  SetActive(imageHuntIcon, static_cast<bool>(huntIcon));
  SetText(textHavePoint, Format("{0:#,0}", currentPoint));
  SetExecuteButtons(*boxGacha, currentPoint, huntIcon, finished);
  if (buttonClose)
    buttonClose->Init(LocalizeManager::Get("BOXGACHA_RESULTMODAL_CLOSE"),
                      {this, &ModalResult::OnClose});
  SetTexture(imageTag, textureTag);
  SetActive(imageTag, static_cast<bool>(textureTag));
  SetItems(*boxGacha, *result);
  // Only Active shows the skip here. In the detail dialog Deactive shows it greyed out instead.
  const bool skipShown = skipButtonState == SkipButtonState::Active;
  SetActive(goSkipRoot, skipShown);
  if (skipShown && buttonSkip) {
    buttonSkip->Init(LocalizeManager::Get("BOXGACHA_RESULT_SKIP"),
                     {this, [this, boxGacha, skipProc] {
                        // The proc answers through the callback: true closes this dialog, false
                        // leaves it open.
                        if (!skipProc) return;
                        skipProc(boxGacha, {this, [this](bool didSkip) {
                                              if (didSkip) OnClose();
                                            }});
                      }});
  }
  // Input stays off for the whole opening, so nothing can be pressed before the rewards are on
  // screen.
  EventSystemInstance::SetEnabled(false);
  SePlayer::PlaySE(SeId::GachaResultList, true);
  co_await PlayOpenAnimation(boxGacha, result);
  if (!Ref<ModalResult>(self)) co_return;
  SePlayer::FadeSE(SeId::GachaResultList, kListSoundFade, 0);
  EventSystemInstance::SetEnabled(true);
  SetActive(goResultRoot, true);
  co_await ModalBase::Open();
  if (!Ref<ModalResult>(self)) co_return;
  // Started without waiting for it, so the complete mark appears alongside the swapping of
  // duplicates and does not hold up closing.
  if (finished) StartCoroutine(SetComplete());
  co_await ChangeItems();
  if (!Ref<ModalResult>(self)) co_return;
  if (bSkipNew)
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("BOXGACHA_RESULT_SKIP_TOAST"));
  HoldBackKey(false);
  // The close button has been wired since the start, so bFinished may already be set here. The
  // wait below then ends at once, and OnDestroy removes the action registered on this line.
  BackButtonManager::SetBackAction({this, &ModalResult::OnClose});
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalResult::OnClose});
  co_await While([self] {
    const Ref<ModalResult> open = self;
    return open && !open->bFinished;
  });
  if (!Ref<ModalResult>(self)) co_return;
  // The base's close, which also holds the touch block while the dialog slides away: a draw-again
  // press then would start a second draw on top of the one this dialog hands over to.
  co_await Close();
  // Destroying it stops the list's music too.
  if (const Ref<ModalResult> open = self) Destroy(open->gameObject());
}

// Does not close by itself: Open sees the flag and plays the close. The back action goes right
// away, so the key no longer leads here while the dialog slides out.
void ModalResult::OnClose() {
  bFinished = true;
  BackButtonManager::DelBackAction({this, &ModalResult::OnClose});
}

void ModalResult::SetExecuteButtons(const BoxList& data, int currentPoint, const Ref<Texture>& icon,
                                    bool bFinishBox) {
  // Hidden first, so that each early return below leaves the dialog without draw-again buttons.
  SetActive(goExecuteButtonRoot, false);
  if (bFinishBox) return;
  const DrawCounts counts = CountDraws(data, currentPoint);
  // The multi draw must be affordable in full. With a count of 10 at 100 points each, 1,000 points
  // offer it, while 999 set multi to 0 and hide its button. A count of 1 is dropped too, as that
  // is the single button's draw.
  const int multi = counts.hasCost && counts.multi > 1 && currentPoint >= counts.multi * counts.cost
                        ? counts.multi
                        : 0;
  if (!data.IsInPeriod()) return;
  const bool single = counts.hasCost && counts.single;
  if (!single && multi < 1) return;
  SetActive(goExecuteButtonRoot, true);
  // OnExecute is read at the moment of the press, so it may be assigned after the buttons were set
  // up.
  const Action<int> forward{this, [this](int times) {
                              if (OnExecute) OnExecute(times);
                            }};
  SetActive(buttonExecute1 ? buttonExecute1->gameObject() : nullptr, single);
  if (single && buttonExecute1) {
    buttonExecute1->Init(counts.cost, 1, icon);
    buttonExecute1->OnExecute = forward;
  }
  SetActive(buttonExecute10 ? buttonExecute10->gameObject() : nullptr, multi > 0);
  if (multi > 0 && buttonExecute10) {
    buttonExecute10->Init(counts.cost, multi, icon);
    buttonExecute10->OnExecute = forward;
  }
  // The coroutine outlives this call while data is only a reference, so it gets a copy of its own.
  StartCoroutine(WatchPeriod(MakeShared<BoxList>(data)));
}

// Takes the draw-again buttons away if the period ends while the dialog is still open.
Step ModalResult::WatchPeriod(Shared<BoxList> data) {
  co_await While([data] { return data->IsInPeriod(); });
  SetActive(goExecuteButtonRoot, false);
}

// Counts from 6 up to the maximum have a layout each; every other count uses the first one.
const std::vector<Ref<Transform>>& ModalResult::PositionsFor(int count) const {
  switch (count) {
    case 6:
      return transPos6;
    case 7:
      return transPos7;
    case 8:
      return transPos8;
    case 9:
      return transPos9;
    case kMaxDrawCount:
      return transPos10;
    default:
      return transPos1_5;
  }
}

void ModalResult::SetItems(const BoxList& boxGacha, const BoxGachaResult& result) {
  items.clear();
  if (result.list.empty()) return;
  const auto master = boxGacha.Master();
  const int count = std::min(static_cast<int>(result.list.size()), kMaxDrawCount);
  const auto& positions = PositionsFor(count);
  for (int i = 0; i < count && i < static_cast<int>(positions.size()); ++i) {
    const auto& row = result.list[i];
    const auto reward = master && row ? master->GetReward(row->reward_id) : nullptr;
    if (!reward || !resultItemPrefab) continue;
    const Ref<ResultItem> item = Instantiate(resultItemPrefab, positions[i]);
    item->gameObject()->SetActive(true);
    if (item->Init(row, reward->IsSpecial())) {
      items.push_back(item);
    } else {
      // Init found nothing to show, so the position is hidden together with dropping the item.
      SetActive(positions[i], false);
      Destroy(item->gameObject());
    }
  }
  // Only the first layout serves several counts and can have positions left over. With 3 rewards,
  // indices 0 to 2 are used and those from 3 on are hidden.
  if (count < kSmallLayout) {
    for (size_t i = count; i < transPos1_5.size(); ++i) SetActive(transPos1_5[i], false);
  }
}

Step ModalResult::PlayOpenAnimation(Shared<BoxList> boxGacha, Shared<BoxGachaResult> result) {
  const auto master = boxGacha->Master();
  if (!master) co_return;
  // A single special reward is enough for the rare opening. Rows without a known reward do not
  // count.
  const bool rare = std::ranges::any_of(result->list, [&](const auto& row) {
    const auto reward = row ? master->GetReward(row->reward_id) : nullptr;
    return reward && reward->IsSpecial();
  });
  const Ref<GameObject> shown = rare ? animRare : animNormal;
  if (!shown) co_return;
  shown->SetActive(true);
  if (const auto animation = shown->GetComponent<engine::Animation>()) animation->Play();
  const Weak<ModalResult> self = this;
  co_await While([self, shown] { return Ref<ModalResult>(self) && IsPlaying(shown); });
  if (Ref<ModalResult>(self)) SetActive(shown, false);
}

Step ModalResult::ChangeItems() {
  std::vector<Ref<ResultItem>> converting;
  for (const Ref<ResultItem>& item : items) {
    if (item && item->IsConvert()) converting.push_back(item);
  }
  // Without a converted duplicate there is neither delay nor sound.
  if (converting.empty()) co_return;
  co_await Seconds(kItemChangeDelay);
  for (const Ref<ResultItem>& item : converting) item->ItemChange();
  SePlayer::PlaySE(SeId::CardDuplicateSand);
  // The swaps all started together, so waiting for them in turn takes as long as the longest, not
  // their sum: swaps of 0.4, 0.6 and 0.5 seconds end after 0.6.
  for (const Ref<ResultItem>& item : converting) {
    const Weak<ResultItem> watched = item;
    co_await While([watched] {
      const Ref<ResultItem> alive = watched;
      return alive && alive->IsPlaying();
    });
  }
}

Step ModalResult::SetComplete() {
  co_await Seconds(kCompleteDelay);
  Ref<AudioClip> clip;
  // Set only for a draw that emptied the box. The loading display covers what remains of the load.
  if (completeSeLoad) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    co_await completeSeLoad;
    LoadingManager::SetSimpleLoading(false, false, true, false);
    clip = completeSeLoad->GetAsset<AudioClip>();
  }
  // The handler goes in before the mark is switched on, as the animation could send its first
  // event right after that. Without a clip the mark still appears, only silently.
  if (animComplete)
    animComplete->OnEvent = {this, [clip](int event) {
                               if (event == kCompleteSoundEvent) {
                                 if (clip)
                                   Sound::Manager::PlaySE(std::string(kCompleteSe), clip, false);
                               } else if (event == kCompleteTextEvent) {
                                 SePlayer::PlaySE(SeId::AdvMessage);
                               }
                             }};
  SetActive(goMarkComplete, true);
}

}  // namespace TAVRO::SceneBoxGacha::Modal::Result
