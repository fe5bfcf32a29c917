#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

struct FontAlias {
    const char* name;       // as the program writes it
    const char* family;     // what stands for it here
};

// Proportional faces map to the proportional IPA font, fixed-pitch ones to the fixed one.
constexpr FontAlias kAliases[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ ＵＩ ゴシック", "IPAPGothic"},
    {"Meiryo", "IPAPGothic"},
    {"メイリオ", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},
};

constexpr const char* kFallback = "IPAPGothic";

// Asking the font database goes through fontconfig's substitution every time, which costs more
// than drawing a course; the fonts installed do not change while the program runs.
bool Installed(const QString& family) {
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it != known.constEnd()) return it.value();
    const bool installed = QFontDatabase::hasFamily(family);
    known.insert(family, installed);
    return installed;
}

}  // namespace

QString InstalledFontFamily(const std::string& name) {
    const QString wanted = QString::fromStdString(name).trimmed();
    for (const FontAlias& a : kAliases) {
        if (wanted.compare(QString::fromUtf8(a.name), Qt::CaseInsensitive) == 0) {
            const QString family = QString::fromUtf8(a.family);
            if (Installed(family)) return family;
            return QString::fromUtf8(kFallback);
        }
    }
    if (!wanted.isEmpty() && Installed(wanted)) return wanted;
    return QString::fromUtf8(kFallback);
}

QFont MakeFont(const std::string& name, double pointSize, bool bold, bool italic, bool underline) {
    QFont font(InstalledFontFamily(name));
    // A size the font cannot take (0, negative, not a number) becomes the default 9 points.
    if (!(pointSize > 0) || pointSize > 2000) pointSize = 9;
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

bool FontFamilyKnown(const std::string& name) {
    const QString wanted = QString::fromStdString(name).trimmed();
    if (wanted.isEmpty()) return false;
    for (const FontAlias& a : kAliases)
        if (wanted.compare(QString::fromUtf8(a.name), Qt::CaseInsensitive) == 0) return true;
    return Installed(wanted);
}
