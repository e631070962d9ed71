#pragma once

#include "core/prelude.h"

namespace SceneTitle_QN {

/// Asks the server whether the open test still runs, behind the loading overlay. Maintenance and
/// update checks are skipped, and a failure asks nothing of the player: any answer but success,
/// no network included, means the test is over for this client.
StepOf<bool> CheckOpenTestStatus();

/// The one-button dialog that says the open test is over.
void OpenOutOfTermDialog();

}  // namespace SceneTitle_QN
