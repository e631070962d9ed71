#pragma once

#include <string_view>

#include "core/prelude.h"

namespace TAVRO::Network {

/// The text keys of one of the network's dialogs.
struct NetworkDialog {
  std::string_view title;
  std::string_view text;
  std::string_view button;
};

inline constexpr NetworkDialog kRebootDialog{"NETWORK_00005", "NETWORK_00006", "NETWORK_00007"};
inline constexpr NetworkDialog kAppUpdateDialog{"NETWORK_00011", "NETWORK_00012", "NETWORK_00013"};
inline constexpr NetworkDialog kTimeoutDialog{"NETWORK_00014", "NETWORK_00015", "NETWORK_00016"};
inline constexpr NetworkDialog kFailureDialog{"NETWORK_00017", "NETWORK_00018", "NETWORK_00019"};
inline constexpr NetworkDialog kOfflineDialog{"NETWORK_00020", "NETWORK_00021", "NETWORK_00022"};
inline constexpr NetworkDialog kBusyDialog{"NETWORK_00023", "NETWORK_00024", "NETWORK_00025"};
inline constexpr NetworkDialog kBannedDialog{"NETWORK_00026", "NETWORK_00027", "NETWORK_00028"};
/// A reply that could not be taken in, after which the game goes back to the title.
inline constexpr NetworkDialog kUnreadableDialog{"NETWORK_00029", "NETWORK_00030", "NETWORK_00031"};
inline constexpr NetworkDialog kMaintenanceDialog{
    "MODAL_MAINTENANCES_TITLE", "MODAL_MAINTENANCES_MSG", "MODAL_MAINTENANCES_BUTTON"};

/// Waits for the player's answer.
Step ShowDialog(NetworkDialog dialog);
/// Then restarts the game at the root scene.
Step ShowDialogAndRestart(NetworkDialog dialog);

}  // namespace TAVRO::Network
