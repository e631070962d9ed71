#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// How a request ended on the client's side.
ENUM(Status, Success = 0, Timeout = 1, NetworkError = 2, ApiError = 3, NetworkNoReachable = 4,
     NullResponse = 5, ZeroStatus = 6, None = 7)

/// The server's verdict, in the envelope's `api_status`. There is no 0: a reply without a verdict
/// is `Status::ZeroStatus`.
ENUM(AppStatus, Success = 1, Reboot = -1, Retry = -2, UserRecreate = -3, Maintenance = -4,
     AppUpdate = -5, InterruptShop = -6, ShopRefresh = -7, MetaMismatch = -8, Ignore = -9,
     RestoreInvalid = -10, SessionExpired = -11, RequestDuplicate = -12,
     InterruptSubscription = -13, BanTarget = -14, OverPay = -15)

/// The queue a request is sent on. The first six are real queues; the others are rules for
/// choosing one.
ENUM(QueueType, SyncQueue = 0, AsyncQueue1 = 1, AsyncQueue2 = 2, AsyncQueue3 = 3, AsyncQueue4 = 4,
     AsyncQueue5 = 5, Sync = 6, Async = 7, Less = 8, LessOnlyAsync = 9)

/// The base addresses that "system/getUrl" hands out.
ENUM(UrlId, Api = 1, Asset = 2, CdnApi = 3, Stream = 4, ApiAsset = 5)

ENUM(AssetTypeId, AssetBundle = 1, GeneralImg = 2, Movie = 3)

}  // namespace TAVRO::Network
