#pragma once

#include <string>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "net/enums/account.h"

namespace TAVRO::Data {

/// The player's settings. Setters neither check nor apply their value, and nothing reaches the disk
/// before SaveData::Save. The field names are the keys of the save file.
class UserData {
 public:
  NESTED_ENUM(PerformanceType, Low = 0, Middle = 1, High = 2)
  NESTED_ENUM(BattleSettingType, Full = 0, Simple = 1)
  NESTED_ENUM(UmbracastQuality, Low = 0, Normal = 1, High = 2)

  /// Volumes run from 0 to 1.
  static constexpr float kDefaultVolume = 0.5f;

  /// Takes the device's language when none is chosen yet, and says whether it had to.
  bool SetDefaultLanguageIfNeed();
  /// Hands the volumes and mute flags to the sound system; the battle set is left alone.
  void ApplySoundSetting() const;
  /// Sets the resolution and the frame rate.
  void ApplyPerformance() const;

  Network::LanguageId LanguageId() const { return _languageId; }
  void SetLanguageId(Network::LanguageId value) { _languageId = value; }

  // Sound.
  bool IsMuteBGM() const { return _isMuteBGM; }
  void SetIsMuteBGM(bool value) { _isMuteBGM = value; }
  bool IsMuteSE() const { return _isMuteSE; }
  void SetIsMuteSE(bool value) { _isMuteSE = value; }
  bool IsMuteVoice() const { return _isMuteVoice; }
  void SetIsMuteVoice(bool value) { _isMuteVoice = value; }
  float VolumeBGM() const { return _volumeBGM; }
  void SetVolumeBGM(float value) { _volumeBGM = value; }
  float VolumeSE() const { return _volumeSE; }
  void SetVolumeSE(float value) { _volumeSE = value; }
  float VolumeVoice() const { return _volumeVoice; }
  void SetVolumeVoice(float value) { _volumeVoice = value; }

  // Sound during battles.
  bool IsMuteBattleBGM() const { return _isMuteBattleBGM; }
  void SetIsMuteBattleBGM(bool value) { _isMuteBattleBGM = value; }
  bool IsMuteBattleSE() const { return _isMuteBattleSE; }
  void SetIsMuteBattleSE(bool value) { _isMuteBattleSE = value; }
  bool IsMuteBattleVoice() const { return _isMuteBattleVoice; }
  void SetIsMuteBattleVoice(bool value) { _isMuteBattleVoice = value; }
  float VolumeBattleBGM() const { return _volumeBattleBGM; }
  void SetVolumeBattleBGM(float value) { _volumeBattleBGM = value; }
  float VolumeBattleSE() const { return _volumeBattleSE; }
  void SetVolumeBattleSE(float value) { _volumeBattleSE = value; }
  float VolumeBattleVoice() const { return _volumeBattleVoice; }
  void SetVolumeBattleVoice(float value) { _volumeBattleVoice = value; }

  // Notifications.
  bool IsNotificationNews() const { return _bNotificationNews; }
  void SetIsNotificationNews(bool value) { _bNotificationNews = value; }
  bool IsNotificationApRecv() const { return _bNotificationApRecv; }
  void SetIsNotificationApRecv(bool value) { _bNotificationApRecv = value; }
  bool IsNotificationJobFinished() const { return _bNotificationJobFinished; }
  void SetIsNotificationJobFinished(bool value) { _bNotificationJobFinished = value; }
  bool IsNotificationPhoneChat() const { return _bNotificationPhoneChat; }
  void SetIsNotificationPhoneChat(bool value) { _bNotificationPhoneChat = value; }

