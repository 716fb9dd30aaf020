#pragma once
#include "ui/Controls.h"
#include "ui/Form.h"

namespace selvane {

// The icon window: stands in for the main window while it is auto-hidden. Only its picture shows; its
// white is transparent.
class TForm3 : public ui::Form {
  public:
    TForm3();
    void Create();  // builds Image1 and runs FormCreate
    void FormCreate(ui::Control& sender);
    void Image1MouseEnter(ui::Control& sender);
};

extern TForm3* Form3;

}  // namespace selvane
