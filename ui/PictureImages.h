// The shared pictures' pixels seen as Qt images, without a copy.
#pragma once

#include <QImage>

#include "frontend/Picture.h"

namespace zelvor {

// An image over the picture's own buffer. For the program's pictures the image is made once,
// at the first call, so painting them allocates nothing.
QImage PictureImage(const Picture& picture, bool enabled);

}  // namespace zelvor
