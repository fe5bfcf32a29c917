#include "platform/gdi.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>
#include <unordered_map>
#include <variant>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Pens and brushes live in one table keyed by handle. Two stock objects never leave it: the
// black pen and the hollow brush every device context starts with. They are not counted by
// GdiObjectCount and DeleteObject leaves them alone.
namespace {

using GdiObject = std::variant<GdiPen, GdiBrush>;

constexpr HGDIOBJ kStockBlackPen = 1;
constexpr HGDIOBJ kStockHollowBrush = 2;
constexpr HGDIOBJ kFirstHandle = 16;

struct ObjectTable {
    // Hashed: every part drawn makes and deletes five objects and looks its pen up at every
    // primitive.
    std::unordered_map<HGDIOBJ, GdiObject> objects;
    std::unordered_map<HGDIOBJ, bool> targetOwned;   // handles owned by a drawing target
    HGDIOBJ next = kFirstHandle;
    ObjectTable() {
        objects.reserve(256);
        objects[kStockBlackPen] = GdiPen{PS_SOLID, 1, 0};
        objects[kStockHollowBrush] = GdiBrush{true, 0};
    }
    HGDIOBJ Add(const GdiObject& o) {
        // Handles are never reused while the program runs (until the counter wraps, which it
        // would take two thousand million objects to reach).
        if (next <= kFirstHandle - 1 || next == INT32_MAX) next = kFirstHandle;
        while (objects.count(next)) ++next;
        HGDIOBJ h = next++;
        objects[h] = o;
        return h;
    }
};

// Never destroyed: pictures held in static storage release their own objects at exit, after
// a function-local table would already be gone.
ObjectTable& Table() {
    static ObjectTable* table = new ObjectTable;
    return *table;
}

const GdiPen& DefaultPen() {
    static const GdiPen pen{PS_SOLID, 1, 0};
    return pen;
}
const GdiBrush& DefaultBrush() {
    static const GdiBrush brush{true, 0};
    return brush;
}

// The pen and brush a context draws with: a handle deleted while selected draws as the stock
// object of its kind rather than reading a freed entry.
const GdiPen& EffectivePen(HGDIOBJ h) {
    const GdiPen* p = PenOf(h);
    return p ? *p : DefaultPen();
}
const GdiBrush& EffectiveBrush(HGDIOBJ h) {
    const GdiBrush* b = BrushOf(h);
    return b ? *b : DefaultBrush();
}

using Wide = __int128;

// Floor and ceiling of a / b for b > 0.
Wide FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}
Wide CeilDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && (a > 0)) ++q;
    return q;
}

}  // namespace

HGDIOBJ CreatePen(int style, int width, Color color) {
    return Table().Add(GdiPen{style, width < 1 ? 1 : width, color & 0xFFFFFF});
}

HGDIOBJ CreateSolidBrush(Color color) { return Table().Add(GdiBrush{false, color & 0xFFFFFF}); }

HGDIOBJ HollowBrush() { return kStockHollowBrush; }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (!dc) return 0;
    return dc->Select(object);
}

bool DeleteObject(HGDIOBJ object) {
    if (object == kStockBlackPen || object == kStockHollowBrush) return false;
    if (Table().targetOwned.count(object)) return false;
    return Table().objects.erase(object) > 0;
}

int GdiObjectCount() {
    int n = 0;
    for (const auto& [h, o] : Table().objects)
        if (h >= kFirstHandle && !Table().targetOwned.count(h)) ++n;
    return n;
}

HGDIOBJ CreateTargetPen(Color color) {
    const HGDIOBJ h = Table().Add(GdiPen{PS_SOLID, 1, color & 0xFFFFFF});
    Table().targetOwned[h] = true;
    return h;
}

HGDIOBJ CreateTargetBrush(bool hollow, Color color) {
    const HGDIOBJ h = Table().Add(GdiBrush{hollow, color & 0xFFFFFF});
    Table().targetOwned[h] = true;
    return h;
}

void UpdateTargetPen(HGDIOBJ pen, Color color) {
    if (!Table().targetOwned.count(pen)) return;
    if (auto* p = std::get_if<GdiPen>(&Table().objects[pen])) p->color = color & 0xFFFFFF;
}

void UpdateTargetBrush(HGDIOBJ brush, bool hollow, Color color) {
    if (!Table().targetOwned.count(brush)) return;
    if (auto* b = std::get_if<GdiBrush>(&Table().objects[brush])) {
        b->hollow = hollow;
        b->color = color & 0xFFFFFF;
    }
}

void ReleaseTargetObject(HGDIOBJ object) {
    if (Table().targetOwned.erase(object)) Table().objects.erase(object);
}

const GdiPen* PenOf(HGDIOBJ object) {
    auto it = Table().objects.find(object);
    if (it == Table().objects.end()) return nullptr;
    return std::get_if<GdiPen>(&it->second);
}

const GdiBrush* BrushOf(HGDIOBJ object) {
    auto it = Table().objects.find(object);
    if (it == Table().objects.end()) return nullptr;
    return std::get_if<GdiBrush>(&it->second);
}

bool Polygon(HDC dc, const POINTAPI* points, int count) {
    if (!dc || !points || count < 2) return false;
    dc->DoPolygon(points, count);
    return true;
}

bool MoveToEx(HDC dc, int x, int y, POINTAPI* previous) {
    if (!dc) return false;
    // Read the previous position before moving: the caller may hand in a point that is also
    // the source of x and y.
    const POINTAPI before = dc->CurrentPosition();
    dc->DoMoveTo(x, y);
    if (previous) *previous = before;
    return true;
}

