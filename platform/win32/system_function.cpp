/*
 * Resolves functions of system libraries at run time. SystemFunctionAddress takes a module already
 * in the process or loads it by full path from the system folder, then asks it for the named
 * export. Each OnFirstUse wrapper keeps a function-local static pointer that Bound fills, calls
 * through it with the caller's arguments, and answers its function's own failure value when the
 * lookup fails. Nothing here frees a loaded module.
 */
#include "platform/win32/system_function.h"

#include <string>

FARPROC SystemFunctionAddress(const wchar_t* library, const char* name) {
    // Found by its full path in the system folder, never on the search path.
    HMODULE module = GetModuleHandleW(library);
    if (!module) {
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        // Zero means failure, and a length of MAX_PATH or more means the folder did not fit, so
        // nothing is loaded from a cut path.
        if (length == 0 || length >= MAX_PATH) return nullptr;
        module = LoadLibraryW((std::wstring(folder, length) + L"\\" + library).c_str());
    }
    return module ? GetProcAddress(module, name) : nullptr;
}

namespace {

// Each wrapper looks its function up once; a missing one is looked up again
// at the next call, which costs nothing that matters.
template <typename Function>
Function Bound(Function* cache, const wchar_t* library, const char* name) {
    if (!*cache) *cache = SystemFunction<Function>(library, name);
    // Sets the last error so that a caller of a BOOL wrapper reads ERROR_PROC_NOT_FOUND rather
    // than whatever an earlier call left.
    if (!*cache) SetLastError(ERROR_PROC_NOT_FOUND);
    return *cache;
}

constexpr wchar_t kCommonDialogs[] = L"comdlg32.dll";
constexpr wchar_t kShell[] = L"shell32.dll";
constexpr wchar_t kSpooler[] = L"winspool.drv";
constexpr wchar_t kShaping[] = L"usp10.dll";

}  // namespace

namespace OnFirstUse {

BOOL PageSetupDlgW(PAGESETUPDLGW* setup) {
    static decltype(&::PageSetupDlgW) function;
    // Bound writes into function before the call through it is evaluated, so the same static is
    // both the test and the target.
    return Bound(&function, kCommonDialogs, "PageSetupDlgW") ? function(setup) : FALSE;
}

DWORD CommDlgExtendedError() {
    static decltype(&::CommDlgExtendedError) function;
    // Answers CDERR_DIALOGFAILURE even when comdlg32 itself cannot be loaded, so a failed
    // PageSetupDlgW still gets a dialog error code.
    return Bound(&function, kCommonDialogs, "CommDlgExtendedError") ? function()
                                                                     : CDERR_DIALOGFAILURE;
}

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* execute) {
    static decltype(&::ShellExecuteExW) function;
    return Bound(&function, kShell, "ShellExecuteExW") ? function(execute) : FALSE;
}

BOOL EnumPrintersW(DWORD flags, wchar_t* name, DWORD level, BYTE* printers, DWORD bytes,
                   DWORD* needed, DWORD* returned) {
    static decltype(&::EnumPrintersW) function;
    return Bound(&function, kSpooler, "EnumPrintersW")
               ? function(flags, name, level, printers, bytes, needed, returned)
               : FALSE;
}

BOOL GetDefaultPrinterW(wchar_t* name, DWORD* units) {
    static decltype(&::GetDefaultPrinterW) function;
    return Bound(&function, kSpooler, "GetDefaultPrinterW") ? function(name, units) : FALSE;
}

HRESULT ScriptItemize(const wchar_t* units, int count, int maxItems, const SCRIPT_CONTROL* control,
                      const SCRIPT_STATE* state, SCRIPT_ITEM* items, int* itemCount) {
    static decltype(&::ScriptItemize) function;
    // E_FAIL is a failing HRESULT, so a missing usp10 shows up to FAILED() like any failed shaping
    // call.
    return Bound(&function, kShaping, "ScriptItemize")
               ? function(units, count, maxItems, control, state, items, itemCount)
               : E_FAIL;
}

HRESULT ScriptShape(HDC dc, SCRIPT_CACHE* cache, const wchar_t* units, int count, int maxGlyphs,
                    SCRIPT_ANALYSIS* analysis, WORD* glyphs, WORD* clusters, SCRIPT_VISATTR* attributes,
                    int* glyphCount) {
    static decltype(&::ScriptShape) function;
    return Bound(&function, kShaping, "ScriptShape")
               ? function(dc, cache, units, count, maxGlyphs, analysis, glyphs, clusters, attributes,
                          glyphCount)
               : E_FAIL;
}

HRESULT ScriptPlace(HDC dc, SCRIPT_CACHE* cache, const WORD* glyphs, int glyphCount,
                    const SCRIPT_VISATTR* attributes, SCRIPT_ANALYSIS* analysis, int* advances,
                    GOFFSET* offsets, ABC* extent) {
    static decltype(&::ScriptPlace) function;
    return Bound(&function, kShaping, "ScriptPlace")
               ? function(dc, cache, glyphs, glyphCount, attributes, analysis, advances, offsets, extent)
               : E_FAIL;
}

HRESULT ScriptLayout(int runs, const BYTE* levels, int* visualToLogical, int* logicalToVisual) {
    static decltype(&::ScriptLayout) function;
    return Bound(&function, kShaping, "ScriptLayout")
               ? function(runs, levels, visualToLogical, logicalToVisual)
               : E_FAIL;
}

HRESULT ScriptTextOut(HDC dc, SCRIPT_CACHE* cache, int x, int y, UINT options, const RECT* clip,
                      const SCRIPT_ANALYSIS* analysis, const WORD* glyphs, int glyphCount,
                      const int* advances, const GOFFSET* offsets) {
    static decltype(&::ScriptTextOut) function;
    // The two reserved arguments go as null and 0, and the justification array as null, so the
    // glyphs are drawn at their plain advances.
    return Bound(&function, kShaping, "ScriptTextOut")
               ? function(dc, cache, x, y, options, clip, analysis, nullptr, 0, glyphs, glyphCount,
                          advances, nullptr, offsets)
               : E_FAIL;
}

HRESULT ScriptFreeCache(SCRIPT_CACHE* cache) {
    static decltype(&::ScriptFreeCache) function;
    return Bound(&function, kShaping, "ScriptFreeCache") ? function(cache) : E_FAIL;
}

}  // namespace OnFirstUse
