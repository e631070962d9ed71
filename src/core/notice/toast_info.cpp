/*
 * Turns a kind of in-game notice, or an announcement from the server, into a ToastInfo ready for
 * the list. Both factories look up their key in a constant table, copy the row's destination with
 * Aim and fill in text and times from their arguments. They treat a missing row differently: an
 * in-game kind without one still yields an entry that leads nowhere, while an announcement without
 * one yields nothing. In-game text comes from localisation keys or chat data, announcement text
 * from the schedule itself. Creating a WeekQuest notice also changes state outside the record.
 */
#include "core/notice/toast_info.h"

#include <array>

#include "content/localize/localize_manager.h"
#include "data/store_support.h"
#include "events/entry.h"
#include "net/master/master_tables.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::NoticeWid {
namespace {

using Localize::LocalizeManager;
using Network::HomeIcon;
using Network::ToastType;
using Splash = SplashScreen::TextureType;
using TexType = ToastInfo::TexType;

/// Where a notice leads and how it looks.
struct NoticeTarget {
  TexType tex;
  HomeIcon app;
  Splash splash;
  // Need not match the app icon: an event notice shows the Event icon but goes to SceneQuest.
  SceneId scene;
};

// Ties a kind to its text and destination. For Chat the key is just the fallback text, and for
// CountGacha it names a plural form that takes a number.
struct InGameKind {
  ToastType type;
  std::string_view messageKey;
  NoticeTarget target;
};

// kQuest and kGacha serve both tables, so an edit here also redirects announcements of target
// types 2 and 1.
constexpr NoticeTarget kQuest{TexType::TEX_QUEST, HomeIcon::Quest, Splash::QUEST,
                              SceneId::SceneQuest};
constexpr NoticeTarget kCard{TexType::TEX_CARD, HomeIcon::Card, Splash::CARD,
                             SceneId::SceneContacts};
constexpr NoticeTarget kCardStory{TexType::TEX_CARDSTORY, HomeIcon::Cardstory, Splash::CARD_STORY,
                                  SceneId::SceneCardStory};
constexpr NoticeTarget kGacha{TexType::TEX_GACHA, HomeIcon::Gacha, Splash::GACHA,
                              SceneId::SceneGacha};
constexpr NoticeTarget kJobs{TexType::TEX_JOBS, HomeIcon::Jobs, Splash::JOBS, SceneId::SceneJOBS};

// The lookup takes the first row whose type matches, so a second row for the same kind would have
// no effect.
constexpr std::array kInGameKinds = {
    InGameKind{ToastType::Chapter, "NOTICE_QUEST_NEW_CHAPTER", kQuest},
    InGameKind{ToastType::Card, "NOTICE_CONTACTS_CREATE_CARD", kCard},
    InGameKind{ToastType::NewCardStory, "NOTICE_CARDSTORY_NEW_LIBERATION_CARDSTORY", kCardStory},
    InGameKind{ToastType::AddCardStory, "NOTICE_CARDSTORY_NEW_CARDSTORY", kCardStory},
    InGameKind{ToastType::Chat,
               "NOTICE_CHAT_NEW_CHATSTORY",
               {TexType::TEX_CHAT, HomeIcon::Chat, Splash::NONE, SceneId::SceneChat}},
    InGameKind{ToastType::Phone,
               "NOTICE_PHONE_UNREAD_PHONESTORY",
               {TexType::TEX_PHONE, HomeIcon::Phone, Splash::NONE, SceneId::ScenePhone}},
    InGameKind{ToastType::CardFragment, "NOTICE_CONTACTS_CREATE_CARD", kCard},
    InGameKind{ToastType::FreeGacha, "NOTICE_GACHA_REVIVED_FREEGACHA", kGacha},
    InGameKind{ToastType::EventLast,
               "NOTICE_EVENT_CLOSEEND",
               {TexType::TEX_EVENT, HomeIcon::Event, Splash::EVENT, SceneId::SceneQuest}},
    InGameKind{ToastType::Job, "NOTICE_JOBS_END_PARTTIME", kJobs},
    InGameKind{ToastType::Collection,
               "NOTICE_VESTAIRE_GET_ITEM",
               {TexType::TEX_VESTAIRE, HomeIcon::Vestaire, Splash::NONE, SceneId::SceneVestaire}},
    InGameKind{ToastType::Mission,
               "NOTICE_TODO_COMPLETE_MISSION",
               {TexType::TEX_TODO, HomeIcon::Todo, Splash::MISSION, SceneId::SceneMission}},
    InGameKind{ToastType::JobColumns, "NOTICE_JOBS_UNLOCKED_COLUMN", kJobs},
    InGameKind{ToastType::RevivalEvent,
               "NOTICE_ADD_RECIVAL_EVENT",
               {TexType::TEX_WANDERLING, HomeIcon::Wanderling, Splash::WANDERLING,
                SceneId::SceneWanderling}},
    InGameKind{ToastType::CountGacha, "NOTICE_GACHA_START_COUNTGACHA", kGacha},
    InGameKind{
        ToastType::Umbracast,
        "NOTICE_ADD_UMBRACAST",
        {TexType::TEX_UMBRACAST, HomeIcon::Umbracast, Splash::UMBRACAST, SceneId::SceneUmbracast}},
    InGameKind{
        ToastType::WeekQuest,
        "NOTICE_ADD_WEEKQUEST",
        {TexType::TEX_WEEKQUEST, HomeIcon::Weekquest, Splash::WEEKQUEST, SceneId::SceneDailyQuest}},
};

/// The announcements' target types that the client opens; the others make no notice.
struct CmsTarget {
  // Compared with the schedule's target_type, so these numbers must agree with what the server
  // sends.
  int targetType;
  NoticeTarget target;
};

// Numbers without a row, such as 6 and 8, are refused by CreateInCmsNoticeInfo. Type 4 shows the
// event icon and splash and leads to SceneQuest, while type 7 shows the same icon without a splash
// and leads to SceneHomeNew.
constexpr std::array kCmsTargets = {
    CmsTarget{1, kGacha},
    CmsTarget{2, kQuest},
    CmsTarget{3, {TexType::TEX_SHOP, HomeIcon::Shop, Splash::SHOP, SceneId::SceneShop}},
    CmsTarget{4, {TexType::TEX_EVENT, HomeIcon::Event, Splash::EVENT, SceneId::SceneQuest}},
    CmsTarget{5, {TexType::TEX_TODO, HomeIcon::Todo, Splash::MISSION, SceneId::SceneMission}},
    CmsTarget{7, {TexType::TEX_EVENT, HomeIcon::Event, Splash::NONE, SceneId::SceneHomeNew}},
    CmsTarget{
        9, {TexType::TEX_WEEKQUEST, HomeIcon::Weekquest, Splash::NONE, SceneId::SceneDailyQuest}},
};

// Sets the four destination fields and leaves text, times and ids alone, so it can run before or
// after those are filled in.
void Aim(ToastInfo& info, const NoticeTarget& target) {
  info.tex_type = target.tex;
  info.app_type = target.app;
  info.splash_type = ToInt(target.splash);
  info.scene_id = target.scene;
}

/// A chat notice names its chat where the master data knows it; before it is loaded no chat is
/// found.
std::string ChatMessage(int chatId, std::string fallback) {
  // Id 0 counts as no chat, and the master data is not consulted.
  if (chatId == 0) return fallback;
  const auto chat = Data::CurrentMaster().GetChat(chatId);
  if (!chat) return fallback;
  std::string preview = chat->GetDefaultMessage(false, false);
  // A chat that is found but has no preview text also gets the general message, so the toast is
  // not blank.
  return preview.empty() ? fallback : preview;
}

}  // namespace

