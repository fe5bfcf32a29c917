// The printer probes on a printer that refuses chosen papers and qualities.
#include <gtest/gtest.h>

#include <set>

#include "picture/printer_probe.h"
#include "platform/printer.h"

namespace {

struct ProbeCase {
    const char* name;
    std::set<int> refusedPapers;
    bool refuseUser;
    std::set<int> refusedQualities;
    int startPaper;
    int startQuality;
    // Entries 1 to 41 match the paper codes and entry 42 stands for code 256, so refusing 256 or
    // the user size clears the same entry.
    std::set<int> expectRefusedEntries;   // entries 1..42 expected False
    // Entry n stands for quality -n.
    std::set<int> expectRefusedQualities; // entries 1..4 expected False
    int paperAfter;
    int qualityAfter;
};

std::set<int> Range(int from, int to) {
    std::set<int> out;
    for (int i = from; i <= to; ++i) out.insert(i);
    return out;
}

TEST(PrinterProbes, TheTablesFollowWhatThePrinterTakes) {
    // The paper probe ends by setting the starting paper again, but the quality probe leaves the
    // last quality taken: -2 becomes -4, and stays -2 if none is taken. In the last case 9 is
    // refused at the end too, so the last accepted paper, 256, remains.
    const ProbeCase cases[] = {
        {"accept all", {}, false, {}, 9, -2, {}, {}, 9, -4},
        {"accept all from letter", {}, false, {}, 1, -4, {}, {}, 1, -4},
        {"refuse -4 only", {}, false, {-4}, 9, -1, {}, {4}, 9, -3},
        {"refuse every quality", {}, false, {-1, -2, -3, -4}, 9, -2, {}, {1, 2, 3, 4}, 9, -2},
        {"refuse 256", {256}, false, {}, 9, -4, {42}, {}, 9, -4},
        {"refuse the user size", {}, true, {}, 9, -4, {42}, {}, 9, -4},
        {"accept 1 to 20 only", Range(21, 41), false, {}, 9, -4, Range(21, 41), {}, 9, -4},
        // The printer's own paper is refused when it is set back: entry 42 stays True.
        {"refused restore", {9}, false, {}, 9, -4, {9}, {}, 256, -4},
    };
    for (const ProbeCase& c : cases) {
        PrinterObject& printer = Printer();
        printer.Reset();
        // The start values go in before the refusals, since the last case starts on paper 9, which
        // it then refuses.
        ASSERT_TRUE(printer.SetPaperSize(c.startPaper)) << c.name;
        ASSERT_TRUE(printer.SetPrintQuality(c.startQuality)) << c.name;
        printer.RefusedPaperSizes = c.refusedPapers;
        printer.RefuseUserSize = c.refuseUser;
        printer.RefusedQualities = c.refusedQualities;
        // The tables keep their values between cases; clearing them means a True found below was
        // set by this run of the probes.
        PaperSizeEnable.fill(false);
        PrintQualityEnable.fill(false);

        PaperSizeCheck();
        PrintQualityCheck();
        for (int n = 1; n <= 42; ++n)
            EXPECT_EQ(PaperSizeEnable[static_cast<size_t>(n)], !c.expectRefusedEntries.count(n)) << c.name << " paper entry " << n;
        EXPECT_FALSE(PaperSizeEnable[0]) << c.name << ": entry 0 is not touched";
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(PrintQualityEnable[static_cast<size_t>(n)], !c.expectRefusedQualities.count(n)) << c.name << " quality " << n;
        EXPECT_EQ(printer.PaperSize(), c.paperAfter) << c.name;
        EXPECT_EQ(printer.PrintQuality(), c.qualityAfter) << c.name;
    }
    // The printer object outlives this test, so the last case's refusals must not stay on it.
    Printer().Reset();
}

}  // namespace
