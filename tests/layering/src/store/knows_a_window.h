// The file formats know no windows.
#include "ui/cost_window.h"
