#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "net/records/box_gacha.h"

namespace TAVRO::SceneBoxGacha {

/// Whether the skip to the next box is offered and usable.
enum class SkipButtonState { Disable = 0, Active = 1, Deactive = 2 };

/// What the two draw buttons of a box gacha offer with `points` held.
struct DrawCounts {
  bool hasCost = false;  ///< Without a cost row neither button is shown.
  int cost = 0;          ///< Points per draw.
  bool single = false;   ///< One draw is paid for and the box has stock.
  int multi = 0;         ///< min(stock, what the points pay, 10); 0 when it is 1 or less.
};

/// The most rewards one draw takes.
constexpr int kMaxDrawCount = 10;

DrawCounts CountDraws(const Network::Response::BoxGacha::List& data, int points);
/// Usable once every pickup of the current box is drawn, while a box follows or the gacha loops.
SkipButtonState SkipStateOf(const Network::Response::BoxGacha::List* data);
/// The box's number as the player sees it: "99+" past 99.
std::string BoxNumText(int boxNo);
/// The time left before the opening: whole days from two days on, else the total hours with the
/// minutes and seconds.
std::string CountdownText(engine::TimeSpan left);

}  // namespace TAVRO::SceneBoxGacha
