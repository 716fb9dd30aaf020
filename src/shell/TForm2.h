#pragma once
#include "ui/Controls.h"
#include "ui/Form.h"

namespace selvane {

// The About window: an ordinary framed window; closing it only hides it.
class TForm2 : public ui::Form {
  public:
    TForm2();
    void Create();
    void Button1Click(ui::Control& sender);
};

extern TForm2* Form2;

}  // namespace selvane
