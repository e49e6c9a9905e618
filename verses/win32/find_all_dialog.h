// The Find All dialog (template 120): a pattern typed in the search field's
// way, searched through the whole book at every change, the count of hits
// and a list of every one of them; Enter goes to the selected hit as a
// search stopping there does.
#pragma once
#include <windows.h>

#include <string>

#include "verses/book_hits.h"

// A query the field's text in reading order may be instead of a pattern (a
// lemma query, beginning with '='): true when it was one, the list and the
// status line filled.
using FindAllQuery = bool (*)(const BookText& text, const VerseIndex& index, const std::u16string& typed,
                              int32_t fontAsciiBase, HitList* list, std::string* status);

struct FindAllOptions {
    FindAllQuery Query = nullptr;
    std::wstring FieldText;   // what the field opens with (display order); the stored pattern when empty
};

// Opens the dialog, modal, owned by owner; on Enter the selected hit is shown
// and, unless the field held a query, its pattern becomes the stored one.
void ShowFindAllDialog(HWND owner, const FindAllOptions& options = FindAllOptions{});
