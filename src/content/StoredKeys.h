#pragma once

#include "core/base/StoredKey.h"

namespace content::keys {

// The keys that content/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define CONTENT_STORED_KEYS(KEY, SPELT) \
    KEY(Bundle_AgreeUpgrade, Int) \
    KEY(DownloadTag, Int, Stays, Prefix) \
    KEY(FileAssetVersion, Int) \
    KEY(FileUnpackError, Int) \
    KEY(ForceBundleVersions, Text) \
    KEY(IsCloseDownloadCheck, Int) \
    KEY(IsDownloading_, Int, Stays, Prefix) \
    KEY(IsPauseDownload, Int) \
    KEY(IsTestServer, Int) \
    KEY(LocalBundleVersionNum, Int) \
    KEY(LocalBundleVersions, Text) \
    KEY(NewBundle_LoginDownloadStart, Int, Stays, Prefix) \
    KEY(NewBundle_MapDownloadStart, Int, Stays, Prefix) \
    KEY(NewBundle_UpdateDownloadStart, Int) \
    KEY(PackageManifestMD5, Text) \
    KEY(ServerBundleVersions, Text) \
    KEY(SilentDownloadFlag_Finish, Int, Stays, Prefix) \
    KEY(SilentDownloadFlag_Start, Int, Stays, Prefix) \
    KEY(UpgradeBundleVersions, Text)
// clang-format on

STORED_KEY_TABLE("content", CONTENT_STORED_KEYS);

} // namespace content::keys
