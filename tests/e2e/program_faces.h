// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The end-to-end tests that run the program on the simulated modem run it with its windows and without
// them: the same calls, log lines and totals. A suite `S` of them is a ::testing::TestWithParam<Face>,
// instantiated with QUENDAL_RUN_WITH_EACH_FACE(S).

#include "program_runner.h"

#include <gtest/gtest.h>
#include <string>

namespace quendal::testing {

inline std::string faceName(const ::testing::TestParamInfo<Face>& info) {
    return info.param == Face::Windows ? "Windows" : "Headless";
}

#define QUENDAL_RUN_WITH_EACH_FACE(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Faces, suite,                                                                                        \
        ::testing::Values(::quendal::testing::Face::Windows, ::quendal::testing::Face::Headless),            \
        ::quendal::testing::faceName)

} // namespace quendal::testing
