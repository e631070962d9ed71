/*
 * Tells which scene an app icon opens and which name and glyph it carries, from a constant table
 * searched by app. FindApp also returns apps that have no scene, so IsAppBuilt, or a look at the
 * scene itself, has to come before opening one.
 */
#include "data/home/app_table.h"

#include <algorithm>

namespace TAVRO::Home {
namespace {

using Network::HomeIcon;

// Each app has one row, as FindApp stops at the first match. A scene may recur, since Gacha and
// Revivalgacha both open SceneGacha, so a scene does not identify its app.
constexpr AppEntry kApps[] = {
    {HomeIcon::Shop, SceneId::SceneShop, "HOME_APP_SHOP", "shopping_bag"},
    {HomeIcon::Chat, SceneId::SceneChat, "HOME_APP_CHAT", "chat"},
    {HomeIcon::Card, SceneId::SceneContacts, "HOME_APP_CARD", "style"},
    {HomeIcon::Cardstory, SceneId::SceneCardStory, "HOME_APP_CARDSTORY", "auto_stories"},
    {HomeIcon::Event, std::nullopt, "HOME_APP_EVENT", "celebration"},
    {HomeIcon::Gacha, SceneId::SceneGacha, "HOME_APP_GACHA", "auto_awesome"},
    {HomeIcon::Jobs, SceneId::SceneJOBS, "HOME_APP_PARTTIME", "work"},
    {HomeIcon::Mail, SceneId::ScenePost, "HOME_APP_POST", "mail"},
    {HomeIcon::Vestaire, SceneId::SceneVestaire, "HOME_APP_VESTAIRE", "checkroom"},
    {HomeIcon::Phone, SceneId::ScenePhone, "HOME_APP_PHONE", "call"},
    {HomeIcon::Quest, SceneId::SceneQuest, "HOME_APP_QUEST", "explore"},
    {HomeIcon::Todo, SceneId::SceneMission, "HOME_APP_MISSION", "task_alt"},
    {HomeIcon::Wanderling, SceneId::SceneWanderling, "HOME_APP_WANDERLING", "map"},
    {HomeIcon::Umbracast, SceneId::SceneUmbracast, "HOME_APP_UMBRACAST", "podcasts"},
    {HomeIcon::Revivalgacha, SceneId::SceneGacha, "", "replay"},
    {HomeIcon::Weekquest, SceneId::SceneDailyQuest, "HOME_APP_WEEKQUEST", "event_repeat"},
    {HomeIcon::RoomDate, SceneId::SceneHomeDate, "", "favorite", "RoomDate"},
    {HomeIcon::Flickreel, SceneId::SceneGlintly, "", "movie", "Flickreel"},
    {HomeIcon::Sns, std::nullopt, "", "tag", "SNS"},
    // The list of events, opened as a folder on the home, not as an app.
    {HomeIcon::Eventlist, std::nullopt, "HOME_APP_EVENTLIST", "apps"},
};

}  // namespace

// The pointer leads into the constant table: it stays valid for the whole run and is not the
// caller's to delete.
const AppEntry* FindApp(HomeIcon app) {
  const auto* found = std::ranges::find(kApps, app, &AppEntry::app);
  return found == std::end(kApps) ? nullptr : found;
}

// Takes a reference, so a null from FindApp must be ruled out first. Event, Sns and Eventlist have
// no scene and give false.
bool IsAppBuilt(const AppEntry& entry) { return entry.scene.has_value(); }

}  // namespace TAVRO::Home