bool LineTo(HDC dc, int x, int y) {
    if (!dc) return false;
    dc->DoLineTo(x, y);
    return true;
}

bool Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    if (!dc) return false;
    dc->DoArc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    return true;
}

// ---------------------------------------------------------------------------------------------
// DeviceContext

DeviceContext::DeviceContext() : pen_(kStockBlackPen), brush_(kStockHollowBrush), position_{} {}
DeviceContext::~DeviceContext() = default;

HGDIOBJ DeviceContext::Select(HGDIOBJ object) {
    if (PenOf(object)) {
        HGDIOBJ old = pen_;
        pen_ = object;
        return old;
    }
    if (BrushOf(object)) {
        HGDIOBJ old = brush_;
        brush_ = object;
        return old;
    }
    return 0;
}

void DeviceContext::DoMoveTo(int x, int y) { position_ = POINTAPI{x, y}; }

// ---------------------------------------------------------------------------------------------
// RasterDC

RasterDC::RasterDC(uint32_t* pixels, int width, int height) { Retarget(pixels, width, height); }

void RasterDC::Retarget(uint32_t* pixels, int width, int height) {
    pixels_ = pixels;
    width_ = pixels ? std::max(0, width) : 0;
    height_ = pixels ? std::max(0, height) : 0;
}

void RasterDC::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = c & 0xFFFFFF;
}

Color RasterDC::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

// A line from (x0, y0) toward (x1, y1), its end pixel left out. Pixel i along the major axis
// lies at minor offset round(i * dMinor / dMajor) (a half rounds away from the start), which is
// what integer Bresenham stepping gives; computing it in closed form lets the loop visit only
// the steps inside the buffer, so coordinates of any size cost at most one buffer side.
void RasterDC::RasterLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, Color color) {
    if (!pixels_) return;
    const int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const int64_t dy = y1 > y0 ? y1 - y0 : y0 - y1;
    const int sx = x1 >= x0 ? 1 : -1;
    const int sy = y1 >= y0 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t n = xMajor ? dx : dy;
    if (n == 0) return;
    const int64_t minor = xMajor ? dy : dx;
    // Steps whose major coordinate lies inside the buffer.
    const int64_t m0 = xMajor ? x0 : y0;
    const int ms = xMajor ? sx : sy;
    const int64_t limit = xMajor ? width_ : height_;
    if (limit <= 0) return;
    // major = m0 + ms * i, need 0 <= major < limit and 0 <= i < n.
    int64_t iLo, iHi;   // inclusive
    if (ms > 0) {
        iLo = -m0;
        iHi = limit - 1 - m0;
    } else {
        iLo = m0 - (limit - 1);
        iHi = m0;
    }
    iLo = std::max<int64_t>(iLo, 0);
    iHi = std::min<int64_t>(iHi, n - 1);
    const int64_t minorStart = xMajor ? y0 : x0;
    const int mss = xMajor ? sy : sx;
    const int64_t minorLimit = xMajor ? height_ : width_;
    auto put = [&](int64_t major, int64_t mc) {
        if (mc < 0 || mc >= minorLimit) return;
        if (xMajor)
            pixels_[size_t(mc) * size_t(width_) + size_t(major)] = color & 0xFFFFFF;
        else
            pixels_[size_t(major) * size_t(width_) + size_t(mc)] = color & 0xFFFFFF;
    };
    if (iLo > iHi) return;
    if (n < (int64_t(1) << 30) && minor <= n && std::llabs(minorStart) < (int64_t(1) << 40)) {
        // The same offsets stepped: floor((2 i minor + n) / 2n) grows by 0 or 1 a step. The
        // pixel's place in the buffer steps with them; it is only used while the minor
        // coordinate lies inside.
        const int64_t twoN = 2 * n, twoMinor = 2 * minor;
        const int64_t start = 2 * iLo * minor + n;
        const int64_t off = start / twoN;
        int64_t rem = start % twoN;
        int64_t mc = minorStart + mss * off;
        const int64_t majorStride = xMajor ? 1 : width_, minorStride = xMajor ? width_ : 1;
        const int64_t majorStep = ms * majorStride, minorStep = mss * minorStride;
        int64_t at = (m0 + ms * iLo) * majorStride + mc * minorStride;
        const Color c = color & 0xFFFFFF;
        for (int64_t i = iLo; i <= iHi; ++i) {
            if (uint64_t(mc) < uint64_t(minorLimit)) pixels_[at] = c;
            at += majorStep;
            rem += twoMinor;
            if (rem >= twoN) {
                rem -= twoN;
                mc += mss;
                at += minorStep;
            }
        }
        return;
    }
    for (int64_t i = iLo; i <= iHi; ++i) {
        const Wide off = FloorDiv(Wide(2) * Wide(i) * Wide(minor) + Wide(n), Wide(2) * Wide(n));
        const Wide mc = Wide(minorStart) + Wide(mss) * off;
        if (mc < 0 || mc >= minorLimit) continue;
        put(m0 + ms * i, int64_t(mc));
    }
}

void RasterDC::DoLineTo(int x, int y) {
    const GdiPen& pen = EffectivePen(pen_);
    if (pen.style != PS_NULL && pixels_)
        RasterLine(position_.x, position_.y, x, y, pen.color);
    position_ = POINTAPI{x, y};
}

