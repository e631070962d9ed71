#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// The client's operating system.
ENUM(PlatformId, iOS = 1, Android = 2)

/// The store that distributes the client.
ENUM(StorePlatfromId, Apple = 1, Google = 2, Samsung = 6, QooApp = 7, UdpSandbox = 99)

ENUM(CountryId, Japan = 1, Other = 2)

/// The enumerators' names are part of picture paths.
ENUM(LanguageId, Japanese = 1, English = 2, ChineseTraditional = 3, Korean = 4)

/// Player settings that the server keeps.
ENUM(ConfigTypeId, Language = 1, JpyMode = 2, PushFlag = 3, ExistingUserFlag = 4,
     ChapterEndAdStopFlag = 5, TermAgreeFlag = 6, JpyModeSwitch = 7, ScenarioLanguage = 8)

/// Server-wide settings. Each uses the number, the text or the date of its row.
ENUM(ServerSettingType, ApRecoverySec = 1, ApRecoveryHc = 2, ScRecoveryHc = 3, ExpUpSc = 4,
     BattleResetHc = 5, ContactUsURL = 6, TermsOfServiceURL = 7, PrivacyPolicyURL = 8,
     CardStoryGroupNum = 9, CardStoryMinNum = 10, FaqURL = 11, SupportURL = 12, ApCountByAd = 13,
     AdDailyCount = 14, AdThresholdAd = 15, PaymentLaw = 16, TransactionLaw = 17, AppStoreURL = 18,
     GooglePlayURL = 19, SuggestionRateStar1 = 20, SuggestionRateStar2 = 21,
     SuggestionRateStar3 = 22, SubscriptionHcOnWeek = 23, SubscriptionHcOnMonth = 24,
     SubscriptionHcByContinue = 25, SubscriptionBonusAp = 26, SubscriptionBonusExp = 27,
     TakeoverUrl = 28, SignInWithApple = 29, PresentLimitDays = 30, NodeCostDiscountByBirthday = 31,
     BattleDairyCount = 32, ShareMessage = 33, Question = 34, HowToPlay = 35, AboutApp = 36,
     Others = 37, Events = 38, PlayCountByAd = 39, GuerrillaSaleReset = 40,
     DefaultIntroduction = 41, DefaultShare = 42, ShareImage = 43, RevivalRelease = 44,
     ExceedCostDiscountByBirthday = 45, TermsOfServiceLastModified = 46, SubCharacterRelease = 47,
     IdfaOptInValid = 48, SamsungUrl = 49, UmbracastRelease = 50, QooAppUrl = 51, Vip2Release = 52,
     WeekApRecoveryHc = 53, PlayerDeleteDayCount = 54, WeekQuestRelease = 55,
     FlickreelCommentLimit = 56)

ENUM(TakeoverType, TakeoverCode = 1, Facebook = 2, Twitter = 3, Instagram = 4, Pinterest = 5,
     SignInWithApple = 6)

/// Whose account a takeover code belongs to.
ENUM(TakeoverStatus, NotFound = 0, MyCode = 1, OtherCode = 2)

ENUM(SnsId, Facebook = 1, Twitter = 2, Instagram = 3, Snapchat = 4, Pinterest = 5)

ENUM(LocalPushType, Ap = 1, Job = 2, Phone = 3, Chat = 4, Gacha = 5)

}  // namespace TAVRO::Network
