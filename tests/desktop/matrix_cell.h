// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One cell of the desktop matrix: a row of the window scenario on the desktop under test. It passes when
// no check failed while it lived; scripts/desktop-matrix.sh reads the cells (QUENDAL_MATRIX_CELLS names the
// file) and prints the table.

#include <cstddef>
#include <string>

namespace quendal::testing {

// Writes one cell: the row, its status (pass, fail, limit, value or none) and its text.
void writeMatrixCell(const std::string& row, const std::string& status, const std::string& text);

class MatrixCell {
  public:
    explicit MatrixCell(std::string row);
    ~MatrixCell();
    MatrixCell(const MatrixCell&) = delete;
    MatrixCell& operator=(const MatrixCell&) = delete;

    // What the cell shows besides its mark: what was seen when a check failed.
    void note(std::string text) { note_ = std::move(text); }
    // A cell that shows a value (the platform) instead of a mark.
    void value(std::string text) { value_ = std::move(text); }
    // What this desktop itself cannot do, so that a failed check is the desktop's and not the program's.
    void limit(std::string text) { limit_ = std::move(text); }
    // What this desktop cannot do at all, so that the row is not tried: the cell shows the reason, unless a
    // check of what the program does all the same failed.
    void cannot(std::string text) {
        limit_ = std::move(text);
        cannot_ = true;
    }
    // A row that does not apply to this desktop, and why.
    void notApplicable(std::string text) { notApplicable_ = std::move(text); }

  private:
    std::string row_;
    std::string note_;
    std::string value_;
    std::string limit_;
    std::string notApplicable_;
    bool cannot_ = false;
    std::size_t failuresBefore_ = 0;
};

} // namespace quendal::testing
