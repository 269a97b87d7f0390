// The texts of the updater, by id. All of them are start-up texts, which exist before the update has run.
#pragma once

namespace hotupdate::UpdateTexts {

// The ids are written out one by one because they do not run on without a break: 9226 is followed
// by 9232. A constant added between two others therefore leaves the rest as they are.
inline constexpr int kVersionFailed = 9202;
inline constexpr int kRetryingVersion = 9203;
inline constexpr int kVersionMalformed = 9204;
inline constexpr int kNewVersionFound = 9205;
inline constexpr int kComparing = 9206;
inline constexpr int kAskOnMobileData = 9207;
inline constexpr int kDownloading = 9208;
inline constexpr int kNewAppOffered = 9209;
inline constexpr int kAppOutdated = 9210;
inline constexpr int kCannotConnect = 9211;
inline constexpr int kRetry = 9212;
inline constexpr int kNoLocalManifest = 9213;
inline constexpr int kBadVersionUrl = 9214;
inline constexpr int kManifestFailed = 9215;
inline constexpr int kRetryingManifest = 9216;
inline constexpr int kManifestMalformed = 9217;
inline constexpr int kUpToDate = 9218;
inline constexpr int kUpdated = 9219;
// One failed file has two texts, this one and the next, so a change of wording may concern both
// ids.
inline constexpr int kFileFailedTip = 9220;
inline constexpr int kFileFailedStatus = 9221;
inline constexpr int kDownloadFailed = 9222;
inline constexpr int kDecompressFailed = 9223;
inline constexpr int kStarting = 9224;
inline constexpr int kLocalManifestUnreadable = 9225;
inline constexpr int kLoadingSheets = 9226;
// The numbering resumes here after a gap of five, 9227 to 9231, which have no name in this header.
inline constexpr int kCancel = 9232;
inline constexpr int kOk = 9233;
inline constexpr int kConnecting = 9234;

}  // namespace hotupdate::UpdateTexts
