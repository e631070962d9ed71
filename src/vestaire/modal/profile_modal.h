/*
 * Declares a notebook page that is reused for one character after another. The texts, buttons and
 * images listed in FIELDS belong to the page's layout, while the four textures are filled by loads
 * at run time. Callers reach the page through Instance, pass a master row to Set and end with
 * Close; the page's own buttons and the back key go through the private handlers.
 */
#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/master/master_character.h"

namespace TAVRO::SceneVestaire::Modal {

/// The character's page of the student notebook: number, voice, name, catch phrase, birthday,
/// race, likes, dislikes, introduction and a portrait that switches between a close-up and the
/// full figure. It lives hidden in the screen; Set shows it.
class ProfileModal : public UIBase {
 public:
  static constexpr std::string_view PathFormatProfileResource = "Vestaire/Profile/";
  // The id is padded to three digits, so character 12 gives "profile_ch012_1"; ids from 1000 up
  // simply come out longer.
  static constexpr std::string_view PathFormatProfileCharaIconScaleUp = "profile_ch{:03}_1";
  static constexpr std::string_view PathFormatProfileCharaIconBody = "profile_ch{:03}_2";
  // Icon of the switch button while the close-up is shown; the other one goes with the full
  // figure.
  static constexpr std::string_view PathProfileScaleUpIcon = "Mark_Loupe_Plus";
  static constexpr std::string_view PathProfileBodyIcon = "Mark_Loupe_Minus";

  // Null when no page is registered, so callers have to test it.
  static Ref<ProfileModal> Instance();
  /// Nothing for a missing row.
  void Set(Shared<Network::Response::MasterCharacter::List> charaParams);
  // Returns at once; the page stays active until its out clip has ended.
  void Close();
  bool IsViewBody() const { return isViewBody; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The player's way of closing, with the cancel sound; Close itself is silent.
  void closeAction();
  Step CloseProc();
  void OnPressChangeIllustButton();
  /// The portrait shown, enlarged over the screen.
  void OnPressPortrait();
  // Must run after each change of isViewBody or of one of the four textures, or the page keeps
  // showing the old state.
  void UpdateViewCharaIllust();
  void LoadCharaIllust(int chara_id);
  void LoadViewIllustIcons();

  OptionalRef<Text> textStudentNoteBookTitle;
  OptionalRef<Text> textStudentNumberTitle;
  OptionalRef<Text> studentNumberText;
  OptionalRef<Text> textCVTitle;
  OptionalRef<Text> cvText;
  OptionalRef<Text> textCharaNameTitle;
  OptionalRef<Text> charaNameText;
  OptionalRef<Text> textCatchPhraseTitle;
  OptionalRef<Text> catchPhraseText;
  OptionalRef<Text> textProfileTitle;
  OptionalRef<Text> introductionText;
  OptionalRef<Text> textBirthDayTitle;
  OptionalRef<Text> birthDayText;
  OptionalRef<Text> textRaceTitle;
  OptionalRef<Text> raceText;
  OptionalRef<Text> textLikeTitle;
  OptionalRef<Text> lakeText;
  OptionalRef<Text> textHateTitle;
  OptionalRef<Text> hateText;
  OptionalRef<Button> closeButton;
  OptionalRef<Button> illustViewButton;
  OptionalRef<RawImage> iconViewIllust;
  OptionalRef<RawImage> charaIllust;
  OptionalRef<Button> portraitButton;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;

  // Portraits of the current character, null until loaded and again after closing.
  OptionalRef<Texture> viewScaleUpIllust;
  OptionalRef<Texture> viewBodyIllust;
  // Icons shared by all characters, requested once in Start and kept through closings.
  OptionalRef<Texture> spriteViewIllustScaleUp;
  OptionalRef<Texture> spriteViewIllustBody;
  // False for the close-up, true for the full figure; it picks the portrait and the icon together.
  bool isViewBody = false;
  FIELDS(ProfileModal, textStudentNoteBookTitle, textStudentNumberTitle, studentNumberText,
         textCVTitle, cvText, textCharaNameTitle, charaNameText, textCatchPhraseTitle,
         catchPhraseText, textProfileTitle, introductionText, textBirthDayTitle, birthDayText,
         textRaceTitle, raceText, textLikeTitle, lakeText, textHateTitle, hateText, closeButton,
         illustViewButton, iconViewIllust, charaIllust, portraitButton, animInOut)
};

}  // namespace TAVRO::SceneVestaire::Modal
