#include "shell/MainRoutine.h"

#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "shell/TForm3.h"
#include "ui/Backing.h"

namespace selvane {

int MainRoutine(handoff::Desktop& desktop) {
    TForm1 form1(desktop);
    Form1 = &form1;
    form1.Create();
    TForm2 form2;
    Form2 = &form2;
    form2.Create();
    TForm3 form3;
    Form3 = &form3;
    form3.Create();
    ui::CurrentBacking().RunMessageLoop(form1);
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    return 0;
}

}  // namespace selvane
