#include "picture/printer_probe.h"

#include "platform/printer.h"

std::array<bool, 43> PaperSizeEnable{};
std::array<bool, 5> PrintQualityEnable{};

void PaperSizeCheck() {
    PrinterObject& printer = Printer();
    const int kept = printer.PaperSize();
    for (int n = 1; n <= 41; ++n) PaperSizeEnable[static_cast<size_t>(n)] = printer.SetPaperSize(n);
    PaperSizeEnable[42] = printer.SetPaperSize(vbPRPSUser);
    // Setting the printer's own paper back tries no paper of the table: a refusal here says
    // nothing about the user size.
    printer.SetPaperSize(kept);
}

void PrintQualityCheck() {
    PrinterObject& printer = Printer();
    for (int n = 1; n <= 4; ++n) PrintQualityEnable[static_cast<size_t>(n)] = printer.SetPrintQuality(-n);
}
