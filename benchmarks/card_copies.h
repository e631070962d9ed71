// Many owned cards for the benchmarks that measure card lists.
#pragma once

/// Copies of the sample's cards under new ids, in the master data and in the player's store.
void OwnCardCopies(int count);
