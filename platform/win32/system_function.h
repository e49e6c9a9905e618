// Functions of system libraries reached through GetProcAddress instead of the
// import table: a function newer than Windows 7 (the import table may name
// only what Windows 7 has), and the libraries the first article does not need
// (the common dialogs, the shell, the print spooler), which would otherwise be
// loaded, with what they pull in, at every start.
#pragma once
#include <windows.h>
#include <cderr.h>
#include <commdlg.h>
#include <shellapi.h>
#include <usp10.h>
#include <winspool.h>

// The function name of the system library library (a file of the system
// folder, loaded on the first call for it and kept for the run), or null when
// either is missing.
FARPROC SystemFunctionAddress(const wchar_t* library, const char* name);

template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemFunctionAddress(library, name)));
}

// The libraries loaded on first use, under the names of their functions. Each
// behaves as the function it stands for; when it cannot be had, it fails as
// that function does (FALSE, with ERROR_PROC_NOT_FOUND as the last error) and
// CommDlgExtendedError answers CDERR_DIALOGFAILURE (the dialog could not be
// made).
namespace OnFirstUse {
BOOL PageSetupDlgW(PAGESETUPDLGW* setup);
DWORD CommDlgExtendedError();
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* execute);
BOOL EnumPrintersW(DWORD flags, wchar_t* name, DWORD level, BYTE* printers, DWORD bytes,
                   DWORD* needed, DWORD* returned);
BOOL GetDefaultPrinterW(wchar_t* name, DWORD* units);
// The shaping engine (usp10), needed only while vowel points are shown; each
// answers E_FAIL when it cannot be had.
HRESULT ScriptItemize(const wchar_t* units, int count, int maxItems, const SCRIPT_CONTROL* control,
                      const SCRIPT_STATE* state, SCRIPT_ITEM* items, int* itemCount);
HRESULT ScriptShape(HDC dc, SCRIPT_CACHE* cache, const wchar_t* units, int count, int maxGlyphs,
                    SCRIPT_ANALYSIS* analysis, WORD* glyphs, WORD* clusters, SCRIPT_VISATTR* attributes,
                    int* glyphCount);
HRESULT ScriptPlace(HDC dc, SCRIPT_CACHE* cache, const WORD* glyphs, int glyphCount,
                    const SCRIPT_VISATTR* attributes, SCRIPT_ANALYSIS* analysis, int* advances,
                    GOFFSET* offsets, ABC* extent);
HRESULT ScriptLayout(int runs, const BYTE* levels, int* visualToLogical, int* logicalToVisual);
HRESULT ScriptTextOut(HDC dc, SCRIPT_CACHE* cache, int x, int y, UINT options, const RECT* clip,
                      const SCRIPT_ANALYSIS* analysis, const WORD* glyphs, int glyphCount,
                      const int* advances, const GOFFSET* offsets);
HRESULT ScriptFreeCache(SCRIPT_CACHE* cache);
}  // namespace OnFirstUse
