#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/jobs/job_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/sprite_renderer.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {

class CharacterIcon;

/// The bubble over a shop: the job's name and state. While the job runs it counts down on the
/// server clock and shows the faces of those at work; at the end it turns to finished by itself.
/// An invisible probe in its place tells when it leaves the screen or comes back.
class ShopInfoUI : public UIBase {
 public:
  NESTED_ENUM(ShopStatus, Invalid = -1, Wait = 0, Working = 1, EndWork = 2)

  void Initialize(Shared<Data::JobData> job, Ref<Component> host);
  void Set(Shared<Data::JobData> job, Ref<Component> host);
  void Reset();
  void UpdateView();
  void UpdateRimitTime();
  /// A frame of the countdown: its text, its end, and whether the bubble left or entered the
  /// screen.
  void CountFrame();
  void StopTimeCountProc();
  Step PlayAnimAttention();
  void AddHukidasiRenderer();

  ShopStatus Status() const { return status; }
  void SetStatus(ShopStatus value);
  void SetIsFinishWork(bool value);
  bool IsFinishWork() const { return isFinishWork; }
  bool IsEndWorking() const { return isEndWorking; }
  bool IsOutSideInfo() const { return isOutSideInfo; }
  void ShopName(std::string name) { SetText(textShopName, std::move(name)); }
  /// The working characters' ids, in order.
  std::vector<int> CharaIDs() const;
  Ref<Transform> RectHukidasi() const { return rectHukdasi; }
  OptionalRef<SpriteRenderer> Probe() const { return rendererHukidasiOutside; }

  /// Set by the mark.
  Action<> buttonHukidasiAction;
  /// Told true when the bubble leaves the screen and false when it comes back.
  Action<bool> inOutScreenInfoAction;
  /// Runs once when the countdown ends.
  Action<> endPartTimeAction;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step TimeCountProc();
  void DestroyFaces();
  void ShowCountdown(bool shown);

  OptionalRef<Button> buttonHukidasi;
  OptionalRef<Animation> animAttention;
  OptionalRef<Text> textShopName;
  OptionalRef<Text> textJobTimes;
  OptionalRef<Text> textTimerUnit;
  OptionalRef<Graphic> iconTimer;
  OptionalRef<GameObject> iconFinish;
  OptionalRef<Transform> rootCharacter;
  OptionalRef<CharacterIcon> faceTemplate;
  OptionalRef<Image> iconHukidasi;
  OptionalRef<Transform> rectHukdasi;
  OptionalRef<GameObject> iconHukidasiOutSide;
  OptionalRef<Transform> rectHukidasiOutSide;
  Color colorTimerWorking = Color::White();
  Color colorTimerFinishedWork = Color::White();
  FIELDS(ShopInfoUI, buttonHukidasi, animAttention, textShopName, textJobTimes, textTimerUnit,
         iconTimer, iconFinish, rootCharacter, faceTemplate, iconHukidasi, rectHukdasi,
         iconHukidasiOutSide, rectHukidasiOutSide, colorTimerWorking, colorTimerFinishedWork)

  ShopStatus status = ShopStatus::Invalid;
  bool isEndWorking = false;
  bool isFinishWork = false;
  bool isOutSideInfo = false;
  std::vector<Ref<CharacterIcon>> characterIcons;
  OptionalRef<SpriteRenderer> rendererHukidasiOutside;
  Coroutine timeCountProc;
  Ref<Component> timeCountHost;
  DateTime endTime;
};

}  // namespace TAVRO::SceneJOBS::UI::ShopMark
