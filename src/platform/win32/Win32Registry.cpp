/*
 * Reads and writes single values under HKEY_CURRENT_USER, opening the key for each call and
 * letting UniqueHkey close it on every return. Read sizes the value, fetches it and maps DWORD and
 * string data into RegValue. Both writes go through one helper that creates the key and turns a
 * failure into the system's message text. StatusOf reduces error codes to Ok, Missing or Failed.
 */
#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/Utf.h"

namespace selvane::platform::win32 {
namespace {

RegStatus StatusOf(LSTATUS error) {
    if (error == ERROR_SUCCESS) return RegStatus::Ok;
    // Both kinds of "not found" count as Missing, so an absent key and an absent value look the
    // same to callers.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? RegStatus::Missing
                                                                          : RegStatus::Failed;
}

// UTF-16 string data as stored, without the terminating zero(s); data of odd size keeps its whole characters.
std::string TextOf(const std::vector<BYTE>& data) {
    // Integer division drops a trailing odd byte: 7 bytes give 3 characters.
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return Narrow(text);
}

// The system's own words for an error, without the line break it ends them with.
std::string ReasonOf(LSTATUS error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // With the allocate flag FormatMessageW creates the buffer itself; when it fails, text stays
    // null and length is 0, so the reason is empty and falls back to "error N".
    std::wstring reason(text ? text : L"", length);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' '))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : Narrow(reason);
}

RegWriteResult Write(const std::string& key, const std::string& name, DWORD type, const BYTE* data,
                     DWORD size) {
    UniqueHkey hkey;
    // Creating also opens a key that already exists; a failed create skips the set, and whichever
    // step failed is the one reported.
    LSTATUS error = RegCreateKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, nullptr,
                                    REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, hkey.Put(), nullptr);
    if (error == ERROR_SUCCESS) error = RegSetValueExW(hkey.Get(), Widen(name).c_str(), 0, type, data, size);
    if (error == ERROR_SUCCESS) return {};
    return {false, ReasonOf(error)};
}

}  // namespace

RegStatus Win32Registry::Read(const std::string& key, const std::string& name, bool view64, RegValue& out) {
    out = RegValue{};
    UniqueHkey hkey;
    // The 64-bit view is requested only when asked; otherwise the process's default view is used.
    REGSAM access = KEY_READ | (view64 ? KEY_WOW64_64KEY : 0);
    RegStatus status = StatusOf(RegOpenKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, access, hkey.Put()));
    if (status != RegStatus::Ok) return status;

    std::wstring wideName = Widen(name);
    std::vector<BYTE> data;
    DWORD type = REG_NONE;
    LSTATUS error;
    // The value may grow between the size query and the read; ask again then.
    do {
        DWORD size = 0;
        // The first query only learns the size; a value that does not exist returns Missing here.
        error = RegQueryValueExW(hkey.Get(), wideName.c_str(), nullptr, &type, nullptr, &size);
        if (error != ERROR_SUCCESS) return StatusOf(error);
        data.resize(size);
        error = RegQueryValueExW(hkey.Get(), wideName.c_str(), nullptr, &type, data.data(), &size);
        // The read may report a different size than the first query; after ERROR_MORE_DATA the
        // loop sizes and reads again.
        data.resize(size);
    } while (error == ERROR_MORE_DATA);
    if (error != ERROR_SUCCESS) return StatusOf(error);

    out.size = static_cast<std::uint32_t>(data.size());
    switch (type) {
        case REG_DWORD:
            // A DWORD value of any other length is reported as Other, with size still set.
            if (data.size() != sizeof(DWORD)) break;
            out.type = RegValue::Type::Dword;
            memcpy(&out.dword, data.data(), sizeof(DWORD));
            return RegStatus::Ok;
        case REG_SZ:
        case REG_EXPAND_SZ:
            out.type = type == REG_SZ ? RegValue::Type::String : RegValue::Type::ExpandString;
            out.text = TextOf(data);
            return RegStatus::Ok;
        default:
            break;
    }
    out.type = RegValue::Type::Other;
    return RegStatus::Ok;
}

RegWriteResult Win32Registry::WriteDword(const std::string& key, const std::string& name,
                                         std::uint32_t value) {
    DWORD data = value;
    return Write(key, name, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

RegWriteResult Win32Registry::WriteString(const std::string& key, const std::string& name,
                                          const std::string& value) {
    std::wstring wide = Widen(value);
    // The size includes the terminating zero: "ab" is 3 units, 6 bytes.
    return Write(key, name, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                 static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

}  // namespace selvane::platform::win32
