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
    // The layout step's 75 ms count starts with the message loop, once every window exists. Counting from
    // the main window's creation, it would fire inside the error box of a settings write that failed in
    // the creation handler, before the icon window exists, which would then stay unplaced for the run.
    form1.Timer1.Realize();
    ui::CurrentBacking().RunMessageLoop(form1);
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    return 0;
}

}  // namespace selvane
