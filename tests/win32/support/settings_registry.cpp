/*
 * Reads and writes values under HKEY_CURRENT_USER for the tests. Two helpers do all the key work:
 * WriteValue creates a key and sets one value, and ReadValue reads any value of the program key.
 * The typed Write/Read functions sit on top of these, and the typed readers return nullopt when
 * the value is missing or has the wrong type or size. The bookmark list is stored as 16-bit
 * little-endian article numbers ending in a 0 entry. The User functions take an arbitrary key path
 * instead of the program key.
 */
#include "tests/win32/support/settings_registry.h"

#include <cstring>

#include "platform/win32/wide_text.h"
#include "settings/settings_store.h"

namespace {

bool WriteValue(const wchar_t* keyPath, const wchar_t* name, DWORD type, const void* data,
                DWORD size) {
    HKEY key = nullptr;
    // The key is created when missing, so a write works right after ClearSettings.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const bool written = RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data),
                                        size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

bool ReadValue(const char16_t* name, DWORD* type, std::vector<uint8_t>* data) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, AsWide(kProgramKey), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    DWORD size = 0;
    // The first query passes no buffer and only learns the size. The second fills a buffer of that
    // size and trims it to the size actually returned.
    LONG status = RegQueryValueExW(key, AsWide(name), nullptr, type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        data->assign(size, 0);
        status = RegQueryValueExW(key, AsWide(name), nullptr, type, data->data(), &size);
        data->resize(size);
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

}  // namespace

void ClearSettings() {
    // The results are not checked, so keys that were never there are not an error.
    RegDeleteTreeW(HKEY_CURRENT_USER, AsWide(kProgramKey));
    RegDeleteTreeW(HKEY_CURRENT_USER, AsWide(kMakerKey));
}

bool WriteSettingDword(const char16_t* name, DWORD value) {
    return WriteValue(AsWide(kProgramKey), AsWide(name), REG_DWORD, &value, sizeof value);
}

bool WriteSettingString(const char16_t* name, const std::wstring& value) {
    // The size counts the terminator: L"abc" is stored as (3 + 1) * 2 = 8 bytes.
    return WriteValue(AsWide(kProgramKey), AsWide(name), REG_SZ, value.c_str(),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

bool WriteSettingBinary(const char16_t* name, const std::vector<uint8_t>& value) {
    return WriteValue(AsWide(kProgramKey), AsWide(name), REG_BINARY, value.data(),
                      static_cast<DWORD>(value.size()));
}

bool WriteGutter(DWORD pixels) {
    return WriteValue(AsWide(kMakerKey), AsWide(kValueSurroundingGutter), REG_DWORD, &pixels, sizeof pixels);
}

std::optional<DWORD> ReadSettingDword(const char16_t* name) {
    DWORD type = 0;
    std::vector<uint8_t> data;
    // The value must be a REG_DWORD of exactly 4 bytes.
    if (!ReadValue(name, &type, &data) || type != REG_DWORD || data.size() != sizeof(DWORD)) {
        return std::nullopt;
    }
    DWORD value;
    memcpy(&value, data.data(), sizeof value);
    return value;
}

std::optional<std::wstring> ReadSettingString(const char16_t* name) {
    DWORD type = 0;
    std::vector<uint8_t> data;
    if (!ReadValue(name, &type, &data) || type != REG_SZ) return std::nullopt;
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
}

std::optional<std::vector<uint8_t>> ReadSettingBinary(const char16_t* name) {
    DWORD type = 0;
    std::vector<uint8_t> data;
    if (!ReadValue(name, &type, &data) || type != REG_BINARY) return std::nullopt;
    return data;
}

bool SettingExists(const char16_t* name) {
    DWORD type = 0;
    std::vector<uint8_t> data;
    // True for a value of any type, even an empty one.
    return ReadValue(name, &type, &data);
}

std::optional<std::vector<uint16_t>> ReadBookmarks() {
    std::optional<std::vector<uint8_t>> data = ReadSettingBinary(kValueBookmarks);
    if (!data) return std::nullopt;
    std::vector<uint16_t> articles;
    // Bytes are taken in pairs, and an odd last byte is ignored. The bytes 05 01 00 00 give
    // article 0x0105 = 261, and the 0 entry ends the list.
    for (size_t i = 0; i + 1 < data->size(); i += 2) {
        const uint16_t article = static_cast<uint16_t>((*data)[i] | ((*data)[i + 1] << 8));
        if (article == 0) break;
        articles.push_back(article);
    }
    return articles;
}

void WriteBookmarks(const std::vector<uint16_t>& articles) {
    std::vector<uint8_t> data;
    for (uint16_t article : articles) {
        data.push_back(static_cast<uint8_t>(article & 0xFF));
        data.push_back(static_cast<uint8_t>(article >> 8));
    }
    // The 0 terminator entry is appended, so an empty list is stored as the two bytes 00 00.
    data.push_back(0);
    data.push_back(0);
    WriteSettingBinary(kValueBookmarks, data);
}

bool WriteUserDword(const wchar_t* keyPath, const wchar_t* name, DWORD value) {
    return WriteValue(keyPath, name, REG_DWORD, &value, sizeof value);
}

bool WriteUserString(const wchar_t* keyPath, const wchar_t* name, const std::wstring& value) {
    return WriteValue(keyPath, name, REG_SZ, value.c_str(), DWORD((value.size() + 1) * sizeof(wchar_t)));
}

std::optional<std::wstring> ReadUserString(const wchar_t* keyPath, const wchar_t* name) {
    wchar_t text[256] = {};
    // One character is held back, so the text stays terminated even when the stored string fills
    // the buffer.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, keyPath, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(text);
}

void DeleteUserValue(const wchar_t* keyPath, const wchar_t* name) {
    HKEY key = nullptr;
    // A missing key is not an error and leaves nothing to do.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueW(key, name);
    RegCloseKey(key);
}
