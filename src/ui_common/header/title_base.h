#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {

/// The title bar of an app screen: its title, and a button back to the app the player came from
/// or back to the previous screen inside the app.
class TitleBase : public UIBase {
 public:
  Ref<Text> TextTitle() const { return textTitle; }
  Ref<Button> ButtonBackApp() const { return buttonBackApp; }
  Ref<Button> ButtonBackScreen() const { return buttonBackScreen; }

  virtual void SetTitle(std::string title) { SetText(textTitle, std::move(title)); }
  /// Labelled with the previous app's name. Without an action a press does nothing.
  virtual void SetBackAppMode(std::string appName, Action<> action, bool bOneShot);
  /// A press runs the action and then takes it off the top of the back-key stack, where callers
  /// also push it.
  virtual void SetScreenBackMode(Action<> action, bool bOneShot);
  virtual void SetScreenBackAction(Action<> action, bool bOneShot);
  void SetBackAppVisible(bool flag) { SetActive(goBackAppRoot, flag); }
  /// The mark of a conversation the player only looks in on.
  void SetNozoki(bool flag) { SetActive(goNozokiMark, flag); }

 private:
  OptionalRef<GameObject> goBackAppRoot;
  OptionalRef<Button> buttonBackApp;
  OptionalRef<Text> textBackApp;
  OptionalRef<GameObject> goBackScreenRoot;
  OptionalRef<Button> buttonBackScreen;
  OptionalRef<GameObject> goNozokiMark;
  OptionalRef<Text> textTitle;
  FIELDS(TitleBase, goBackAppRoot, buttonBackApp, textBackApp, goBackScreenRoot, buttonBackScreen,
         goNozokiMark, textTitle)
};

}  // namespace TAVRO::Common::Header