// `max_count` matters for CountGacha alone; other kinds ignore it. The title, toast_id and groupNo
// keep their defaults, as those belong to announcements.
std::optional<ToastInfo> ToastInfo::CreateInGameNoticeInfo(ToastType toast_type, DateTime startTime,
                                                           DateTime deleteTime, bool isRegistToast,
                                                           int optionId, int max_count) {
  if (toast_type == ToastType::Cms) return std::nullopt;
  // Designated initialisers must follow the order in which ToastInfo declares its members, so
  // moving a member there means moving it here.
  ToastInfo info{.toast_type = toast_type,
                 .noticeTime = startTime,
                 .deleteTime = deleteTime,
                 .callRegistApi = isRegistToast,
                 .optionId = optionId};
  const auto* kind = std::ranges::find(kInGameKinds, toast_type, &InGameKind::type);
  // EventGroup and kinds of later versions open nothing.
  if (kind == kInGameKinds.end()) {
    // scene_id stays Max and the message stays empty, so a returned value does not prove that the
    // notice can open something.
    info.splash_type = 0;
    return info;
  }
  Aim(info, kind->target);
  // With a max_count of 3, FormatPlural receives 30 and words the message for that number.
  if (toast_type == ToastType::CountGacha) {
    // One count is a draw of ten.
    info.message = LocalizeManager::FormatPlural(kind->messageKey, max_count * 10);
  } else if (toast_type == ToastType::Chat) {
    info.message = ChatMessage(optionId, LocalizeManager::Get(kind->messageKey));
  } else {
    info.message = LocalizeManager::Get(kind->messageKey);
  }
  // A side effect of merely building the record: the flag is raised even if the caller then drops
  // the notice. An announcement of target type 9 leads to the same scene but does not raise it.
  if (toast_type == ToastType::WeekQuest) SceneWeekQuest::SceneWeekQuest::IsNeedApi() = true;
  return info;
}

std::optional<ToastInfo> ToastInfo::CreateInCmsNoticeInfo(
    const Network::Response::ToastSchedule::List& schedule, bool isRegistToast) {
  // The target is checked first, so an announcement that cannot be opened is dropped before a
  // record is built.
  const auto* target = std::ranges::find(kCmsTargets, schedule.target_type, &CmsTarget::targetType);
  if (target == kCmsTargets.end()) return std::nullopt;
  // Title and message are taken as the server wrote them, without a localisation lookup.
  // `target_id` becomes optionId, the same field that carries the option of an in-game notice.
  ToastInfo info{.title = schedule.title,
                 .message = schedule.message,
                 .toast_type = ToastType::Cms,
                 .toast_id = schedule.id,
                 .noticeTime = schedule.NoticeTime(),
                 .deleteTime = schedule.LimitTime(),
                 .groupNo = schedule.grouping_no,
                 .callRegistApi = isRegistToast,
                 .optionId = schedule.target_id,
                 .targetType = schedule.target_type};
  Aim(info, target->target);
  return info;
}

}  // namespace TAVRO::SceneHome::UI::NoticeWid
