// The controls know no form of the program.
#include "ui/settings_dialog.h"
