// Longer shop lists than the sample's, for the lists' tests and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "net/records/shop.h"

/// A special shop of `count` copies of the lineup `original`, with ids from `firstId` on, added to
/// the master data, the cached shop list and the shop store; its row, as the special tab is given
/// its shops. With a `title`, copy n (from 1) is called `title` followed by n.
std::vector<Shared<TAVRO::Network::Response::Shop::List>> AddSpecialShopOfCopies(
    int shopId, int original, int firstId, int count, const std::string& title = "");
