#pragma once

#include <QtGlobal>

namespace platform {

// The most memory one decoded picture may take: half of the machine's memory. Qt's image readers
// stop at 128 MB (a picture of 6000 x 6000) unless told otherwise; they are told this.
qint64 pictureMemoryLimit();
void raisePictureLimit();

}  // namespace platform