void RasterDC::DoPolygon(const POINTAPI* points, int count) {
    if (!pixels_ || count < 2) return;
    const GdiBrush& brush = EffectiveBrush(brush_);
    if (!brush.hollow && width_ > 0 && height_ > 0) FillPolygon(points, count, brush.color);
    const GdiPen& pen = EffectivePen(pen_);
    if (pen.style == PS_NULL) return;
    for (int i = 0; i < count; ++i) {
        const POINTAPI& a = points[i];
        const POINTAPI& b = points[(i + 1) % count];
        RasterLine(a.x, a.y, b.x, b.y, pen.color);
    }
    // A polygon whose points all coincide still marks its point, as an outline would.
    bool allSame = true;
    for (int i = 1; i < count && allSame; ++i) allSame = points[i] == points[0];
    if (allSame) SetPixel(points[0].x, points[0].y, pen.color);
}

namespace {

// One edge of a polygon for the odd-even fill, crossing row y (top <= y < bottom) at
// x = xTop + ceil((y - top) * dx / dy). With -dx = q dy + r (0 <= r < dy),
// ceil(k dx / dy) = -(k q + floor(k r / dy)), which steps row by row without a division.
struct FillEdge {
    int64_t top, bottom, xTop, dy;
    int64_t q, r;   // -dx = q dy + r
};

// What one fill works in, kept from fill to fill so that a course of many parts allocates
// nothing per part: the edges, where each row's crossings start, and the crossings row after
// row.
struct FillScratch {
    std::vector<FillEdge> edges;
    std::vector<int32_t> rowStart;
    std::vector<int32_t> cursor;
    std::vector<int32_t> xs;
};

FillScratch& Scratch() {
    thread_local FillScratch scratch;
    return scratch;
}

// The rows [bandFrom, bandTo) of the fill: each edge writes its crossings into the rows of the
// band it spans, then each row is filled between its crossings taken in pairs.
void FillBand(uint32_t* pixels, int width, const std::vector<FillEdge>& edges, int64_t bandFrom, int64_t bandTo,
              bool stepped, Color color) {
    FillScratch& scratch = Scratch();
    const size_t rows = size_t(bandTo - bandFrom);
    std::vector<int32_t>& rowStart = scratch.rowStart;
    rowStart.assign(rows + 2, 0);   // one slot beyond: an edge's span may end with the last row
    for (const FillEdge& e : edges) {
        if (e.bottom <= bandFrom || e.top >= bandTo) continue;
        // Counted into the first row after the edge's span, summed into offsets below.
        ++rowStart[size_t(std::max(e.top, bandFrom) - bandFrom) + 1];
        --rowStart[size_t(std::min(e.bottom, bandTo) - bandFrom) + 1];
    }
    // Where each row's crossings start: the crossings of the rows above, summed.
    for (size_t k = 1, crossing = 0; k <= rows; ++k) {
        crossing += size_t(rowStart[k]);
        rowStart[k] = int32_t(size_t(rowStart[k - 1]) + crossing);
    }
    std::vector<int32_t>& cursor = scratch.cursor;
    cursor.assign(rowStart.begin(), rowStart.begin() + std::ptrdiff_t(rows));
    std::vector<int32_t>& xs = scratch.xs;
    xs.resize(size_t(rowStart[rows]));
    // A crossing lies between its edge's ends, so it fits 32 bits as they do.
    int32_t* const crossings = xs.data();
    for (const FillEdge& e : edges) {
        if (e.bottom <= bandFrom || e.top >= bandTo) continue;
        const int64_t y0 = std::max(e.top, bandFrom), y1 = std::min(e.bottom, bandTo);
        int32_t* at = cursor.data() + (y0 - bandFrom);
        if (stepped) {
            int64_t k = y0 - e.top;
            const int64_t prod = k * e.r;   // both below 2^30: no overflow
            int64_t fq = prod / e.dy, fr = prod % e.dy;
            int64_t x = e.xTop - k * e.q - fq;
            for (int64_t y = y0; y < y1; ++y, ++at) {
                crossings[(*at)++] = int32_t(x);
                x -= e.q;
                fr += e.r;
                if (fr >= e.dy) {
                    fr -= e.dy;
                    --x;
                }
            }
        } else {
            for (int64_t y = y0; y < y1; ++y, ++at) {
                const Wide num = Wide(y - e.top) * Wide(-(e.q * e.dy + e.r));
                crossings[(*at)++] = int32_t(Wide(e.xTop) + CeilDiv(num, Wide(e.dy)));
            }
        }
    }
    uint32_t* row = pixels + size_t(bandFrom) * size_t(width);
    auto span = [&](int32_t from, int32_t to) {
        from = std::max(from, 0);
        to = std::min(to, width);
        if (from < to) std::fill(row + from, row + to, color);
    };
    for (size_t k = 0; k < rows; ++k, row += width) {
        int32_t* first = crossings + rowStart[k];
        const size_t n = size_t(rowStart[k + 1] - rowStart[k]);
        if (n == 2) {   // most rows of most shapes
            span(std::min(first[0], first[1]), std::max(first[0], first[1]));
            continue;
        }
        // Insertion sort: a row crosses a handful of edges.
        for (size_t i = 1; i < n; ++i)
            for (size_t j = i; j > 0 && first[j - 1] > first[j]; --j) std::swap(first[j - 1], first[j]);
        for (size_t i = 0; i + 1 < n; i += 2) span(first[i], first[i + 1]);
    }
}

}  // namespace

