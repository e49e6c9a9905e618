/*
 * Finds the PDFs that the test print queue writes and reads them through Linux tools run by
 * RunLinuxCommand. pdfinfo reports pages, title and size, pdftotext extracts text, pdftoppm with
 * tesseract recognises a page, and pdftoppm alone measures grey shades. The queue's directory and
 * second printer name are read from files under ORVENDEL_CUPS_STATE on every call. Paths are Unix
 * paths, which WinePath converts for Win32 file calls. A caller lists PdfFiles before printing and
 * passes that set to WaitForNewPdf afterwards, then reads the returned path. Failures come back as
 * empty results with a message in failure or in PdfInfo::Failure.
 */
#include "tests/win32/support/printed_pdf.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tests/win32/support/hebrew_text.h"
#include "tests/win32/support/linux_command.h"

std::string PdfDirectory() {
    const char* state = std::getenv("ORVENDEL_CUPS_STATE");
    if (!state || !*state) return {};
    std::string directory = ReadWholeFile(WinePath(std::string(state) + "/pdf-directory"));
    // Trailing line ends are stripped, so a file holding "out\r\n" yields "out".
    while (!directory.empty() && (directory.back() == '\n' || directory.back() == '\r'))
        directory.pop_back();
    return directory;
}

std::string LongNamePrinter() {
    const char* state = std::getenv("ORVENDEL_CUPS_STATE");
    if (!state || !*state) return {};
    std::string name = ReadWholeFile(WinePath(std::string(state) + "/long-name-printer"));
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

// For a path ending in "job_17-Notes.pdf", the job is "17" and the search key is "-17 ". A
// matching line must have its first space exactly at the key's closing space, so the key ends the
// first field. A queue's "-117 " does not match, because it does not contain "-17 ". The queue
// name is whatever precedes the key.
std::string QueueThatPrinted(const std::string& pdf) {
    // The queues name every PDF after its job: job_<number>-<title>.pdf.
    const std::string name = pdf.substr(pdf.rfind('/') + 1);
    if (name.rfind("job_", 0) != 0) return {};
    const std::string job = name.substr(4, name.find('-') - 4);
    const LinuxCommandResult result = RunLinuxCommand("lpstat -W completed -o");
    if (!result.Succeeded()) return {};
    std::istringstream lines(result.Output);
    std::string line;
    const std::string end = "-" + job + " ";
    while (std::getline(lines, line)) {
        const size_t at = line.find(end);
        if (at != std::string::npos && line.find(' ') == at + end.size() - 1) return line.substr(0, at);
    }
    return {};
}

std::set<std::string> PdfFiles() {
    std::set<std::string> names;
    const std::string directory = PdfDirectory();
    if (directory.empty()) return names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((WinePath(directory) + L"\\*.pdf").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name;
        // Each wide character is narrowed to a char, so only ASCII file names keep their form.
        for (const wchar_t* c = found.cFileName; *c; ++c) name += char(*c);
        names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// The do-while checks at least once even when the timeout is 0. Subtracting tick counts as
// unsigned values keeps the elapsed time right across a GetTickCount wrap. Polling every 200 ms
// bounds how late a finished PDF is noticed.
std::string WaitForNewPdf(const std::set<std::string>& before, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        for (const std::string& name : PdfFiles()) {
            if (before.count(name)) continue;
            const std::string path = PdfDirectory() + "/" + name;
            // cups-pdf writes the file as the job runs: it is done once
            // poppler reads it whole.
            if (ReadPdfInfo(path).Pages > 0) return path;
        }
        Sleep(200);
    } while (GetTickCount() - start < timeoutMs);
    return {};
}

PdfInfo ReadPdfInfo(const std::string& pdf) {
    PdfInfo info;
    const LinuxCommandResult result = RunLinuxCommand("pdfinfo " + ShellQuoted(pdf));
    if (!result.Succeeded()) {
        info.Failure = result.Failure;
        return info;
    }
    std::istringstream lines(result.Output);
    std::string line;
    while (std::getline(lines, line)) {
        // For a line such as "Page size: 595.28 x 841.89 pts", the leading space in the scanf
        // format skips the padding and fills 595.28 and 841.89. A field that pdfinfo does not
        // print keeps its zero or empty default.
        if (line.rfind("Pages:", 0) == 0) info.Pages = std::atoi(line.c_str() + 6);
        if (line.rfind("Title:", 0) == 0) {
            size_t value = line.find_first_not_of(' ', 6);
            info.Title = value == std::string::npos ? "" : line.substr(value);
        }
        if (line.rfind("Page size:", 0) == 0)
            std::sscanf(line.c_str() + 10, " %lf x %lf", &info.PageWidth, &info.PageHeight);
    }
    return info;
}

namespace {
// A non-empty mode must end with a space, as "-layout " does. Passing the same page to -f and -l
// limits the output to that one page, and "-" sends the text to standard output.
std::u16string ExtractText(const std::string& pdf, int page, const std::string& mode,
                           std::string* failure) {
    const std::string p = std::to_string(page);
    const LinuxCommandResult result = RunLinuxCommand("pdftotext " + mode + "-enc UTF-8 -f " + p +
                                                      " -l " + p + " " + ShellQuoted(pdf) + " -");
    if (!result.Succeeded()) {
        *failure = "pdftotext failed: " + result.Failure;
        return {};
    }
    return FromUtf8(result.Output);
}
}  // namespace

std::u16string PdfPageText(const std::string& pdf, int page, std::string* failure) {
    return ExtractText(pdf, page, "", failure);
}

std::u16string PdfLayoutText(const std::string& pdf, int page, std::string* failure) {
    return ExtractText(pdf, page, "-layout ", failure);
}

std::u16string RecognisePdfPage(const std::string& pdf, int page, std::string* failure) {
    // Checks for the tesseract program through its Unix path as seen on drive Z:, before any
    // rendering is attempted.
    if (GetFileAttributesW(L"Z:\\usr\\bin\\tesseract") == INVALID_FILE_ATTRIBUTES) {
        *failure = "tesseract is not installed (tools/setup.sh installs tesseract-ocr-heb)";
        return {};
    }
    const std::string p = std::to_string(page);
    // The process id in the scratch name keeps concurrent test processes from overwriting each
    // other's image.
    const std::string image = ScratchPath("page-" + std::to_string(GetCurrentProcessId()));
    // The && keeps tesseract from running if rendering fails. The saved status s lets the png be
    // removed while still reporting the failing step's status. -singlefile makes the output name
    // image plus ".png" with no page suffix. The timeout is two minutes.
    const LinuxCommandResult result = RunLinuxCommand(
        "pdftoppm -r 200 -gray -png -singlefile -f " + p + " -l " + p + " " + ShellQuoted(pdf) + " " +
            ShellQuoted(image) + " && tesseract " + ShellQuoted(image + ".png") + " - -l heb; s=$?; rm -f " +
            ShellQuoted(image + ".png") + "; exit $s",
        120000);
    if (!result.Succeeded()) {
        *failure = "rendering or recognition failed: " + result.Failure;
        return {};
    }
    return FromUtf8(result.Output);
}

PageShades ReadPageShades(const std::string& pdf, int page, std::string* failure) {
    const std::string p = std::to_string(page);
    const std::string image = ScratchPath("shades-" + std::to_string(GetCurrentProcessId()));
    // Without -png, the -gray output is a binary PGM file named image plus ".pgm".
    const LinuxCommandResult result = RunLinuxCommand("pdftoppm -r 50 -gray -singlefile -f " + p + " -l " + p +
                                                      " " + ShellQuoted(pdf) + " " + ShellQuoted(image));
    if (!result.Succeeded()) {
        *failure = "rendering failed: " + result.Failure;
        return {};
    }
    const std::string bytes = ReadWholeFile(WinePath(image + ".pgm"));
    // Deletes the scratch image as soon as its bytes are read, so that nothing is left behind even
    // when the header check below fails.
    DeleteFileW(WinePath(image + ".pgm").c_str());
    // P5, width, height, the largest value, one white space, then a byte a pixel.
    std::istringstream header(bytes);
    std::string magic;
    int width = 0, height = 0, largest = 0;
    header >> magic >> width >> height >> largest;
    // The header ends with the largest value followed by exactly one white-space byte, so the
    // pixels begin one past where the stream stopped. Requiring 255 as the largest value makes
    // each pixel one byte.
    const size_t start = size_t(header.tellg()) + 1;
    if (magic != "P5" || width <= 0 || height <= 0 || largest != 255 ||
        bytes.size() < start + size_t(width) * size_t(height)) {
        *failure = "the rendered page is not a grey image";
        return {};
    }
    // Mid-grey pixels from 100 to 200 count as neither. For example, four pixels of 255, 150, 50
    // and 210 give two light and one dark, so Light is 0.5 and Dark is 0.25.
    size_t light = 0, dark = 0;
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char value = static_cast<unsigned char>(bytes[start + i]);
        light += value > 200;
        dark += value < 100;
    }
    return PageShades{double(light) / double(pixels), double(dark) / double(pixels)};
}