  // Display.
  PerformanceType Performance() const { return _performance; }
  void SetPerformance(PerformanceType value) { _performance = value; }
  bool IsStillOn() const { return _bStillOn; }
  void SetIsStillOn(bool value) { _bStillOn = value; }
  BattleSettingType BattleSetting() const { return _battleSetting; }
  void SetBattleSetting(BattleSettingType value) { _battleSetting = value; }
  float BattleBackGroundBrightness() const { return _battleBackGroundBrightness; }
  void SetBattleBackGroundBrightness(float value) { _battleBackGroundBrightness = value; }
  bool IsBattleEffect() const { return _bBattleEffect; }
  void SetIsBattleEffect(bool value) { _bBattleEffect = value; }
  bool IsBattleSkill() const { return _bBattleSkill; }
  void SetIsBattleSkill(bool value) { _bBattleSkill = value; }
  bool IsBattleFever() const { return _bBattleFever; }
  void SetIsBattleFever(bool value) { _bBattleFever = value; }
  bool IsBattleHightouch() const { return _bBattleHightouch; }
  void SetIsBattleHightouch(bool value) { _bBattleHightouch = value; }
  bool IsEffect() const { return _bEffect; }
  void SetIsEffect(bool value) { _bEffect = value; }

  // The video app. The subtitle language is empty until one is picked and "NONE" for no subtitles;
  // its volume runs from 0 to 100.
  const std::string& MovieSubLanguage() const { return _movieSubLanguage; }
  void SetMovieSubLanguage(std::string value) { _movieSubLanguage = std::move(value); }
  int MovieSoundVolume() const { return _movieSoundVolume; }
  void SetMovieSoundVolume(int value) { _movieSoundVolume = value; }
  bool IsMovieSound() const { return _bMovieSound; }
  void SetIsMovieSound(bool value) { _bMovieSound = value; }
  UmbracastQuality UmbracastMovieQuality() const { return _umbracastQuality; }
  void SetUmbracastMovieQuality(UmbracastQuality value) { _umbracastQuality = value; }

  // Home.
  int HomeLastPageNo() const { return _homeLastPageNo; }
  void SetHomeLastPageNo(int value) { _homeLastPageNo = value; }

  bool bReviewFinished = false;
  /// The home has shown its restore notice.
  bool bRestoreView = false;
  /// The friend list sends AP back by itself.
  bool bAutoSendAp = true;

 private:
  Network::LanguageId _languageId{};
  bool _isMuteBGM = false;
  bool _isMuteSE = false;
  bool _isMuteVoice = false;
  float _volumeBGM = kDefaultVolume;
  float _volumeSE = kDefaultVolume;
  float _volumeVoice = kDefaultVolume;
  bool _isMuteBattleBGM = false;
  bool _isMuteBattleSE = false;
  bool _isMuteBattleVoice = false;
  float _volumeBattleBGM = kDefaultVolume;
  float _volumeBattleSE = kDefaultVolume;
  float _volumeBattleVoice = kDefaultVolume;
  bool _bNotificationNews = true;
  bool _bNotificationApRecv = true;
  bool _bNotificationJobFinished = true;
  bool _bNotificationPhoneChat = true;
  PerformanceType _performance = PerformanceType::High;
  bool _bStillOn = true;
  BattleSettingType _battleSetting = BattleSettingType::Full;
  float _battleBackGroundBrightness = 0.5f;
  bool _bBattleEffect = true;
  bool _bBattleSkill = true;
  bool _bBattleFever = true;
  bool _bBattleHightouch = true;
  bool _bEffect = true;
  std::string _movieSubLanguage;
  int _movieSoundVolume = 100;
  bool _bMovieSound = true;
  UmbracastQuality _umbracastQuality = UmbracastQuality::Normal;
  int _homeLastPageNo = 0;
  FIELDS(UserData, _languageId, _isMuteBGM, _isMuteSE, _isMuteVoice, _volumeBGM, _volumeSE,
         _volumeVoice, _isMuteBattleBGM, _isMuteBattleSE, _isMuteBattleVoice, _volumeBattleBGM,
         _volumeBattleSE, _volumeBattleVoice, _bNotificationNews, _bNotificationApRecv,
         _bNotificationJobFinished, _bNotificationPhoneChat, _performance, _bStillOn,
         _battleSetting, _battleBackGroundBrightness, _bBattleEffect, _bBattleSkill, _bBattleFever,
         _bBattleHightouch, _bEffect, _movieSubLanguage, _movieSoundVolume, _bMovieSound,
         _umbracastQuality, _homeLastPageNo, bReviewFinished, bRestoreView, bAutoSendAp)
};

/// Whether the device itself speaks Japanese, whatever language the game was set to.
bool IsSystemLanguageJapanese();

}  // namespace TAVRO::Data