// Odd-even fill: on row y, an edge counts when y lies in [its top, its bottom) (horizontal edges
// never count), crossing at the exact rational x; pixels from the ceiling of a left crossing up
// to, but not including, the ceiling of the next crossing are filled. That is the top-left rule:
// a rectangle (0,0)-(10,10) fills pixels 0 to 9, and the pen's outline then covers the edges.
// Only the rows and columns of the buffer are visited: a polygon off the picture costs nothing.
// Each edge writes its crossings into the rows it spans, so a row costs only the edges that
// cross it, not every edge of the polygon.
void RasterDC::FillPolygon(const POINTAPI* points, int count, Color color) {
    int64_t yMin = points[0].y, yMax = points[0].y, xMin = points[0].x, xMax = points[0].x;
    for (int i = 1; i < count; ++i) {
        yMin = std::min<int64_t>(yMin, points[i].y);
        yMax = std::max<int64_t>(yMax, points[i].y);
        xMin = std::min<int64_t>(xMin, points[i].x);
        xMax = std::max<int64_t>(xMax, points[i].x);
    }
    const int64_t rowFrom = std::max<int64_t>(yMin, 0);
    const int64_t rowTo = std::min<int64_t>(yMax, height_);   // exclusive
    if (rowFrom >= rowTo || xMax <= 0 || xMin > width_) return;
    // Coordinates reach the fill within +-2^31; the stepped form needs sides below 2^30.
    const bool stepped = yMax - yMin < (int64_t(1) << 30) && xMax - xMin < (int64_t(1) << 30);
    FillScratch& scratch = Scratch();
    std::vector<FillEdge>& edges = scratch.edges;
    edges.clear();
    for (int i = 0; i < count; ++i) {
        const POINTAPI& a = points[i];
        const POINTAPI& b = points[(i + 1) % count];
        if (a.y == b.y) continue;
        const POINTAPI& top = a.y < b.y ? a : b;
        const POINTAPI& bot = a.y < b.y ? b : a;
        if (bot.y <= rowFrom || top.y >= rowTo) continue;
        FillEdge e;
        e.top = top.y;
        e.bottom = bot.y;
        e.xTop = top.x;
        e.dy = int64_t(bot.y) - top.y;
        const int64_t ndx = -(int64_t(bot.x) - top.x);
        e.q = ndx / e.dy;
        e.r = ndx % e.dy;
        if (e.r < 0) {
            e.r += e.dy;
            --e.q;
        }
        edges.push_back(e);
    }
    if (edges.empty()) return;
    // Bands of rows whose crossings fit the scratch at once: every picture the program draws
    // is one band; a polygon of very many tall edges is filled band after band.
    constexpr int64_t kBandCrossings = int64_t(1) << 20;
    const int64_t bandRows = std::max<int64_t>(1, kBandCrossings / int64_t(edges.size()));
    for (int64_t bandFrom = rowFrom; bandFrom < rowTo; bandFrom += bandRows)
        FillBand(pixels_, width_, edges, bandFrom, std::min(rowTo, bandFrom + bandRows), stepped, color);
}

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kAngleEps = 1e-9;
// Whole pixel of a real coordinate, or nothing when it is too far out to matter.
bool PixelOf(double v, int64_t& out) {
    if (!(std::fabs(v) < 4e9)) return false;
    // llround without the library call: the whole part, and a step away from zero when the
    // part left over (exact below 2^52) is a half or more.
    // Without a branch: which way a curve's position rounds cannot be foreseen.
    const int64_t t = static_cast<int64_t>(v);
    const double rest = v - static_cast<double>(t);
    out = t + int64_t(rest >= 0.5) - int64_t(rest <= -0.5);
    return true;
}
// What CurveRun gives a position too far out for any buffer.
constexpr int32_t kFarPixel = INT32_MIN;

// The pixels of a stretch of a curve traced along t: for the n whole t from a (a whole number),
// the other coordinate c1 + side * r1 * sqrt(max(0, 1 - ((t - c0) / r0)^2)) rounded as PixelOf
// rounds it, or kFarPixel when it lies beyond 2^30. Every step is an IEEE operation on doubles,
// so two at a time give the very values one at a time gives.
void CurveRun(double a, int n, double c0, double r0, double c1, double r1, double side, int32_t* out) {
    constexpr double kFar = 1073741824.0;
    int i = 0;
#if defined(__SSE2__)
    const __m128d C0 = _mm_set1_pd(c0), R0 = _mm_set1_pd(r0), C1 = _mm_set1_pd(c1), R1 = _mm_set1_pd(r1);
    const __m128d S = _mm_set1_pd(side), one = _mm_set1_pd(1.0), zero = _mm_setzero_pd();
    const __m128d half = _mm_set1_pd(0.5), minusHalf = _mm_set1_pd(-0.5), far = _mm_set1_pd(kFar);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX));
    const __m128i farPixel = _mm_set1_epi32(kFarPixel);
    __m128d t = _mm_set_pd(a + 1, a);
    const __m128d two = _mm_set1_pd(2.0);
    for (; i + 2 <= n; i += 2, t = _mm_add_pd(t, two)) {
        const __m128d u = _mm_div_pd(_mm_sub_pd(t, C0), R0);
        // max(w, 0) is w when w > 0, else 0: std::max(0.0, w) exactly.
        const __m128d w = _mm_max_pd(_mm_sub_pd(one, _mm_mul_pd(u, u)), zero);
        const __m128d p = _mm_add_pd(C1, _mm_mul_pd(S, _mm_mul_pd(R1, _mm_sqrt_pd(w))));
        const __m128i whole = _mm_cvttpd_epi32(p);   // the two in the low half
        const __m128d rest = _mm_sub_pd(p, _mm_cvtepi32_pd(whole));
        // Comparison masks: all ones in each 64-bit lane, the low 32 bits of each moved down.
        auto low = [](__m128d mask) { return _mm_shuffle_epi32(_mm_castpd_si128(mask), _MM_SHUFFLE(2, 0, 2, 0)); };
        const __m128i up = low(_mm_cmpge_pd(rest, half)), down = low(_mm_cmple_pd(rest, minusHalf));
        const __m128i near = low(_mm_cmplt_pd(_mm_and_pd(p, magnitude), far));
        const __m128i pixel = _mm_add_epi32(_mm_sub_epi32(whole, up), down);
        const __m128i kept = _mm_or_si128(_mm_and_si128(near, pixel), _mm_andnot_si128(near, farPixel));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), kept);
    }
