// Opens one address with the program's own shell call, as the hand-off does: a child for tests whose
// address may be too long for the shell (Wine's shell overruns its command-line buffer with a long one and
// may take the calling process down with it).
//   shellopen.exe <address>    exit code 0 once the call has returned; a crash ends the process at once
//                              with the exception's code, without starting a debugger
#include "platform/win32/ShellOpen.h"

#include <windows.h>

#include "platform/win32/Utf.h"

namespace {

LONG WINAPI EndAtOnce(EXCEPTION_POINTERS* exception) {
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(EndAtOnce);
    selvane::platform::win32::ShellOpen(nullptr, selvane::platform::win32::Narrow(argv[1]));
    return 0;
}
