// The program icon from the picture the shared layer decodes: no image reader runs, so start-up
// looks for no image plugins.
#include "ui/Resources.h"

#include <QPixmap>

#include "frontend/Pictures.h"
#include "ui/PictureImages.h"

namespace zelvor {

QIcon ProgramIcon() {
    return QIcon(QPixmap::fromImage(PictureImage(PictureOf(PictureName::ProgramIcon), true)));
}

}  // namespace zelvor