#endif
    for (; i < n; ++i) {
        const double u = (a + i - c0) / r0;
        const double p = c1 + side * (r1 * std::sqrt(std::max(0.0, 1 - u * u)));
        int64_t pixel;
        out[i] = PixelOf(p, pixel) && std::fabs(p) < kFar ? int32_t(pixel) : kFarPixel;
    }
}

}  // namespace

// The arc of the ellipse inscribed in the rectangle: its centre the rectangle's centre, its
// radii half the sides, so the curve touches all four sides (as the polygon edges the part
// routines draw beside an arc reach the same pixel columns and rows).
void RasterDC::DoArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    const GdiPen& pen = EffectivePen(pen_);
    if (!pixels_ || pen.style == PS_NULL) return;
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double ax = double(xStart) - cx, ay = -(double(yStart) - cy);
    const double bx = double(xEnd) - cx, by = -(double(yEnd) - cy);
    const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
    if (RasterArcBetweenRays(cx, cy, rx, ry, ax, ay, bx, by, pen.color)) return;
    const double a0 = std::atan2(ay, ax);
    const double a1 = std::atan2(by, bx);
    // Start and end rays that coincide give the whole ellipse.
    const double d = std::fmod(a1 - a0 + 2 * kTwoPi, kTwoPi);
    const bool whole = d < 1e-12 || d > kTwoPi - 1e-12;
    RasterEllipse(cx, cy, rx, ry, a0, a1, whole, pen.color);
}

