// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quendal::core {

// The display of the tariff area: ZonenLabel with the tariff library's name of zoneIndex. Every change of
// zoneIndex runs it.
class TariffAreaDisplay {
  public:
    virtual ~TariffAreaDisplay() = default;
    virtual void showTariffArea() = 0;
};

} // namespace quendal::core
