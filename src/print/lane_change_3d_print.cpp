// The 3-D lane change on a print target: the shifting band (parts colour 1) and over it the
// crossing lane (parts colour 2), each with its edge and lane lines in the border colour. The
// axis members (31 along X, 32 along Y) hang their strips from a six-point upper edge by the
// band form; the diagonal members (33 down-right, 34 up-right) fill fourteen-point polygons by
// the table form, their vertices read from the tables below as sums of 45-degree components.
#include <array>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "print/part_print.h"
#include "print/strip_frame.h"

namespace {

constexpr int kLaneChange3D = 3;
constexpr int kWaveRow = 5;

// Entries of the 3-D lane change row and their derived lengths.
struct Sizes3D {
    double L, Wd, P4, P5, P6, PZ, PA, PB, P9, P10, P11;
};

Sizes3D ReadSizes(const PrintFrame& f) {
    auto P = [&](int i) { return double(f.Size(i, kLaneChange3D)); };
    const bool oval = f.c == 0;
    return {P(1), P(2), P(4), P(5), P(6), oval ? P(5) : P(7), oval ? P(4) : P(5), oval ? P(4) : P(6),
            P(9), P(10), P(11)};
}

// ---------------------------------------------------------------------------------------------
// Axis members

// The band runs from across 0 at the first end to P4 at the second (the rise its corner cuts
// take), and the crossing lane from R back to 0, R = P4 on Oval and P6 on Jr, W5 deep: each lies
// within the part, against its side at either end. The band's lower side runs from Wf, P5 on
// Oval and P6 on Jr, to the part's far side Wd; where it rises more than the upper edge (Jr) the
// band is wider at its second end, so it is filled down from its upper edge and up from its
// lower side, Wf each way.
void Axis3D(PrintFrame& f, bool alongY) {
    const Sizes3D z = ReadSizes(f);
    const AxisStrip strip{f, alongY, alongY, z.Wd};
    auto W = [&](int i) { return double(f.Size(i, kWaveRow)); };
    const int m = f.c == 0 ? 4 : 6;           // last band lane-line depth
    const double Wn = f.c == 0 ? W(5) : W(7);  // length of the band's end lines
    const double Wf = f.c == 0 ? z.P5 : z.P6, R = f.c == 0 ? z.P4 : z.P6;
    const CutVector cut = AxisCut(z.L - 2 * z.P9, z.P4, z.P11);
    const double ca = cut.ca, cb = cut.cb;

    const std::vector<PixelPoint> band{
        strip.At(0, 0),
        strip.At(z.P9 - z.P11, 0),
        strip.At(z.P9 + ca, cb),
        strip.At(z.L - z.P9 - ca, z.P4 - cb),
        strip.At(z.L - z.P9 + z.P11, z.P4),
        strip.At(z.L, z.P4),
    };
    const std::vector<PixelPoint> bandLower{
        strip.At(0, Wf),
        strip.At(z.P9 - z.P11, Wf),
        strip.At(z.P9 + ca, Wf + cb),
        strip.At(z.L - z.P9 - ca, z.Wd - cb),
        strip.At(z.L - z.P9 + z.P11, z.Wd),
        strip.At(z.L, z.Wd),
    };
    strip.Fill(band, Wf, f.parts1);
    strip.Fill(bandLower, -Wf, f.parts1);
    strip.Lines(band, 0, f.border);
    for (int k = 3; k <= m; ++k) strip.Lines(band, W(k), f.border);
    strip.Across(band.front(), Wn, f.border);
    strip.Across(band.back(), Wn, f.border);

    const std::vector<PixelPoint> crossing{
        strip.At(0, R),
        strip.At(z.P10 - z.P11, R),
        strip.At(z.P10 + ca, R - cb),
        strip.At(z.L - z.P10 - ca, cb),
        strip.At(z.L - z.P10 + z.P11, 0),
        strip.At(z.L, 0),
    };
    strip.Fill(crossing, W(5), f.parts2);
    strip.Lines(crossing, 0, f.border);
    for (int k = 3; k <= 5; ++k) strip.Lines(crossing, W(k), f.border);
    strip.Across(crossing.front(), W(4), f.border);
    strip.Across(crossing.back(), W(4), f.border);
}

// ---------------------------------------------------------------------------------------------
// Diagonal members

// A vertex as the tables write it: X and Y offsets from the anchor, each a sum of the terms
// named, where a name stands for the 45-degree component h() of that entry and sp, sm, sp', sm'
// for the cut components s+, s-, s'+, s'-; "=n" repeats vertex n.
struct VertexText {
    const char* x;
    const char* y;
};
using PolygonText = std::array<VertexText, 14>;

constexpr PolygonText kBand34{{
    {"0", "L"},
    {"P9 - P11", "L - P9 + P11"},
    {"P9 + sp", "L - P9 - sm"},
    {"L + P4 - P9 - sp", "P4 + P9 + sm"},
    {"L + P4 - P9 + P11", "P4 + P9 - P11"},
    {"L + P4", "P4"},
    {"=13", ""},
    {"=0", ""},
    {"PZ", "L + PZ"},
    {"PZ + P9 - P11", "L + PZ - P9 + P11"},
    {"PZ + P9 + sp", "L + PZ - P9 - sm"},
    {"L + Wd - P9 - sp", "Wd + P9 + sm"},
    {"L + Wd - P9 + P11", "Wd + P9 - P11"},
    {"L + Wd", "Wd"},
}};

constexpr PolygonText kBand33{{
    {"=7", ""},
    {"Wd", "0"},
    {"Wd + P9 - P11", "P9 - P11"},
    {"Wd + P9 + sm", "P9 + sp"},
    {"L + PZ - P9 - sm", "L + Wd - PZ - P9 - sp"},
    {"L + PZ - P9 + P11", "L + Wd - PZ - P9 + P11"},
    {"L + PZ", "L + Wd - PZ"},
    {"PA", "PB"},
    {"PA + P9 - P11", "PB + P9 - P11"},
    {"PA + P9 + sm", "PB + P9 + sp"},
    {"L - P9 - sm", "L + Wd - P9 - sp"},
    {"L - P9 + P11", "L + Wd - P9 + P11"},
    {"L", "L + Wd"},
    {"=6", ""},
}};

constexpr PolygonText kCrossing34{{
    {"PZ", "L + PZ"},
    {"PZ + P10 - P11", "L + PZ - P10 + P11"},
    {"PZ + P10 + sm'", "L + PZ - P10 - sp'"},
    {"L - P10 - sm'", "P10 + sp'"},
    {"L - P10 + P11", "P10 - P11"},
    {"L", "0"},
    {"=13", ""},
    {"=0", ""},
    {"Wd", "L + Wd"},
    {"Wd + P10 - P11", "L + Wd - P10 + P11"},
    {"Wd + P10 + sm'", "L + Wd - P10 - sp'"},
    {"L + P5 - P10 - sm'", "P5 + P10 + sp'"},
    {"L + P5 - P10 + P11", "P5 + P10 - P11"},
    {"L + P5", "P5"},
}};

constexpr PolygonText kCrossing33{{
    {"=7", ""},
    {"P5", "Wd - P5"},
    {"P5 + P10 - P11", "Wd - P5 + P10 - P11"},
    {"P5 + P10 + sp'", "Wd - P5 + P10 + sm'"},
    {"L + Wd - P10 - sp'", "L - P10 - sm'"},
    {"L + Wd - P10 + P11", "L - P10 + P11"},
    {"L + Wd", "L"},
    {"0", "Wd"},
    {"P10 - P11", "Wd + P10 - P11"},
    {"P10 + sp'", "Wd + P10 + sm'"},
    {"L + PZ - P10 - sp'", "L + Wd - PZ - P10 - sm'"},
    {"L + PZ - P10 + P11", "L + Wd - PZ - P10 + P11"},
    {"L + PZ", "L + Wd - PZ"},
    {"=6", ""},
}};

// The whole-width end lines, in drawing order.
constexpr VertexText kEnds34[4] = {{"L", "0"}, {"L + Wd", "Wd"}, {"0", "L"}, {"Wd", "L + Wd"}};
constexpr VertexText kEnds33[4] = {{"Wd", "0"}, {"0", "Wd"}, {"L + Wd", "L"}, {"L", "L + Wd"}};

// The names a table cell may use, and their values for one call.
constexpr const char* kTermNames[] = {"0", "L", "Wd", "P4", "P5", "P9", "P10", "P11", "PZ", "PA", "PB",
                                      "sp", "sm", "sp'", "sm'"};
constexpr size_t kTermCount = std::size(kTermNames);
using Terms = std::array<double, kTermCount>;

// A cell read once into its signed terms, in the order written.
struct ParsedSum {
    std::vector<std::pair<double, size_t>> terms;
};

ParsedSum Parse(const char* text) {
    ParsedSum out;
    std::istringstream in(text);
    std::string token;
    double sign = 1;
    while (in >> token) {
        if (token == "+" || token == "-") {
            sign = token == "+" ? 1 : -1;
            continue;
        }
        for (size_t i = 0; i < kTermCount; ++i)
            if (token == kTermNames[i]) out.terms.emplace_back(sign, i);
    }
    return out;
}

// The sum a table cell names, the terms added one by one in the order written. The cells are
// read once per run.
double TermSum(const Terms& terms, const char* text) {
    static std::map<const char*, ParsedSum> parsed;
    auto it = parsed.find(text);
    if (it == parsed.end()) it = parsed.emplace(text, Parse(text)).first;
    double sum = 0;
    for (const auto& [sign, index] : it->second.terms) sum += sign * terms[index];
    return sum;
}

PixelPoint Vertex(const PrintFrame& f, const Terms& terms, const VertexText& v) {
    return f.P(double(f.X) + TermSum(terms, v.x), double(f.Y) + TermSum(terms, v.y));
}

std::array<PixelPoint, 14> Polygon(const PrintFrame& f, const Terms& terms, const PolygonText& text) {
    std::array<PixelPoint, 14> out{};
    for (int pass = 0; pass < 2; ++pass)   // repeats refer forward or back: resolve them after
        for (size_t i = 0; i < text.size(); ++i) {
            const char* x = text[i].x;
            if (x[0] == '=') {
                if (pass == 1) out[i] = out[size_t(std::stoi(x + 1))];
            } else if (pass == 0) {
                out[i] = Vertex(f, terms, text[i]);
            }
        }
    return out;
}

std::vector<PixelPoint> Run(const std::array<PixelPoint, 14>& p, size_t first, size_t last) {
    return std::vector<PixelPoint>(p.begin() + long(first), p.begin() + long(last) + 1);
}

void Diagonal3D(PrintFrame& f, bool upRight) {
    const Sizes3D z = ReadSizes(f);
    const CutVector band = DiagonalCut(z.L - 2 * z.P9, z.P4, z.P11);
    const CutVector cross = DiagonalCut(z.L - 2 * z.P10, z.P4, z.P11);
    // In the order of kTermNames.
    const Terms terms{
        0,
        Half45(z.L),
        Half45(z.Wd),
        Half45(z.P4),
        Half45(z.P5),
        Half45(z.P9),
        Half45(z.P10),
        Half45(z.P11),
        Half45(z.PZ),
        Half45(z.PA),
        Half45(z.PB),
        Half45(band.ca) + Half45(band.cb),
        Half45(band.ca) - Half45(band.cb),
        Half45(cross.ca) + Half45(cross.cb),
        Half45(cross.ca) - Half45(cross.cb),
    };
    const int lastBandLane = f.c == 0 ? 5 : 7;
    const size_t firstSide = upRight ? 0 : 1;    // the upper side's five edges
    const size_t lowerSide = upRight ? 8 : 7;    // the lower side's five edges
    ColumnTables tables(f);

    // The last lane line lies at the strip's width. Where the strip is wider at one end than at
    // the other (the crossing lane, and 33's band) the upper side moved by that entry would leave
    // the strip at its narrow end, beyond the part's side: that line follows the lower side.
    auto strip = [&](const PolygonText& text, Color fill, int lastLane) {
        const auto p = Polygon(f, terms, text);
        tables.Clear();
        tables.Feed(f, Run(p, 0, 6), true);
        tables.Feed(f, Run(p, 7, 13), false);
        tables.Draw(f, p[0].x, p[13].x, fill);
        const auto side = Run(p, firstSide, firstSide + 5);
        EdgeLines(f, side, 0, 0, f.border);
        for (int k = 3; k < lastLane; ++k) {
            const double d = Half45(f.Size(k, kLaneChange3D));
            EdgeLines(f, side, (upRight ? 1 : -1) * f.px(d), f.py(d), f.border);
        }
        EdgeLines(f, Run(p, lowerSide, lowerSide + 5), 0, 0, f.border);
    };
    strip(upRight ? kBand34 : kBand33, f.parts1, lastBandLane);
    strip(upRight ? kCrossing34 : kCrossing33, f.parts2, 5);

    const VertexText* ends = upRight ? kEnds34 : kEnds33;
    f.Line(Vertex(f, terms, ends[0]), Vertex(f, terms, ends[1]), f.border);
    f.Line(Vertex(f, terms, ends[2]), Vertex(f, terms, ends[3]), f.border);
}

template <int Direction>
void LaneChange3DPrint(KORVAN_PRINT_PARAMS) {
    PrintFrame f(KORVAN_PRINT_ARGS, kLaneChange3D);
    if (!f.Ready()) return;
    if (Direction <= 2)
        Axis3D(f, Direction == 2);
    else
        Diagonal3D(f, Direction == 4);
}

}  // namespace

void LaneChange3DPrint31(KORVAN_PRINT_PARAMS) { LaneChange3DPrint<1>(KORVAN_PRINT_ARGS); }
void LaneChange3DPrint32(KORVAN_PRINT_PARAMS) { LaneChange3DPrint<2>(KORVAN_PRINT_ARGS); }
void LaneChange3DPrint33(KORVAN_PRINT_PARAMS) { LaneChange3DPrint<3>(KORVAN_PRINT_ARGS); }
void LaneChange3DPrint34(KORVAN_PRINT_PARAMS) { LaneChange3DPrint<4>(KORVAN_PRINT_ARGS); }