// The pixels RasterEllipse gives an arc, found without an angle per pixel. Whether a pixel's
// direction P lies counter-clockwise from ray A to ray B is decided by the signs of cross
// products. All vectors are multiples of a half pixel, so the products are exact; below 8192
// pixels a side, a direction that is not on a ray is more than 3.7e-9 radians off it, so the
// sign test agrees with the angle test and its 1e-9 tolerance on every pixel.
//
// Each of the four tracing passes (along x above and below the centre, along y left and right
// of it) is cut where the rays cross the ellipse; a stretch between cuts is wholly inside or
// wholly outside the angle range, judged at its middle. Only the inside stretches and a margin
// around every cut are traced, each pixel still tested; a pixel rounds at most half a pixel off
// the curve, which the margin covers many times over.
bool RasterDC::RasterArcBetweenRays(double cx, double cy, double rx, double ry, double ax, double ay, double bx,
                                    double by, Color color) {
    constexpr double kExact = 8192;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !(rx > 0) || !(ry > 0)) return false;
    if (rx > kExact || ry > kExact || ax * ax + ay * ay > kExact * kExact || bx * bx + by * by > kExact * kExact)
        return false;
    if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return false;
    const double lo = std::min(rx, ry), hi = std::max(rx, ry);
    if (lo < 2 || hi > 4 * lo) return false;   // small or thin: the plain trace is cheap and safe
    if (!pixels_ || width_ <= 0 || height_ <= 0) return true;
    // Off the picture: nothing to trace.
    if (cx + rx < -1 || cx - rx > width_ + 1 || cy + ry < -1 || cy - ry > height_ + 1) return true;

    const double crossAB = ax * by - ay * bx;
    const double dotAB = ax * bx + ay * by;
    // Rays of one direction give the whole ellipse (the angles within 1e-12 of each other).
    if (crossAB == 0 && dotAB > 0) return false;
    // Both sides judged every time, without a branch between them: near a ray the answer
    // changes from pixel to pixel.
    auto inside = [&](double px, double py) -> bool {   // px, py: from the centre, y up
        if (crossAB > 0) return (ax * py - ay * px >= 0) & (px * by - py * bx >= 0);
        if (crossAB < 0) return !((bx * py - by * px > 0) & (px * ay - py * ax > 0));
        if (dotAB < 0) return ax * py - ay * px >= 0;
        return true;
    };
    const Color c = color & 0xFFFFFF;
    // The pixel (ix, iy) of the curve, inside the buffer, painted when its direction lies in
    // the range, or without the test where it is sure to.
    auto put = [&](int64_t ix, int64_t iy, bool tested) {
        if (tested) {
            const double vx = double(ix) - cx, vy = -(double(iy) - cy);
            bool in;
            if (vx == 0 && vy == 0) {
                // The centre itself has no direction: the angle test's own answer.
                const double a0 = std::atan2(ay, ax);
                const double a0n = std::fmod(std::fmod(a0, kTwoPi) + kTwoPi, kTwoPi);
                const double span = std::fmod(std::fmod(std::atan2(by, bx) - a0, kTwoPi) + 2 * kTwoPi, kTwoPi);
                const double d = std::fmod(std::atan2(vy, vx) - a0n + 2 * kTwoPi, kTwoPi);
                in = d <= span + kAngleEps || d >= kTwoPi - kAngleEps;
            } else {
                in = inside(vx, vy);
            }
            if (!in) return;
        }
        pixels_[size_t(iy) * size_t(width_) + size_t(ix)] = c;
    };

    // Where each ray meets the ellipse (screen coordinates).
    const double sA = 1 / std::sqrt((ax / rx) * (ax / rx) + (ay / ry) * (ay / ry));
    const double sB = 1 / std::sqrt((bx / rx) * (bx / rx) + (by / ry) * (by / ry));
    const double qax = cx + ax * sA, qay = cy - ay * sA, qbx = cx + bx * sB, qby = cy - by * sB;
    const double margin = 3 * (hi / lo) * (hi / lo) + 2;

    // Where a ray crosses the ellipse along a pass, and whether that is near the pass at all:
    // a ray crosses the ellipse once, so the passes far from its crossing never meet it.
    struct Cut {
        double t;
        bool near;
    };
    // One pass along t from t0 to t1 (whole pixels, unclipped), clipped to [c0, c1]; at(t)
    // gives the curve's point (screen coordinates) and trace(a, b, tested) plots the pixels of
    // the whole t from a to b, testing each when tested is true. Only the pixels within the
    // margin of a cut are tested: beyond it, a pixel lies on the side of its stretch.
    auto pass = [&](double t0, double t1, double c0, double c1, Cut cutA, Cut cutB, auto at, auto trace) {
        const double from = std::max(t0, c0), to = std::min(t1, c1);
        if (from > to) return;
        // The ends of the pass split it without a margin of their own: a ray crossing near an
        // end is one of the cuts.
        double cuts[4] = {t0, t1, t0, t1};
        if (cutA.near) cuts[2] = cutA.t;
        if (cutB.near) cuts[3] = cutB.t;
        std::sort(cuts, cuts + 4);
        std::pair<double, double> spans[7];
        std::pair<double, double> sure[3];   // whole t, ascending
        int count = 0, sureCount = 0;
        for (const Cut& c : {cutA, cutB})
            if (c.near && c.t >= t0 - margin && c.t <= t1 + margin) spans[count++] = {c.t - margin, c.t + margin};
        for (int i = 0; i + 1 < 4; ++i) {
            const double u = std::max(cuts[i], t0), w = std::min(cuts[i + 1], t1);
            if (!(u < w)) continue;
            double px, py;
            at((u + w) / 2, px, py);
            if (!inside(px - cx, -(py - cy))) continue;
            spans[count++] = {u - margin, w + margin};
            // The stretch less the margins of the cuts on either side of it (none lies within).
            double lo = u, hi = w;
            for (const Cut& c : {cutA, cutB}) {
                if (!c.near) continue;
                if (c.t <= u) lo = std::max(lo, c.t + margin);
                else if (c.t >= w) hi = std::min(hi, c.t - margin);
                else hi = lo - 1;
            }
            if (std::ceil(lo) <= std::floor(hi)) sure[sureCount++] = {std::ceil(lo), std::floor(hi)};
        }
        for (int i = 1; i < count; ++i)   // a handful: insertion sort
            for (int j = i; j > 0 && spans[j] < spans[j - 1]; --j) std::swap(spans[j], spans[j - 1]);
        // A run of whole t, split where it enters and leaves the stretches sure to be inside.
        auto run = [&](double a, double b) {
            for (int k = 0; k < sureCount && a <= b; ++k) {
                const auto [s0, s1] = sure[k];
                if (s1 < a || s0 > b) continue;
                if (a < s0) trace(a, s0 - 1, true);
                trace(std::max(a, s0), std::min(b, s1), false);
                a = s1 + 1;
            }
            if (a <= b) trace(a, b, true);
        };
        double next = from;   // the first t not yet traced
        for (int i = 0; i < count; ++i) {
            const auto [u, w] = spans[i];
            const double a = std::max(std::ceil(std::max(u, next)), from);
            const double b = std::min(std::floor(w), to);
            if (a <= b) run(a, b);
            next = std::max(next, b + 1);
        }
    };

    const double hyp = std::hypot(rx, ry);
    const double xTurn = rx * (rx / hyp), yTurn = ry * (ry / hyp);
    const double xt0 = std::ceil(cx - xTurn), xt1 = std::floor(cx + xTurn);
    const double yt0 = std::ceil(cy - yTurn), yt1 = std::floor(cy + yTurn);
    auto vAlongX = [&](double x) {
        const double u = (x - cx) / rx;
        return ry * std::sqrt(std::max(0.0, 1 - u * u));
    };
    auto vAlongY = [&](double y) {
        const double u = (y - cy) / ry;
        return rx * std::sqrt(std::max(0.0, 1 - u * u));
    };
    // A crossing (qx, qy) is near the pass above (below) the centre along x when it lies within
    // the margin of that half and of the pass's columns; likewise for the passes along y.
    auto alongX = [&](double qx, double qy, int side) {
        return Cut{qx, side * (qy - cy) <= margin && std::fabs(qx - cx) <= xTurn + margin};
    };
    auto alongY = [&](double qx, double qy, int side) {
        return Cut{qy, side * (qx - cx) <= margin && std::fabs(qy - cy) <= yTurn + margin};
    };
    // The runs of a pass: t is a whole column (row) inside the buffer, the curve's row (column)
    // rounded and kept when inside too; side -1 is the half above (left of) the centre. The
    // curve's pixels are found a stretch at a time, then painted.
    auto runAlong = [&](auto alongX, double side) {
        return [&, alongX, side](double a, double b, bool tested) {
            constexpr int kChunk = 256;
            int32_t other[kChunk];
            const uint64_t limit = uint64_t(alongX ? height_ : width_);
            // One step along t moves one pixel across (along x) or one row down (along y).
            const size_t stride = alongX ? 1 : size_t(width_), across = alongX ? size_t(width_) : 1;
            for (; a <= b; a += kChunk) {
                const int n = int(std::min(b - a + 1, double(kChunk)));
                if (alongX) CurveRun(a, n, cx, rx, cy, ry, side, other);
                else CurveRun(a, n, cy, ry, cx, rx, side, other);
                const int64_t t0 = int64_t(a);
                if (tested) {
                    for (int i = 0; i < n; ++i) {
                        const int64_t o = other[i];
                        if (uint64_t(o) >= limit) continue;
                        if (alongX) put(t0 + i, o, true);
                        else put(o, t0 + i, true);
                    }
                    continue;
                }
                uint32_t* const first = pixels_ + size_t(t0) * stride;
                for (int i = 0; i < n; ++i)
                    if (uint64_t(int64_t(other[i])) < limit) first[size_t(i) * stride + size_t(other[i]) * across] = c;
            }
        };
    };
    auto runAlongX = [&](double side) { return runAlong(std::true_type{}, side); };
    auto runAlongY = [&](double side) { return runAlong(std::false_type{}, side); };
    pass(xt0, xt1, 0, double(width_ - 1), alongX(qax, qay, 1), alongX(qbx, qby, 1),
         [&](double x, double& px, double& py) { px = x; py = cy - vAlongX(x); }, runAlongX(-1));
    pass(xt0, xt1, 0, double(width_ - 1), alongX(qax, qay, -1), alongX(qbx, qby, -1),
         [&](double x, double& px, double& py) { px = x; py = cy + vAlongX(x); }, runAlongX(1));
    pass(yt0, yt1, 0, double(height_ - 1), alongY(qax, qay, 1), alongY(qbx, qby, 1),
         [&](double y, double& px, double& py) { px = cx - vAlongY(y); py = y; }, runAlongY(-1));
    pass(yt0, yt1, 0, double(height_ - 1), alongY(qax, qay, -1), alongY(qbx, qby, -1),
         [&](double y, double& px, double& py) { px = cx + vAlongY(y); py = y; }, runAlongY(1));
    return true;
}

