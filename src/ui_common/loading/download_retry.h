#pragma once

#include <functional>
#include <string>

#include "content/bundles/asset_bundle_error.h"
#include "core/prelude.h"

namespace AssetBundles {
class Operation;
}

namespace TAVRO::Common::Loading {

/// Says why a download failed, over any loading screen and whatever holds the input, with one
/// button to try again, and waits until the player has pressed it.
Step AskToRetryDownload(AssetBundles::AssetBundleError error);

/// Runs the load of `bundle` that `start` begins and, for as long as its download fails, asks and
/// begins it again: for what a screen cannot do without. A bundle the content does not list is not
/// asked for again. Gives the last load, done.
StepOf<Ref<AssetBundles::Operation>> LoadAskingAgain(
    std::string bundle, std::function<Ref<AssetBundles::Operation>()> start);

}  // namespace TAVRO::Common::Loading
