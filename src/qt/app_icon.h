#pragma once

#include <QIcon>

namespace quendal::qt {

// The program's icon, drawn at start: a golden coin with "Pf" on it. All three windows show it.
QIcon applicationIcon();

} // namespace quendal::qt
