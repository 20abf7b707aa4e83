// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matrix_cell.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace quendal::testing {
namespace {

// The failed checks of the running test so far.
std::size_t failedChecks() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there are no results to read, so the count is 0.
    if (test == nullptr) {
        return 0;
    }
    const ::testing::TestResult* result = test->result();
    std::size_t failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i) {
        failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    }
    return failed;
}

} // namespace

void writeMatrixCell(const std::string& row, const std::string& status, const std::string& text) {
    const char* file = std::getenv("QUENDAL_MATRIX_CELLS");
    // An unset or empty variable turns the record off, so a run without it writes nothing.
    if (file == nullptr || *file == '\0') {
        return;
    }
    // Appending keeps the cells written before this one.
    std::ofstream out(file, std::ios::app);
    out << row << '\t' << status << '\t' << text << '\n';
}

MatrixCell::MatrixCell(std::string row) : row_(std::move(row)), failuresBefore_(failedChecks()) {}

MatrixCell::~MatrixCell() {
    // Only checks that failed during the cell's life count: 2 before and 3 now is a failure, 2 and
    // 2 is not.
    const bool failed = failedChecks() > failuresBefore_;
    std::string status;
    std::string text;
    // The first matching branch wins, so this one hides even a failed check.
    if (!notApplicable_.empty()) {
        status = "none";
        text = notApplicable_;
    } else if (failed && !limit_.empty() && !cannot_) {
        status = "limit";
        text = limit_ + (note_.empty() ? "" : "; " + note_);
    } else if (failed) {
        // A failure after cannot() also lands here, since that limit does not excuse it.
        status = "fail";
        text = note_;
    } else if (cannot_) {
        status = "limit";
        text = limit_;
    } else if (!value_.empty()) {
        // A value is shown only when no check failed.
        status = "value";
        text = value_;
    } else {
        status = "pass";
        text = note_;
    }
    writeMatrixCell(row_, status, text);
}

} // namespace quendal::testing
