#pragma once

namespace TAVRO::Home {

/// Where on the home screen an app icon sits.
enum class AppCreatePosType { Left = 0, Right = 1, List = 2, Dock = 3, Invalid = 4 };

}  // namespace TAVRO::Home
