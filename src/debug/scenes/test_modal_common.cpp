/*
 * Opens a fixed series of dialogs from one coroutine. Each newly opened dialog is kept in `modal`,
 * and the sequence goes on once that reference reads as none, so a dialog is gone before the next
 * one replaces it.
 */
#include "debug/scenes/test_modal_common.h"

#if TAVRO_DEVELOPER_SCENES

#include <string>

#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Modal::ModalManager;
using TAVRO::Modal::Size;

constexpr const char* kOk = "おｋ";
constexpr const char* kNo = "いいえ";
constexpr const char* kPicture = "Phone/bg_phone_000006";

/// An action that does nothing, for the buttons.
Action<> Nothing() {
  return {kNoOwner, [] {}};
}

// Builds four lines: two of heading, then one of 14 and one of 12 repeated characters.
std::string TimedText() {
  std::string text = "Mタイトルなし1ボタン\n1秒後に終了\n";
  for (int i = 0; i < 14; ++i) text += "あ";
  text += "\n";
  for (int i = 0; i < 12; ++i) text += "い";
  return text;
}

}  // namespace

COMPONENT(Test_ModalCommon)

void Test_ModalCommon::Start() { StartCoroutine(Run()); }

// Nothing here clears the reference: the wait relies on it turning false when the dialog is
// destroyed. If opening gave no dialog, there is nothing to wait for.
Step Test_ModalCommon::WaitForDialog() {
  co_await While([this] { return static_cast<bool>(modal); });
}

Step Test_ModalCommon::Run() {
  // Loaded once and shared by the medium and the large picture dialogs.
  const Ref<Texture> picture = Resources::Load<Texture>(kPicture);
  modal = ModalManager::Open1Button(Size::S, "", "1ボタン", kOk, Nothing());
  co_await WaitForDialog();
  modal = ModalManager::Open2Button(Size::S, "", "2ボタン", kNo, Nothing(), kOk, Nothing());
  co_await WaitForDialog();
  modal = ModalManager::Open1Button(Size::M, "Mタイトル", "タイトルあり1ボタン", kOk, Nothing());
  co_await WaitForDialog();
  modal = ModalManager::Open2Button(Size::M, "Mタイトル", "タイトルあり2ボタン", kNo, Nothing(),
                                    kOk, Nothing());
  co_await WaitForDialog();
  modal = ModalManager::Open2Button(Size::M, "Mタイトル", "タイトルあり画像2ボタン", kNo, Nothing(),
                                    kOk, Nothing(), true, true, picture);
  co_await WaitForDialog();

  // Its button leaves it open: it closes after a second, by the step.
  modal = ModalManager::Open1Button(Size::M, "", TimedText(), kOk, Nothing());
  if (modal) {
    modal->IsAutoFinish = false;
    co_await Seconds(kTimedSeconds);
    // Checked again because the dialog may have gone during the timed wait.
    if (modal) co_await modal->Finish();
  }
  // Holds the sequence until the reference is empty, also when the dialog outlasts the finishing
  // step.
  co_await WaitForDialog();

  modal = ModalManager::Open1Button(Size::L, "Lタイトル", "タイトルあり1ボタン", kOk, Nothing());
  co_await WaitForDialog();
  modal = ModalManager::Open2Button(Size::L, "Lタイトル", "タイトルあり2ボタン", kNo, Nothing(),
                                    kOk, Nothing());
  co_await WaitForDialog();
  modal = ModalManager::Open2Button(Size::L, "Lタイトル", "タイトルあり画像2ボタン", kNo, Nothing(),
                                    kOk, Nothing(), true, true, picture);
  co_await WaitForDialog();
  // No wait follows, so the coroutine ends here while `modal` still refers to this dialog.
  modal = ModalManager::OpenNoButton(Size::S, "おわい", "おわり");
}

#endif  // TAVRO_DEVELOPER_SCENES
