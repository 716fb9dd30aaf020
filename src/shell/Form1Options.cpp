#include "shell/TForm1.h"

namespace selvane {

void TForm1::BindOptionHandlers() {}

}  // namespace selvane
