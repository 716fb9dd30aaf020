#include "shell/TForm1.h"

namespace selvane {

void TForm1::BindPictureHandlers() {}

}  // namespace selvane
