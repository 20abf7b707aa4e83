// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls know no form of the program.
#include "ui/settings_dialog.h"
