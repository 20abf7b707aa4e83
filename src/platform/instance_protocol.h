// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines the single instance's socket speaks, one request line from the client, answer lines from the
// instance, each ending in a line feed. The instance is qt/qt_single_instance.h; the status client
// platform/status_client.h.
//   "raise"                  -> "raised", "hidden", or "windowless" from a meter without windows
//   "status", "status json"  -> "status " and the status line or JSON object, or "unavailable" while the
//                               program has no status to give (it starts or ends)
//   "follow", "follow json"  -> the same answer at once, and then, for as long as the instance runs, one
//                               more "status ..." line whenever the status changes, at most once a second

#include <cstddef>
#include <string_view>

namespace quendal::platform::instance_protocol {

inline constexpr std::string_view kRaise = "raise";
inline constexpr std::string_view kRaised = "raised";
inline constexpr std::string_view kHidden = "hidden";
inline constexpr std::string_view kWindowless = "windowless";
inline constexpr std::string_view kStatus = "status";
inline constexpr std::string_view kStatusJson = "status json";
inline constexpr std::string_view kFollow = "follow";
inline constexpr std::string_view kFollowJson = "follow json";
inline constexpr std::string_view kStatusAnswerStart = "status ";
inline constexpr std::string_view kUnavailable = "unavailable";

// A request line longer than this is no request of ours.
inline constexpr std::size_t kMaxRequestLength = 64;
// A status answer longer than this is no answer of ours (its texts are at most 255 characters each).
inline constexpr std::size_t kMaxStatusLength = std::size_t{64} * 1024;
// How long a client waits for the instance's first answer.
inline constexpr int kAskTimeoutMs = 2000;

} // namespace quendal::platform::instance_protocol
