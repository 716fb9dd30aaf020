// How long an address Wine's shell hands to the browser whole, measured through the real ShellExecuteW with
// the recorder registered as the https handler, and the hand-off's limit held against it. Every probe runs
// in a child (e2e-tools/shellopen.exe): a too long address overruns the shell's buffer and can end the
// process that made the call.
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <string>

#include "handoff/HandOff.h"
#include "handoff/win32/Win32Desktop.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32System.h"

namespace selvane::handoff::win32 {
namespace {

using platform::win32::Narrow;

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.rfind(L'\\'));
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Puts a command under HKCR\https\shell\open\command for the life of the object; the one there before
// comes back afterwards.
class HttpsHandler {
  public:
    HttpsHandler() {
        RegCreateKeyExW(HKEY_CLASSES_ROOT, L"https\\shell\\open\\command", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
        wchar_t value[1024] = {};
        DWORD bytes = sizeof value - sizeof(wchar_t);
        hadValue = RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &bytes) ==
                   ERROR_SUCCESS;
        before = value;
    }
    ~HttpsHandler() {
        if (hadValue)
            Set(before);
        else
            RegDeleteValueW(key, nullptr);
        RegCloseKey(key);
    }
    HttpsHandler(const HttpsHandler&) = delete;
    HttpsHandler& operator=(const HttpsHandler&) = delete;

    bool Set(const std::wstring& command) {
        return RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                              static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }

  private:
    HKEY key = nullptr;
    bool hadValue = false;
    std::wstring before;
};

std::string ReadFileText(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    CloseHandle(file);
    return text;
}

// Wine as the test sees it, by its own look and not the program's: ntdll exports wine_get_version.
bool RunsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

class WineShellLimit : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!RunsUnderWine()) GTEST_SKIP() << "Windows' own limit is documented, not measured";
        platform::win32::Win32System system;
        Win32Desktop desktop(system);
        shell = desktop.Shell();
        // A program that takes Wine for Windows would cut at Windows' limit, which Wine's shell overruns.
        ASSERT_EQ(shell, ShellKind::Wine) << "the test runs under Wine and the program does not see it";
        const std::wstring tools = ExeFolder() + L"\\e2e-tools\\";
        recorder = tools + L"recorder.exe";
        shellOpen = tools + L"shellopen.exe";
        ASSERT_TRUE(FileExists(recorder) && FileExists(shellOpen)) << "the e2e tools are not built";
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        log = std::wstring(temp) + L"selvane-shell-limit-" + std::to_wstring(GetCurrentProcessId()) + L".log";
        SetEnvironmentVariableW(L"SELVANE_RECORDER_LOG", log.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"SELVANE_RECORDER_LOG", nullptr);
        if (!log.empty()) DeleteFileW(log.c_str());
    }

    // The recorder's command padded to the given length by an argument before the address.
    std::wstring CommandOf(std::size_t units, std::wstring& pad) const {
        const std::wstring bare = L"\"" + recorder + L"\" \"%1\"";
        pad.clear();
        if (units > bare.size()) pad.assign(units - bare.size() - 1, L'x');
        return pad.empty() ? bare : L"\"" + recorder + L"\" " + pad + L" \"%1\"";
    }

    // Opens the address through the shell in a child and tells whether the recorder received it whole,
    // as the only address after the pad.
    bool ArrivesWhole(const std::wstring& address, const std::wstring& pad) {
        DeleteFileW(log.c_str());
        std::wstring commandLine = L"\"" + shellOpen + L"\" \"" + address + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        if (!CreateProcessW(shellOpen.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &child)) {
            ADD_FAILURE() << "shellopen.exe did not start: " << GetLastError();
            return false;
        }
        DWORD exitCode = 1;
        if (WaitForSingleObject(child.hProcess, 20000) == WAIT_OBJECT_0)
            GetExitCodeProcess(child.hProcess, &exitCode);
        else
            TerminateProcess(child.hProcess, 1);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
        if (exitCode != 0) return false;  // the call took the caller down

        // The recorder starts a few hundred milliseconds after the call, when the shell starts it at all.
        const std::string expected =
            (pad.empty() ? "argc=1 " : "argc=2 " + Narrow(pad) + " | ") + Narrow(address) + "\n";
        std::string line;
        for (int waited = 0; waited < 5000 && line.empty(); waited += 50) {
            Sleep(50);
            line = ReadFileText(log);
        }
        return line == expected;
    }

    std::wstring Address(std::size_t units, const std::wstring& end = L"") const {
        std::wstring address = L"https://example.org/?q=";
        while (address.size() + end.size() < units) address += L"0123456789"[address.size() % 10];
        return address.substr(0, units - end.size()) + end;
    }

    // The longest address (in UTF-16 units) that arrives whole with the given handler command: whole up
    // to it, never beyond, which the search takes for granted and the neighbours of the result confirm.
    std::size_t LongestWhole(const std::wstring& pad) {
        std::size_t whole = 100, broken = kWindowsShellAddressUnits + 1;
        EXPECT_TRUE(ArrivesWhole(Address(whole), pad)) << "not even " << whole << " units arrive whole";
        EXPECT_FALSE(ArrivesWhole(Address(broken), pad)) << "Wine's shell took " << broken << " units";
        while (broken - whole > 1) {
            const std::size_t middle = (whole + broken) / 2;
            (ArrivesWhole(Address(middle), pad) ? whole : broken) = middle;
        }
        return whole;
    }

    ShellKind shell = ShellKind::Windows;
    std::wstring recorder, shellOpen, log;
};

TEST_F(WineShellLimit, TheHandOffsLimitIsWhatArrivesWholeUnderTheLongestHandlerCommand) {
    HttpsHandler handler;
    std::wstring pad;

    // The recorder's own command, as short as a handler's command gets.
    const std::wstring shortest = CommandOf(0, pad);
    ASSERT_TRUE(handler.Set(shortest));
    const std::size_t wholeShortest = LongestWhole(pad);

    // Wine's shell reads no command of 256 units or more: nothing arrives, however short the address.
    ASSERT_TRUE(handler.Set(CommandOf(256, pad)));
    EXPECT_FALSE(ArrivesWhole(Address(100), pad)) << "a handler command of 256 units works";

    // The longest command it reads leaves the least room: the address shares the command line with it.
    ASSERT_TRUE(handler.Set(CommandOf(255, pad)));
    const std::size_t wholeLongest = LongestWhole(pad);
    EXPECT_EQ(wholeShortest + shortest.size(), wholeLongest + 255)
        << "the address and the handler's command share one buffer";
    // Units, not characters or bytes: a character beyond the basic plane takes two.
    EXPECT_TRUE(ArrivesWhole(Address(wholeLongest, L"\U0001F600"), pad));
    EXPECT_FALSE(ArrivesWhole(Address(wholeLongest + 1, L"\U0001F600"), pad));

    const std::size_t limit = ShellAddressUnits(shell);
    std::cout << "Wine's shell hands over whole: " << wholeShortest << " units with a " << shortest.size()
              << "-unit handler command, " << wholeLongest << " with the longest it reads (255); the hand-off"
              << " cuts at " << limit << "\n";
    RecordProperty("WholeWithShortestCommand", static_cast<int>(wholeShortest));
    RecordProperty("WholeWithLongestCommand", static_cast<int>(wholeLongest));
    // Not above, where an address that fits no handler's command line would be opened broken, nor below,
    // where a selection that fits would be cut.
    EXPECT_EQ(limit, wholeLongest);
}

}  // namespace
}  // namespace selvane::handoff::win32
