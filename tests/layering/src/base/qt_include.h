// Outside qt/: a Qt header is refused.
#include <QString>