// The ellipse traced pixel by pixel: along x where the curve is flatter than 45 degrees,
// along y where it is steeper, each position rounded to the nearest pixel, only over the rows
// and columns of the buffer. A pixel belongs to the arc when its direction from the centre
// lies counter-clockwise (on the screen) from the start angle to the end angle, both included.
void RasterDC::RasterEllipse(double cx, double cy, double rx, double ry, double startAngle, double endAngle,
                             bool whole, Color color) {
    if (!pixels_ || width_ <= 0 || height_ <= 0) return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) return;
    if (!(rx > 0) || !(ry > 0)) return;
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) whole = true;
    const double a0 = whole ? 0 : std::fmod(std::fmod(startAngle, kTwoPi) + kTwoPi, kTwoPi);
    const double span = whole ? kTwoPi : std::fmod(std::fmod(endAngle - startAngle, kTwoPi) + 2 * kTwoPi, kTwoPi);

    auto plot = [&](double px, double py) {
        int64_t ix, iy;
        if (!PixelOf(px, ix) || !PixelOf(py, iy)) return;
        if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) return;
        if (!whole) {
            const double ang = std::atan2(-(double(iy) - cy), double(ix) - cx);
            const double d = std::fmod(ang - a0 + 2 * kTwoPi, kTwoPi);
            if (!(d <= span + kAngleEps || d >= kTwoPi - kAngleEps)) return;
        }
        SetPixel(int(ix), int(iy), color);
    };

    // Where the slope is 45 degrees: |x - cx| = rx^2 / sqrt(rx^2 + ry^2), likewise for y.
    const double hyp = std::hypot(rx, ry);
    const double xTurn = rx * (rx / hyp), yTurn = ry * (ry / hyp);
    {
        const double from = std::max(std::ceil(cx - xTurn), 0.0);
        const double to = std::min(std::floor(cx + xTurn), double(width_ - 1));
        for (double x = from; x <= to; x += 1) {
            const double u = (x - cx) / rx;
            const double v = ry * std::sqrt(std::max(0.0, 1 - u * u));
            plot(x, cy - v);
            plot(x, cy + v);
        }
    }
    {
        const double from = std::max(std::ceil(cy - yTurn), 0.0);
        const double to = std::min(std::floor(cy + yTurn), double(height_ - 1));
        for (double y = from; y <= to; y += 1) {
            const double u = (y - cy) / ry;
            const double v = rx * std::sqrt(std::max(0.0, 1 - u * u));
            plot(cx - v, y);
            plot(cx + v, y);
        }
    }
}

void RasterDC::RasterFillEllipse(double cx, double cy, double rx, double ry, Color color) {
    if (!pixels_ || width_ <= 0 || height_ <= 0) return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) return;
    if (rx < 0 || ry < 0) return;
    const double from = std::max(std::ceil(cy - ry), 0.0);
    const double to = std::min(std::floor(cy + ry), double(height_ - 1));
    for (double y = from; y <= to; y += 1) {
        const double u = ry > 0 ? (y - cy) / ry : 0;
        const double v = rx * std::sqrt(std::max(0.0, 1 - u * u));
        int64_t x0, x1;
        if (!PixelOf(std::max(cx - v, -1.0), x0) || !PixelOf(std::min(cx + v, double(width_)), x1)) continue;
        RasterFillRect(x0, int64_t(y), x1, int64_t(y), color);
    }
    RasterEllipse(cx, cy, rx, ry, 0, 0, true, color);
}

void RasterDC::RasterFillRect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, Color color) {
    if (!pixels_) return;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, int64_t(width_) - 1);
    y1 = std::min<int64_t>(y1, int64_t(height_) - 1);
    const uint32_t c = color & 0xFFFFFF;
    if (x0 == x1 && y0 <= y1) {
        // One column (the fills of the print side draw many): a step of a row per pixel.
        uint32_t* p = pixels_ + size_t(y0) * size_t(width_) + size_t(x0);
        const uint32_t* const last = pixels_ + size_t(y1) * size_t(width_) + size_t(x0);
        for (;; p += width_) {
            *p = c;
            if (p == last) break;
        }
        return;
    }
    for (int64_t y = y0; y <= y1; ++y) {
        uint32_t* row = pixels_ + size_t(y) * size_t(width_);
        for (int64_t x = x0; x <= x1; ++x) row[x] = c;
    }
}

