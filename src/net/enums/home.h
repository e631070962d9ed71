#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// Each tutorial is a track with its own step counter.
ENUM(TutorialType, None = 0, Prologue = 1, Quest = 2, PeekChat = 3, Job = 4, Chat = 5, Phone = 6,
     Vestaire = 7, Shop = 8, Sns = 9, Mission = 10, SecretMap = 11, Tree = 12, CardStory = 13,
     Team = 14, Contact = 15, Home = 16, Takeover = 17, Friend = 18, BattleType = 19, Revival = 20,
     Startup = 21, Umbracast = 22, BattleSin = 23, BoxGacha = 24, HomeExtension = 25,
     WeekQuest = 26)

ENUM(ToastType, Chapter = 1, Card = 2, NewCardStory = 3, AddCardStory = 4, Chat = 5, Phone = 6,
     CardFragment = 7, FreeGacha = 8, EventLast = 9, Job = 10, Collection = 11, Mission = 12,
     Cms = 13, JobColumns = 14, RevivalEvent = 15, CountGacha = 16, EventGroup = 17, Umbracast = 18,
     WeekQuest = 19)

/// The apps on the phone's home screen.
ENUM(HomeIcon, Shop = 1, Chat = 2, Card = 3, Cardstory = 4, Event = 5, Gacha = 6, Jobs = 7,
     Mail = 8, Vestaire = 9, Phone = 10, Quest = 11, Todo = 12, Wanderling = 13, Umbracast = 14,
     Revivalgacha = 15, Weekquest = 16, RoomDate = 17, Flickreel = 18, Sns = 19, Eventlist = 99)

/// The feature that asks where its contents can be obtained.
ENUM(SceneType, Phone = 1, Chat = 2, Vestaire = 3, CardStory = 4, Mission = 5, Address = 6,
     AddressTree = 7, Sns = 8, Flickreel = 9, RoomDate = 10)

/// Where a job or mission can send the player.
ENUM(AccessType, Gacha = 1, Part = 2, ShopLineup = 3, Event = 4, Mission = 5, Chapter = 6,
     EventGroup = 7, Movie = 8, WeekQuest = 9)

/// The kind of thing a `TargetAccess` row is about.
ENUM(TaTargetType, Card = 1, Item = 2, Collection = 3)

/// Where that thing can be obtained.
ENUM(TaAccessType, Gacha = 1, Part = 2, ShopLineup = 3, PartClear = 4, Mission = 5, Hunt = 6,
     Ranking = 7, Present = 8, LoginBonus = 9, WeekQuest = 10)

ENUM(PopupType, Notice = 1, Sale = 2, Lineup = 3, URL = 4, Movie = 5)

ENUM(TabType, Normal = 1, EventAnnouncement = 2)

/// The screen a tip leads to.
ENUM(TipsTargetType, None = 0, Card = 1, Gacha = 2, BattleSetting = 3)

ENUM(EventIconType, EventTop = 1, Popup = 2, Mission = 3, Gacha = 4, Sale = 5, Birthday = 6,
     EventGroup = 7, Url = 8)

ENUM(WeatherType, Sun = 1, Cloud = 2, Rain = 3, Thunder = 4, Snow = 5)

ENUM(DepthMode, Off = 0, On = 1)

}  // namespace TAVRO::Network
