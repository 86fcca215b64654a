// What the generator's two screens share.
#pragma once

#include <QColor>

// The dark face of both screens.
inline const QColor kScreenColor(53, 54, 60);
