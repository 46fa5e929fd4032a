#pragma once

#include <QIcon>
#include <QPixmap>

namespace veltrane {

// The window's pictures, drawn in code so that the program ships no image files.

// The tick shown beside a finished step: 13 x 15 pixels.
QPixmap TickPicture();

// The error window's icon: a red disc with a white cross, at several sizes.
QIcon ErrorIcon();
QPixmap ErrorDisc(int size);

// The error window's thick arrow pointing right, towards its text.
QPixmap ArrowPicture();

}  // namespace veltrane
