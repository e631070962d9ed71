#pragma once

#include <string_view>

#include "core/animation/animation_base.h"

namespace TAVRO::Gacha::Animation {

/// The reveal's start, result and back clips, reached through static entry points while the
/// gacha scene is loaded. Without a living component an entry point finishes at once, so that no
/// wait on it stays open.
class GachaAnimation : public OrbisUtil::Animation::AnimationBase {
 public:
  static constexpr std::string_view gachaStartClipName = "Gacha_01_Start";
  static constexpr std::string_view gachaResultClipName = "Gacha_02_Result";
  static constexpr std::string_view gachaBackClipName = "Gacha_03_Back";

  static void Call_GachaStart(Action<> onFinished, bool isImmediate);
  static void Call_GachaResult(Action<> onFinished, bool isImmediate);
  static void Call_GachaBack(Action<> onFinished, bool isImmediate);
  static void Call_Skip_GachaStart();

  void PlayGachaStart(Action<> onFinished, bool isImmediate);
  void PlayGachaResult(Action<> onFinished, bool isImmediate);
  void PlayGachaBack(Action<> onFinished, bool isImmediate);
  void GachaStartSkip();
  /// Called by an event of the start clip.
  void PlayPlanchetteStandbySE();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// The flicker of the screen as a rune opens or changes.
class NoiseAnimation : public OrbisUtil::Animation::AnimationBase {
 public:
  static constexpr std::string_view noiseClipName = "Noise";

  static void Call_Noise(Action<> onFinished, bool isImmediate);
  static void Noise() { Call_Noise(nullptr, false); }
  static void Call_Skip_Noise();

  void PlayNoise(Action<> onFinished, bool isImmediate);
  void NoiseSkip();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// The book on the top turning to another gacha's page. Input is off while it turns.
class BookAnimation : public OrbisUtil::Animation::AnimationBase {
 public:
  static constexpr std::string_view nextPageClipName = "Page_Next";

  /// Shows the gacha's page; without a book the page changes at once.
  static void Call_PageNext(int gachaId, Action<> onFinished, bool isImmediate);
  void PlayPageNext(int gachaId, Action<> onFinished, bool isImmediate);
  void StopRoutine();
  /// Called by an event of the clip, at the moment the new page shows.
  void PageInfoChange();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step DisableEventSystemInAnimation();
  Step PlayStep(Action<> onFinished, bool isImmediate);

  Coroutine coNextPage;
  Coroutine coInputOff;
  int gachaId = -1;
};

}  // namespace TAVRO::Gacha::Animation
