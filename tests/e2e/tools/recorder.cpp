// Stands in for the browser (and for any other shell handler) in the end-to-end tests: appends one line per
// call to a log, holding each argument exactly as received, so a test sees what was opened and whether the
// address was split into extra arguments. Arguments are separated by " | " and the line starts with "argc=N".
// The log is %SELVANE_RECORDER_LOG% or, when that is unset, C:\selvane-recorder.log.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
    return out;
}

std::wstring LogPath() {
    wchar_t buffer[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"SELVANE_RECORDER_LOG", buffer, MAX_PATH);
    if (n > 0 && n < MAX_PATH) return buffer;
    return L"C:\\selvane-recorder.log";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::string line = "argc=" + std::to_string(argc - 1);
    for (int i = 1; i < argc; ++i) line += (i == 1 ? " " : " | ") + Utf8(argv[i]);
    // Line breaks inside an argument would split the record; write them visibly.
    std::string escaped;
    for (char c : line) {
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    escaped += '\n';

    // Several recorders may start at once: retry while another one holds the file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        HANDLE file = CreateFileW(LogPath().c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, escaped.data(), static_cast<DWORD>(escaped.size()), &written, nullptr);
            CloseHandle(file);
            return 0;
        }
        Sleep(20);
    }
    return 1;
}