// The arc of RasterEllipse between two angles (radians from 3 o'clock, counter-clockwise on the
// screen), with the same pixels, traced by RasterArcBetweenRays over its own stretch of the
// ellipse: the rays are the angles' directions. The angle test takes a pixel up to 1e-9 radians
// beyond either end and rounds to about 1e-14; the side tests take the rays' own directions and
// round to about 1e-15. So a pixel whose direction lies more than 2e-9 radians off both rays
// gets one answer from both; a pixel within that hair of a ray could get two, and when one lies
// near where a ray meets the curve the arc is traced whole with the angle test instead. (The
// curve sectors' angles as held in single precision lie at least 6e-9 off every direction of a
// pixel on the page's whole-pixel centres.) A pixel exactly on a ray along an axis (the angle 0)
// is inside for both tests. Spans within a hair of nothing, a half turn or a whole turn are
// traced whole too.
void RasterDC::RasterEllipseArc(double cx, double cy, double rx, double ry, double startAngle, double endAngle,
                                Color color) {
    auto traced = [&] { RasterEllipse(cx, cy, rx, ry, startAngle, endAngle, false, color); };
    if (!pixels_ || width_ <= 0 || height_ <= 0) return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry) || !(rx > 0) ||
        !(ry > 0) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
        return traced();
    // The range as the angle test holds it.
    const double a0 = std::fmod(std::fmod(startAngle, kTwoPi) + kTwoPi, kTwoPi);
    const double span = std::fmod(std::fmod(endAngle - startAngle, kTwoPi) + 2 * kTwoPi, kTwoPi);
    constexpr double kSpanHair = 1e-6;
    if (span < kSpanHair || std::fabs(span - kTwoPi / 2) < kSpanHair || span > kTwoPi - kSpanHair) return traced();
    const double ax = std::cos(a0), ay = std::sin(a0);
    const double bx = std::cos(a0 + span), by = std::sin(a0 + span);

    // Whether a pixel near where the ray (ux, uy) meets the ellipse lies within the hair of it.
    // Such a pixel lies on the rounding of the ray's crossing of its row (or of its column, for
    // a ray nearer the horizontal), so one pixel per row is looked at.
    const double lo = std::min(rx, ry), hi = std::max(rx, ry);
    const double reach = 2 * (hi / lo) + 3;
    constexpr double kHair = 2e-9;
    auto nearRay = [&](double ux, double uy) {
        const double s = 1 / std::sqrt((ux / rx) * (ux / rx) + (uy / ry) * (uy / ry));
        const double qx = cx + ux * s, qy = cy - uy * s;
        const bool byRows = std::fabs(uy) >= std::fabs(ux);
        const double q = byRows ? qy : qx;
        const double limit = double(byRows ? height_ : width_) - 1;
        const double across = double(byRows ? width_ : height_) - 1;
        const bool axisRay = ux == 0 || uy == 0;
        for (double w = std::max(std::ceil(q - reach), 0.0); w <= std::min(std::floor(q + reach), limit); w += 1) {
            const double o = byRows ? cx + (cy - w) / uy * ux : cy - (w - cx) / ux * uy;
            const double k = std::round(o);
            if (!(std::fabs(o - k) <= 0.01) || k < 0 || k > across) continue;
            const double vx = (byRows ? k : w) - cx, vy = -((byRows ? w : k) - cy);
            if (ux * vx + uy * vy <= 0) continue;
            const double side = ux * vy - uy * vx;
            if (side == 0 && axisRay) continue;
            if (side * side <= kHair * kHair * (vx * vx + vy * vy)) return true;
        }
        return false;
    };
    if (nearRay(ax, ay) || nearRay(bx, by)) return traced();
    if (!RasterArcBetweenRays(cx, cy, rx, ry, ax, ay, bx, by, color)) traced();
}

// ---------------------------------------------------------------------------------------------
// RecordingDC

namespace {
RecordingDC::Call MakeCall(RecordingDC::Op op, HGDIOBJ pen, HGDIOBJ brush) {
    RecordingDC::Call c;
    c.op = op;
    c.pen = EffectivePen(pen);
    c.brush = EffectiveBrush(brush);
    return c;
}
}  // namespace

void RecordingDC::DoPolygon(const POINTAPI* points, int count) {
    Call c = MakeCall(Op::Polygon, pen_, brush_);
    c.points.assign(points, points + count);
    calls.push_back(std::move(c));
}

void RecordingDC::DoMoveTo(int x, int y) {
    Call c = MakeCall(Op::MoveTo, pen_, brush_);
    c.points.push_back(POINTAPI{x, y});
    calls.push_back(std::move(c));
    DeviceContext::DoMoveTo(x, y);
}

void RecordingDC::DoLineTo(int x, int y) {
    Call c = MakeCall(Op::LineTo, pen_, brush_);
    c.points.push_back(POINTAPI{x, y});
    calls.push_back(std::move(c));
    position_ = POINTAPI{x, y};
}

void RecordingDC::DoArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    Call c = MakeCall(Op::Arc, pen_, brush_);
    c.points = {POINTAPI{left, top}, POINTAPI{right, bottom}, POINTAPI{xStart, yStart}, POINTAPI{xEnd, yEnd}};
    calls.push_back(std::move(c));
}

std::vector<RecordingDC::Call> RecordingDC::PolygonCalls() const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.op == Op::Polygon) out.push_back(c);
    return out;
}
