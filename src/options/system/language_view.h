#pragma once

#include "net/enums/account.h"
#include "options/system/system_toggle.h"

namespace TAVRO::Option::System {

/// The choice of the game's language, shared by the settings and the title's language dialog,
/// which each give it their own handler.
class LanguageView : public UIBase {
 public:
  /// Turns on the saved language's toggle; unless `bSameEnable` that toggle cannot be chosen
  /// again.
  void Init(bool bSameEnable);
  /// `OnChanged` hears the language when its toggle turns on, or on any change while the same
  /// choice counts.
  void SetToggleListener(Network::LanguageId languageId, Action<Network::LanguageId> OnChanged);
  /// Back to the language in force.
  void ResetToggle(Network::LanguageId prevLangId);
  Ref<SystemToggle> ToggleOf(Network::LanguageId languageId) const;

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textGuide;
  OptionalRef<Text> textCTGuide;
  OptionalRef<Text> textKrGuide;
  OptionalRef<SystemToggle> toggleEn;
  OptionalRef<SystemToggle> toggleJp;
  OptionalRef<SystemToggle> toggleCt;
  OptionalRef<SystemToggle> toggleKr;
  bool bSameSelectEnable = false;
  FIELDS(LanguageView, textTitle, textGuide, textCTGuide, textKrGuide, toggleEn, toggleJp, toggleCt,
         toggleKr, bSameSelectEnable)
};

/// The settings' language tab: a change is confirmed, saved, told to the server and applied by a
/// restart.
class LanguageController : public UIBase {
 public:
  Step Init();
  void Changed(Network::LanguageId languageId);

 protected:
  void OnEnable() override { StartCoroutine(Init()); }

 private:
  void Apply(Network::LanguageId languageId);

  OptionalRef<LanguageView> view;
  Network::LanguageId prevLangId = Network::LanguageId::Japanese;
  FIELDS(LanguageController, view)
};

}  // namespace TAVRO::Option::System
