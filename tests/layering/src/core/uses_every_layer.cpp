// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The composition root may use every layer but qt/.
#include "base/text.h"
#include "store/profile.h"
#include "ui/controls/form.h"
#include "ui/cost_window.h"

#include <vector>
